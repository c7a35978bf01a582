#pragma once

#include <cmath>
#include <limits>

namespace sizing {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "the calculation relies on IEEE infinities and NaN");

// The engine's arithmetic: every formula is evaluated in double and every quantity it yields is
// stored in float (roundToFloat). The constants inside those double formulas are float literals
// on purpose (354.0f, 0.012522f, 25.4f, 0.6f ...): the figures are those of the single-precision
// constants widened to double, and most of them differ from the double literal in the last bits
// (0.012522f is 0.012521999888122082). Writing them as double literals changes printed results.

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
