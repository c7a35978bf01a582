#include "sizing/reynolds.hpp"

#include <cmath>
#include <limits>

#include "sizing/round_to_float.hpp"
#include "sizing/units.hpp"

namespace sizing {

float reynoldsNumber(float massFlowKgPerH, float pipeDtMm, float viscosityCp) {
  // The number is stored before it is cut, so the cut sees the single-precision value.
  const float reynolds = roundToFloat(kReynoldsConstant * static_cast<double>(massFlowKgPerH) /
                                      (static_cast<double>(pipeDtMm) * viscosityCp));
  return cutToMultipleOfTen(reynolds);
}

float cutToMultipleOfTen(float value) {
  return roundToFloat(10.0 * std::trunc(static_cast<double>(value) / 10.0));
}

double millionOverReynolds(float reynolds) {
  // Written out rather than left to the division: the zero case is part of the design.
  if (reynolds == 0.0f) {
    return std::copysign(std::numeric_limits<double>::infinity(), static_cast<double>(reynolds));
  }
  return 1.0e6 / static_cast<double>(reynolds);
}

}  // namespace sizing
