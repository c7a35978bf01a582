#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cases/fluid_spec.hpp"
#include "cases/straight_run.hpp"
#include "cases/uncertainty_inputs.hpp"
#include "cases/vocabulary.hpp"
#include "installation/pipe_dimensions.hpp"
#include "materials/material_code.hpp"
#include "restriction/restriction_solve.hpp"
#include "sizing/tap_type.hpp"

namespace cases {

/// FlowKind: how a case's flows are given: a volume at flowing conditions, a mass, or a volume
/// at base conditions (Nm3/h, Sm3/h, SCFH: Case::base), which the engine makes a mass with the
/// fluid's density at base conditions (given, or its model's) before the equations take it. A
/// 1991 liquid case shows a volume flow in m3/h and any other in t/h.
enum class FlowKind : std::uint8_t { volume, mass, baseVolume };

/// BaseState: the base conditions of a volume at base conditions (and of the density at them):
/// a temperature (K) and an absolute pressure (Pa).
struct BaseState {
  double temperatureK = 0;
  double pressurePa = 0;
};

/// Entered: a quantity as it was entered in the dialogue's units: `value` in double and
/// `single`, the single-precision figure that the 1991 liquid sizing takes (read straight from
/// the decimal text when the text is in that unit, as the dialogue reads its answers; else
/// `value` rounded).
struct Entered {
  double value = 0;
  float single = 0;
};

/// EnteredQuantities: the quantities of a case as a front end that reads the dialogue's units
/// entered them (mm, DEG-C, kgf/cm2 G, kg/m3, cP, mmH2O, m3/h or t/h by the flow kind; a flow at
/// base conditions as the mass in t/h that 1 kg/m3 of base density makes of it, i.e. the base
/// volume in 1000 m3/h, which the engine multiplies by the base density), beside their SI
/// conversions in the case. The equations compute in those units (the expansion tables in DEG-C,
/// the diameters in mm, the 1991 equations in mmH2O, cP and kg/h, and every mass flow per hour
/// first), so that they take these as they are: a round trip through SI would move an input by an
/// ulp, and a root solved to 1e-12 would move a figure by up to thousands. The 1991 liquid sizing
/// takes their single-precision figures, as the dialogue does. The density and the viscosity are
/// the given ones (a fluid model's come from its state); an empty pressure is 0; an empty average
/// flow is the maximum flow. A case without them has its SI quantities converted into those units.
struct EnteredQuantities {
  Entered pipeD20Mm;
  Entered boreD20Mm;
  Entered temperatureC;
  Entered pressureKgfCm2G;
  Entered densityKgPerM3;
  Entered viscosityCp;
  Entered flowMax;
  std::optional<Entered> flowAvg;
  Entered dpMmH2O;
};

/// RestrictionSpec: what a restriction orifice (PrimaryDevice::restrictionOrifice) takes besides
/// a flow element's quantities: its plate, its stages and, for bore and flow cases, its
/// permanent pressure drop p1 − p2 (p2 the pressure recovered downstream, Pa). A rated case's
/// stages are `stageBoresD20M` (m at 20 DEG-C, in flow order) where it is not empty, else
/// `stages` plates each of the case's bore (Case::boreD20M); `stages` must then be a number.
struct RestrictionSpec {
  double plateThicknessM = 0;  // t, the length of each hole, m
  int holes = 1;               // equal holes in each plate
  restriction::StageCount stages;
  double pressureDropPa = 0;
  std::vector<double> stageBoresD20M;
};

/// Case: one flow element in its pipe, its fluid and its operating point, with one unknown, in
/// SI units (and, from a front end in the dialogue's units, as entered: EnteredQuantities). A
/// field that the case's unknown, phase or standard does not use is not consulted.
struct Case {
  PrimaryDevice device = PrimaryDevice::orifice;
  sizing::TapType taps = sizing::TapType::corner;  // consulted by the orifice plate only
  Standard standard = Standard::iso1991;           // the orifice plate's; a device has one part
  Solve solve = Solve::bore;

  // Geometry at 20 DEG-C and its materials.
  materials::MaterialCode pipeMaterial = materials::MaterialCode::ss41p;
  materials::MaterialCode plateMaterial = materials::MaterialCode::ss41p;  // of the element
  double pipeD20M = 0;  // inner diameter of the pipe, m
  // The pipe of a table (by its nominal size and schedule) whose inside diameter `pipeD20M` is:
  // a nominal D, whose uncertainty is the wall's mill tolerance. None: D was measured.
  std::optional<installation::PipeDimensions> nominalPipe;
  StraightRun run;  // the fitting upstream and the straight lengths (straight_run.hpp)
  UncertaintyInputs uncertainty;  // for the flow's uncertainty (case_uncertainty.hpp)
  double boreD20M = 0;            // flow and dp cases: the bore, cone diameter or wedge height, m

  // The upstream state and the fluid.
  double temperatureK = 0;           // working temperature, K
  std::optional<double> pressurePa;  // absolute; a gas and a fluid model need it
  FluidSpec fluid;

  // Flows: m3/s for FlowKind::volume, kg/s for FlowKind::mass, m3/s at base conditions for
  // FlowKind::baseVolume.
  FlowKind flowKind = FlowKind::volume;
  double flowMax = 0;             // bore and dp cases
  std::optional<double> flowAvg;  // none: the maximum flow (the solved one for flow cases)
  double dpPa = 0;                // bore and flow cases: ΔP at the maximum flow
  // The base conditions of a FlowKind::baseVolume flow (needed there); a case with other flows
  // may give them for the fluid's density at them (FluidState::baseDensityKgPerM3).
  std::optional<BaseState> base;

  // A calibrated discharge coefficient in place of the device's own (every device and the 2003
  // orifice plate; a 1991 orifice case does not take one and fails with
  // FailureReason::noGivenCoefficient). The case's uncertainty of C is then
  // `dischargeUncertaintyPercent` (percent), or none; it is not consulted without a given C.
  std::optional<double> dischargeCoefficient;
  std::optional<double> dischargeUncertaintyPercent;

  // A restriction orifice's plate, stages and drop (its `dpPa` is not consulted: a restriction
  // has no differential pressure of taps); not consulted for another device.
  RestrictionSpec restriction;

  std::optional<EnteredQuantities> entered;  // see EnteredQuantities
};

}  // namespace cases
