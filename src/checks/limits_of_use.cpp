#include "checks/limits_of_use.hpp"

#include <algorithm>
#include <limits>

#include "checks/published_limits.hpp"

namespace checks {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Written as an "inside" test so that a NaN, for which every comparison is false, is outside.
LimitFigure limitFigure(Finding limit, double value, double lower, double upper) {
  return {limit, value, lower, upper, !(value >= lower && value <= upper)};
}

// The lowest Reynolds number of the case's taps at β and D (mm), its products formed left to
// right as written (16000·β·β, 170·β·β·D), as a data sheet shows them.
double lowestReynolds(sizing::TapType taps, double pipeDMm, double beta) {
  const Limits2003& l = kLimits2003;
  if (hasReynoldsStep2003(taps)) {
    return beta <= l.reynoldsStepBeta ? l.minReynolds : l.highBetaReynoldsFactor * beta * beta;
  }
  // The larger of the two, a NaN kept (it fails every bound).
  const double flange = l.flangeReynoldsFactor * beta * beta * pipeDMm;
  return l.minReynolds > flange ? l.minReynolds : flange;
}

}  // namespace

bool coversDischargeCoefficient(const Findings& findings) {
  return std::none_of(findings.begin(), findings.end(), [](Finding finding) {
    return finding == Finding::bore || finding == Finding::pipe || finding == Finding::beta ||
           finding == Finding::heightRatio || finding == Finding::reynolds;
  });
}

LimitFigures limitsOfUse2003(sizing::TapType taps, double boreMm, double pipeDMm, double beta,
                             double reynoldsD, std::optional<double> pressureRatio) {
  const Limits2003& l = kLimits2003;
  LimitFigures limits;
  limits.add(limitFigure(Finding::bore, boreMm, l.minBoreMm, kInfinity));
  limits.add(limitFigure(Finding::pipe, pipeDMm, l.pipeMm.low, l.pipeMm.high));
  limits.add(limitFigure(Finding::beta, beta, l.beta.low, l.beta.high));
  limits.add(
      limitFigure(Finding::reynolds, reynoldsD, lowestReynolds(taps, pipeDMm, beta), kInfinity));
  if (pressureRatio.has_value()) {
    limits.add(limitFigure(Finding::pressureRatio, *pressureRatio, kMinPressureRatio, kInfinity));
  }
  return limits;
}

}  // namespace checks
