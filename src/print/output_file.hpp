#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/failure.hpp"

namespace print {

/// replaceFile: makes `path` hold exactly `bytes`, all at once: the bytes go into a new file in
/// the same folder (platform::replaceFile: ".NAME.tmp-PID-N"), which is synced and then renamed
/// over `path`. A failure part-way (a full disk, a file-size limit, a kill) leaves `path` as it was
/// and removes the new file (a kill leaves it behind). The file gets mode 0666 less the umask;
/// a symbolic link at `path` is replaced, not followed. Returns nullopt, or the cause with the
/// errno text ("cannot write out.pdf: Permission denied").
[[nodiscard]] std::optional<platform::Failure> replaceFile(const std::string& path,
                                                           std::string_view bytes);

}  // namespace print
