#pragma once

#include "cases/case.hpp"
#include "cases/case_result.hpp"
#include "cases/fluid_state.hpp"

namespace cases {

/// solveRestrictionOrifice: fills `result` (as made: empty) with a restriction orifice case
/// (PrimaryDevice::restrictionOrifice) by restriction::sizeRestriction, rateRestrictionFlow or
/// rateRestrictionDrop: the pipe and the bores expanded to working temperature with the pipe and
/// the plate material, the inlet at the case's absolute pressure p1, the outlet at p1 minus
/// Case::restriction.pressureDropPa (bore and flow cases); a gas (the fluid's κ) as an ideal gas
/// throttled from the upstream density, a liquid judged stage by stage for cavitation by its
/// vapour pressure when it has one. Fills result.restriction (the stages, their bores at
/// 20 DEG-C and the drop) and the figures that apply: the pipe and the first stage's bore at
/// working temperature, β and m of the first stage's equivalent diameter ratio √n·d/D, c (the
/// first choked stage's choked coefficient, else the first stage's), Re_D at the flow, E1, E2,
/// qcal and the unknown (a dp case's drop is result.restriction->pressureDropPa). Failures:
/// FailureReason::inputsNotUsable named by the pressure (none), κ (a gas without one) or the
/// unknown; boreNotBelowPipe; the restriction's own (stageFlashing, chokedPlateau,
/// stageDropAbovePressure, noStageBore, noRestrictionFlow, tooManyStages,
/// stagesNeedVapourPressure), with their stage.
void solveRestrictionOrifice(const Case& kase, const FluidState& fluid, CaseResult& result);

}  // namespace cases
