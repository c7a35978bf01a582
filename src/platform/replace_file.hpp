#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/failure.hpp"

namespace platform {

/// HeldName: what replaceFile does when the name is held by something other than a regular
/// file (a FIFO, a folder, a device, a socket, a symbolic link).
enum class HeldName : std::uint8_t {
  replace,  // the rename puts the new file in its place (a symbolic link is replaced, not followed)
  refuse,   // left alone, and a failure
};

/// ReplaceOptions: whether the new file is synced before the rename (after a crash the name
/// then holds the old file or the whole new one), and what a held name gets.
struct ReplaceOptions {
  bool sync = false;
  HeldName held = HeldName::replace;
};

/// replaceFile: makes `name` hold exactly `bytes`, all at once. `name` is relative to the folder
/// open on `folder` (AT_FDCWD: a path from the current folder). The bytes go into a new file
/// beside it (the name's last part with "." before and ".tmp-PID-N" after, mode 0666 less the
/// umask), which is renamed over `name` only when it is whole, so that a failure part-way (a
/// full disk, a file-size limit) leaves `name` as it was and removes the new file (a kill
/// leaves it behind). Another link of the file at `name` keeps its bytes. With HeldName::refuse
/// the name is looked at before the new file is made and again just before the rename.
/// Failures: "cannot create" (the new file) or "cannot write" with the errno, or "cannot
/// write: the name is held by a FIFO, not a regular file" (and a folder, a symbolic link, a
/// socket, a device) without one.
[[nodiscard]] std::optional<Failure> replaceFile(int folder, const std::string& name,
                                                 std::string_view bytes, ReplaceOptions options);

}  // namespace platform
