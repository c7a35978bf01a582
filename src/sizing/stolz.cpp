#include "sizing/stolz.hpp"

#include <cmath>

#include "sizing/reynolds.hpp"
#include "sizing/round_to_float.hpp"

namespace sizing {
namespace {

// The tap terms of one arrangement: the coefficient of β⁴/(1 − β⁴) (A·L1) and L2′ of the
// term 0.0337·L2′·β³.
struct TapTerms {
  double fourthPowerCoefficient;
  double l2Prime;
};

TapTerms tapTerms(TapType itap, float pipeDt) {
  switch (itap) {
    case TapType::corner:
      return {0.0, 0.0};  // L1 = L2′ = 0
    case TapType::dAndDHalf:
      return {0.039f, 0.47f};  // L1 = 1
    default:
      break;
  }
  const float l1 = roundToFloat(25.4f / static_cast<double>(pipeDt));
  // Up to 58.62 mm, where 0.09·L1 would exceed 0.039, the coefficient of the term is 0.039
  // itself, not 0.039·L1: that keeps C continuous where the two forms meet.
  if (pipeDt <= 58.62f) return {0.039f, l1};
  return {0.09f * static_cast<double>(l1), l1};
}

}  // namespace

StolzResult stolzFlowCoefficient(TapType itap, float pipeDt, float ab2, float reynolds) {
  const TapTerms taps = tapTerms(itap, pipeDt);
  const float reynoldsTerm = roundToFloat(millionOverReynolds(reynolds));
  const double reynoldsPower = std::pow(static_cast<double>(reynoldsTerm), 0.75);

  const double flowTerm = ab2;
  StolzResult result{};
  result.c = 0.5929f;
  for (int pass = 0; pass < 5; ++pass) {
    const double cd = result.c;
    result.m = roundToFloat(flowTerm / std::sqrt(cd * cd + flowTerm * flowTerm));
    result.beta = roundToFloat(std::sqrt(static_cast<double>(result.m)));

    const double b = result.beta;
    const double b2 = b * b;
    const double b3 = b2 * b;
    const double b4 = b2 * b2;
    const double b8 = b4 * b4;
    result.c =
        roundToFloat(0.5959f + 0.0312f * std::pow(b, static_cast<double>(2.1f)) - 0.184f * b8 +
                     0.0029f * std::pow(b, 2.5) * reynoldsPower +
                     taps.fourthPowerCoefficient * b4 / (1.0 - b4) - 0.0337f * taps.l2Prime * b3);
    result.e = roundToFloat(1.0 / std::sqrt(1.0 - b4));
    result.alpha = roundToFloat(static_cast<double>(result.c) * result.e);
  }
  return result;
}

}  // namespace sizing
