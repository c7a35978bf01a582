#pragma once

#include <optional>

namespace sizing {

// The wedge meter of ISO 5167-6:2019: a V-shaped wedge across the pipe leaving a segment of
// height h below it. Its flow equation is the orifice equation with the throat d replaced by βD,
// its ε is isentropicExpansibility at that β.

/// wedgeBeta: the equivalent diameter ratio of the segment of height `heightMm` in the pipe of
/// diameter `pipeDMm` (same unit), the square root of the segment's share of the pipe's area:
///   β = ( (1/π)·{ arccos(1 − 2h/D) − 2(1 − 2h/D)·√(h/D − (h/D)²) } )^0.5.
/// h/D outside [0, 1] gives NaN; NaN in, NaN out.
double wedgeBeta(double heightMm, double pipeDMm);

/// wedgeHeightForBeta: the segment height h (unit of `pipeDMm`) whose wedgeBeta is `beta`, solved
/// with findRoot to 1e-12 relative in h/D. std::nullopt for β outside (0, 1) or NaN.
[[nodiscard]] std::optional<double> wedgeHeightForBeta(double beta, double pipeDMm);

/// wedgeC: C = 0.77 − 0.09β.
double wedgeC(double beta);

/// kWedgeCUncertainty: the relative uncertainty of wedgeC in percent.
inline constexpr double kWedgeCUncertainty = 4.0;

/// wedgeLossRatio: the pressure loss as a fraction of Δp, Δϖ/Δp = 1.09 − 0.79β.
double wedgeLossRatio(double beta);

}  // namespace sizing
