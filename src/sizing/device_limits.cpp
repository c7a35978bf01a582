#include "sizing/device_limits.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace sizing {
namespace {

// Written as an "inside" test so that a NaN, for which every comparison is false, is outside.
bool within(const DeviceLimit& limit, double value, double beta) {
  const double lower = limit.lowerBetaPower == 0.0
                           ? limit.lower
                           : limit.lower * std::pow(beta, limit.lowerBetaPower);
  const double upper = limit.upperBetaPower == 0.0
                           ? limit.upper
                           : limit.upper * std::pow(beta, limit.upperBetaPower);
  return value >= lower && value <= upper;
}

}  // namespace

void DeviceLimitsLeft::add(const DeviceLimit& limit) {
  assert(size_ < items_.size());
  assert(size_ == 0 || items_[size_ - 1]->figure < limit.figure);
  items_[size_++] = &limit;
}

bool DeviceLimitsLeft::contains(LimitFigure figure) const {
  return std::any_of(begin(), end(),
                     [figure](const DeviceLimit* limit) { return limit->figure == figure; });
}

bool DeviceLimitsLeft::coversDischargeCoefficient() const {
  return std::all_of(begin(), end(), [](const DeviceLimit* limit) {
    return limit->figure == LimitFigure::pressureRatio;
  });
}

DeviceLimitsLeft deviceLimitsOfUse(const DeviceEquations& equations, const DeviceState& state) {
  DeviceLimitsLeft left;
  for (const DeviceLimit& limit : equations.limits) {
    // A NaN β selects no β-dependent range but is caught by the limits that apply to every β.
    const bool applies = limit.betaFrom == -std::numeric_limits<double>::infinity()
                             ? !(state.beta >= limit.betaBelow)
                             : state.beta >= limit.betaFrom && state.beta < limit.betaBelow;
    if (!applies) continue;
    double value = 0.0;
    switch (limit.figure) {
      case LimitFigure::bore:
        value = state.boreMm;
        break;
      case LimitFigure::pipe:
        value = state.pipeDMm;
        break;
      case LimitFigure::beta:
        value = state.beta;
        break;
      case LimitFigure::heightRatio:
        value = state.boreMm / state.pipeDMm;
        break;
      case LimitFigure::reynolds:
        value = state.reynoldsD;
        break;
      case LimitFigure::pressureRatio:
        if (!state.pressureRatio.has_value()) continue;
        value = *state.pressureRatio;
        break;
    }
    if (!within(limit, value, state.beta)) left.add(limit);
  }
  return left;
}

}  // namespace sizing
