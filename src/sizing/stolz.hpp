#pragma once

#include "sizing/tap_type.hpp"

namespace sizing {

/// StolzResult: the results of the Stolz equation.
struct StolzResult {
  float beta;   // diameter ratio β
  float m;      // area ratio β²
  float c;      // discharge coefficient C
  float e;      // velocity-of-approach factor E = 1/√(1 − β⁴)
  float alpha;  // flow coefficient α = C·E
};

/// stolzFlowCoefficient: splits the flow term `ab2` (α·m, dimensionless) into β and α with the
/// Stolz discharge-coefficient equation for corner (`itap` 1), D and D/2 (2) and flange taps (3;
/// every other value is taken as flange taps too). `pipeDt` is the pipe diameter at working
/// temperature in mm and enters through the flange-tap terms only; `reynolds` is the pipe
/// Reynolds number. Five substitution passes from C = 0.5929, with no convergence test: β and m
/// come from the C of the fourth pass, C, E and α are evaluated at that β, so α·m reproduces
/// `ab2` only approximately.
/// Flange taps on pipes up to 58.62 mm take the tap term 0.039·β⁴/(1 − β⁴), larger pipes
/// 0.09·(25.4/Dt)·β⁴/(1 − β⁴), so that C is continuous at 58.62 mm.
/// Never fails: a zero Reynolds number, a diameter that is not positive or an overflow give
/// infinite or NaN results by IEEE rules.
StolzResult stolzFlowCoefficient(TapType itap, float pipeDt, float ab2, float reynolds);

}  // namespace sizing
