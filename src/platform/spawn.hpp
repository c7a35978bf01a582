#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace platform::detail {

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

// waitFor: the status of the child `pid` once it has ended, or -1 (errno set).
inline int waitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

}  // namespace platform::detail
