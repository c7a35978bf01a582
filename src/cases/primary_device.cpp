#include "cases/primary_device.hpp"

#include <cmath>
#include <optional>

#include "cases/case_quantities.hpp"
#include "sizing/device_solve.hpp"
#include "sizing/gas.hpp"
#include "sizing/orifice_2003.hpp"
#include "sizing/rating.hpp"
#include "sizing/units.hpp"

namespace cases {
namespace {

CaseResult failed(CaseInput input, FailureReason reason) {
  CaseResult result;
  result.failure = CaseFailure{input, reason, std::nullopt, 0.0, 0.0};
  return result;
}

CaseInput solvedInput(Solve solve) {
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

checks::Finding findingOf(sizing::LimitFigure figure) {
  switch (figure) {
    case sizing::LimitFigure::bore:
      return checks::Finding::bore;
    case sizing::LimitFigure::pipe:
      return checks::Finding::pipe;
    case sizing::LimitFigure::beta:
      return checks::Finding::beta;
    case sizing::LimitFigure::heightRatio:
      return checks::Finding::heightRatio;
    case sizing::LimitFigure::reynolds:
      return checks::Finding::reynolds;
    case sizing::LimitFigure::pressureRatio:
      break;
  }
  return checks::Finding::pressureRatio;
}

// Whether the device's flow chokes at its throat (or the cone's or wedge's least area) once
// p2/p1 falls below the critical ratio, so that its ε, which assumes a subsonic throat, no
// longer holds. The plates' empirical ε has no such bound: they keep their limit of use.
bool chokesAtCriticalRatio(sizing::DevicePart part) {
  switch (part) {
    case sizing::DevicePart::iso5167Part3Of2003:
    case sizing::DevicePart::iso5167Part4Of2003:
    case sizing::DevicePart::iso5167Part5Of2016:
    case sizing::DevicePart::iso5167Part6Of2019:
      return true;
    case sizing::DevicePart::iso5167Part2Of2003:
    case sizing::DevicePart::isoTr15377Of2007:
      break;
  }
  return false;
}

// (2/(κ + 1))^(κ/(κ − 1)): the critical pressure ratio of an ideal gas from rest, the lowest
// that a throat with a velocity of approach reaches too.
double criticalPressureRatio(double kappa) {
  return std::pow(2.0 / (kappa + 1.0), kappa / (kappa - 1.0));
}

// A gas whose p2/p1 at `dpPa` is below the critical ratio of a device that chokes: the flow is
// critical, and no figure of the flow equation holds. Named by ΔP, given or solved.
std::optional<CaseFailure> chokedFlow(const Case& kase, const sizing::DeviceConditions& conditions,
                                      double dpPa) {
  if (!conditions.gas || !chokesAtCriticalRatio(conditions.equations->part)) return std::nullopt;
  const double p1 = conditions.gas->upstreamPressurePa;
  const double ratio = (p1 - dpPa) / p1;
  const double critical = criticalPressureRatio(kase.kappa);
  if (ratio >= critical) return std::nullopt;
  return CaseFailure{CaseInput::dp, FailureReason::criticalFlow, std::nullopt, ratio, critical};
}

// Why a device's solve found no root. For a flow: when even the flow of C = 1 (the largest any
// C allows) has Re_D below the device's Reynolds limit, C's equation does not hold at any
// flow that the ΔP could give.
CaseFailure noRootFailure(const sizing::DeviceConditions& conditions, const Case& kase,
                          double dimensionDt, double dpPa) {
  const CaseInput input = solvedInput(kase.solve);
  if (kase.solve == Solve::flow) {
    const std::optional<sizing::DevicePoint> ceiling =
        sizing::flowCeilingDevice(conditions, dimensionDt, dpPa);
    if (ceiling && ceiling->limits.contains(sizing::LimitFigure::reynolds)) {
      return CaseFailure{input, FailureReason::noRootBelowReynolds, Figure::reynoldsMax,
                         ceiling->reynoldsD, 0.0};
    }
  }
  return CaseFailure{input, FailureReason::noRoot, std::nullopt, 0.0, 0.0};
}

}  // namespace

CaseResult solvePrimaryDevice(const Case& kase) {
  const double t = kase.temperatureC.value;
  sizing::DeviceConditions conditions{
      &sizing::deviceEquations(kase.device),
      kase.taps,
      sizing::expandedDiameter(kase.pipeD20Mm.value, kase.pipeMaterial, t),
      kase.densityKgPerM3.value,
      kase.viscosityCp.value / 1000.0,
      std::nullopt,
      kase.dischargeCoefficient};
  if (kase.phase == Phase::gas) {
    conditions.gas = sizing::Gas{kase.kappa, absolutePressurePa(kase.pressureKgfCm2G.value)};
  }
  const double pipeDt = conditions.pipeDMm;
  const double dimensionDt = sizing::expandedDiameter(kase.boreD20Mm.value, kase.plateMaterial, t);
  if (kase.solve != Solve::bore && !(dimensionDt < pipeDt)) {
    return failed(CaseInput::bore, FailureReason::boreNotBelowPipe);
  }
  const auto kgPerS = [&](const Entered& flow) {
    return massFlowKgPerH(kase, flow) / sizing::kSecondsPerHour;
  };
  const double dpPa = kase.dpMmH2O.value * sizing::kPascalPerMmH2O;

  // A given ΔP is tested before the solve, a solved one after it.
  if (kase.solve != Solve::dp) {
    if (std::optional<CaseFailure> choked = chokedFlow(kase, conditions, dpPa)) {
      CaseResult result;
      result.failure = choked;
      return result;
    }
  }
  std::optional<sizing::DevicePoint> point;
  switch (kase.solve) {
    case Solve::bore: {
      const double flow = kgPerS(kase.flowMax);
      point = sizing::sizeBoreDevice(conditions, flow, dpPa,
                                     kase.flowAvg ? kgPerS(*kase.flowAvg) : flow);
      break;
    }
    case Solve::flow:
      point = sizing::rateFlowDevice(conditions, dimensionDt, dpPa);
      break;
    case Solve::dp:
      point = sizing::rateDpDevice(conditions, dimensionDt, kgPerS(kase.flowMax));
      break;
  }
  if (!point || !std::isfinite(point->massFlowKgPerS) || !std::isfinite(point->dpPa) ||
      !std::isfinite(point->boreMm)) {
    CaseResult result;
    result.failure = noRootFailure(conditions, kase, dimensionDt, dpPa);
    return result;
  }
  if (std::optional<CaseFailure> choked = chokedFlow(kase, conditions, point->dpPa)) {
    CaseResult result;
    result.failure = choked;
    return result;
  }
  const sizing::DevicePoint& p = *point;
  const double averageKgPerS = kase.flowAvg ? kgPerS(*kase.flowAvg) : p.massFlowKgPerS;
  CaseResult result;
  CaseFigures& f = result.figures;
  f.pipeDtMm = pipeDt;
  f.boreDtMm = p.boreMm;
  f.beta = p.beta;
  f.m = p.beta * p.beta;
  f.c = p.c;
  f.e = p.e;
  f.alpha = p.c * p.e;
  f.reynoldsMax = sizing::pipeReynoldsSi(p.massFlowKgPerS, pipeDt, conditions.viscosityPaS);
  f.reynoldsAverage = sizing::pipeReynoldsSi(averageKgPerS, pipeDt, conditions.viscosityPaS);
  if (kase.device == PrimaryDevice::longRadiusNozzle) {
    f.upstreamTapMm = kase.pipeD20Mm.value;
    f.downstreamTapMm = 0.5 * kase.pipeD20Mm.value;
  }
  if (p.pressureLossPa) f.pressureLossMmH2O = *p.pressureLossPa / sizing::kPascalPerMmH2O;
  f.pipeAreaExpansion = areaExpansion(kase.pipeMaterial, t);
  f.plateAreaExpansion = areaExpansion(kase.plateMaterial, t);
  f.calculatedFlow = flowInCaseUnit(kase, p.massFlowKgPerS * sizing::kSecondsPerHour);
  f.epsilon = p.epsilon;
  f.dischargeUncertaintyPercent =
      kase.dischargeCoefficient ? kase.dischargeUncertaintyPercent : p.cUncertaintyPercent;
  f.expansibilityUncertaintyPercent = p.epsilonUncertaintyPercent;
  switch (kase.solve) {
    case Solve::bore:
      f.boreD20Mm = sizing::diameterAt20(p.boreMm, kase.plateMaterial, t);
      break;
    case Solve::flow:
      f.flowMax = f.calculatedFlow;
      break;
    case Solve::dp:
      f.dpMmH2O = p.dpPa / sizing::kPascalPerMmH2O;
      break;
  }
  for (const sizing::DeviceLimit* limit : p.limits) result.findings.add(findingOf(limit->figure));
  return result;
}

}  // namespace cases
