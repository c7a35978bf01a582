#pragma once

#include <poll.h>

#include <cerrno>

namespace platform::detail {

// wouldBlock: whether a read or write failed only because an O_NONBLOCK descriptor has nothing
// or no room yet.
inline bool wouldBlock(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

// A stream inherited with O_NONBLOCK says EAGAIN when it has nothing to give or no room: wait
// until it has, as a blocking stream would. False, with errno set, when poll() itself fails:
// retrying then would spin for ever.
inline bool waitUntilReady(int fd, short events) {
  pollfd ready{fd, events, 0};
  return poll(&ready, 1, -1) >= 0 || errno == EINTR;
}

}  // namespace platform::detail
