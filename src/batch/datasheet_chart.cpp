#include "batch/datasheet_chart.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "batch/row_case.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_quantities.hpp"
#include "cases/solve_case.hpp"
#include "units/constants.hpp"

namespace batch {
namespace {

using checks::Finding;

// The findings that are limits of use (the others are about the inputs, the same at every flow).
constexpr std::array<Finding, 6> kLimitFindings{Finding::bore,     Finding::pipe,
                                                Finding::beta,     Finding::heightRatio,
                                                Finding::reynolds, Finding::pressureRatio};

std::string_view limitName(Finding finding) {
  switch (finding) {
    case Finding::bore:
      return "bore";
    case Finding::pipe:
      return "pipe diameter";
    case Finding::beta:
      return "beta";
    case Finding::heightRatio:
      return "h/D";
    case Finding::reynolds:
      return "Reynolds number";
    case Finding::pressureRatio:
      return "p2/p1";
    case Finding::reynoldsUnchecked:
    case Finding::flowAvgAboveMax:
    case Finding::temperatureOutsideTables:
      break;
  }
  return {};
}

constexpr std::string_view kNoPoint = "no valid solution at this flow";

// Why a case rated for ΔP at one of the sheet's flows has no valid solution. The row itself
// was solved, so what can fail is the flow: a gas past its upstream pressure or choked, or a
// figure of the equations at that flow.
std::string_view noPointText(cases::FailureReason reason) {
  switch (reason) {
    case cases::FailureReason::flowAbovePeak:
      return "no solution at this flow (for a gas, none below the upstream pressure)";
    case cases::FailureReason::criticalFlow:
      return "critical flow: p2/p1 at or below the gas's critical pressure ratio, the flow choked";
    case cases::FailureReason::outsideZeroToOne:
      return "C or epsilon outside (0, 1] at this flow";
    case cases::FailureReason::notFinite:
    case cases::FailureReason::equationNotFinite:
      return "a figure not finite at this flow";
    case cases::FailureReason::negativePressureLoss:
      return "the pressure loss negative at this flow";
    case cases::FailureReason::pressureLossAboveDp:
      return "the pressure loss above the differential pressure at this flow";
    case cases::FailureReason::chokedPlateau:
      return "choked at this flow: the pressure drop is not set by the flow";
    case cases::FailureReason::stageFlashing:
      return "flashing at this flow: choked two-phase flow";
    case cases::FailureReason::stageDropAbovePressure:
    case cases::FailureReason::noStageBore:
    case cases::FailureReason::noRestrictionFlow:
    case cases::FailureReason::tooManyStages:
    case cases::FailureReason::stagesNeedVapourPressure:
    case cases::FailureReason::noGivenCoefficient:
    case cases::FailureReason::noEquation:
    case cases::FailureReason::boreNotBelowPipe:
    case cases::FailureReason::inputsNotUsable:
    case cases::FailureReason::betaNotBelowOne:
    case cases::FailureReason::betaNotBelowMax:
    case cases::FailureReason::noBetaBelowMax:
    case cases::FailureReason::noBetaAboveZero:
    case cases::FailureReason::flowCoefficientNoRoot:
    case cases::FailureReason::reynoldsCutToZero:
    case cases::FailureReason::noFlowRoot:
    case cases::FailureReason::noRootBelowReynolds:
    case cases::FailureReason::downstreamTapBelowZero:
    case cases::FailureReason::throatVelocity:
    case cases::FailureReason::propertyComputed:
    case cases::FailureReason::propertyMissing:
    case cases::FailureReason::temperatureBelowRange:
    case cases::FailureReason::temperatureAboveRange:
    case cases::FailureReason::pressureNotPositive:
    case cases::FailureReason::pressureAboveRange:
    case cases::FailureReason::pressureAboveRangeAbove:
    case cases::FailureReason::noModelState:
    case cases::FailureReason::phaseNeededNearSaturation:
    case cases::FailureReason::phaseContradictsState:
    case cases::FailureReason::vapourPressureWithoutPressure:
    case cases::FailureReason::vapourPressureAboveUpstream:
    case cases::FailureReason::baseVolumeOfLiquid:
    case cases::FailureReason::baseConditionsMissing:
    case cases::FailureReason::compositionNotTaken:
    case cases::FailureReason::compositionNotUsable:
    case cases::FailureReason::compositionSumOff:
    case cases::FailureReason::phaseNotGas:
    case cases::FailureReason::outsideGasRange:
    case cases::FailureReason::noGasRoot:
    case cases::FailureReason::liquidLikeRoot:
    case cases::FailureReason::baseStateNotGas:
      break;
  }
  return kNoPoint;
}

}  // namespace

DpAtFlowResult dpAtFlow(const RowCase& row, double boreD20Mm, double flow) {
  cases::Case kase = caseOf(row);
  kase.solve = Solve::dp;
  // The flow in m3/h or t/h (a base volume flow made a mass), then in SI as caseOf makes it.
  const double base = flow * flowUnitToBase(row);
  kase.flowMax = kase.flowKind == cases::FlowKind::volume
                     ? base / units::kSecondsPerHour
                     : base * units::kKgPerTonne / units::kSecondsPerHour;
  kase.flowAvg.reset();
  kase.boreD20M = boreD20Mm / units::kMmPerMetre;
  kase.entered->flowMax = {base, static_cast<float>(base)};
  kase.entered->flowAvg.reset();
  kase.entered->boreD20Mm = {boreD20Mm, static_cast<float>(boreD20Mm)};
  // The equations' ΔP at the flow, past the operating point's bounds of the row itself.
  const cases::CaseResult result = cases::solveCase(kase, cases::SolveScope::equations);
  if (result.failure) return {std::nullopt, std::string(noPointText(result.failure->reason))};
  if (!result.figures.dpPa) return {std::nullopt, std::string(kNoPoint)};
  const RowUnits units = rowUnits(row, kase, *result.fluid);
  DpAtFlow point;
  point.dp = inRowUnit(units, *result.figures.dpPa, InRowUnit::dp, false);
  point.pressureLoss =
      inRowUnit(units, result.figures.pressureLossPa.value_or(0.0), InRowUnit::dp, false);
  point.findings = result.findings;
  point.flowUncertaintyPercent = result.figures.flowUncertaintyPercent.value_or(0.0);
  for (const Finding finding : kLimitFindings) {
    if (result.findings.contains(finding)) point.withinLimits = false;
  }
  return {point, {}};
}

print::SheetChart dpChart(const RowCase& row, double boreD20Mm, double flowMax, double flowAvg) {
  print::SheetChart chart;
  chart.flowAxis = "Flow (" + std::string(row.flowUnit->name) + ")";
  chart.dpAxis = "Differential pressure (" + std::string(row.dpUnit->name) + ")";
  chart.flowMax = flowMax;
  chart.flowAvg = flowAvg;
  // An average above the maximum (a warning of its own) is marked inside the axis too.
  chart.flowEnd = 1.2 * std::max(flowMax, flowAvg);
  chart.flowStep = chart.flowEnd / kChartSteps;
  std::vector<double> flows;
  for (int k = 1; k <= kChartSteps; ++k) flows.push_back(chart.flowStep * k);
  if (flowAvg > 0) flows.push_back(flowAvg);
  flows.push_back(flowMax);
  std::sort(flows.begin(), flows.end());
  // The maximum flow is one of the steps, but for the rounding of its product.
  const auto same = [&](double a, double b) { return b - a < 1e-9 * chart.flowEnd; };
  flows.erase(std::unique(flows.begin(), flows.end(), same), flows.end());
  // Each run of points outside the limits is labelled at its middle with what it leaves.
  std::vector<DpAtFlow> run;
  std::vector<double> runFlows;
  const auto closeRun = [&] {
    if (run.empty()) return;
    std::string text;
    for (const Finding finding : kLimitFindings) {
      const bool leaves = std::any_of(
          run.begin(), run.end(), [&](const DpAtFlow& p) { return p.findings.contains(finding); });
      if (!leaves) continue;
      text += text.empty() ? "outside the limits of use: " : ", ";
      text += limitName(finding);
    }
    const std::size_t middle = run.size() / 2;
    chart.notes.push_back({runFlows[middle], run[middle].dp, text});
    run.clear();
    runFlows.clear();
  };
  for (const double flow : flows) {
    const std::optional<DpAtFlow> point = dpAtFlow(row, boreD20Mm, flow).point;
    if (!point) {
      closeRun();
      continue;
    }
    chart.points.push_back(
        {flow, point->dp, point->pressureLoss, point->withinLimits, point->flowUncertaintyPercent});
    if (point->withinLimits) {
      closeRun();
    } else {
      run.push_back(*point);
      runFlows.push_back(flow);
    }
  }
  closeRun();
  return chart;
}

}  // namespace batch
