#include "cases/solve_case.hpp"

#include <optional>

#include "cases/case_uncertainty.hpp"
#include "cases/input_findings.hpp"
#include "cases/operating_point.hpp"
#include "cases/orifice_plate.hpp"
#include "cases/primary_device.hpp"
#include "cases/restriction_orifice.hpp"
#include "cases/state_findings.hpp"
#include "cases/straight_run.hpp"
#include "cases/validity_gate.hpp"
#include "sizing/round_to_float.hpp"
#include "units/constants.hpp"

namespace cases {
namespace {

// The equations of the case's device: the orifice plate's of its standard; every other device's
// of its part (sizing::deviceEquations), the standard not consulted.
using SolveEquations = void (*)(const Case&, const FluidState&, CaseResult&);
SolveEquations equationsOf(const Case& kase) {
  if (kase.device == PrimaryDevice::restrictionOrifice) return solveRestrictionOrifice;
  if (kase.device != PrimaryDevice::orifice) return solvePrimaryDevice;
  switch (kase.standard) {
    case Standard::iso1991:
      return solveOrificePlate1991;
    case Standard::iso2003:
      break;
  }
  return solveOrificePlate2003;
}

// What a solution that is not one gave goes: the failure and the fluid's state stay.
void keepFailureOnly(CaseResult& result, const FluidState& fluid) {
  const CaseFailure failure = *result.failure;
  result = CaseResult{};
  result.failure = failure;
  result.fluid = fluid;
}

// The fluid's state among the figures, as the case was solved with it: κ of a gas only.
void setFluidFigures(const FluidState& fluid, CaseFigures& figures) {
  figures.densityKgPerM3 = fluid.densityKgPerM3;
  figures.viscosityPaS = fluid.viscosityPaS;
  if (fluid.phase == Phase::gas) figures.kappa = fluid.kappa;
  if (fluid.region) figures.region = *fluid.region;
  figures.saturationPressurePa = fluid.saturationPressurePa;
  if (fluid.naturalGas) {
    figures.compressibilityFactor = fluid.naturalGas->compressibilityFactor;
    figures.molarMassKgPerMol = fluid.naturalGas->molarMassKgPerMol;
    figures.superiorCalorificValueJPerM3 = fluid.naturalGas->superiorCalorificJPerM3;
    figures.superiorWobbeIndexJPerM3 = fluid.naturalGas->superiorWobbeJPerM3;
  }
  figures.baseDensityKgPerM3 = fluid.baseDensityKgPerM3;
}

// The pipe among the figures: its inner diameter, and a table's outside diameter and wall.
void setPipeFigures(const Case& kase, CaseFigures& figures) {
  figures.pipeD20M = kase.pipeD20M;
  if (kase.nominalPipe) {
    figures.pipeOutsideM = kase.nominalPipe->outsideMm / units::kMmPerMetre;
    figures.pipeWallM = kase.nominalPipe->wallMm / units::kMmPerMetre;
  }
}

// The case by its device's equations under its standard, for the fluid's state `fluid`, into
// `result` (empty).
void solveEquations(const Case& kase, const FluidState& fluid, CaseResult& result) {
  const auto fail = [&](CaseInput input, FailureReason reason) {
    result.failure = CaseFailure{input, reason, std::nullopt, 0.0, 0.0};
  };
  if (kase.flowKind == FlowKind::baseVolume && fluid.phase == Phase::liquid) {
    fail(CaseInput::flowKind, FailureReason::baseVolumeOfLiquid);
    return;
  }
  // The 1991 sizing is the dialogue's fixed procedure, whose passes compute C themselves.
  if (kase.device == PrimaryDevice::orifice && kase.standard == Standard::iso1991 &&
      kase.dischargeCoefficient) {
    fail(CaseInput::device, FailureReason::noGivenCoefficient);
    return;
  }
  equationsOf(kase)(kase, fluid, result);
}

// The case with its flows at base conditions made mass flows by the base density `baseKgPerM3`:
// the entered flows (t/h per kg/m3) as a front end makes them with a given base density, and the
// SI flows from them as it would, so that a computed base density and the same one given make
// the same figures.
Case withMassFlows(const Case& kase, double baseKgPerM3) {
  Case scaled = kase;
  if (!scaled.entered) {
    scaled.flowMax *= baseKgPerM3;
    if (scaled.flowAvg) *scaled.flowAvg *= baseKgPerM3;
    return scaled;
  }
  constexpr double kKgPerSecondPerTonnePerHour =
      units::kKgPerTonne * (1.0 / units::kSecondsPerHour);
  const auto scale = [&](Entered& flow) {
    flow.value *= baseKgPerM3;
    flow.single = sizing::roundToFloat(flow.value);
    return flow.value * kKgPerSecondPerTonnePerHour;
  };
  EnteredQuantities& e = *scaled.entered;
  scaled.flowMax = scale(e.flowMax);
  if (scaled.flowAvg && e.flowAvg) scaled.flowAvg = scale(*e.flowAvg);
  return scaled;
}

}  // namespace

ModelCache* CaseSolver::cacheOf(const PropertyModel& model) {
  for (std::size_t k = 0; k < firstUsed_; ++k) {
    if (first_[k].model == &model) return first_[k].cache.get();
  }
  for (const Cache& held : more_) {
    if (held.model == &model) return held.cache.get();
  }
  Cache& made = firstUsed_ < first_.size() ? first_[firstUsed_++] : more_.emplace_back();
  made.model = &model;
  made.cache = model.makeCache();
  return made.cache.get();
}

FluidEvaluation CaseSolver::fluidState(const Case& kase) {
  const PropertyModel& model = kase.fluid.model != nullptr ? *kase.fluid.model->model : kGivenModel;
  const auto failed = [](CaseInput input, FailureReason reason) {
    return FluidEvaluation{
        std::nullopt, CaseFailure{input, reason, std::nullopt, 0.0, 0.0}
    };
  };
  if (kase.fluid.composition && !model.takesComposition()) {
    return failed(CaseInput::composition, FailureReason::compositionNotTaken);
  }
  ModelCache* cache = cacheOf(model);
  FluidEvaluation evaluation = model.state(kase.fluid, kase.pressurePa, kase.temperatureK, cache);
  if (!evaluation.state) return evaluation;
  if (!kase.base) {
    if (kase.flowKind != FlowKind::baseVolume || !model.computesBaseDensity()) return evaluation;
    return failed(CaseInput::baseConditions, FailureReason::baseConditionsMissing);
  }
  const BaseDensityEvaluation base = model.baseDensity(kase.fluid, *kase.base, cache);
  if (!base.densityKgPerM3) return {std::nullopt, base.failure};
  evaluation.state->baseDensityKgPerM3 = base.densityKgPerM3;
  if (evaluation.state->naturalGas) {
    evaluation.state->naturalGas->baseCompressibility = base.compressibilityFactor;
    evaluation.state->naturalGas->superiorCalorificJPerM3 = base.superiorCalorificJPerM3;
    evaluation.state->naturalGas->superiorWobbeJPerM3 = base.superiorWobbeJPerM3;
  }
  return evaluation;
}

CaseResult CaseSolver::solve(const Case& kase, SolveScope scope) {
  CaseResult result;
  solve(kase, result, scope);
  return result;
}

void CaseSolver::solve(const Case& kase, CaseResult& result, SolveScope scope) {
  const FluidEvaluation evaluated = fluidState(kase);
  if (!evaluated.state) {
    result.failure = evaluated.failure;
    return;
  }
  const FluidState& fluid = *evaluated.state;
  // A flow at base conditions of a model that computes the base density is a mass flow from
  // here on; a front end made it one already with a given base density.
  if (kase.flowKind == FlowKind::baseVolume && fluid.baseDensityKgPerM3 &&
      kase.fluid.model != nullptr && kase.fluid.model->model->computesBaseDensity()) {
    solveWithFluid(withMassFlows(kase, *fluid.baseDensityKgPerM3), fluid, result, scope);
  } else {
    solveWithFluid(kase, fluid, result, scope);
  }
  // The flow's uncertainty is of the flow as the case gives it (a base volume's too).
  if (!result.failure && kase.uncertainty.given()) {
    const FlowUncertaintyOutcome flow =
        addFlowUncertainty(kase, fluid, densitySlopes(kase, fluid), result.figures);
    if (flow.findings.any()) result.uncertainty = flow.findings;
    result.flowBudget = flow.budget;
  }
}

std::optional<DensitySlopes> CaseSolver::densitySlopes(const Case& kase, const FluidState& fluid) {
  const UncertaintyInputs& inputs = kase.uncertainty;
  if (inputs.densityPercent || !inputs.pressurePa || !inputs.temperatureK || !kase.pressurePa ||
      cases::isGivenModel(kase.fluid.model)) {
    return std::nullopt;
  }
  // Central differences over steps small beside the uncertainties they scale, large beside the
  // models' rounding: 1e-4 of p and 0.01 K.
  const double dp = 1e-4 * *kase.pressurePa;
  constexpr double kDt = 0.01;
  const auto density = [&](double pressurePa, double temperatureK) -> std::optional<double> {
    Case at = kase;
    at.pressurePa = pressurePa;
    at.temperatureK = temperatureK;
    const FluidEvaluation evaluated = fluidState(at);
    if (!evaluated.state || evaluated.state->phase != fluid.phase) return std::nullopt;
    return evaluated.state->densityKgPerM3;
  };
  const std::optional<double> pUp = density(*kase.pressurePa + dp, kase.temperatureK);
  const std::optional<double> pDown = density(*kase.pressurePa - dp, kase.temperatureK);
  const std::optional<double> tUp = density(*kase.pressurePa, kase.temperatureK + kDt);
  const std::optional<double> tDown = density(*kase.pressurePa, kase.temperatureK - kDt);
  if (!pUp || !pDown || !tUp || !tDown) return std::nullopt;
  return DensitySlopes{(*pUp - *pDown) / (2.0 * dp), (*tUp - *tDown) / (2.0 * kDt)};
}

void CaseSolver::solveWithFluid(const Case& kase, const FluidState& fluid, CaseResult& result,
                                SolveScope scope) {
  solveEquations(kase, fluid, result);
  if (!result.failure) {
    const double dpPa = kase.solve == Solve::dp ? result.figures.dpPa.value_or(0.0) : kase.dpPa;
    result.failure = validityGate(result.figures, unknownInput(kase.solve), dpPa);
  }
  if (!result.failure) {
    result.operatingPoint = operatingPoint(kase, fluid, result.figures);
    if (scope == SolveScope::whole) result.failure = operatingFailure(kase, fluid, result);
  }
  if (result.failure) {
    keepFailureOnly(result, fluid);
    return;
  }
  result.fluid = fluid;
  setFluidFigures(fluid, result.figures);
  setPipeFigures(kase, result.figures);
  result.straightRun = judgeStraightRun(kase.run, kase.device, result.figures);
  addInputFindings(kase, fluid, result.figures, result.findings);
  if (scope == SolveScope::whole) addStateFindings(kase, fluid, result);
}

CaseResult solveCase(const Case& kase, SolveScope scope) {
  return CaseSolver().solve(kase, scope);
}

}  // namespace cases
