#pragma once

namespace sizing {

// The cone meter of ISO 5167-5:2016: a cone held on the pipe's axis, of largest diameter dc. Its
// flow equation is the orifice equation with the throat d replaced by βD. The part asks for a
// calibrated C; it gives a value for an uncalibrated meter within its limits of use.

/// kConeUncalibratedC: C of an uncalibrated cone meter, and its relative uncertainty in percent.
inline constexpr double kConeUncalibratedC = 0.82;
inline constexpr double kConeUncalibratedCUncertainty = 5.0;

/// coneBeta: β = √(1 − dc²/D²) for the cone diameter `coneDMm` and the pipe diameter `pipeDMm`
/// (same unit). dc > D gives NaN; NaN in, NaN out.
double coneBeta(double coneDMm, double pipeDMm);

/// coneDiameterForBeta: dc = D·√(1 − β²), coneBeta's inverse, in the unit of `pipeDMm`.
double coneDiameterForBeta(double beta, double pipeDMm);

/// coneExpansibility: ε = 1 − (0.649 + 0.696β⁴)·Δp/(κ·p1), with Δp/p1 = 1 − `pressureRatio`
/// (p2/p1, the part covers p2/p1 ≥ 0.75) and the isentropic exponent `kappa` (> 0). A ratio of 1
/// gives exactly 1. NaN in, NaN out.
double coneExpansibility(double beta, double pressureRatio, double kappa);

/// coneLossRatio: the pressure loss as a fraction of Δp, Δϖ/Δp = 1.09 − 0.813β.
double coneLossRatio(double beta);

}  // namespace sizing
