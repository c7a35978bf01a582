#include "batch/row_solver.hpp"

#include <cstddef>
#include <optional>

#include "batch/failure_text.hpp"
#include "batch/row_case.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_texts.hpp"
#include "sizing/device_equations.hpp"

namespace batch {
namespace {

// What the texts take of the row, its units those of its case and the fluid's state `fluid`.
RowFacts factsOf(const RowCase& row, std::size_t line, const cases::Case& kase,
                 const cases::FluidState& fluid) {
  RowFacts facts;
  facts.line = line;
  facts.device = row.device;
  facts.standard = row.standard;
  facts.taps = row.itap;
  facts.solve = row.solve;
  facts.givenPhase = row.phase;
  facts.pipeMaterial = row.pipeMaterial;
  facts.plateMaterial = row.plateMaterial;
  facts.temperatureC = row.temperature.value;
  facts.pressureInRowUnit = row.pressure.inCellUnit;
  facts.fluidModel = row.fluidModel;
  facts.units = rowUnits(row, kase, fluid);
  return facts;
}

// Why a solved row has no dialogue's report, or none: its report is the 1991 liquid plate's.
NoReport noReportOf(const RowCase& row, const cases::FluidState& fluid) {
  if (row.device == PrimaryDevice::restrictionOrifice) return NoReport::restriction;
  if (row.device != PrimaryDevice::orifice) return NoReport::device;
  if (fluid.phase == Phase::gas) return NoReport::gas;
  return row.standard == Standard::iso2003 ? NoReport::standard2003 : NoReport::none;
}

}  // namespace

void solveRow(const RowCase& row, std::size_t line, cases::CaseSolver& solver,
              RowOutcome& outcome) {
  const cases::Case kase = caseOf(row);
  cases::CaseResult& solved = outcome.result;
  solver.solve(kase, solved);
  // A failure before the fluid's state is its model's; the units of its texts take none.
  outcome.facts = factsOf(row, line, kase, solved.fluid.value_or(cases::FluidState{}));
  if (solved.failure) {
    outcome.status = Status::error;
    outcome.writtenAsGiven = writtenAsGiven(*solved.failure);
    return;
  }
  const cases::FluidState& fluid = *solved.fluid;
  if (hasWarnings(solved)) outcome.status = Status::warning;
  outcome.uncalibrated = static_cast<std::size_t>(row.device) < sizing::kPrimaryDeviceCount &&
                         sizing::deviceEquations(row.device).calibrationExpected &&
                         !row.dischargeCoefficient.given;
  outcome.noReport = noReportOf(row, fluid);
  // Only the 1991 liquid plate's report shows the stored case.
  if (outcome.noReport != NoReport::none) solved.stored.reset();
}

RowOutcome solveRow(const RowCase& row, std::size_t line) {
  cases::CaseSolver solver;
  RowOutcome outcome;
  solveRow(row, line, solver, outcome);
  return outcome;
}

bool solveRecord(const CsvRecord& record, const ColumnMap& map, Solve defaultSolve,
                 Standard defaultStandard, cases::CaseSolver& solver, RowCase& row,
                 RowOutcome& outcome) {
  const std::optional<std::string> fault =
      parseRow(record, map, defaultSolve, row, defaultStandard);
  if (fault) {
    outcome.status = Status::error;
    outcome.fault = *fault;
    return false;
  }
  solveRow(row, record.line, solver, outcome);
  return true;
}

}  // namespace batch
