#pragma once

#include <cmath>
#include <limits>

namespace sizing {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "the calculation relies on IEEE infinities and NaN");

/// roundToFloat: `value` rounded to the nearest single-precision value, as every computed
/// quantity is stored. Beyond the single-precision range the result is +-infinity, as IEEE
/// rounding gives it (the plain conversion leaves that case undefined); NaN stays NaN.
constexpr float roundToFloat(double value) {
  // Half a unit in the last place above the largest float: from here on IEEE rounding overflows.
  constexpr double kOverflow = 0x1.ffffffp127;
  if (value >= kOverflow) return std::numeric_limits<float>::infinity();
  if (value <= -kOverflow) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace sizing
