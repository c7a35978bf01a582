#pragma once

namespace sizing {

// The classical Venturi tubes of ISO 5167-4:2003, by the make of their convergent section. Each
// has a constant C (within its limits of use), ε = isentropicExpansibility, d = β·D and the
// uncertainty of ε of venturiExpansibilityUncertainty.

/// VenturiTubeConstants: the discharge coefficient C of one kind of convergent section and its
/// relative uncertainty in percent.
struct VenturiTubeConstants {
  double c;
  double cUncertaintyPercent;
};

inline constexpr VenturiTubeConstants kVenturiAsCast{0.984, 0.7};
inline constexpr VenturiTubeConstants kVenturiMachined{0.995, 1.0};
inline constexpr VenturiTubeConstants kVenturiRoughWelded{0.985, 1.5};

/// venturiTubeLossRatio: the pressure loss of a classical Venturi tube as a fraction ξ = Δϖ/Δp of
/// the differential pressure, from the published curves of ξ against β for a pipe of 65 mm (the
/// higher loss) and of 500 mm (the lower): each curve is interpolated linearly in β (its end value
/// held outside 0.29916 ≤ β ≤ 0.74965), then the two linearly in the pipe diameter `pipeDMm` in mm
/// (the nearer curve held outside 65 to 500 mm). NaN in, NaN out.
double venturiTubeLossRatio(double beta, double pipeDMm);

}  // namespace sizing
