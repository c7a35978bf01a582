#pragma once

namespace sizing {

/// reynoldsNumber: the pipe Reynolds number 354·W/(Dt·μ) for the mass flow W in kg/h, the pipe
/// diameter Dt in mm and the viscosity μ in cP, rounded to single precision and then cut toward
/// zero to a multiple of 10 (350223.6 gives 350220, 99999.99 gives 99990). A value below 10
/// gives 0. Follows IEEE rules for a zero or negative diameter (infinite, negative or NaN).
float reynoldsNumber(float massFlowKgPerH, float pipeDtMm, float viscosityCp);

/// cutToMultipleOfTen: `value` cut toward zero to a multiple of 10 (10·trunc(value/10)), in
/// floating point, so that infinite and huge values pass through unchanged.
float cutToMultipleOfTen(float value);

/// millionOverReynolds: 10^6/Re, the Reynolds term of both flow-coefficient equations, in double.
/// A zero Reynolds number (any average flow that gives less than 10) gives +infinity (-infinity
/// for -0), as IEEE division does; a NaN gives NaN.
double millionOverReynolds(float reynolds);

}  // namespace sizing
