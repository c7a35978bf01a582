#include "checks/limits_of_use.hpp"

#include <algorithm>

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

bool coversDischargeCoefficient(const Findings& findings) {
  return std::none_of(findings.begin(), findings.end(), [](Finding finding) {
    return finding == Finding::bore || finding == Finding::pipe || finding == Finding::beta ||
           finding == Finding::reynolds;
  });
}

Findings limitsOfUse2003(sizing::TapType taps, double boreMm, double pipeDMm, double beta,
                         double reynoldsD, std::optional<double> pressureRatio) {
  Findings limits;
  if (!(boreMm >= 12.5)) limits.add(Finding::bore);
  if (!within(pipeDMm, 50.0, 1000.0)) limits.add(Finding::pipe);
  if (!within(beta, 0.1, 0.75)) limits.add(Finding::beta);
  if (!reynoldsWithin(taps, pipeDMm, beta, reynoldsD)) limits.add(Finding::reynolds);
  if (pressureRatio.has_value() && !(*pressureRatio >= 0.75)) {
    limits.add(Finding::pressureRatio);
  }
  return limits;
}

}  // namespace checks
