#include "textio/posix_devices.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace textio {

namespace {

// The program ignores SIGPIPE so that a closed output is an error report, not a death; the
// commands it starts must get the default back, as an exec does not restore ignored signals.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    posix_spawnattr_init(&attributes_);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_{};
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
    } else {
      outcome.error = n < 0 ? errno : 0;
      break;
    }
  }
  return outcome;
}

std::optional<std::string> LpSpooler::submit(std::string_view job) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return "cannot start lp: " + errnoText(errno);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  const SpawnAttributes attributes;
  char lp[] = "lp";
  char silent[] = "-s";
  char* argv[] = {lp, silent, nullptr};
  pid_t pid = 0;
  const int spawnError = posix_spawnp(&pid, "lp", &actions, attributes.get(), argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[0]);
  if (spawnError != 0) {
    ::close(fds[1]);
    return "cannot start lp: " + errnoText(spawnError);
  }
  FdSink pipe(fds[1]);
  const WriteOutcome written = pipe.write(job);
  ::close(fds[1]);
  const int status = waitFor(pid);
  if (status < 0) return "cannot wait for lp: " + errnoText(errno);
  if (WIFSIGNALED(status)) return "lp ended by signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    return "lp exited with status " + std::to_string(WEXITSTATUS(status));
  }
  if (written.taken < job.size()) {
    return "lp did not take the print job: " + errnoText(written.error);
  }
  return std::nullopt;
}

void ShellRunner::run(std::string_view commandLine) {
  const std::string command(commandLine);
  const SpawnAttributes attributes;
  char sh[] = "sh";
  char dashC[] = "-c";
  char* argv[] = {sh, dashC, const_cast<char*>(command.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, "/bin/sh", nullptr, attributes.get(), argv, environ) == 0) {
    (void)waitFor(pid);
  }
}

}  // namespace textio
