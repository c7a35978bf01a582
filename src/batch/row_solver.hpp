#pragma once

#include <cstddef>

#include "batch/csv_reader.hpp"
#include "batch/row.hpp"
#include "batch/row_parser.hpp"
#include "cases/solve_case.hpp"

namespace batch {

/// solveRow: solves `row` (read and checked by parseRow) as its case (caseOf) with `solver`
/// into `outcome` (as it was made: empty): the case's result and what the texts and the figures
/// in the row's units take of the row (line `line` among it; rowFigure). `bore` rows of the 1991
/// liquid equations are sized exactly as the dialogue sizes its case, so the figures are the ones
/// it stores; the others are solved in double. A row without a valid solution is Status::error (a
/// fault of its fluid's is written with the row's cells as given); a row with findings (a range of
/// the equations that the case leaves, an input that cannot be right, the fluid's state and the
/// operating point) is Status::warning. The texts are made when the row is written (rowTexts).
void solveRow(const RowCase& row, std::size_t line, cases::CaseSolver& solver, RowOutcome& outcome);

/// solveRow: the same into a new outcome, with a solver of its own.
RowOutcome solveRow(const RowCase& row, std::size_t line);

/// solveRecord: parses `record` by `map` into `row` (parseRow, with the run's `defaultSolve`
/// and `defaultStandard`) and solves it with `solver` into `outcome` (as it was made: empty);
/// false when the record did not parse: `outcome` is then the error row with its fault. Every
/// front end that solves rows of cells (the run's workers, the public API's table) goes
/// through it.
bool solveRecord(const CsvRecord& record, const ColumnMap& map, Solve defaultSolve,
                 Standard defaultStandard, cases::CaseSolver& solver, RowCase& row,
                 RowOutcome& outcome);

}  // namespace batch
