#include "textio/posix_devices.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace textio {

namespace {

// How often a writer blocked on a full pipe to lp looks whether lp has ended.
constexpr int kLpWaitMilliseconds = 20;

// The program ignores SIGPIPE and SIGXFSZ so that a closed output or a file-size limit is an
// error report, not a death; the commands it starts must get the default back, as an exec does
// not restore ignored signals.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    posix_spawnattr_init(&attributes_);
    sigemptyset(&defaults_);
    restoreDefault(SIGPIPE);
    restoreDefault(SIGXFSZ);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;

  // restoreDefault: the child starts with the default action of `signal`.
  void restoreDefault(int signal) {
    sigaddset(&defaults_, signal);
    posix_spawnattr_setsigdefault(&attributes_, &defaults_);
  }
  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_{};
  sigset_t defaults_{};
};

// Ignores a signal for as long as it lives and then puts back what was there; remembers
// whether the signal was ignored already.
class IgnoredSignal {
 public:
  explicit IgnoredSignal(int signal) : signal_(signal) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(signal_, &ignore, &previous_);
  }
  ~IgnoredSignal() { sigaction(signal_, &previous_, nullptr); }
  IgnoredSignal(const IgnoredSignal&) = delete;
  IgnoredSignal& operator=(const IgnoredSignal&) = delete;
  bool wasIgnored() const { return previous_.sa_handler == SIG_IGN; }

 private:
  int signal_;
  struct sigaction previous_ {};
};

int waitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

std::string errnoText(int error) {
  return std::strerror(error);
}

bool wouldBlock(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

// A stream inherited with O_NONBLOCK says EAGAIN when it has nothing to give or no room: wait
// until it has, as a blocking stream would. False, with errno set, when poll() itself fails:
// retrying then would spin for ever.
bool waitUntilReady(int fd, short events) {
  pollfd ready{fd, events, 0};
  return poll(&ready, 1, -1) >= 0 || errno == EINTR;
}

}  // namespace

bool FdLineSource::refill() {
  if (atEnd_) return false;
  begin_ = 0;
  end_ = 0;
  while (true) {
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n > 0) {
      end_ = static_cast<std::size_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && wouldBlock(errno) && waitUntilReady(fd_, POLLIN)) continue;
    atEnd_ = true;
    return false;
  }
}

std::optional<KeyboardLine> FdLineSource::readLine() {
  KeyboardLine line;
  bool anyByte = false;
  char secondLast = 0;  // needed when a CR before the LF is dropped
  while (begin_ != end_ || refill()) {
    anyByte = true;
    const char* start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const auto* found = static_cast<const char*>(std::memchr(start, '\n', available));
    const std::size_t take = found ? static_cast<std::size_t>(found - start) : available;
    if (take > 0) {
      const std::size_t room = KeyboardLine::kKeptLineBytes - line.head.size();
      line.head.append(start, std::min(take, room));
      secondLast = take >= 2 ? start[take - 2] : line.lastByte;
      line.lastByte = start[take - 1];
      line.length += take;
    }
    begin_ += take;
    if (found) {
      ++begin_;
      if (line.length > 0 && line.lastByte == '\r') {  // CR LF: an answer file made on Windows
        --line.length;
        if (line.head.size() > line.length) line.head.resize(line.length);
        line.lastByte = line.length > 0 ? secondLast : '\0';
      }
      return line;
    }
  }
  if (!anyByte) return std::nullopt;
  return line;  // a last line without LF is still a line
}

WriteOutcome FdSink::write(std::string_view bytes) {
  WriteOutcome outcome;
  while (outcome.taken < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + outcome.taken, bytes.size() - outcome.taken);
    if (n > 0) {
      outcome.taken += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && wouldBlock(errno)) {
      if (!waitUntilReady(fd_, POLLOUT)) {
        outcome.error = errno;
        break;
      }
    } else {
      outcome.error = n < 0 ? errno : 0;
      break;
    }
  }
  return outcome;
}

std::optional<std::string> LpSpooler::submit(const PrintJob& printJob) {
  const std::string_view job = printJob.bytes;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return "cannot start lp: " + errnoText(errno);
  const int readEnd = fds[0];
  const int writeEnd = fds[1];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, readEnd, STDIN_FILENO);
  const SpawnAttributes attributes;
  char lp[] = "lp";
  char silent[] = "-s";
  char* argv[] = {lp, silent, nullptr};
  pid_t pid = 0;
  const int spawnError = posix_spawnp(&pid, "lp", &actions, attributes.get(), argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawnError != 0) {
    ::close(readEnd);
    ::close(writeEnd);
    return "cannot start lp: " + errnoText(spawnError);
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
    } else if (n < 0 && wouldBlock(errno)) {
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
    status = waitFor(pid);
    if (status < 0) waitError = errno;
  }
  int inPipe = 0;
  if (ioctl(readEnd, FIONREAD, &inPipe) != 0) inPipe = 0;
  ::close(readEnd);
  if (waitError != 0) return "cannot wait for lp: " + errnoText(waitError);
  if (WIFSIGNALED(status)) return "lp ended by signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    return "lp exited with status " + std::to_string(WEXITSTATUS(status));
  }
  if (writeError != 0) return "lp did not take the print job: " + errnoText(writeError);
  const std::size_t unread = job.size() - written + static_cast<std::size_t>(inPipe);
  if (unread > 0) {
    return "lp exited without reading " + std::to_string(unread) + " of the " +
           std::to_string(job.size()) + " bytes of the print job";
  }
  return std::nullopt;
}

std::optional<std::string> ShellRunner::run(std::string_view commandLine) {
  const std::string command(commandLine);
  // As system(3) does: while the command runs, Ctrl-C and Ctrl-\ are meant for it alone; it
  // gets their default actions unless the program was started with them ignored.
  const IgnoredSignal interrupt(SIGINT);
  const IgnoredSignal quit(SIGQUIT);
  SpawnAttributes attributes;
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
  if (spawnError != 0) return "cannot start /bin/sh: " + errnoText(spawnError);
  (void)waitFor(pid);
  return std::nullopt;
}

}  // namespace textio
