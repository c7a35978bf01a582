#include "cases/state_findings.hpp"

#include "checks/cavitation.hpp"
#include "checks/velocity_bounds.hpp"

namespace cases {
namespace {

// The differential pressure at the maximum flow: the solved one of a dp case, else the given.
double maximumFlowDpPa(const Case& kase, const CaseFigures& figures) {
  return kase.solve == Solve::dp ? figures.dpPa.value_or(0.0) : kase.dpPa;
}

}  // namespace

std::optional<CaseFailure> operatingFailure(const Case& kase, const FluidState& fluid,
                                            const CaseResult& result) {
  if (fluid.phase != Phase::liquid) return std::nullopt;
  // A gas's Δp is already below p1; a liquid's tap below zero absolute has no pressure at all.
  if (kase.pressurePa) {
    const double tap = *kase.pressurePa - maximumFlowDpPa(kase, result.figures);
    if (!(tap >= 0.0)) {
      return CaseFailure{CaseInput::dp, FailureReason::downstreamTapBelowZero, std::nullopt, tap,
                         *kase.pressurePa};
    }
  }
  const checks::VelocityJudgement throat =
      checks::judgeLiquidThroatVelocity(result.operatingPoint.throatVelocityMPerS);
  if (throat.exceeded) {
    return CaseFailure{unknownInput(kase.solve), FailureReason::throatVelocity, std::nullopt,
                       throat.velocityMPerS, throat.limitMPerS};
  }
  return std::nullopt;
}

void addStateFindings(const Case& kase, const FluidState& fluid, CaseResult& result) {
  StateFindings& found = result.stateFindings;
  const bool gas = fluid.phase == Phase::gas;
  if (gas && fluid.kappaGiven && fluid.kappa &&
      !(*fluid.kappa >= kLowestProcessKappa && *fluid.kappa <= kHighestProcessKappa)) {
    found.kappa = KappaFinding{*fluid.kappa, kLowestProcessKappa, kHighestProcessKappa};
  }
  found.nearSaturationK = fluid.saturationTemperatureK;
  found.viscosityExtrapolated = fluid.viscosityExtrapolated;
  if (fluid.naturalGas) {
    found.compositionNormalizedFromSum = fluid.naturalGas->normalizedFromSum;
    found.outsideNormalRange = fluid.naturalGas->outsideNormalRange;
    if (fluid.naturalGas->phaseCheck != GasPhaseCheck::singlePhase) {
      found.gasPhase = fluid.naturalGas->phaseCheck;
    }
  }
  // A restriction orifice's stages are judged each by its own drop (result.restriction).
  if (!gas && fluid.vapourPressurePa && kase.pressurePa &&
      kase.device != PrimaryDevice::restrictionOrifice) {
    checks::CavitationInputs at;
    at.device = kase.device;
    at.upstreamPa = *kase.pressurePa;
    at.dpPa = maximumFlowDpPa(kase, result.figures);
    at.pressureLossPa = result.figures.pressureLossPa;
    at.vapourPa = *fluid.vapourPressurePa;
    const checks::CavitationJudgement judged = checks::judgeCavitation(at);
    if (judged.verdict != checks::CavitationVerdict::none) {
      found.cavitation = CavitationFinding{judged, at.vapourPa};
    }
  }
  const std::optional<double> speedOfSound =
      gas ? fluid.speedOfSoundMPerS : std::optional<double>();
  const checks::VelocityJudgement pipe =
      checks::judgePipeVelocity(result.operatingPoint.pipeVelocityMPerS, speedOfSound);
  if (pipe.exceeded) found.pipeVelocity = VelocityFinding{pipe, speedOfSound};
}

}  // namespace cases
