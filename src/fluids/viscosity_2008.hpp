#pragma once

namespace fluids {

/// kViscosityUpperTemperatureK: 1173.15 K (900 DEG-C), the upper temperature of the range in
/// which the IAPWS 2008 viscosity formulation was fitted to data; above it the formulation is
/// an extrapolation.
inline constexpr double kViscosityUpperTemperatureK = 1173.15;

/// viscosity2008PaS: the dynamic viscosity of water in Pa·s at `densityKgPerM3` (> 0) and
/// `temperatureK` (> 0), by the IAPWS 2008 formulation in its form for industrial use:
/// μ = μ0(T)·μ1(T, ρ) (equations 11 and 12 of the release) with the critical enhancement μ2
/// left out (taken as 1), as the release allows outside its near-critical region
/// 645.91 K < T < 650.77 K, 245.8 kg/m3 < ρ < 405.3 kg/m3 (outside it μ2 stays below 1.02).
/// Inside that region the figure here is low: by about 10 % at 0.15 K from the critical point,
/// without bound at the point itself. Evaluated as it stands everywhere, also above
/// kViscosityUpperTemperatureK; NaN in, NaN out.
double viscosity2008PaS(double densityKgPerM3, double temperatureK);

}  // namespace fluids
