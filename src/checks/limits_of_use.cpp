#include "checks/limits_of_use.hpp"

#include <algorithm>
#include <cassert>

namespace checks {
namespace {

// Written as "inside" tests so that a NaN, for which every comparison is false, is outside.
bool within(double value, double low, double high) {
  return value >= low && value <= high;
}

bool reynoldsWithin(sizing::TapType taps, double pipeDMm, double beta, double reynoldsD) {
  const double beta2 = beta * beta;
  if (taps == sizing::TapType::corner || taps == sizing::TapType::dAndDHalf) {
    return beta <= 0.56 ? reynoldsD >= 5000.0 : reynoldsD >= 16000.0 * beta2;
  }
  return reynoldsD >= 5000.0 && reynoldsD >= 170.0 * beta2 * pipeDMm;
}

}  // namespace

void LimitsOfUse::add(LimitOfUse limit) {
  assert(size_ < items_.size());
  assert(size_ == 0 || items_[size_ - 1] < limit);
  items_[size_++] = limit;
}

bool LimitsOfUse::contains(LimitOfUse limit) const {
  return std::find(begin(), end(), limit) != end();
}

bool LimitsOfUse::coversDischargeCoefficient() const {
  return std::all_of(begin(), end(),
                     [](LimitOfUse limit) { return limit == LimitOfUse::pressureRatio; });
}

LimitsOfUse limitsOfUse2003(sizing::TapType taps, double boreMm, double pipeDMm, double beta,
                            double reynoldsD, std::optional<double> pressureRatio) {
  LimitsOfUse limits;
  if (!(boreMm >= 12.5)) limits.add(LimitOfUse::bore);
  if (!within(pipeDMm, 50.0, 1000.0)) limits.add(LimitOfUse::pipe);
  if (!within(beta, 0.1, 0.75)) limits.add(LimitOfUse::beta);
  if (!reynoldsWithin(taps, pipeDMm, beta, reynoldsD)) limits.add(LimitOfUse::reynolds);
  if (pressureRatio.has_value() && !(*pressureRatio >= 0.75)) {
    limits.add(LimitOfUse::pressureRatio);
  }
  return limits;
}

}  // namespace checks
