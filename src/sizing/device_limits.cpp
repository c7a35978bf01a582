#include "sizing/device_limits.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sizing {
namespace {

double bound(double factor, double betaPower, double beta) {
  return betaPower == 0.0 ? factor : factor * std::pow(beta, betaPower);
}

}  // namespace

bool coversDischargeCoefficient(const LimitFigures& limits) {
  return std::none_of(limits.begin(), limits.end(), [](const LimitFigure& limit) {
    return limit.left && limit.limit != Finding::pressureRatio;
  });
}

LimitFigures deviceLimitsOfUse(const DeviceEquations& equations, const DeviceState& state) {
  LimitFigures limits;
  for (const DeviceLimit& limit : equations.limits) {
    const bool applies = limit.betaFrom == -std::numeric_limits<double>::infinity()
                             ? !(state.beta >= limit.betaBelow)
                             : state.beta >= limit.betaFrom && state.beta < limit.betaBelow;
    if (!applies) continue;
    double value = 0.0;
    switch (limit.figure) {
      case Finding::bore:
        value = state.boreMm;
        break;
      case Finding::pipe:
        value = state.pipeDMm;
        break;
      case Finding::beta:
        value = state.beta;
        break;
      case Finding::heightRatio:
        value = state.boreMm / state.pipeDMm;
        break;
      case Finding::reynolds:
        value = state.reynoldsD;
        break;
      case Finding::pressureRatio:
        if (!state.pressureRatio.has_value()) continue;
        value = *state.pressureRatio;
        break;
      case Finding::reynoldsUnchecked:
      case Finding::flowAvgAboveMax:
      case Finding::temperatureOutsideTables:
        continue;  // not limits of a device's table
    }
    const double lower = bound(limit.lower, limit.lowerBetaPower, state.beta);
    const double upper = bound(limit.upper, limit.upperBetaPower, state.beta);
    // Written as an "inside" test so that a NaN, for which every comparison is false, is outside.
    limits.add({limit.figure, value, lower, upper, !(value >= lower && value <= upper)});
  }
  return limits;
}

}  // namespace sizing
