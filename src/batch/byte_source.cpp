#include "batch/byte_source.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace batch {

ReadOutcome FdSource::read(std::span<char> buffer) {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n >= 0) return {static_cast<std::size_t>(n), 0};
    if (errno != EINTR) return {0, errno};
  }
}

ReadOutcome StringSource::read(std::span<char> buffer) {
  const std::size_t n = std::min({buffer.size(), bytes_.size(), blockSize_});
  std::memcpy(buffer.data(), bytes_.data(), n);
  bytes_.remove_prefix(n);
  return {n, 0};
}

}  // namespace batch
