#include <cmath>
#include <optional>

#include "cases/case_failure.hpp"
#include "cases/case_quantities.hpp"
#include "cases/orifice_plate.hpp"
#include "checks/limits_of_use.hpp"
#include "sizing/gas.hpp"
#include "sizing/orifice_2003.hpp"
#include "sizing/rating.hpp"
#include "sizing/uncertainty.hpp"
#include "units/constants.hpp"

namespace cases {

void solveOrificePlate2003(const Case& kase, const FluidState& fluid, CaseResult& result) {
  if (!sizing::tapFacts(kase.taps).has2003Equation) {
    result.failure =
        CaseFailure{CaseInput::taps, FailureReason::noEquation, std::nullopt, 0.0, 0.0};
    return;
  }
  const double t = temperatureC(kase);
  const bool gas = fluid.phase == Phase::gas;
  sizing::Conditions2003 conditions{kase.taps,
                                    sizing::expandedDiameter(pipeD20Mm(kase), kase.pipeMaterial, t),
                                    fluid.densityKgPerM3,
                                    fluid.viscosityPaS,
                                    std::nullopt,
                                    kase.dischargeCoefficient};
  if (gas) conditions.gas = sizing::Gas{fluid.kappa.value_or(0.0), kase.pressurePa.value_or(0.0)};
  const double pipeDt = conditions.pipeDMm;
  const double boreDt = sizing::expandedDiameter(boreD20Mm(kase), kase.plateMaterial, t);
  if (kase.solve != Solve::bore) {
    if (!(boreDt < pipeDt)) {
      result.failure =
          CaseFailure{CaseInput::bore, FailureReason::boreNotBelowPipe, std::nullopt, 0.0, 0.0};
      return;
    }
    if (std::optional<CaseFailure> high = givenBetaFailure(boreDt / pipeDt)) {
      result.failure = *high;
      return;
    }
  }
  if (kase.solve != Solve::dp) {
    if (std::optional<CaseFailure> choked = criticalFlowFailure(kase, fluid, dpMmH2O(kase))) {
      result.failure = *choked;
      return;
    }
  }
  const auto kgPerS = [&](double inCaseUnit) { return massFlowKgPerS(kase, fluid, inCaseUnit); };
  const std::optional<double> average = flowAvgInCaseUnit(kase);
  const double dpPa = kase.dpPa;

  const sizing::Solution<sizing::Point2003> point = [&]() {
    switch (kase.solve) {
      case Solve::bore: {
        const double flow = kgPerS(flowMaxInCaseUnit(kase));
        return sizing::sizeBore2003(conditions, flow, dpPa, average ? kgPerS(*average) : flow);
      }
      case Solve::flow:
        return sizing::rateFlow2003(conditions, boreDt, dpPa);
      case Solve::dp:
        break;
    }
    return sizing::rateDp2003(conditions, boreDt, kgPerS(flowMaxInCaseUnit(kase)));
  }();
  if (!point) {
    result.failure = solveFailure(kase, fluid, point.failure(), SolveUnits::si);
    return;
  }
  const sizing::Point2003& p = *point;
  if (kase.solve == Solve::dp) {
    const double dp = p.dpPa / units::kPascalPerMmH2O;
    if (std::optional<CaseFailure> choked = criticalFlowFailure(kase, fluid, dp)) {
      result.failure = *choked;
      return;
    }
  }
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
  if (sizing::tapFacts(kase.taps).hasTapPositions) {
    f.upstreamTapM = metres(pipeD20Mm(kase));
    f.downstreamTapM = 0.5 * *f.upstreamTapM;
  }
  f.pressureLossPa = p.pressureLossPa;
  f.pipeAreaExpansion = areaExpansion(kase.pipeMaterial, t);
  f.plateAreaExpansion = areaExpansion(kase.plateMaterial, t);
  f.calculatedFlowKgPerS = p.massFlowKgPerS;
  f.epsilon = p.epsilon;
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
  result.limits =
      checks::limitsOfUse2003(kase.taps, p.boreMm, pipeDt, p.beta, p.reynoldsD, p.pressureRatio);
  f.pressureRatio = p.pressureRatio;
  if (kase.dischargeCoefficient) {
    // A calibrated C holds over its calibration's Reynolds numbers, not the equation's: the
    // Reynolds limit of Reader-Harris/Gallagher goes, the plate's geometry and ε's limit stay.
    result.limits.unbind(checks::Finding::reynolds);
  }
  result.findings = result.limits.left();
  if (kase.dischargeCoefficient) {
    f.dischargeUncertaintyPercent = kase.dischargeUncertaintyPercent;
  } else if (checks::coversDischargeCoefficient(result.findings)) {
    f.dischargeUncertaintyPercent = sizing::dischargeUncertainty2003(p.beta, pipeDt, p.reynoldsD);
  }
  if (gas && !result.findings.contains(checks::Finding::pressureRatio)) {
    f.expansibilityUncertaintyPercent = sizing::expansibilityUncertainty2003(
        p.dpPa, conditions.gas->upstreamPressurePa, conditions.gas->kappa);
  }
}

}  // namespace cases
