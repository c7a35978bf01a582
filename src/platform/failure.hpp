#pragma once

#include <string>

namespace platform {

/// Failure: why an operation of the system failed: `what` failed, a short lower-case phrase
/// ("cannot write", "cannot start lp"), and `error` the errno that says why (0 when `what`
/// says all).
struct [[nodiscard]] Failure {
  int error = 0;
  std::string what;

  /// text: `what`, followed by ": " and the C library's text of `error` when there is one
  /// ("cannot write: No space left on device").
  std::string text() const;
};

}  // namespace platform
