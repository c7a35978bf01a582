#pragma once

// Test support: a figure as the report prints it.

#include <cstdio>
#include <string>

namespace test_support {

// printed: `value` with `decimals` decimals, as the report shows a result.
inline std::string printed(float value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return text;
}

}  // namespace test_support
