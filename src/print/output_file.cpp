#include "print/output_file.hpp"

#include <fcntl.h>

#include "platform/replace_file.hpp"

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

}  // namespace print
