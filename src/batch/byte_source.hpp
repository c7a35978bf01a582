#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace batch {

/// ReadOutcome: what one read gave: `size` bytes (0 at the end of input), or `error` (errno).
struct ReadOutcome {
  std::size_t size = 0;
  int error = 0;
};

/// ByteSource: where an index is read from, block by block.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  /// read: up to `buffer.size()` bytes; 0 bytes and no error at the end of input.
  virtual ReadOutcome read(std::span<char> buffer) = 0;
};

/// FdSource: a file descriptor, read with read(2), retried after an interruption; a descriptor
/// with O_NONBLOCK that has nothing yet is waited for (poll), a failing wait is the read error.
class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  ReadOutcome read(std::span<char> buffer) override;

 private:
  int fd_;
};

/// StringSource: bytes held in memory, handed out at most `blockSize` at a time (so tests can
/// cut records at every position).
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string_view bytes, std::size_t blockSize = 1 << 20)
      : bytes_(bytes), blockSize_(blockSize) {}
  ReadOutcome read(std::span<char> buffer) override;

 private:
  std::string_view bytes_;
  std::size_t blockSize_;
};

}  // namespace batch
