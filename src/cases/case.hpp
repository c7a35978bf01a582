#pragma once

#include <optional>

#include "cases/vocabulary.hpp"
#include "materials/material_code.hpp"
#include "sizing/flow_unit.hpp"
#include "sizing/tap_type.hpp"

namespace cases {

/// Entered: a quantity as it was given: `value` in double and `single`, the single-precision
/// figure that the 1991 liquid sizing takes (read straight from the decimal text when the text
/// is in the stated unit, as the dialogue reads its answers; else `value` rounded).
struct Entered {
  double value = 0;
  float single = 0;
};

/// Case: one flow element in its pipe, its fluid and its operating point, with one unknown.
/// Quantities in the units their names state; a field that the case's unknown, phase or
/// standard does not use is not consulted.
struct Case {
  PrimaryDevice device = PrimaryDevice::orifice;
  sizing::TapType taps = sizing::TapType::corner;  // consulted by the orifice plate only
  Standard standard = Standard::iso1991;           // the orifice plate's; a device has one part
  Phase phase = Phase::liquid;
  Solve solve = Solve::bore;

  // Geometry at 20 DEG-C and its materials.
  materials::MaterialCode pipeMaterial = materials::MaterialCode::ss41p;
  materials::MaterialCode plateMaterial = materials::MaterialCode::ss41p;  // of the element
  Entered pipeD20Mm;     // inner diameter of the pipe
  Entered boreD20Mm;     // flow and dp cases: the bore, cone diameter or wedge height
  Entered temperatureC;  // working temperature, DEG-C

  // The fluid's state at upstream conditions.
  Entered densityKgPerM3;
  Entered viscosityCp;
  Entered pressureKgfCm2G;  // gauge: a gas's upstream pressure; shown only for a liquid
  double kappa = 0;         // isentropic exponent, gases

  // Flows, in m3/h for FlowUnit::volume and t/h for FlowUnit::mass.
  sizing::FlowUnit flowUnit = sizing::FlowUnit::volume;
  Entered flowMax;                 // bore and dp cases
  std::optional<Entered> flowAvg;  // none: the maximum flow (the solved one for flow cases)
  Entered dpMmH2O;                 // bore and flow cases: ΔP at the maximum flow

  // A calibrated discharge coefficient in place of the device's own (every device and the 2003
  // orifice plate; a 1991 orifice case does not take one and fails with
  // FailureReason::noGivenCoefficient). The case's uncertainty of C is then
  // `dischargeUncertaintyPercent` (percent), or none; it is not consulted without a given C.
  std::optional<double> dischargeCoefficient;
  std::optional<double> dischargeUncertaintyPercent;
};

}  // namespace cases
