#pragma once

#include "sizing/sizing_inputs.hpp"
#include "sizing/sizing_results.hpp"

namespace sizing {

/// sizeOrifice: every result of `inputs`: the pipe diameter at working temperature, the flow
/// term, the Reynolds numbers at maximum and average flow, β, m, C, E and α from the
/// flow-coefficient equation of the tap type (evaluated at the Reynolds number of the average
/// flow), the bore at working temperature and at 20 DEG-C, the tap positions, the pressure loss,
/// the area expansion factors and the recalculated flow. Units: flows m3/h or t/h as entered,
/// density kg/m3, viscosity cP, diameters mm, pressures mmH2O, temperature DEG-C. `xu` and `xd`
/// are 0 for every tap type other than 2 and 4. Tap type 4 takes the vena contracta equation,
/// every other the Stolz equation; flow unit 2 means mass flows, every other value volume flows.
/// A material code outside 1 to 9 is taken as no expansion (coefficient 0).
/// Checks nothing and never fails: inputs outside the equations' ranges give whatever the
/// equations give, and a zero Reynolds number, a diameter that is not positive or an overflow
/// give infinite or NaN results by IEEE rules.
SizingResults sizeOrifice(const SizingInputs& inputs);

/// SizingSolution: what sizeOrifice returns, and whether its flow coefficient solves the flow
/// term: false for vena contracta taps whose passes did not settle and have no root (see
/// solveVenaContracta), true otherwise.
struct SizingSolution {
  SizingResults results;
  bool flowCoefficientSolved = true;
};

/// solveSizing: sizeOrifice's results with the SizingSolution flag.
SizingSolution solveSizing(const SizingInputs& inputs);

}  // namespace sizing
