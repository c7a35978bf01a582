#pragma once

// Test support: one run's input/output units on byte buffers.

#include <string>
#include <utility>

#include "platform/buffer_devices.hpp"
#include "textio/io_units.hpp"

namespace test_support {

/// Session: BufferDevices that answer from `input`, and the units on them (a CP932 console
/// unless told otherwise).
struct Session {
  explicit Session(std::string input = "",
                   encoding::TerminalEncoding encoding = encoding::TerminalEncoding::cp932)
      : devices(std::move(input)), io(devices.devices(), encoding) {}

  /// screen: flushes the console and returns everything that reached the screen.
  const std::string& screen() {
    io.flushConsole();
    return devices.screen();
  }

  platform::BufferDevices devices;
  textio::IoUnits io;
};

}  // namespace test_support
