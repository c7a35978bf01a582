#include "platform/shell_runner.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <string>

#include "platform/spawn.hpp"

namespace platform {

std::optional<Failure> ShellRunner::run(std::string_view commandLine) {
  const std::string command(commandLine);
  // As system(3) does: while the command runs, Ctrl-C and Ctrl-\ are meant for it alone; it
  // gets their default actions unless the program was started with them ignored.
  const detail::IgnoredSignal interrupt(SIGINT);
  const detail::IgnoredSignal quit(SIGQUIT);
  detail::SpawnAttributes attributes;
  if (!interrupt.wasIgnored()) attributes.restoreDefault(SIGINT);
  if (!quit.wasIgnored()) attributes.restoreDefault(SIGQUIT);
  // The answers that follow in a file or a pipe are the program's, never the command's.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (isatty(STDIN_FILENO) == 0) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  char sh[] = "sh";
  char dashC[] = "-c";
  char* argv[] = {sh, dashC, const_cast<char*>(command.c_str()), nullptr};
  pid_t pid = 0;
  const int spawnError = posix_spawn(&pid, "/bin/sh", &actions, attributes.get(), argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawnError != 0) return Failure{spawnError, "cannot start /bin/sh"};
  (void)detail::waitFor(pid);
  return std::nullopt;
}

}  // namespace platform
