#include "api/failure_reason.hpp"

#include <cmath>
#include <string>

#include "batch/columns.hpp"
#include "batch/failure_text.hpp"

namespace orifice::detail {

Failure failureOf(const cases::CaseFailure& failure, const batch::RowFacts& facts) {
  Failure f;
  f.reason = std::string(failureReasonCode(failure.reason));
  f.input = std::string(batch::inputColumn(failure.input));
  if (failure.figure) f.figure = std::string(batch::figureName(*failure.figure));
  // The engine's NaN is a figure that the reason does not have (a restriction's): 0 here.
  f.value = std::isnan(failure.value) ? 0.0 : failure.value;
  f.bound = std::isnan(failure.bound) ? 0.0 : failure.bound;
  f.message = batch::failureText(failure, facts);
  f.stage = failure.stage;
  return f;
}

std::string_view failureReasonCode(cases::FailureReason reason) {
  using enum cases::FailureReason;
  // Every reason by name, no default: a new reason fails to build until it has its code.
  switch (reason) {
    case noGivenCoefficient:
      return "no-given-coefficient";
    case noEquation:
      return "no-equation";
    case boreNotBelowPipe:
      return "bore-not-below-pipe";
    case inputsNotUsable:
      return "inputs-not-usable";
    case betaNotBelowOne:
      return "beta-not-below-one";
    case betaNotBelowMax:
      return "beta-not-below-max";
    case noBetaBelowMax:
      return "no-beta-below-max";
    case noBetaAboveZero:
      return "no-beta-above-zero";
    case outsideZeroToOne:
      return "outside-zero-to-one";
    case notFinite:
      return "not-finite";
    case negativePressureLoss:
      return "negative-pressure-loss";
    case pressureLossAboveDp:
      return "pressure-loss-above-dp";
    case flowCoefficientNoRoot:
      return "flow-coefficient-no-root";
    case equationNotFinite:
      return "equation-not-finite";
    case reynoldsCutToZero:
      return "reynolds-cut-to-zero";
    case noFlowRoot:
      return "no-flow-root";
    case noRootBelowReynolds:
      return "no-root-below-reynolds";
    case flowAbovePeak:
      return "flow-above-peak";
    case criticalFlow:
      return "critical-flow";
    case downstreamTapBelowZero:
      return "downstream-tap-below-zero";
    case throatVelocity:
      return "throat-velocity";
    case propertyComputed:
      return "property-computed";
    case propertyMissing:
      return "property-missing";
    case temperatureBelowRange:
      return "temperature-below-range";
    case temperatureAboveRange:
      return "temperature-above-range";
    case pressureNotPositive:
      return "pressure-not-positive";
    case pressureAboveRange:
      return "pressure-above-range";
    case pressureAboveRangeAbove:
      return "pressure-above-range-above";
    case noModelState:
      return "no-model-state";
    case phaseNeededNearSaturation:
      return "phase-needed-near-saturation";
    case phaseContradictsState:
      return "phase-contradicts-state";
    case vapourPressureWithoutPressure:
      return "vapour-pressure-without-pressure";
    case vapourPressureAboveUpstream:
      return "vapour-pressure-above-upstream";
    case baseVolumeOfLiquid:
      return "base-volume-of-liquid";
    case baseConditionsMissing:
      return "base-conditions-missing";
    case compositionNotTaken:
      return "composition-not-taken";
    case compositionNotUsable:
      return "composition-not-usable";
    case compositionSumOff:
      return "composition-sum-off";
    case phaseNotGas:
      return "phase-not-gas";
    case outsideGasRange:
      return "outside-gas-range";
    case noGasRoot:
      return "no-gas-root";
    case liquidLikeRoot:
      return "liquid-like-root";
    case baseStateNotGas:
      return "base-state-not-gas";
    case stageFlashing:
      return "stage-flashing";
    case chokedPlateau:
      return "choked-plateau";
    case stageDropAbovePressure:
      return "stage-drop-above-pressure";
    case noStageBore:
      return "no-stage-bore";
    case noRestrictionFlow:
      return "no-restriction-flow";
    case tooManyStages:
      return "too-many-stages";
    case stagesNeedVapourPressure:
      return "stages-need-vapour-pressure";
  }
  return "unknown";
}

}  // namespace orifice::detail
