#pragma once

namespace sizing {

/// kPascalPerMmH2O: pascals of 1 mmH2O (conventional, 9.80665 Pa exactly), the unit of ΔP in
/// the 1991 equations.
inline constexpr double kPascalPerMmH2O = 9.80665;

}  // namespace sizing
