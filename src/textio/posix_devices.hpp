#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "textio/devices.hpp"

namespace textio {

/// FdLineSource: keyboard lines from a file descriptor (standard input), read in large blocks.
/// A descriptor with O_NONBLOCK that has nothing yet is waited for (poll); any other read error
/// counts as the end of input. Lines of any length are taken; only the first
/// KeyboardLine::kKeptLineBytes bytes are kept.
class FdLineSource : public LineSource {
 public:
  explicit FdLineSource(int fd) : fd_(fd) {}
  std::optional<KeyboardLine> readLine() override;

 private:
  bool refill();

  int fd_;
  std::array<char, 65536> buffer_{};
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
};

/// FdSink: writes to a file descriptor, retrying after interruptions and short writes and
/// waiting (poll) while a descriptor with O_NONBLOCK has no room; stops at the first refusal
/// and tells how much was taken.
class FdSink : public ByteSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  WriteOutcome write(std::string_view bytes) override;

 private:
  int fd_;
};

/// LpSpooler: hands each print job to `lp -s`, found on PATH and started without a shell, on
/// its standard input (a pipe); the spooler's own settings (LPDEST, PRINTER, lpoptions) choose
/// the printer. Fails when lp cannot be started, ends by a signal, exits with a failure, or
/// exits without reading the whole job ("lp exited without reading 2265 of the 2265 bytes of
/// the print job").
class LpSpooler : public PrintSpooler {
 public:
  std::optional<std::string> submit(const PrintJob& job) override;
};

/// ShellRunner: runs a command line, bytes unchanged, through /bin/sh -c and waits for it; the
/// command's failures are its own, a shell that cannot be started is the cause returned. The
/// command's standard input is the program's when that is a terminal, /dev/null otherwise.
/// While it runs the program ignores SIGINT and SIGQUIT, and the command gets their default
/// actions (unless the program started with them ignored), as system(3).
class ShellRunner : public CommandRunner {
 public:
  std::optional<std::string> run(std::string_view commandLine) override;
};

}  // namespace textio
