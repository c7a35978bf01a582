#pragma once

#include <optional>

#include "checks/finding.hpp"
#include "sizing/tap_type.hpp"

namespace checks {

/// limitsOfUse2003: the limits of use of ISO 5167-2:2003 (Finding::bore, pipe, beta, reynolds,
/// pressureRatio), each evaluated at the case's β and D and marked left where the case is outside
/// it, in this order, with inclusive bounds: bore `boreMm` (d, mm) at least 12.5; pipe `pipeDMm`
/// (D, mm) from 50 to 1000; `beta` from 0.1 to 0.75; pipe Reynolds number `reynoldsD` at least
/// 5000 for β ≤ 0.56 and at least 16000β² for β > 0.56 (corner and D and D/2 taps), at least the
/// larger of 5000 and 170β²D with D in mm (flange taps); for a gas (`pressureRatio` = p2/p1
/// given) a ratio of at least 0.75. Diameters are those at working temperature. A NaN quantity
/// counts as outside its range. `taps` other than corner and D and D/2 take the flange-tap
/// Reynolds limits (vena contracta taps have no 2003 equation and are refused before any check).
LimitFigures limitsOfUse2003(sizing::TapType taps, double boreMm, double pipeDMm, double beta,
                             double reynoldsD, std::optional<double> pressureRatio);

/// coversDischargeCoefficient: whether `findings` leave every limit of the 2003 discharge
/// coefficient (all but the pressure ratio and the findings on the inputs) within its range, so
/// that its uncertainty applies.
bool coversDischargeCoefficient(const Findings& findings);

}  // namespace checks
