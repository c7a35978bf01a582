#pragma once

// Test support: a failure as the text that the program writes for it.

#include <optional>
#include <string>

#include "platform/failure.hpp"

namespace test_support {

/// failureText: Failure::text of `failure`, "" for none.
inline std::string failureText(const std::optional<platform::Failure>& failure) {
  return failure ? failure->text() : "";
}

}  // namespace test_support
