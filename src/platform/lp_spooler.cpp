#include "platform/lp_spooler.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/descriptor_wait.hpp"
#include "platform/spawn.hpp"

namespace platform {

namespace {

// How often a writer blocked on a full pipe to lp looks whether lp has ended.
constexpr int kLpWaitMilliseconds = 20;

}  // namespace

std::optional<Failure> LpSpooler::submit(const PrintJob& printJob) {
  const std::string_view job = printJob.bytes;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return Failure{errno, "cannot start lp"};
  const int readEnd = fds[0];
  const int writeEnd = fds[1];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, readEnd, STDIN_FILENO);
  const detail::SpawnAttributes attributes;
  char lp[] = "lp";
  char silent[] = "-s";
  char* argv[] = {lp, silent, nullptr};
  pid_t pid = 0;
  const int spawnError = posix_spawnp(&pid, "lp", &actions, attributes.get(), argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawnError != 0) {
    ::close(readEnd);
    ::close(writeEnd);
    return Failure{spawnError, "cannot start lp"};
  }
  // The read end stays open here until lp has ended, so that the bytes lp leaves in the pipe
  // can be counted then: an lp that exits without reading its job has not printed it. As the
  // pipe never loses its last reader, a write to a full pipe does not block but waits for lp
  // to read on or to end.
  (void)fcntl(writeEnd, F_SETFL, O_NONBLOCK);
  std::size_t written = 0;
  int writeError = 0;
  int waitError = 0;
  int status = 0;
  bool ended = false;
  while (written < job.size()) {
    const ssize_t n = ::write(writeEnd, job.data() + written, job.size() - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && detail::wouldBlock(errno)) {
      pollfd room{writeEnd, POLLOUT, 0};
      if (poll(&room, 1, kLpWaitMilliseconds) != 0) continue;
      const pid_t waited = waitpid(pid, &status, WNOHANG);
      // An lp that cannot be waited for (ECHILD when SIGCHLD is ignored and the child reaped
      // already) is never going to read on: asking again would loop for ever.
      if (waited < 0 && errno != EINTR) waitError = errno;
      if (waited == pid || waitError != 0) {
        ended = true;
        break;
      }
    } else {
      writeError = n < 0 ? errno : 0;
      break;
    }
  }
  ::close(writeEnd);
  if (!ended) {
    status = detail::waitFor(pid);
    if (status < 0) waitError = errno;
  }
  int inPipe = 0;
  if (ioctl(readEnd, FIONREAD, &inPipe) != 0) inPipe = 0;
  ::close(readEnd);
  if (waitError != 0) return Failure{waitError, "cannot wait for lp"};
  if (WIFSIGNALED(status)) {
    return Failure{0, "lp ended by signal " + std::to_string(WTERMSIG(status))};
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    return Failure{0, "lp exited with status " + std::to_string(WEXITSTATUS(status))};
  }
  if (writeError != 0) return Failure{writeError, "lp did not take the print job"};
  const std::size_t unread = job.size() - written + static_cast<std::size_t>(inPipe);
  if (unread > 0) {
    return Failure{0, "lp exited without reading " + std::to_string(unread) + " of the " +
                          std::to_string(job.size()) + " bytes of the print job"};
  }
  return std::nullopt;
}

}  // namespace platform
