// Loaded with LD_PRELOAD in front of the C library: every poll fails with ENOMEM, as when the
// kernel has no room for its table.
#include <poll.h>

#include <cerrno>

extern "C" int poll(pollfd* /*fds*/, nfds_t /*count*/, int /*timeout*/) {
  errno = ENOMEM;
  return -1;
}
