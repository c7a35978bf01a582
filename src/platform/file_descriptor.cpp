#include "platform/file_descriptor.hpp"

#include <unistd.h>

#include <cerrno>

namespace platform {

int FileDescriptor::close() {
  if (fd_ < 0) return 0;
  // Linux releases the descriptor even when close fails, so it is never closed twice.
  return ::close(release()) == 0 ? 0 : errno;
}

void FileDescriptor::reset() {
  if (fd_ >= 0) ::close(release());
}

}  // namespace platform
