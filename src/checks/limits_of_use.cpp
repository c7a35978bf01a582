#include "checks/limits_of_use.hpp"

#include <algorithm>

#include "checks/published_limits.hpp"

namespace checks {
namespace {

// Written as "inside" tests so that a NaN, for which every comparison is false, is outside.
bool within(double value, double low, double high) {
  return value >= low && value <= high;
}

bool reynoldsWithin(sizing::TapType taps, double pipeDMm, double beta, double reynoldsD) {
  const Limits2003& l = kLimits2003;
  const double beta2 = beta * beta;
  if (hasReynoldsStep2003(taps)) {
    return beta <= l.reynoldsStepBeta ? reynoldsD >= l.minReynolds
                                      : reynoldsD >= l.highBetaReynoldsFactor * beta2;
  }
  return reynoldsD >= l.minReynolds && reynoldsD >= l.flangeReynoldsFactor * beta2 * pipeDMm;
}

}  // namespace

bool coversDischargeCoefficient(const Findings& findings) {
  return std::none_of(findings.begin(), findings.end(), [](Finding finding) {
    return finding == Finding::bore || finding == Finding::pipe || finding == Finding::beta ||
           finding == Finding::heightRatio || finding == Finding::reynolds;
  });
}

Findings limitsOfUse2003(sizing::TapType taps, double boreMm, double pipeDMm, double beta,
                         double reynoldsD, std::optional<double> pressureRatio) {
  const Limits2003& l = kLimits2003;
  Findings limits;
  if (!(boreMm >= l.minBoreMm)) limits.add(Finding::bore);
  if (!within(pipeDMm, l.pipeMm.low, l.pipeMm.high)) limits.add(Finding::pipe);
  if (!within(beta, l.beta.low, l.beta.high)) limits.add(Finding::beta);
  if (!reynoldsWithin(taps, pipeDMm, beta, reynoldsD)) limits.add(Finding::reynolds);
  if (pressureRatio.has_value() && !(*pressureRatio >= kMinPressureRatio)) {
    limits.add(Finding::pressureRatio);
  }
  return limits;
}

}  // namespace checks
