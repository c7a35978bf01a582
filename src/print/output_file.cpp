#include "print/output_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_descriptor.hpp"
#include "platform/replace_file.hpp"
#include "platform/write_all.hpp"

namespace print {

namespace {

platform::Failure failure(const std::string& path, int error) {
  return {error, "cannot write " + path};
}

}  // namespace

std::optional<platform::Failure> replaceFile(const std::string& path, std::string_view bytes) {
  // Synced before the rename: after a crash the target is the old file or the whole new one.
  const std::optional<platform::Failure> replaced = platform::replaceFile(
      AT_FDCWD, path, bytes, {.sync = true, .held = platform::HeldName::replace});
  if (replaced) return failure(path, replaced->error);
  return std::nullopt;
}

std::optional<platform::Failure> appendToFile(const std::string& path, std::string_view bytes) {
  platform::FileDescriptor file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
  if (!file.valid()) return failure(path, errno);
  int error = platform::writeAll(file.get(), bytes);
  if (const int closeError = file.close(); error == 0) error = closeError;
  if (error != 0) return failure(path, error);
  return std::nullopt;
}

}  // namespace print
