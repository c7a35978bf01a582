#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/devices.hpp"

namespace platform {

/// ShellRunner: runs a command line, bytes unchanged, through /bin/sh -c and waits for it; the
/// command's failures are its own, a shell that cannot be started is the cause returned. The
/// command's standard input is the program's when that is a terminal, /dev/null otherwise.
/// While it runs the program ignores SIGINT and SIGQUIT, and the command gets their default
/// actions (unless the program started with them ignored), as system(3).
class ShellRunner : public CommandRunner {
 public:
  [[nodiscard]] std::optional<Failure> run(std::string_view commandLine) override;
};

}  // namespace platform
