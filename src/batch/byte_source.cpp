#include "batch/byte_source.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace batch {

ReadOutcome FdSource::read(std::span<char> buffer) {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n >= 0) return {static_cast<std::size_t>(n), 0};
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return {0, errno};
    // A standard input inherited with O_NONBLOCK says EAGAIN while it has nothing yet: wait as a
    // blocking one would. A failing poll() is the read error, never a spin.
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, -1) < 0 && errno != EINTR) return {0, errno};
  }
}

ReadOutcome StringSource::read(std::span<char> buffer) {
  const std::size_t n = std::min({buffer.size(), bytes_.size(), blockSize_});
  std::memcpy(buffer.data(), bytes_.data(), n);
  bytes_.remove_prefix(n);
  return {n, 0};
}

}  // namespace batch
