#pragma once

#include <array>
#include <string_view>

namespace textio {

/// Text20: a 20-byte CP932 text as a text field of width 20 delivers it, blank-filled.
using Text20 = std::array<char, 20>;

inline std::string_view view(const Text20& text) {
  return {text.data(), text.size()};
}

}  // namespace textio
