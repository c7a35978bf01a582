#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace print {

/// replaceFile: makes `path` hold exactly `bytes` (created with mode 0666 less the umask when it
/// is missing, truncated when it is there). Returns nullopt, or the cause with the errno text
/// ("cannot write out.pdf: Permission denied").
std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes);

}  // namespace print
