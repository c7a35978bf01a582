#pragma once

namespace fluids {

// The boundary equations of IAPWS-IF97 (revised release): the saturation line (region 4) and
// the boundary between regions 2 and 3 (B23). Pressures in Pa, temperatures in K. Each is the
// release's equation evaluated as it stands: outside its range it gives the equation's value or
// NaN, never an error.

/// saturationPressurePa: ps(T), the saturation-pressure equation (IF97 equation 30), for
/// 273.15 K <= T <= 647.096 K.
double saturationPressurePa(double temperatureK);

/// saturationTemperatureK: Ts(p), the saturation-temperature equation (IF97 equation 31), for
/// 611.213 Pa <= p <= 22.064 MPa. It is the inverse of saturationPressurePa to within the
/// release's consistency (about 1e-8 relative).
double saturationTemperatureK(double pressurePa);

/// b23PressurePa: the pressure of the region 2–3 boundary at `temperatureK` (IF97 equation 5),
/// for 623.15 K <= T <= 863.15 K (16.529 MPa to 100 MPa).
double b23PressurePa(double temperatureK);

/// b23TemperatureK: the temperature of the region 2–3 boundary at `pressurePa` (IF97 equation
/// 6), the inverse of b23PressurePa; NaN below 13.918839778870 MPa.
double b23TemperatureK(double pressurePa);

}  // namespace fluids
