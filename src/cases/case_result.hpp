#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "cases/case_figures.hpp"
#include "cases/fluid_state.hpp"
#include "cases/natural_gas.hpp"
#include "cases/straight_run.hpp"
#include "cases/uncertainty_findings.hpp"
#include "cases/vocabulary.hpp"
#include "checks/cavitation.hpp"
#include "checks/finding.hpp"
#include "checks/velocity_bounds.hpp"
#include "restriction/restriction_outcome.hpp"
#include "sizing/sizing_inputs.hpp"
#include "sizing/sizing_results.hpp"

namespace cases {

/// CaseInput: the input by which a failure is named: the device, the taps, the quantity that the
/// case solves for or that made it fail, or what of its fluid did.
enum class CaseInput : std::uint8_t {
  device,
  taps,
  bore,
  flowMax,
  dp,
  temperature,
  pressure,
  phase,
  density,
  viscosity,
  kappa,
  vapourPressure,
  flowKind,
  densityBase,     // the density at base conditions
  baseConditions,  // the base conditions of the case
  composition,     // the gas's composition as a whole, or the component of FailureFigures'
                   // range finding
  pressureDrop,    // a restriction orifice's permanent drop
  stages,          // a restriction orifice's stages
};

/// unknownInput: the input that a case of `solve` solves for, by which its failures are named.
constexpr CaseInput unknownInput(Solve solve) {
  switch (solve) {
    case Solve::bore:
      return CaseInput::bore;
    case Solve::flow:
      return CaseInput::flowMax;
    case Solve::dp:
      break;
  }
  return CaseInput::dp;
}

/// FailureReason: why a case has no valid solution, with the figures of CaseFailure that name
/// it (`figure` and `value`, and `bound` where said). Figures in SI units: flows as mass flows
/// (kg/s), pressures in Pa (absolute where a state's), temperatures in K.
enum class FailureReason : std::uint8_t {
  noGivenCoefficient,     // a 1991 orifice case with a given C (its C is its equations')
  noEquation,             // the standard has no equation for the taps
  boreNotBelowPipe,       // the given bore is not below the pipe at working temperature
  inputsNotUsable,        // an input of the equation not above zero or not finite
  betaNotBelowOne,        // the gate: β not inside (0, 1) at working temperature
  betaNotBelowMax,        // β at or above sizing::kMaxBeta (given or solved; Figure::beta)
  noBetaBelowMax,         // a bore solve: even kMaxBeta (`bound`) passes less than the flow
                          // (Figure::calculatedFlow)
  noBetaAboveZero,        // a bore solve: even β = `bound` passes more than the flow (Figure::
                          // calculatedFlow)
  outsideZeroToOne,       // the gate: C or ε not inside (0, 1]
  notFinite,              // the gate: a figure that applies is not finite
  negativePressureLoss,   // the gate: the pressure loss below zero
  pressureLossAboveDp,    // the gate: the pressure loss (Figure::pressureLoss) above the
                          // differential pressure (`bound`)
  flowCoefficientNoRoot,  // the gate: vena contracta passes that did not settle and no root
  equationNotFinite,      // the equation is not a number at the unknown's `value` (Figure::beta,
                          // Figure::flowMax or Figure::dp)
  reynoldsCutToZero,      // a 1991 sizing whose Reynolds number is cut to 0 (Figure::
                          // reynoldsAverage)
  noFlowRoot,             // no flow solves the equation: at the flow of C = 1 (Figure::
                          // reynoldsMax) the equation's C is `bound`
  noRootBelowReynolds,    // no flow at the ΔP: even C = 1's flow is below the limit of Re_D
  flowAbovePeak,          // a gas's ΔP solve: the flow through the bore peaks (Figure::
                          // calculatedFlow) at p2/p1 = `bound`, below the flow
  criticalFlow,           // a gas at or below the critical pressure ratio: choked, ε does not hold
  downstreamTapBelowZero,  // a liquid's p1 − Δp (`value`) below zero absolute; p1 in `bound`
  throatVelocity,          // a liquid's velocity in the least open area (`value`, m/s) above
                           // checks::kLiquidThroatVelocityLimitMPerS (`bound`)
  // The fluid's: named by the property, the pressure, the temperature or the phase.
  propertyComputed,           // a property given to a model that computes it
  propertyMissing,            // a property that the `given` model needs is not given
  temperatureBelowRange,      // below the model's range: `bound` its lowest temperature
  temperatureAboveRange,      // above it: `bound` its highest temperature
  pressureNotPositive,        // the upstream pressure not above zero, absolute
  pressureAboveRange,         // above the model's range: `bound` its highest pressure
  pressureAboveRangeAbove,    // above its highest pressure (`bound`) from a temperature up
                              // (`value`): the range's second part
  noModelState,               // the model gives no state at the pressure and temperature
  phaseNeededNearSaturation,  // within the model's band about Ts(p) without a given phase
  phaseContradictsState,      // the given phase is not the state's (`value`: the model's region)
  vapourPressureWithoutPressure,  // a vapour pressure given without the upstream pressure
  vapourPressureAboveUpstream,    // a liquid's vapour pressure above p1 (`value`)
  baseVolumeOfLiquid,             // a flow at base conditions of a liquid (named by flowKind)
  baseConditionsMissing,          // a flow at base conditions without them
  // A natural gas's: named by the composition, the temperature, the pressure or the phase.
  compositionNotTaken,   // a composition given to a model that takes none
  compositionNotUsable,  // a mole fraction below zero or not finite
  compositionSumOff,     // the sum (`value`, mole fraction) more than `bound` (0.01) from 1
  phaseNotGas,           // a phase other than gas given to a model of gases only
  outsideGasRange,       // outside the model's extended range (CaseFailure::gasRange)
  noGasRoot,             // the gas branch of the isotherm at `bound` (K) ends below the
                         // pressure (`value`, Pa): no single gas phase
  liquidLikeRoot,        // the density solve's root at `value` (Pa) and `bound` (K) is
                         // liquid-like: no single gas phase
  baseStateNotGas,       // no gas root at the base conditions: `value` Pa, `bound` K
  // A restriction orifice's (CaseFailure::stage names the stage, 0 the whole restriction).
  stageFlashing,             // a liquid stage's recovered pressure (`value`, Pa) at or below the
                             // vapour pressure (`bound`): choked two-phase flow, not a flow
  chokedPlateau,             // a drop asked of a gas stage whose flow is choked: the flow hardly
                             // depends on p2 there; `value` the largest unchoked flow (kg/s)
  stageDropAbovePressure,    // a liquid stage whose drop at the flow (`value`, Pa) is not below
                             // its inlet pressure (`bound`)
  noStageBore,               // no bore whose holes fit the pipe passes the flow; `value` the flow
                             // of the largest (kg/s)
  noRestrictionFlow,         // no flow through the stages meets the drop
  tooManyStages,             // `auto` stages need more than `bound` stages
  stagesNeedVapourPressure,  // `auto` stages of a liquid without its vapour pressure
};

/// CaseFailure: a case without a valid solution: the input it is named by, the reason and the
/// figures of the reason (see FailureReason; noRootBelowReynolds: Re_D of C = 1's flow,
/// Figure::reynoldsMax; criticalFlow: p2/p1 in `value`, no figure, and `bound` the critical
/// ratio).
struct CaseFailure {
  CaseInput input;
  FailureReason reason;
  std::optional<Figure> figure;
  double value = 0;
  double bound = 0;
  std::optional<GasRangeFinding> gasRange{};  // outsideGasRange: the figure and the bound it passes
  int stage = 0;  // a restriction orifice's stage (1 for the first), 0 for none
};

/// StoredCase: a 1991 liquid orifice case in single precision, as the dialogue stores it for
/// its report: a sized case's inputs and results exactly as its sizing stores them; a rated
/// case's inputs with the solved flow or ΔP in place, and its figures rounded to single
/// precision.
struct StoredCase {
  sizing::SizingInputs inputs;
  sizing::SizingResults results;
};

/// OperatingPoint: the velocities of a solved case at its maximum flow (the given one, or the
/// solved one of a flow case), in m/s: the mean pipe velocity qm/(ρ·πD²/4) at the pipe diameter
/// at working temperature, and the velocity in the device's least open area β²·πD²/4 (the bore
/// of a plate or nozzle, the throat of a Venturi tube, the annulus of a cone meter, the segment
/// below a wedge: β is each device's equivalent diameter ratio), at the upstream density.
struct OperatingPoint {
  double pipeVelocityMPerS = 0;
  double throatVelocityMPerS = 0;
};

/// KappaFinding: a gas's given κ outside the isentropic exponents of real process gases,
/// [`lowest`, `highest`] (kLowestProcessKappa to kHighestProcessKappa): more likely a slip than a
/// gas. A κ that a fluid model computes (ρw²/p of steam near its critical point, of a natural gas
/// at 50 MPa) may leave that range and is never judged.
struct KappaFinding {
  double kappa = 0;
  double lowest = 0;
  double highest = 0;
};

/// kLowestProcessKappa, kHighestProcessKappa: the range of cp/cv of real process gases.
inline constexpr double kLowestProcessKappa = 1.0;
inline constexpr double kHighestProcessKappa = 1.7;

/// CavitationFinding: a liquid at the maximum flow that cavitates or flashes (the verdict is not
/// none), with the vapour pressure it was judged by (Pa, absolute).
struct CavitationFinding {
  checks::CavitationJudgement judgement;
  double vapourPressurePa = 0;
};

/// VelocityFinding: a mean pipe velocity at the maximum flow above its bound, with a gas's
/// speed of sound at the upstream state (m/s; none for a liquid).
struct VelocityFinding {
  checks::VelocityJudgement judgement;
  std::optional<double> speedOfSoundMPerS;
};

/// StateFindings: what the fluid's state and the operating point do that the equations do not
/// cover, each with the figures it rests on, in the order the front ends list them.
struct StateFindings {
  std::optional<KappaFinding> kappa;
  std::optional<double> nearSaturationK;  // a state taken as saturated: Ts(p), K
  bool viscosityExtrapolated = false;     // the model's viscosity beyond its equation's range
  // A natural gas's: the sum as given of a composition scaled to 1 (mole fraction), and the
  // figures outside the model's normal range (NaturalGasState::outsideNormalRange).
  std::optional<double> compositionNormalizedFromSum;
  std::vector<GasRangeFinding> outsideNormalRange;
  // A natural gas whose state the phase-stability test finds two-phase, or cannot decide.
  std::optional<GasPhaseCheck> gasPhase;
  std::optional<CavitationFinding> cavitation;
  std::optional<VelocityFinding> pipeVelocity;
};

/// RestrictionFigures: a solved restriction orifice (Case::device restrictionOrifice): its
/// stages in flow order (restriction::StageFigures: bores at working temperature, pressures
/// absolute in Pa), each stage's bore at 20 DEG-C, its permanent pressure drop p1 − p2 (the
/// solved one of a dp case), the published model of its coefficients and its findings (choked
/// stages, cavitating stages, a coefficient beyond its published range).
struct RestrictionFigures {
  restriction::PlateModel model = restriction::PlateModel::iso5167Thin;
  std::vector<restriction::StageFigures> stages;
  std::vector<double> stageBoresD20M;
  double pressureDropPa = 0;
  double stageSpacingM = 0;  // the least distance between two stages (0 for one stage)
  restriction::Findings findings;
};

/// CaseResult: what solving a case gives. With a failure, every figure is empty, there are no
/// limits or findings and the operating point is zero; the fluid's state is kept once the model
/// gave it.
struct CaseResult {
  CaseFigures figures;
  OperatingPoint operatingPoint;
  // The figures are single-precision values (1991 liquid bores, as the dialogue's sizing
  // stores them): a writer writes the shortest float that reads back to each, in the dialogue's
  // units.
  bool singlePrecision = false;
  // The limits of use of the case's equations, each with its bounds at the case's β and D; the
  // findings hold those it leaves (limits.left()) with its inputs' and its state's.
  checks::LimitFigures limits;
  checks::Findings findings;  // the ranges of the equations that the case leaves, its inputs'
  StateFindings stateFindings;
  std::optional<StraightRunFindings> straightRun;  // a case that gives its run (Case::run)
  // A case that asks for its flow's uncertainty (Case::uncertainty) and has none: why.
  std::optional<UncertaintyFindings> uncertainty;
  std::optional<installation::FlowUncertainty> flowBudget;  // its terms, where it has one
  std::optional<CaseFailure> failure;
  std::optional<FluidState> fluid;  // the fluid's state at upstream conditions
  // 1991 liquid orifice cases: the case as the dialogue's report shows it (see StoredCase).
  std::optional<StoredCase> stored;
  std::optional<RestrictionFigures> restriction;  // restriction orifice cases
};

}  // namespace cases
