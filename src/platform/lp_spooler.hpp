#pragma once

#include <optional>
#include <string>

#include "platform/devices.hpp"

namespace platform {

/// LpSpooler: hands each print job to `lp -s`, found on PATH and started without a shell, on
/// its standard input (a pipe); the spooler's own settings (LPDEST, PRINTER, lpoptions) choose
/// the printer. Fails when lp cannot be started, ends by a signal, exits with a failure, or
/// exits without reading the whole job ("lp exited without reading 2265 of the 2265 bytes of
/// the print job").
class LpSpooler : public PrintSpooler {
 public:
  [[nodiscard]] std::optional<Failure> submit(const PrintJob& job) override;
};

}  // namespace platform
