#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace textio {

/// Text20: a 20-byte CP932 text as a text field of width 20 delivers it, blank-filled.
using Text20 = std::array<char, 20>;

inline std::string_view view(const Text20& text) {
  return {text.data(), text.size()};
}

/// toText20: the first 20 bytes of `cp932`, blank-filled; every byte as it stands, so a
/// double-byte character cut at byte 20 keeps only its lead byte.
inline Text20 toText20(std::string_view cp932) {
  Text20 text;
  text.fill(' ');
  std::copy_n(cp932.begin(), std::min(cp932.size(), text.size()), text.begin());
  return text;
}

}  // namespace textio
