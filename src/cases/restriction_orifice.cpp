#include "cases/restriction_orifice.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

#include "cases/case_quantities.hpp"
#include "sizing/orifice_2003.hpp"
#include "sizing/rating.hpp"

namespace cases {
namespace {

// A restriction orifice's unknown names its failures: the drop of a dp case is
// `pressure_drop`, not the taps' `dp`.
CaseInput restrictionUnknown(Solve solve) {
  return solve == Solve::dp ? CaseInput::pressureDrop : unknownInput(solve);
}

CaseFailure failureOf(const restriction::Error& error, const Case& kase, const FluidState& fluid) {
  const CaseInput unknown = restrictionUnknown(kase.solve);
  const double nan = std::nan("");
  const auto make = [&](CaseInput input, FailureReason reason, double value, double bound) {
    CaseFailure failure{input, reason, std::nullopt, value, bound};
    failure.stage = error.stage;
    return failure;
  };
  switch (error.failure) {
    case restriction::Failure::invalidInput:
      break;
    case restriction::Failure::flashing:
      return make(unknown, FailureReason::stageFlashing, error.figure,
                  fluid.vapourPressurePa.value_or(nan));
    case restriction::Failure::chokedPlateau:
      return make(CaseInput::pressureDrop, FailureReason::chokedPlateau, error.figure, nan);
    case restriction::Failure::dropAbovePressure:
      return make(CaseInput::pressureDrop, FailureReason::stageDropAbovePressure, error.figure,
                  kase.pressurePa.value_or(nan));
    case restriction::Failure::noBore:
      return make(CaseInput::bore, FailureReason::noStageBore, error.figure, nan);
    case restriction::Failure::noFlow:
      return make(CaseInput::flowMax, FailureReason::noRestrictionFlow, nan, nan);
    case restriction::Failure::tooManyStages:
      return make(CaseInput::stages, FailureReason::tooManyStages, nan, error.figure);
    case restriction::Failure::vapourPressureMissing:
      return make(CaseInput::vapourPressure, FailureReason::stagesNeedVapourPressure, nan, nan);
  }
  return make(unknown, FailureReason::inputsNotUsable, nan, nan);
}

}  // namespace

void solveRestrictionOrifice(const Case& kase, const FluidState& fluid, CaseResult& result) {
  const RestrictionSpec& asked = kase.restriction;
  const auto fail = [&](CaseInput input, FailureReason reason) {
    result.failure = CaseFailure{input, reason, std::nullopt, 0.0, 0.0};
  };
  if (!kase.pressurePa) {
    fail(CaseInput::pressure, FailureReason::inputsNotUsable);
    return;
  }
  const bool gas = fluid.phase == Phase::gas;
  if (gas && !fluid.kappa) {
    fail(CaseInput::kappa, FailureReason::inputsNotUsable);
    return;
  }
  if (kase.solve != Solve::bore && asked.stages.automatic) {
    fail(CaseInput::stages, FailureReason::inputsNotUsable);
    return;
  }
  const double t = temperatureC(kase);
  const double pipeDtMm = sizing::expandedDiameter(pipeD20Mm(kase), kase.pipeMaterial, t);
  const restriction::Plate plate{metres(pipeDtMm), asked.plateThicknessM, asked.holes};
  restriction::Fluid medium;
  medium.densityKgPerM3 = fluid.densityKgPerM3;
  medium.viscosityPaS = fluid.viscosityPaS;
  if (gas) {
    medium.kappa = fluid.kappa;
  } else {
    medium.vapourPressurePa = fluid.vapourPressurePa;
  }
  const double inletPa = *kase.pressurePa;
  const double outletPa = inletPa - asked.pressureDropPa;
  if (kase.solve != Solve::dp && !(outletPa > 0.0 && asked.pressureDropPa > 0.0)) {
    fail(CaseInput::pressureDrop, FailureReason::inputsNotUsable);
    return;
  }
  // A liquid's outlet at or below its vapour pressure is the given drop's fault, whatever the
  // bores: the last stage cannot recover to it.
  if (kase.solve != Solve::dp && medium.vapourPressurePa &&
      !(outletPa > *medium.vapourPressurePa)) {
    result.failure = CaseFailure{CaseInput::pressureDrop, FailureReason::stageFlashing,
                                 std::nullopt, outletPa, *medium.vapourPressurePa};
    const auto listed = static_cast<int>(asked.stageBoresD20M.size());
    result.failure->stage = listed > 0               ? listed
                            : asked.stages.automatic ? 0
                                                     : std::max(asked.stages.count, 1);
    return;
  }
  const double flowKgPerS = massFlowKgPerS(kase, fluid, flowMaxInCaseUnit(kase));

  std::vector<double> bores;
  if (asked.stageBoresD20M.empty()) {
    bores.assign(
        static_cast<std::size_t>(asked.stages.automatic ? 1 : std::max(asked.stages.count, 1)),
        metres(sizing::expandedDiameter(boreD20Mm(kase), kase.plateMaterial, t)));
  } else {
    for (const double d20 : asked.stageBoresD20M) {
      bores.push_back(metres(sizing::expandedDiameter(millimetres(d20), kase.plateMaterial, t)));
    }
  }
  const bool fit = std::all_of(bores.begin(), bores.end(), [&](double boreM) {
    return std::sqrt(asked.holes) * boreM < plate.pipeDiameterM;
  });
  if (kase.solve != Solve::bore && !fit) {
    fail(CaseInput::bore, FailureReason::boreNotBelowPipe);
    return;
  }
  const restriction::Outcome outcome = [&] {
    switch (kase.solve) {
      case Solve::bore:
        return restriction::sizeRestriction(plate, medium, flowKgPerS, inletPa, outletPa,
                                            asked.stages);
      case Solve::flow:
        return restriction::rateRestrictionFlow(plate, medium, bores, inletPa, outletPa);
      case Solve::dp:
        break;
    }
    return restriction::rateRestrictionDrop(plate, medium, bores, flowKgPerS, inletPa);
  }();
  if (const restriction::Error* error = std::get_if<restriction::Error>(&outcome)) {
    result.failure = failureOf(*error, kase, fluid);
    return;
  }
  const restriction::Solution& solution = std::get<restriction::Solution>(outcome);
  RestrictionFigures& r = result.restriction.emplace();
  r.model = solution.model;
  r.stages = solution.stages;
  r.pressureDropPa = inletPa - solution.stages.back().outletPa;
  r.stageSpacingM = solution.stageSpacingM;
  r.findings = solution.findings;
  for (const restriction::StageFigures& stage : solution.stages) {
    r.stageBoresD20M.push_back(
        metres(sizing::diameterAt20(millimetres(stage.boreM), kase.plateMaterial, t)));
  }

  const restriction::StageFigures& first = solution.stages.front();
  const restriction::StageFigures* shown = &first;
  for (const restriction::StageFigures& stage : solution.stages) {
    if (stage.choked) {
      shown = &stage;
      break;
    }
  }
  CaseFigures& f = result.figures;
  f.pipeDtM = plate.pipeDiameterM;
  f.boreDtM = first.boreM;
  f.m = restriction::areaRatio(plate, first.boreM);
  f.beta = std::sqrt(*f.m);
  f.c = shown->c;
  f.reynoldsMax = sizing::pipeReynoldsSi(solution.massFlowKgPerS, pipeDtMm, fluid.viscosityPaS);
  f.pipeAreaExpansion = areaExpansion(kase.pipeMaterial, t);
  f.plateAreaExpansion = areaExpansion(kase.plateMaterial, t);
  f.calculatedFlowKgPerS = solution.massFlowKgPerS;
  switch (kase.solve) {
    case Solve::bore:
      f.boreD20M = r.stageBoresD20M.front();
      break;
    case Solve::flow:
      f.flowMaxKgPerS = solution.massFlowKgPerS;
      break;
    case Solve::dp:
      break;
  }
}

}  // namespace cases
