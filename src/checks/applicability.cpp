#include "checks/applicability.hpp"

#include "checks/published_limits.hpp"

namespace checks {

namespace {

// Written as "not inside" so that NaN, for which every comparison is false, lands outside.
bool outside(float value, FloatRange range) {
  return !(value >= range.low && value <= range.high);
}

float cornerMinReynolds(float beta) {
  for (const CornerReynoldsStep& step : kCornerReynoldsSteps) {
    if (beta <= step.maxBeta) return step.minReynolds;
  }
  return kCornerReynoldsAboveSteps;
}

}  // namespace

Findings stolzApplicability(sizing::TapType itap, float pipeDt, float boreDt, float beta,
                            float redAv) {
  const bool corner = hasCornerLimits(itap);
  const StolzLimits& limits = corner ? kCornerLimits : kDAndFlangeLimits;
  Findings violations;
  if (!(boreDt >= limits.minBoreMm)) violations.add(Finding::bore);
  if (outside(pipeDt, limits.pipeMm)) violations.add(Finding::pipe);
  if (outside(beta, limits.beta)) violations.add(Finding::beta);
  // Each product is rounded to single precision, in the order written.
  const float minReynolds =
      corner ? cornerMinReynolds(beta) : pipeDt * beta * beta * kStolzReynoldsFactor;
  if (outside(redAv, {minReynolds, limits.maxReynolds})) violations.add(Finding::reynolds);
  return violations;
}

Findings venaContractaApplicability(float pipeD20, float beta, float redAv) {
  const VenaContractaLimits& limits = kVenaContractaLimits;
  Findings violations;
  if (outside(pipeD20, limits.pipeMm)) violations.add(Finding::pipe);
  if (outside(beta, limits.beta)) violations.add(Finding::beta);
  if (outside(redAv, limits.reynolds)) violations.add(Finding::reynolds);
  return violations;
}

Findings applicability(const sizing::SizingInputs& inputs, const sizing::SizingResults& results) {
  switch (inputs.itap) {
    case sizing::TapType::venaContracta:
      return venaContractaApplicability(inputs.pipeD20, results.beta, results.redAv);
    case sizing::TapType::corner:
    case sizing::TapType::dAndDHalf:
    case sizing::TapType::flange:
      break;
  }
  return stolzApplicability(inputs.itap, results.pipeDt, results.boreDt, results.beta,
                            results.redAv);
}

}  // namespace checks
