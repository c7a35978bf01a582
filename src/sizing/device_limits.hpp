#pragma once

#include <optional>

#include "sizing/device_equations.hpp"
#include "sizing/finding.hpp"

namespace sizing {

/// DeviceState: the figures of a case that a device's limits of use bound. Diameters in mm at
/// working temperature; `pressureRatio` p2/p1 for a gas only.
struct DeviceState {
  double boreMm;
  double pipeDMm;
  double beta;
  double reynoldsD;
  std::optional<double> pressureRatio;
};

/// deviceLimitsOfUse: every limit of `equations` that applies to `state` (a β-dependent range
/// where β lies in it), each evaluated at its β with inclusive bounds and marked left where
/// `state` is outside it. The height ratio is `boreMm`/`pipeDMm` (a wedge's h/D). A NaN figure
/// counts as outside its range (a NaN β selects no β-dependent range but is caught by the limits
/// that apply to every β); the pressure ratio applies only when given. (The orifice lists no
/// limits here.)
LimitFigures deviceLimitsOfUse(const DeviceEquations& equations, const DeviceState& state);

/// coversDischargeCoefficient: whether `limits` leave every limit but the pressure ratio, so
/// that the uncertainty of C applies.
bool coversDischargeCoefficient(const LimitFigures& limits);

}  // namespace sizing
