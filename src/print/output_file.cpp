#include "print/output_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "textio/posix_devices.hpp"

namespace print {

namespace {

std::string failure(const std::string& path, int error) {
  return "cannot write " + path + ": " + std::string(std::strerror(error));
}

// Writes every byte to `fd` and closes it; the errno of the first failure, or 0.
int writeAndClose(int fd, std::string_view bytes, bool sync) {
  const textio::WriteOutcome outcome = textio::FdSink(fd).write(bytes);
  int error = outcome.taken == bytes.size() ? 0 : (outcome.error != 0 ? outcome.error : EIO);
  if (error == 0 && sync && ::fdatasync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes) {
  // A name of this process's own beside the target, so that the rename stays on one file system.
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temporary = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt == 99)) return failure(path, errno);
  }
  // Synced before the rename: after a crash the target is the old file or the whole new one.
  int error = writeAndClose(fd, bytes, true);
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return failure(path, error);
  }
  return std::nullopt;
}

std::optional<std::string> appendToFile(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return failure(path, errno);
  if (const int error = writeAndClose(fd, bytes, false); error != 0) return failure(path, error);
  return std::nullopt;
}

}  // namespace print
