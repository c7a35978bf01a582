#pragma once

namespace sizing {

// The conversion constants of the engine and the constants of the 1991 equations, each defined
// here once.

/// kPascalPerMmH2O: pascals of 1 mmH2O (conventional, 9.80665 Pa exactly), the unit of ΔP in
/// the 1991 equations.
inline constexpr double kPascalPerMmH2O = 9.80665;

/// kKPaPerKgfCm2: kilopascals of 1 kgf/cm2 (98.0665 kPa exactly), the unit of the upstream
/// pressure.
inline constexpr double kKPaPerKgfCm2 = 98.0665;

/// kAtmosphereKgfCm2: the standard atmosphere (101.325 kPa) in kgf/cm2, between gauge and
/// absolute pressures.
inline constexpr double kAtmosphereKgfCm2 = 101.325 / kKPaPerKgfCm2;

/// kPascalPerKPa: 1000 Pa.
inline constexpr double kPascalPerKPa = 1000.0;

/// kCentipoisePerPascalSecond: 1000 cP (mPa·s) in 1 Pa·s, between the viscosity of the cases
/// and the SI viscosity of 2003.
inline constexpr double kCentipoisePerPascalSecond = 1000.0;

/// kSecondsPerHour: between the flows per hour of the 1991 equations and the SI flows of 2003.
inline constexpr double kSecondsPerHour = 3600.0;

/// kKgPerTonne: between the mass flows in t/h of the cases and the kg/h of the equations.
inline constexpr double kKgPerTonne = 1000.0;

/// kMmPerInch: 25.4 mm, the inch of the 2003 small-pipe term and of the flange taps' spacing.
inline constexpr double kMmPerInch = 25.4;

/// kSmallPipeLimitMm: 71.12 mm (2.8 in), below which the 2003 discharge coefficient and its
/// uncertainty take the small-pipe term.
inline constexpr double kSmallPipeLimitMm = 71.12;

// The 1991 equations' constants are single-precision figures: every formula that uses them is
// evaluated in double with the float widened (0.012522f is 0.012521999888122082), which is what
// the stored figures are made of; the double literals would change printed results.

/// kOrificeConstant: the constant of the 1991 orifice equation W = 0.012522·α·m·Dt²·√(ΔP·γ)
/// (kg/h, mm, mmH2O, kg/m3).
inline constexpr float kOrificeConstant = 0.012522f;

/// kReynoldsConstant: the constant of the 1991 Reynolds number 354·W/(Dt·μ) (kg/h, mm, cP).
inline constexpr float kReynoldsConstant = 354.0f;

/// kFlangeTapInchMm: the inch (25.4 mm) of the 1991 flange taps' spacing L1 = 25.4/Dt.
inline constexpr float kFlangeTapInchMm = 25.4f;

/// kTonneKg: the 1000 kg of a tonne, as the 1991 sizing multiplies t/h by it.
inline constexpr float kTonneKg = 1000.0f;

}  // namespace sizing
