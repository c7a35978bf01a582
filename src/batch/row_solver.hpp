#pragma once

#include <string_view>

#include "batch/row.hpp"
#include "cases/case.hpp"

namespace batch {

/// caseOf: the engine's case of `row` (already read and checked by parseRow).
cases::Case caseOf(const RowCase& row);

/// solveRow: solves `row` with cases::solveCase and fills the result columns from the case's
/// figures in the row's units (one table of figures to columns). `bore` rows of the 1991
/// liquid equations are sized exactly as the dialogue sizes its case, so the figures are the
/// ones it stores; the others are solved in double. A row without a valid solution gets
/// Status::error and a message that starts with "line `line`, column NAME: "; the findings
/// (a range of the equations that the case leaves, an input that cannot be right) make a
/// Status::warning row with their stable codes and English texts.
RowOutcome solveRow(const RowCase& row, std::size_t line);

}  // namespace batch
