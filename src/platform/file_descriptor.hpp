#pragma once

#include <utility>

namespace platform {

/// FileDescriptor: owns one open file descriptor and closes it when it goes (-1: none). Movable,
/// not copyable; a moved-from descriptor owns nothing.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { reset(); }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = other.release();
    }
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  /// release: gives up the descriptor without closing it.
  int release() { return std::exchange(fd_, -1); }
  /// close: closes the descriptor now; 0, or the errno of close(2) (the descriptor is gone
  /// either way). A write's last failure (NFS, a full disk) may only be seen here.
  [[nodiscard]] int close();

 private:
  void reset();

  int fd_ = -1;
};

}  // namespace platform
