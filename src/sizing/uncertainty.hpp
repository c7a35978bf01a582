#pragma once

namespace sizing {

/// dischargeUncertainty2003: the relative uncertainty of the 2003 discharge coefficient C
/// (ISO 5167-2:2003), in percent, for the diameter ratio `beta`, the pipe diameter `pipeDMm` in
/// mm and the pipe Reynolds number `reynoldsD`:
///   (0.7 − β) for 0.1 ≤ β < 0.2, 0.5 for 0.2 ≤ β ≤ 0.6, (1.667β − 0.5) for 0.6 < β ≤ 0.75;
///   plus 0.9(0.75 − β)(2.8 − D/25.4) for a pipe below 71.12 mm;
///   plus 0.5 for β > 0.5 and Re_D < 10000.
/// The figure holds only within the limits of use (checks::limitsOfUse2003); a caller shows
/// none for a case outside them. β outside [0.1, 0.75] or NaN gives NaN.
double dischargeUncertainty2003(double beta, double pipeDMm, double reynoldsD);

/// expansibilityUncertainty2003: the relative uncertainty of the 2003 expansibility factor ε, in
/// percent: 3.5·Δp/(κ·p1) for the differential pressure `dp` and the absolute upstream pressure
/// `p1` (same unit, p1 > 0) and the isentropic exponent `kappa` (> 0). It holds for
/// p2/p1 ≥ 0.75. NaN in, NaN out; p1 or κ of 0 give infinite or NaN results by IEEE rules.
double expansibilityUncertainty2003(double dp, double p1, double kappa);

}  // namespace sizing
