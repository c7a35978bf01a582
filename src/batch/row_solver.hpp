#pragma once

#include <string_view>

#include "batch/row.hpp"

namespace batch {

/// solveRow: solves `row` (already read and checked by parseRow). `bore` rows are sized by
/// sizing::sizeOrifice on the single-precision inputs, exactly as the dialogue sizes its case,
/// so the figures are the ones it stores; `flow` and `dp` rows are rated in double
/// (sizing::rateFlow, sizing::rateDp) with C at the Reynolds number of the rated flow.
/// A row that cannot be solved (a bore not below the pipe at working temperature, no root, a
/// result that is not finite) gets Status::error and a message that starts with "line `line`,
/// column NAME: "; a row outside the equations' ranges gets Status::warning, the violation
/// codes (bore, pipe, beta, reynolds) and their English texts.
RowOutcome solveRow(const RowCase& row, std::size_t line);

}  // namespace batch
