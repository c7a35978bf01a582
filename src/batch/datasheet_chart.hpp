#pragma once

#include <optional>
#include <string>

#include "batch/row.hpp"
#include "checks/finding.hpp"
#include "print_boundary/datasheet.hpp"

namespace batch {

/// kChartSteps: the chart's flows are the larger of the maximum and average flows times
/// k/kChartSteps·1.2, k = 1 to kChartSteps (every 2.5 %), and the two flows themselves.
inline constexpr int kChartSteps = 48;

/// DpAtFlow: what the engine gives for the row's element at one flow: ΔP and the pressure loss
/// in the row's `dp_unit`, and whether the case keeps within the limits of use (no finding on
/// the bore, pipe, β, h/D, Reynolds number or pressure ratio), with the case's findings.
struct DpAtFlow {
  double dp = 0;
  double pressureLoss = 0;
  bool withinLimits = true;
  checks::Findings findings;
  double flowUncertaintyPercent = 0;  // u_flow at this ΔP (%), 0 where the row asks for none
};

/// DpAtFlowResult: the point at one flow, or (`point` empty) why the case has none: a short
/// text for a cell of the sheet ("critical flow: p2/p1 below the gas's critical pressure ratio,
/// the flow choked").
struct DpAtFlowResult {
  std::optional<DpAtFlow> point;
  std::string failure;
};

/// dpAtFlow: solves the row's element (its bore at 20 DEG-C `boreD20Mm`) for ΔP at `flow` (in
/// the row's flow unit; also the average flow) with cases::solveCase; no point when the case has
/// no valid solution (the validity gate's refusal included), with the reason.
DpAtFlowResult dpAtFlow(const RowCase& row, double boreD20Mm, double flow);

/// dpChart: the chart of a solved row: ΔP and the pressure loss computed point by point from
/// 0 to 120 % of the larger of the maximum flow `flowMax` and the average flow `flowAvg` (the
/// row's unit; an average above the maximum stays inside the axis), both among the points, the
/// axes named in the row's units; the dashed part labelled with what it leaves.
print::SheetChart dpChart(const RowCase& row, double boreD20Mm, double flowMax, double flowAvg);

}  // namespace batch
