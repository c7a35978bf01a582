#pragma once

#include <optional>
#include <string>

namespace print {

/// PdfResult: the bytes of a PDF document, or the cause why none was made.
struct [[nodiscard]] PdfResult {
  std::string pdf;
  std::optional<std::string> failure;  // a short cause, e.g. "font IPAGothic not found (...)"
};

}  // namespace print
