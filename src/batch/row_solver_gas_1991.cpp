#include "batch/row_solver_gas_1991.hpp"

#include <cmath>
#include <optional>

#include "batch/limit_of_use_text.hpp"
#include "batch/row_quantities.hpp"
#include "batch/violation_text.hpp"
#include "checks/applicability.hpp"
#include "sizing/downstream_tap.hpp"
#include "sizing/gas_1991.hpp"
#include "sizing/pressure_loss.hpp"
#include "sizing/rating.hpp"
#include "sizing/round_to_float.hpp"

namespace batch {
namespace {

using sizing::TapType;

}  // namespace

RowOutcome solveGasRow1991(const RowCase& row, std::size_t line) {
  RowOutcome outcome;
  outcome.noReport = kNoReportForGas;
  const double t = row.temperature.value;
  sizing::RatingPlate plate = ratingPlateOf(row);
  if (row.solve != Solve::bore && !(plate.boreDt < plate.pipeDt)) {
    failRow(outcome, line, "bore", "not below the pipe at working temperature");
    return outcome;
  }
  const sizing::Gas gas{row.kappa.value, absolutePressurePa(row)};
  std::optional<sizing::GasPoint1991> solved;
  switch (row.solve) {
    case Solve::bore: {
      const double flow = massFlowOf(row, row.flowMax);
      solved = sizing::sizeBoreGas1991(
          plate, flow, row.dp.value, row.flowAvg.given ? massFlowOf(row, row.flowAvg) : flow, gas);
      break;
    }
    case Solve::flow:
      solved = sizing::rateFlowGas1991(plate, row.dp.value, gas);
      break;
    case Solve::dp:
      solved = sizing::rateDpGas1991(plate, massFlowOf(row, row.flowMax), gas);
      break;
  }
  if (!solved || !std::isfinite(solved->point.massFlow) || !std::isfinite(solved->point.dp)) {
    failRow(outcome, line,
            row.solve == Solve::flow ? "flow_max"
            : row.solve == Solve::dp ? "dp"
                                     : "bore",
            "no solution");
    return outcome;
  }
  const sizing::RatingResult& rated = solved->point;
  const sizing::FlowCoefficient& k = rated.coefficient;
  const double boreDt = k.beta * plate.pipeDt;
  const double averageFlow = row.flowAvg.given ? massFlowOf(row, row.flowAvg) : rated.massFlow;
  const double reAvg = sizing::pipeReynolds(averageFlow, plate.pipeDt, plate.viscosity);
  const double flowTerm = k.alpha * k.m;
  const double pipeD20 = row.pipeId.value;
  const auto set = [&](Result r, double value) { outcome.figure(r) = value; };
  set(Result::pipeDt, plate.pipeDt);
  set(Result::boreDt, boreDt);
  set(Result::beta, k.beta);
  set(Result::m, k.m);
  set(Result::c, k.c);
  set(Result::e, k.e);
  set(Result::alpha, k.alpha);
  set(Result::reMax, sizing::pipeReynolds(rated.massFlow, plate.pipeDt, plate.viscosity));
  set(Result::reAvg, reAvg);
  set(Result::xu, hasTapPositions(row.itap) ? pipeD20 : kNotApplicable);
  set(Result::xd, row.itap == TapType::venaContracta
                      ? pipeD20 * sizing::downstreamTapRatio(static_cast<float>(k.beta))
                  : row.itap == TapType::dAndDHalf ? 0.5 * pipeD20
                                                   : kNotApplicable);
  set(Result::pressureLoss, sizing::pressureLoss1991(flowTerm, rated.dp) / row.dpUnit->toBase);
  set(Result::e1, areaExpansion(row.pipeMaterial, t));
  set(Result::e2, areaExpansion(row.plateMaterial, t));
  set(Result::qcal, flowInRowUnit(row, rated.massFlow));
  set(Result::epsilon, solved->epsilon);
  set(Result::uC, kNotApplicable);
  set(Result::uEpsilon, kNotApplicable);
  switch (row.solve) {
    case Solve::bore:
      outcome.solved = sizing::diameterAt20(boreDt, row.plateMaterial, t);
      break;
    case Solve::flow:
      outcome.solved = flowInRowUnit(row, rated.massFlow);
      break;
    case Solve::dp:
      outcome.solved = rated.dp / row.dpUnit->toBase;
      break;
  }

  // The checks of the 1991 equations, as for a rated liquid row, in single precision.
  const auto single = [](double x) { return sizing::roundToFloat(x); };
  const checks::Violations violations =
      row.itap == TapType::venaContracta
          ? checks::venaContractaApplicability(single(pipeD20), single(k.beta), single(reAvg))
          : checks::stolzApplicability(row.itap, single(plate.pipeDt), single(boreDt),
                                       single(k.beta), single(reAvg));
  for (const checks::Violation v : violations) {
    addWarning(outcome, violationCode(v), violationText(v, row.itap));
  }
  if (!(1.0 - rated.dp * kPascalPerMmH2O / gas.upstreamPressurePa >= 0.75)) {
    // The expansibility equation of 1991 holds down to the same ratio as that of 2003.
    const LimitOfUseText text = limitOfUseText(checks::LimitOfUse::pressureRatio, row.itap);
    addWarning(outcome, text.code, text.message);
  }
  return outcome;
}

}  // namespace batch
