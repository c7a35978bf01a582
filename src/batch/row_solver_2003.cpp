#include "batch/row_solver_2003.hpp"

#include <cmath>
#include <optional>

#include "batch/limit_of_use_text.hpp"
#include "batch/row_quantities.hpp"
#include "checks/limits_of_use.hpp"
#include "sizing/orifice_2003.hpp"
#include "sizing/rating.hpp"
#include "sizing/uncertainty.hpp"

namespace batch {
namespace {

using sizing::TapType;

constexpr double kSecondsPerHour = 3600.0;

std::string_view solvedColumnName(Solve solve) {
  return solve == Solve::flow ? "flow_max" : solve == Solve::dp ? "dp" : "bore";
}

}  // namespace

RowOutcome solveRow2003(const RowCase& row, std::size_t line) {
  RowOutcome outcome;
  if (row.itap == TapType::venaContracta) {
    failRow(outcome, line, "taps",
            "vena contracta taps have no ISO 5167-2:2003 equation (standard 1991 has one)");
    return outcome;
  }
  const double t = row.temperature.value;
  const bool gas = row.phase == Phase::gas;
  sizing::Conditions2003 conditions{row.itap,
                                    sizing::expandedDiameter(row.pipeId.value, row.pipeMaterial, t),
                                    row.density.value, row.viscosity.value / 1000.0, std::nullopt};
  if (gas) conditions.gas = sizing::Gas{row.kappa.value, absolutePressurePa(row)};
  const double pipeDt = conditions.pipeDMm;
  const double boreDt = sizing::expandedDiameter(row.bore.value, row.plateMaterial, t);
  if (row.solve != Solve::bore && !(boreDt < pipeDt)) {
    failRow(outcome, line, "bore", "not below the pipe at working temperature");
    return outcome;
  }
  const auto kgPerS = [&](const Quantity& flow) { return massFlowOf(row, flow) / kSecondsPerHour; };
  const double dpPa = row.dp.value * kPascalPerMmH2O;

  std::optional<sizing::Point2003> point;
  switch (row.solve) {
    case Solve::bore: {
      const double flow = kgPerS(row.flowMax);
      point = sizing::sizeBore2003(conditions, flow, dpPa,
                                   row.flowAvg.given ? kgPerS(row.flowAvg) : flow);
      break;
    }
    case Solve::flow:
      point = sizing::rateFlow2003(conditions, boreDt, dpPa);
      break;
    case Solve::dp:
      point = sizing::rateDp2003(conditions, boreDt, kgPerS(row.flowMax));
      break;
  }
  if (!point || !std::isfinite(point->massFlowKgPerS) || !std::isfinite(point->dpPa) ||
      !std::isfinite(point->boreMm)) {
    failRow(outcome, line, solvedColumnName(row.solve), "no solution");
    return outcome;
  }
  const sizing::Point2003& p = *point;
  const double massFlowKgPerH = p.massFlowKgPerS * kSecondsPerHour;
  const double averageKgPerS = row.flowAvg.given ? kgPerS(row.flowAvg) : p.massFlowKgPerS;
  const double pipeD20 = row.pipeId.value;
  const auto set = [&](Result r, double value) { outcome.figure(r) = value; };
  set(Result::pipeDt, pipeDt);
  set(Result::boreDt, p.boreMm);
  set(Result::beta, p.beta);
  set(Result::m, p.beta * p.beta);
  set(Result::c, p.c);
  set(Result::e, p.e);
  set(Result::alpha, p.c * p.e);
  set(Result::reMax, sizing::pipeReynoldsSi(p.massFlowKgPerS, pipeDt, conditions.viscosityPaS));
  set(Result::reAvg, sizing::pipeReynoldsSi(averageKgPerS, pipeDt, conditions.viscosityPaS));
  set(Result::xu, hasTapPositions(row.itap) ? pipeD20 : kNotApplicable);
  set(Result::xd, hasTapPositions(row.itap) ? 0.5 * pipeD20 : kNotApplicable);
  set(Result::pressureLoss, p.pressureLossPa / kPascalPerMmH2O / row.dpUnit->toBase);
  set(Result::e1, areaExpansion(row.pipeMaterial, t));
  set(Result::e2, areaExpansion(row.plateMaterial, t));
  set(Result::qcal, flowInRowUnit(row, massFlowKgPerH));
  set(Result::epsilon, p.epsilon);
  switch (row.solve) {
    case Solve::bore:
      outcome.solved = sizing::diameterAt20(p.boreMm, row.plateMaterial, t);
      break;
    case Solve::flow:
      outcome.solved = flowInRowUnit(row, massFlowKgPerH);
      break;
    case Solve::dp:
      outcome.solved = p.dpPa / kPascalPerMmH2O / row.dpUnit->toBase;
      break;
  }

  const checks::LimitsOfUse limits =
      checks::limitsOfUse2003(row.itap, p.boreMm, pipeDt, p.beta, p.reynoldsD, p.pressureRatio);
  for (const checks::LimitOfUse limit : limits) {
    const LimitOfUseText text = limitOfUseText(limit, row.itap);
    addWarning(outcome, text.code, text.message);
  }
  set(Result::uC, limits.coversDischargeCoefficient()
                      ? sizing::dischargeUncertainty2003(p.beta, pipeDt, p.reynoldsD)
                      : kNotApplicable);
  set(Result::uEpsilon, gas && !limits.contains(checks::LimitOfUse::pressureRatio)
                            ? sizing::expansibilityUncertainty2003(
                                  p.dpPa, conditions.gas->upstreamPressurePa, conditions.gas->kappa)
                            : kNotApplicable);

  outcome.noReport = gas ? kNoReportForGas : kNoReportFor2003;
  return outcome;
}

}  // namespace batch
