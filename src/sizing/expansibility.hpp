#pragma once

namespace sizing {

// The expansibility factor ε of an orifice plate: the ratio of a gas's flow to the flow of an
// incompressible fluid of the same upstream density at the same differential pressure. A liquid
// has ε = 1 exactly; these functions are for gases. Pressures may be in any one unit, but both
// absolute.

/// expansibility2003: ε of ISO 5167-2:2003,
///   ε = 1 − (0.351 + 0.256β⁴ + 0.93β⁸)[1 − (p2/p1)^(1/κ)],
/// for the diameter ratio `beta`, the ratio `pressureRatio` = p2/p1 of the downstream to the
/// upstream absolute pressure and the isentropic exponent `kappa` (> 0). The standard covers
/// p2/p1 ≥ 0.75 (checks::limitsOfUse2003 reports a case below it); the form is evaluated for every
/// ratio in [0, 1]. A ratio of 1 gives exactly 1. NaN in, NaN out; κ ≤ 0 gives NaN or a
/// meaningless figure by IEEE rules.
double expansibility2003(double beta, double pressureRatio, double kappa);

/// expansibilityPressureTerm2003: 1 − (p2/p1)^(1/κ), the factor of expansibility2003 that does not
/// depend on β, so that a search over β computes it once.
double expansibilityPressureTerm2003(double pressureRatio, double kappa);

/// expansibility2003: ε of ISO 5167-2:2003 from that factor (`pressureTerm`); the same bits as
/// expansibility2003(beta, pressureRatio, kappa).
double expansibility2003(double beta, double pressureTerm);

/// expansibility1991: ε of ISO 5167-1:1991,
///   ε = 1 − (0.41 + 0.35β⁴)·Δp/(κ·p1),
/// for the diameter ratio `beta`, the differential pressure `dp` and the absolute upstream
/// pressure `p1` (same unit, p1 > 0) and the isentropic exponent `kappa` (> 0). Δp = 0 gives
/// exactly 1. NaN in, NaN out; p1 or κ of 0 give infinite or NaN results by IEEE rules.
double expansibility1991(double beta, double dp, double p1, double kappa);

}  // namespace sizing
