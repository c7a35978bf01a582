#include "checks/applicability.hpp"

#include <limits>

#include "checks/published_limits.hpp"

namespace checks {

namespace {

// A limit compared in single precision, written as an "inside" test so that NaN, for which every
// comparison is false, lands outside.
LimitFigure limitFigure(Finding limit, float value, FloatRange range) {
  return {limit, value, range.low, range.high, !(value >= range.low && value <= range.high)};
}

float cornerMinReynolds(float beta) {
  for (const CornerReynoldsStep& step : kCornerReynoldsSteps) {
    if (beta <= step.maxBeta) return step.minReynolds;
  }
  return kCornerReynoldsAboveSteps;
}

}  // namespace

LimitFigures stolzLimits(sizing::TapType itap, float pipeDt, float boreDt, float beta,
                         float redAv) {
  const bool corner = hasCornerLimits(itap);
  const StolzLimits& limits = corner ? kCornerLimits : kDAndFlangeLimits;
  LimitFigures figures;
  figures.add(limitFigure(Finding::bore, boreDt,
                          {limits.minBoreMm, std::numeric_limits<float>::infinity()}));
  figures.add(limitFigure(Finding::pipe, pipeDt, limits.pipeMm));
  figures.add(limitFigure(Finding::beta, beta, limits.beta));
  // Each product is rounded to single precision, in the order written.
  const float minReynolds =
      corner ? cornerMinReynolds(beta) : pipeDt * beta * beta * kStolzReynoldsFactor;
  figures.add(limitFigure(Finding::reynolds, redAv, {minReynolds, limits.maxReynolds}));
  return figures;
}

Findings stolzApplicability(sizing::TapType itap, float pipeDt, float boreDt, float beta,
                            float redAv) {
  return stolzLimits(itap, pipeDt, boreDt, beta, redAv).left();
}

LimitFigures venaContractaLimits(float pipeD20, float beta, float redAv) {
  const VenaContractaLimits& limits = kVenaContractaLimits;
  LimitFigures figures;
  figures.add(limitFigure(Finding::pipe, pipeD20, limits.pipeMm));
  figures.add(limitFigure(Finding::beta, beta, limits.beta));
  figures.add(limitFigure(Finding::reynolds, redAv, limits.reynolds));
  return figures;
}

Findings venaContractaApplicability(float pipeD20, float beta, float redAv) {
  return venaContractaLimits(pipeD20, beta, redAv).left();
}

LimitFigures limits1991(const sizing::SizingInputs& inputs, const sizing::SizingResults& results) {
  switch (inputs.itap) {
    case sizing::TapType::venaContracta:
      return venaContractaLimits(inputs.pipeD20, results.beta, results.redAv);
    case sizing::TapType::corner:
    case sizing::TapType::dAndDHalf:
    case sizing::TapType::flange:
      break;
  }
  return stolzLimits(inputs.itap, results.pipeDt, results.boreDt, results.beta, results.redAv);
}

Findings applicability(const sizing::SizingInputs& inputs, const sizing::SizingResults& results) {
  return limits1991(inputs, results).left();
}

}  // namespace checks
