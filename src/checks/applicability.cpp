#include "checks/applicability.hpp"

namespace checks {

namespace {

// Range: both bounds inside.
struct Range {
  float low;
  float high;
};

// The limits of the Stolz equation for one group of tap types; diameters in mm.
struct StolzLimits {
  float minBoreMm;
  Range pipeMm;
  Range beta;
  float maxReynolds;
};

// clang-format off
constexpr StolzLimits kCornerLimits     {12.5F, {50.0F, 1000.0F}, {0.23F, 0.8F }, 1.0E8F};
constexpr StolzLimits kDAndFlangeLimits {12.5F, {50.0F, 760.0F }, {0.2F,  0.75F}, 1.0E8F};
// clang-format on

// The lower Reynolds limit of corner taps, by beta up to and including `maxBeta`; above the
// last step the first limit holds again.
struct CornerReynoldsStep {
  float maxBeta;
  float minReynolds;
};
constexpr CornerReynoldsStep kCornerReynoldsSteps[] = {
    {0.45F, 5000.0F },
    {0.77F, 10000.0F},
    {0.8F,  20000.0F},
};
constexpr float kCornerReynoldsAboveSteps = 5000.0F;

// The limits of the vena contracta equation; the pipe is taken as entered, in mm.
struct VenaContractaLimits {
  Range pipeMm;
  Range beta;
  Range reynolds;
};
constexpr VenaContractaLimits kVenaContractaLimits{
    {50.0F,   760.0F},
    {0.1F,    0.8F  },
    {6000.0F, 1.0E7F},
};

// Written as "not inside" so that NaN, for which every comparison is false, lands outside.
bool outside(float value, Range range) {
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
  const bool corner = itap == sizing::TapType::corner;
  const StolzLimits& limits = corner ? kCornerLimits : kDAndFlangeLimits;
  Findings violations;
  if (!(boreDt >= limits.minBoreMm)) violations.add(Finding::bore);
  if (outside(pipeDt, limits.pipeMm)) violations.add(Finding::pipe);
  if (outside(beta, limits.beta)) violations.add(Finding::beta);
  // Each product is rounded to single precision, in the order written.
  const float minReynolds = corner ? cornerMinReynolds(beta) : pipeDt * beta * beta * 1260.0F;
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
  if (inputs.itap == sizing::TapType::venaContracta) {
    return venaContractaApplicability(inputs.pipeD20, results.beta, results.redAv);
  }
  return stolzApplicability(inputs.itap, results.pipeDt, results.boreDt, results.beta,
                            results.redAv);
}

}  // namespace checks
