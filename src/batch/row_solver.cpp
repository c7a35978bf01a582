#include "batch/row_solver.hpp"

#include <cmath>
#include <string>

#include "batch/row_quantities.hpp"
#include "batch/row_solver_2003.hpp"
#include "batch/row_solver_gas_1991.hpp"
#include "batch/violation_text.hpp"
#include "checks/applicability.hpp"
#include "sizing/downstream_tap.hpp"
#include "sizing/pressure_loss.hpp"
#include "sizing/rating.hpp"
#include "sizing/round_to_float.hpp"
#include "sizing/size_orifice.hpp"

namespace batch {
namespace {

using sizing::TapType;

void addViolations(RowOutcome& outcome) {
  const checks::Violations violations = checks::applicability(outcome.inputs, outcome.results);
  for (const checks::Violation v : violations) {
    addWarning(outcome, violationCode(v), violationText(v, outcome.inputs.itap));
  }
}

RowOutcome sizeBore(const RowCase& row, std::size_t line) {
  RowOutcome outcome;
  outcome.singlePrecision = true;
  outcome.inputs = sizingInputsOf(row);
  outcome.results = sizing::sizeOrifice(outcome.inputs);
  const sizing::SizingResults& s = outcome.results;
  if (!std::isfinite(s.bore20) || !(s.bore20 > 0.0f) || !std::isfinite(s.qcal)) {
    failRow(outcome, line, "bore", "no solution");
    return outcome;
  }
  const bool taps = hasTapPositions(row.itap);
  const auto set = [&](Result r, double value) { outcome.figure(r) = value; };
  set(Result::pipeDt, s.pipeDt);
  set(Result::boreDt, s.boreDt);
  set(Result::beta, s.beta);
  set(Result::m, s.m);
  set(Result::c, s.c);
  set(Result::e, s.e);
  set(Result::alpha, s.alpha);
  set(Result::reMax, s.redMax);
  set(Result::reAvg, s.redAv);
  set(Result::xu, taps ? s.xu : kNotApplicable);
  set(Result::xd, taps ? s.xd : kNotApplicable);
  // Single-precision figures in another unit are rounded once more to single precision, so
  // that every figure of the row is written the same way.
  set(Result::pressureLoss, sizing::roundToFloat(s.pl / row.dpUnit->toBase));
  set(Result::e1, s.e1);
  set(Result::e2, s.e2);
  set(Result::qcal, sizing::roundToFloat(s.qcal / row.flowUnit->toBase));
  outcome.solved = s.bore20;
  addViolations(outcome);
  return outcome;
}

RowOutcome rate(const RowCase& row, std::size_t line) {
  RowOutcome outcome;
  const double t = row.temperature.value;
  sizing::RatingPlate plate = ratingPlateOf(row);
  if (!(plate.boreDt < plate.pipeDt)) {
    failRow(outcome, line, "bore", "not below the pipe at working temperature");
    return outcome;
  }
  const std::optional<sizing::RatingResult> rated =
      row.solve == Solve::flow ? sizing::rateFlow(plate, row.dp.value)
                               : sizing::rateDp(plate, massFlowOf(row, row.flowMax));
  if (!rated || !std::isfinite(rated->massFlow) || !std::isfinite(rated->dp)) {
    failRow(outcome, line, row.solve == Solve::flow ? "flow_max" : "dp", "no solution");
    return outcome;
  }
  const sizing::FlowCoefficient& k = rated->coefficient;
  const double averageFlow = row.flowAvg.given ? massFlowOf(row, row.flowAvg) : rated->massFlow;
  const double reAvg = sizing::pipeReynolds(averageFlow, plate.pipeDt, plate.viscosity);
  const double flowTerm = k.alpha * k.m;
  const auto areaFactor = [&](materials::MaterialCode code) { return areaExpansion(code, t); };
  const auto set = [&](Result r, double value) { outcome.figure(r) = value; };
  set(Result::pipeDt, plate.pipeDt);
  set(Result::boreDt, plate.boreDt);
  set(Result::beta, k.beta);
  set(Result::m, k.m);
  set(Result::c, k.c);
  set(Result::e, k.e);
  set(Result::alpha, k.alpha);
  set(Result::reMax, rated->reynolds);
  set(Result::reAvg, reAvg);
  const double pipeD20 = row.pipeId.value;
  set(Result::xu, hasTapPositions(row.itap) ? pipeD20 : kNotApplicable);
  set(Result::xd, row.itap == TapType::venaContracta
                      ? pipeD20 * sizing::downstreamTapRatio(static_cast<float>(k.beta))
                  : row.itap == TapType::dAndDHalf ? 0.5 * pipeD20
                                                   : kNotApplicable);
  set(Result::pressureLoss, sizing::pressureLoss1991(flowTerm, rated->dp) / row.dpUnit->toBase);
  set(Result::e1, areaFactor(row.pipeMaterial));
  set(Result::e2, areaFactor(row.plateMaterial));
  set(Result::qcal, flowInRowUnit(row, rated->massFlow));
  outcome.solved = row.solve == Solve::flow ? flowInRowUnit(row, rated->massFlow)
                                            : rated->dp / row.dpUnit->toBase;

  // The report of a rated row: the case as the dialogue would hold it, in single precision.
  sizing::SizingInputs& in = outcome.inputs;
  in = sizingInputsOf(row);
  const float flow = sizing::roundToFloat(
      row.solve == Solve::flow ? outcome.solved * row.flowUnit->toBase : row.flowMax.value);
  if (row.flowUnit->mass) {
    in.wmax = flow;
    if (!row.flowAvg.given) in.wav = flow;
  } else {
    in.qmax = flow;
    if (!row.flowAvg.given) in.qav = flow;
  }
  if (row.solve == Solve::dp) in.dp = sizing::roundToFloat(rated->dp);
  sizing::SizingResults& s = outcome.results;
  s.pipeDt = sizing::roundToFloat(plate.pipeDt);
  s.ab2 = sizing::roundToFloat(flowTerm);
  s.redMax = sizing::roundToFloat(rated->reynolds);
  s.redAv = sizing::roundToFloat(reAvg);
  s.beta = sizing::roundToFloat(k.beta);
  s.m = sizing::roundToFloat(k.m);
  s.c = sizing::roundToFloat(k.c);
  s.e = sizing::roundToFloat(k.e);
  s.alpha = sizing::roundToFloat(k.alpha);
  s.boreDt = sizing::roundToFloat(plate.boreDt);
  s.bore20 = row.bore.single;
  s.xu = hasTapPositions(row.itap) ? sizing::roundToFloat(outcome.figure(Result::xu)) : 0.0f;
  s.xd = hasTapPositions(row.itap) ? sizing::roundToFloat(outcome.figure(Result::xd)) : 0.0f;
  s.pl = sizing::roundToFloat(rated->dp * (1.0 - flowTerm) / (1.0 + flowTerm));
  s.e1 = sizing::roundToFloat(outcome.figure(Result::e1));
  s.e2 = sizing::roundToFloat(outcome.figure(Result::e2));
  s.qcal = sizing::roundToFloat(row.flowUnit->mass ? rated->massFlow / 1000.0
                                                   : rated->massFlow / plate.gamma);
  addViolations(outcome);
  return outcome;
}

}  // namespace

RowOutcome solveRow(const RowCase& row, std::size_t line) {
  if (row.standard == Standard::iso2003) return solveRow2003(row, line);
  if (row.phase == Phase::gas) return solveGasRow1991(row, line);
  RowOutcome outcome = row.solve == Solve::bore ? sizeBore(row, line) : rate(row, line);
  if (outcome.status != Status::error) {
    // A liquid: ε = 1 exactly; the uncertainties are given for 2003 rows only.
    outcome.figure(Result::epsilon) = 1.0;
    outcome.figure(Result::uC) = kNotApplicable;
    outcome.figure(Result::uEpsilon) = kNotApplicable;
  }
  return outcome;
}

}  // namespace batch
