#include <cmath>
#include <limits>
#include <optional>

#include "cases/case_failure.hpp"
#include "cases/case_quantities.hpp"
#include "cases/orifice_plate.hpp"
#include "checks/applicability.hpp"
#include "checks/published_limits.hpp"
#include "sizing/downstream_tap.hpp"
#include "sizing/gas.hpp"
#include "sizing/gas_1991.hpp"
#include "sizing/pressure_loss.hpp"
#include "sizing/rating.hpp"
#include "sizing/round_to_float.hpp"
#include "sizing/size_orifice.hpp"
#include "units/constants.hpp"

namespace cases {
namespace {

using sizing::roundToFloat;
using sizing::TapType;

constexpr double kMetresPerMm = 1.0 / units::kMmPerMetre;
constexpr double kHoursPerSecond = 1.0 / units::kSecondsPerHour;

// The figures of a case rated (or a gas solved) in double, in the units that the 1991 equations
// compute in: mm, mmH2O and the flows in the case's m3/h or t/h (`unknown`: the bore at 20
// DEG-C, the flow or ΔP that the case solves for). A case's figures are these in SI units
// (setFigures); the stored form of a rated case rounds these.
struct Figures1991 {
  double pipeDtMm = 0, boreDtMm = 0, beta = 0, m = 0, c = 0, e = 0, alpha = 0, reynoldsMax = 0,
         reynoldsAverage = 0;
  std::optional<double> upstreamTapMm, downstreamTapMm;
  double pressureLossMmH2O = 0, pipeAreaExpansion = 0, plateAreaExpansion = 0, calculatedFlow = 0,
         epsilon = 0;
  double kgPerH = 0;   // the equation's mass flow
  double unknown = 0;  // mm at 20 DEG-C, the case's flow unit, or mmH2O by Case::solve
};

void setFigures(const Case& kase, const Figures1991& f, CaseFigures& si) {
  si.pipeDtM = metres(f.pipeDtMm);
  si.boreDtM = metres(f.boreDtMm);
  si.beta = f.beta;
  si.m = f.m;
  si.c = f.c;
  si.e = f.e;
  si.alpha = f.alpha;
  si.reynoldsMax = f.reynoldsMax;
  si.reynoldsAverage = f.reynoldsAverage;
  if (f.upstreamTapMm) si.upstreamTapM = metres(*f.upstreamTapMm);
  if (f.downstreamTapMm) si.downstreamTapM = metres(*f.downstreamTapMm);
  si.pressureLossPa = f.pressureLossMmH2O * units::kPascalPerMmH2O;
  si.pipeAreaExpansion = f.pipeAreaExpansion;
  si.plateAreaExpansion = f.plateAreaExpansion;
  si.calculatedFlowKgPerS = perSecond(f.kgPerH);
  si.epsilon = f.epsilon;
  switch (kase.solve) {
    case Solve::bore:
      si.boreD20M = metres(f.unknown);
      break;
    case Solve::flow:
      si.flowMaxKgPerS = si.calculatedFlowKgPerS;
      break;
    case Solve::dp:
      si.dpPa = f.unknown * units::kPascalPerMmH2O;
      break;
  }
}

// The stored form of a rated liquid case: its inputs (`inputs`, in single precision) with the
// solved flow or ΔP in place (an average flow not given is the rated flow), and its figures
// rounded to single precision.
StoredCase storedRating(const Case& kase, const sizing::SizingInputs& inputs,
                        const Figures1991& f) {
  const auto single = [](const std::optional<double>& x) { return x ? roundToFloat(*x) : 0.0f; };
  StoredCase stored{inputs, {}};
  sizing::SizingInputs& in = stored.inputs;
  const float flow = roundToFloat(kase.solve == Solve::flow ? f.unknown : flowMaxInCaseUnit(kase));
  switch (in.flowUnit) {
    case sizing::FlowUnit::mass:
      in.wmax = flow;
      if (!kase.flowAvg) in.wav = flow;
      break;
    case sizing::FlowUnit::volume:
      in.qmax = flow;
      if (!kase.flowAvg) in.qav = flow;
      break;
  }
  if (kase.solve == Solve::dp) in.dp = roundToFloat(f.unknown);
  sizing::SizingResults& s = stored.results;
  s.pipeDt = roundToFloat(f.pipeDtMm);
  s.ab2 = roundToFloat(f.alpha * f.m);
  s.redMax = roundToFloat(f.reynoldsMax);
  s.redAv = roundToFloat(f.reynoldsAverage);
  s.beta = roundToFloat(f.beta);
  s.m = roundToFloat(f.m);
  s.c = roundToFloat(f.c);
  s.e = roundToFloat(f.e);
  s.alpha = roundToFloat(f.alpha);
  s.boreDt = roundToFloat(f.boreDtMm);
  s.bore20 = kase.entered ? kase.entered->boreD20Mm.single : roundToFloat(boreD20Mm(kase));
  s.xu = single(f.upstreamTapMm);
  s.xd = single(f.downstreamTapMm);
  s.pl = roundToFloat(f.pressureLossMmH2O);
  s.e1 = roundToFloat(f.pipeAreaExpansion);
  s.e2 = roundToFloat(f.plateAreaExpansion);
  s.qcal = roundToFloat(f.calculatedFlow);
  return stored;
}

// The tap positions of a rated or gas case, from the pipe as entered (as sizing measures them).
void setTapPositions(const Case& kase, double beta, Figures1991& f) {
  if (!sizing::tapFacts(kase.taps).hasTapPositions) return;
  const double pipeD20 = pipeD20Mm(kase);
  f.upstreamTapMm = pipeD20;
  switch (kase.taps) {
    case TapType::venaContracta:
      f.downstreamTapMm = pipeD20 * sizing::downstreamTapRatio(static_cast<float>(beta));
      break;
    case TapType::dAndDHalf:
      f.downstreamTapMm = 0.5 * pipeD20;
      break;
    case TapType::corner:
    case TapType::flange:
      break;  // no tap positions (tapFacts)
  }
}

void sizeLiquidBore(const Case& kase, const FluidState& fluid, CaseResult& result) {
  const sizing::SizingInputs inputs = singlePrecisionInputs(kase, fluid);
  const sizing::SizingSolution solution = sizing::solveSizing(inputs);
  const sizing::SizingResults& s = solution.results;
  // The passes take the Reynolds number cut to a multiple of 10: a flow so small that it is cut
  // to 0 makes C's (10^6/Re)^0.75 infinite. Every other figure that is not physical is the
  // validity gate's to name.
  if (s.redAv == 0.0f) {
    result.failure = CaseFailure{CaseInput::bore, FailureReason::reynoldsCutToZero,
                                 Figure::reynoldsAverage, 0.0, 0.0};
    return;
  }
  result.singlePrecision = true;
  result.stored = StoredCase{inputs, s};
  // The stored single-precision figures in SI, each scaled by a multiplication: within a few
  // ulps of double precision, it reads back to its float in the dialogue's unit.
  const auto metres = [](float mm) { return static_cast<double>(mm) * kMetresPerMm; };
  CaseFigures& f = result.figures;
  f.pipeDtM = metres(s.pipeDt);
  f.boreDtM = metres(s.boreDt);
  f.beta = s.beta;
  f.m = s.m;
  f.c = s.c;
  f.e = s.e;
  f.alpha = s.alpha;
  f.reynoldsMax = s.redMax;
  f.reynoldsAverage = s.redAv;
  if (sizing::tapFacts(kase.taps).hasTapPositions) {
    f.upstreamTapM = metres(s.xu);
    f.downstreamTapM = metres(s.xd);
  }
  f.pressureLossPa = s.pl * units::kPascalPerMmH2O;
  f.pipeAreaExpansion = s.e1;
  f.plateAreaExpansion = s.e2;
  f.calculatedFlowKgPerS = massFlowKgPerH(kase, fluid, s.qcal) * kHoursPerSecond;
  f.epsilon = 1.0;
  f.boreD20M = metres(s.bore20);
  result.limits = checks::limits1991(inputs, s);
  result.findings = result.limits.left();
  if (!solution.flowCoefficientSolved) {
    result.failure = CaseFailure{CaseInput::bore, FailureReason::flowCoefficientNoRoot,
                                 Figure::alpha, s.alpha, 0.0};
  }
}

void rateLiquid(const Case& kase, const FluidState& fluid, CaseResult& result) {
  const double t = temperatureC(kase);
  const sizing::RatingPlate plate = ratingPlate(kase, fluid);
  if (!(plate.boreDt < plate.pipeDt)) {
    result.failure =
        CaseFailure{CaseInput::bore, FailureReason::boreNotBelowPipe, std::nullopt, 0.0, 0.0};
    return;
  }
  if (std::optional<CaseFailure> high = givenBetaFailure(plate.boreDt / plate.pipeDt)) {
    result.failure = *high;
    return;
  }
  const sizing::Solution<sizing::RatingResult> rated =
      kase.solve == Solve::flow
          ? sizing::rateFlow(plate, dpMmH2O(kase))
          : sizing::rateDp(plate, massFlowKgPerH(kase, fluid, flowMaxInCaseUnit(kase)));
  if (!rated) {
    result.failure = solveFailure(kase, fluid, rated.failure(), SolveUnits::units1991);
    return;
  }
  const sizing::FlowCoefficient& k = rated->coefficient;
  const std::optional<double> average = flowAvgInCaseUnit(kase);
  const double averageFlow = average ? massFlowKgPerH(kase, fluid, *average) : rated->massFlow;
  const double reAvg = sizing::pipeReynolds(averageFlow, plate.pipeDt, plate.viscosity);
  Figures1991 f;
  f.pipeDtMm = plate.pipeDt;
  f.boreDtMm = plate.boreDt;
  f.beta = k.beta;
  f.m = k.m;
  f.c = k.c;
  f.e = k.e;
  f.alpha = k.alpha;
  f.reynoldsMax = rated->reynolds;
  f.reynoldsAverage = reAvg;
  setTapPositions(kase, k.beta, f);
  f.pressureLossMmH2O = sizing::pressureLoss1991(k.alpha * k.m, rated->dp);
  f.pipeAreaExpansion = areaExpansion(kase.pipeMaterial, t);
  f.plateAreaExpansion = areaExpansion(kase.plateMaterial, t);
  f.calculatedFlow = flowInCaseUnitPerHour(kase, fluid, rated->massFlow);
  f.epsilon = 1.0;
  f.kgPerH = rated->massFlow;
  f.unknown = kase.solve == Solve::flow ? f.calculatedFlow : rated->dp;
  setFigures(kase, f, result.figures);
  // The checks of the 1991 equations, on the figures rounded as the dialogue would store them.
  sizing::SizingResults single;
  single.pipeDt = roundToFloat(plate.pipeDt);
  single.boreDt = roundToFloat(plate.boreDt);
  single.beta = roundToFloat(k.beta);
  single.redAv = roundToFloat(reAvg);
  const sizing::SizingInputs inputs = singlePrecisionInputs(kase, fluid);
  result.limits = checks::limits1991(inputs, single);
  result.findings = result.limits.left();
  result.stored = storedRating(kase, inputs, f);
}

void solveGas(const Case& kase, const FluidState& fluid, CaseResult& result) {
  const double t = temperatureC(kase);
  const sizing::RatingPlate plate = ratingPlate(kase, fluid);
  if (kase.solve != Solve::bore) {
    if (!(plate.boreDt < plate.pipeDt)) {
      result.failure =
          CaseFailure{CaseInput::bore, FailureReason::boreNotBelowPipe, std::nullopt, 0.0, 0.0};
      return;
    }
    if (std::optional<CaseFailure> high = givenBetaFailure(plate.boreDt / plate.pipeDt)) {
      result.failure = *high;
      return;
    }
  }
  const double kappa = fluid.kappa.value_or(0.0);
  const sizing::Gas gas{kappa, kase.pressurePa.value_or(0.0)};
  const double dp = dpMmH2O(kase);
  if (kase.solve != Solve::dp) {
    if (std::optional<CaseFailure> choked = criticalFlowFailure(kase, fluid, dp)) {
      result.failure = *choked;
      return;
    }
  }
  const sizing::Solution<sizing::GasPoint1991> solved = [&]() {
    switch (kase.solve) {
      case Solve::bore: {
        const double flow = massFlowKgPerH(kase, fluid, flowMaxInCaseUnit(kase));
        const std::optional<double> average = flowAvgInCaseUnit(kase);
        return sizing::sizeBoreGas1991(plate, flow, dp,
                                       average ? massFlowKgPerH(kase, fluid, *average) : flow, gas);
      }
      case Solve::flow:
        return sizing::rateFlowGas1991(plate, dp, gas);
      case Solve::dp:
        break;
    }
    return sizing::rateDpGas1991(plate, massFlowKgPerH(kase, fluid, flowMaxInCaseUnit(kase)), gas);
  }();
  if (!solved) {
    result.failure = solveFailure(kase, fluid, solved.failure(), SolveUnits::units1991);
    return;
  }
  if (kase.solve == Solve::dp) {
    if (std::optional<CaseFailure> choked = criticalFlowFailure(kase, fluid, solved->point.dp)) {
      result.failure = *choked;
      return;
    }
  }
  const sizing::RatingResult& rated = solved->point;
  const sizing::FlowCoefficient& k = rated.coefficient;
  const double boreDt = k.beta * plate.pipeDt;
  const std::optional<double> average = flowAvgInCaseUnit(kase);
  const double averageFlow = average ? massFlowKgPerH(kase, fluid, *average) : rated.massFlow;
  const double reAvg = sizing::pipeReynolds(averageFlow, plate.pipeDt, plate.viscosity);
  Figures1991 f;
  f.pipeDtMm = plate.pipeDt;
  f.boreDtMm = boreDt;
  f.beta = k.beta;
  f.m = k.m;
  f.c = k.c;
  f.e = k.e;
  f.alpha = k.alpha;
  f.reynoldsMax = sizing::pipeReynolds(rated.massFlow, plate.pipeDt, plate.viscosity);
  f.reynoldsAverage = reAvg;
  setTapPositions(kase, k.beta, f);
  f.pressureLossMmH2O = sizing::pressureLoss1991(k.alpha * k.m, rated.dp);
  f.pipeAreaExpansion = areaExpansion(kase.pipeMaterial, t);
  f.plateAreaExpansion = areaExpansion(kase.plateMaterial, t);
  f.calculatedFlow = flowInCaseUnitPerHour(kase, fluid, rated.massFlow);
  f.epsilon = solved->epsilon;
  f.kgPerH = rated.massFlow;
  switch (kase.solve) {
    case Solve::bore:
      f.unknown = sizing::diameterAt20(boreDt, kase.plateMaterial, t);
      break;
    case Solve::flow:
      f.unknown = f.calculatedFlow;
      break;
    case Solve::dp:
      f.unknown = rated.dp;
      break;
  }
  setFigures(kase, f, result.figures);
  // The checks of the 1991 equations, as for a rated liquid, in single precision.
  const auto single = [](double x) { return roundToFloat(x); };
  switch (kase.taps) {
    case TapType::venaContracta:
      result.limits =
          checks::venaContractaLimits(single(pipeD20Mm(kase)), single(k.beta), single(reAvg));
      break;
    case TapType::corner:
    case TapType::dAndDHalf:
    case TapType::flange:
      result.limits = checks::stolzLimits(kase.taps, single(plate.pipeDt), single(boreDt),
                                          single(k.beta), single(reAvg));
      break;
  }
  const double pressureRatio = 1.0 - rated.dp * units::kPascalPerMmH2O / gas.upstreamPressurePa;
  result.figures.pressureRatio = pressureRatio;
  // Written as an "inside" test so that a NaN, for which every comparison is false, is outside.
  result.limits.add({checks::Finding::pressureRatio, pressureRatio, checks::kMinPressureRatio,
                     std::numeric_limits<double>::infinity(),
                     !(pressureRatio >= checks::kMinPressureRatio)});
  result.findings = result.limits.left();
}

}  // namespace

void solveOrificePlate1991(const Case& kase, const FluidState& fluid, CaseResult& result) {
  switch (fluid.phase) {
    case Phase::liquid:
      if (kase.solve == Solve::bore) {
        sizeLiquidBore(kase, fluid, result);
      } else {
        rateLiquid(kase, fluid, result);
      }
      return;
    case Phase::gas:
      break;
  }
  solveGas(kase, fluid, result);
}

}  // namespace cases
