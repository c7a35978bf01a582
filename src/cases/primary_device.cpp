#include "cases/primary_device.hpp"

#include <cmath>
#include <optional>

#include "cases/case_failure.hpp"
#include "cases/case_quantities.hpp"
#include "sizing/device_solve.hpp"
#include "sizing/gas.hpp"
#include "sizing/orifice_2003.hpp"
#include "sizing/rating.hpp"
#include "units/constants.hpp"

namespace cases {
namespace {

// Why a device's flow solve found no root: when even the flow of C = 1 (the largest any C
// allows) has Re_D below the device's Reynolds limit, C's equation does not hold at any flow that
// the ΔP could give; else the solve's own failure.
CaseFailure noFlowFailure(const sizing::DeviceConditions& conditions, const Case& kase,
                          const FluidState& fluid, double dimensionDt, double dpPa,
                          const sizing::NoSolution& failure) {
  if (failure.reason == sizing::SolveFailure::noFlowRoot) {
    const std::optional<sizing::DevicePoint> ceiling =
        sizing::flowCeilingDevice(conditions, dimensionDt, dpPa);
    if (ceiling && ceiling->limits.leaves(sizing::Finding::reynolds)) {
      return CaseFailure{CaseInput::flowMax, FailureReason::noRootBelowReynolds,
                         Figure::reynoldsMax, ceiling->reynoldsD, 0.0};
    }
  }
  return solveFailure(kase, fluid, failure, SolveUnits::si);
}

}  // namespace

void solvePrimaryDevice(const Case& kase, const FluidState& fluid, CaseResult& result) {
  const double t = temperatureC(kase);
  sizing::DeviceConditions conditions{
      &sizing::deviceEquations(kase.device),
      kase.taps,
      sizing::expandedDiameter(pipeD20Mm(kase), kase.pipeMaterial, t),
      fluid.densityKgPerM3,
      fluid.viscosityPaS,
      std::nullopt,
      kase.dischargeCoefficient};
  if (fluid.phase == Phase::gas) {
    conditions.gas = sizing::Gas{fluid.kappa.value_or(0.0), kase.pressurePa.value_or(0.0)};
  }
  const double pipeDt = conditions.pipeDMm;
  const double dimensionDt = sizing::expandedDiameter(boreD20Mm(kase), kase.plateMaterial, t);
  if (kase.solve != Solve::bore) {
    if (!(dimensionDt < pipeDt)) {
      result.failure =
          CaseFailure{CaseInput::bore, FailureReason::boreNotBelowPipe, std::nullopt, 0.0, 0.0};
      return;
    }
    const double beta = conditions.equations->beta(dimensionDt, pipeDt);
    if (std::optional<CaseFailure> high = givenBetaFailure(beta)) {
      result.failure = *high;
      return;
    }
  }
  // A given ΔP is tested before the solve, a solved one after it.
  if (kase.solve != Solve::dp) {
    if (std::optional<CaseFailure> choked = criticalFlowFailure(kase, fluid, dpMmH2O(kase))) {
      result.failure = *choked;
      return;
    }
  }
  const auto kgPerS = [&](double inCaseUnit) { return massFlowKgPerS(kase, fluid, inCaseUnit); };
  const std::optional<double> average = flowAvgInCaseUnit(kase);
  const double dpPa = kase.dpPa;

  const sizing::Solution<sizing::DevicePoint> point = [&]() {
    switch (kase.solve) {
      case Solve::bore: {
        const double flow = kgPerS(flowMaxInCaseUnit(kase));
        return sizing::sizeBoreDevice(conditions, flow, dpPa, average ? kgPerS(*average) : flow);
      }
      case Solve::flow:
        return sizing::rateFlowDevice(conditions, dimensionDt, dpPa);
      case Solve::dp:
        break;
    }
    return sizing::rateDpDevice(conditions, dimensionDt, kgPerS(flowMaxInCaseUnit(kase)));
  }();
  if (!point) {
    result.failure = noFlowFailure(conditions, kase, fluid, dimensionDt, dpPa, point.failure());
    return;
  }
  if (kase.solve == Solve::dp) {
    const double dp = point->dpPa / units::kPascalPerMmH2O;
    if (std::optional<CaseFailure> choked = criticalFlowFailure(kase, fluid, dp)) {
      result.failure = *choked;
      return;
    }
  }
  const sizing::DevicePoint& p = *point;
  const double averageKgPerS = average ? kgPerS(*average) : p.massFlowKgPerS;
  CaseFigures& f = result.figures;
  f.pipeDtM = metres(pipeDt);
  f.boreDtM = metres(p.boreMm);
  f.beta = p.beta;
  f.m = p.beta * p.beta;
  f.c = p.c;
  f.e = p.e;
  f.alpha = p.c * p.e;
  f.reynoldsMax = sizing::pipeReynoldsSi(p.massFlowKgPerS, pipeDt, conditions.viscosityPaS);
  f.reynoldsAverage = sizing::pipeReynoldsSi(averageKgPerS, pipeDt, conditions.viscosityPaS);
  if (kase.device == PrimaryDevice::longRadiusNozzle) {
    f.upstreamTapM = metres(pipeD20Mm(kase));
    f.downstreamTapM = 0.5 * *f.upstreamTapM;
  }
  f.pressureLossPa = p.pressureLossPa;
  f.pipeAreaExpansion = areaExpansion(kase.pipeMaterial, t);
  f.plateAreaExpansion = areaExpansion(kase.plateMaterial, t);
  f.calculatedFlowKgPerS = p.massFlowKgPerS;
  f.epsilon = p.epsilon;
  f.dischargeUncertaintyPercent =
      kase.dischargeCoefficient ? kase.dischargeUncertaintyPercent : p.cUncertaintyPercent;
  f.expansibilityUncertaintyPercent = p.epsilonUncertaintyPercent;
  switch (kase.solve) {
    case Solve::bore:
      f.boreD20M = metres(sizing::diameterAt20(p.boreMm, kase.plateMaterial, t));
      break;
    case Solve::flow:
      f.flowMaxKgPerS = f.calculatedFlowKgPerS;
      break;
    case Solve::dp:
      f.dpPa = p.dpPa;
      break;
  }
  // Where the part's lowest Re_D for the case's β is a table that is not built in, a case above
  // the table's smallest figure is still not known to be inside the limit (a calibrated C has no
  // Reynolds limit of the part's).
  const bool reynoldsUnchecked = conditions.equations->lowestReynoldsUnchecked &&
                                 !kase.dischargeCoefficient &&
                                 !p.limits.leaves(sizing::Finding::reynolds);
  result.limits = p.limits;
  for (const sizing::LimitFigure& limit : p.limits) {
    if (!limit.left) continue;
    if (reynoldsUnchecked && limit.limit == sizing::Finding::pressureRatio) {
      result.findings.add(checks::Finding::reynoldsUnchecked);  // in the order of Finding
    }
    result.findings.add(limit.limit);
  }
  if (reynoldsUnchecked && !result.findings.contains(checks::Finding::reynoldsUnchecked)) {
    result.findings.add(checks::Finding::reynoldsUnchecked);
  }
  f.pressureRatio = p.pressureRatio;
}

}  // namespace cases
