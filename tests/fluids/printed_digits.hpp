#pragma once

#include <cmath>

namespace fluids::testing {

/// matchesPrinted: whether `value` rounds to `printed` at `digits` significant digits, the form
/// in which the releases print their verification values (half a unit of the last printed digit,
/// and a few ulp for the decimal value's own rounding).
inline bool matchesPrinted(double value, double printed, int digits = 9) {
  const double lastDigit =
      std::pow(10.0, std::floor(std::log10(std::fabs(printed))) - (digits - 1));
  return std::fabs(value - printed) <= 0.5 * lastDigit * (1 + 1e-9);
}

}  // namespace fluids::testing
