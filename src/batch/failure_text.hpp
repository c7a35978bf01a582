#pragma once

#include <string>

#include "batch/row_figures.hpp"
#include "cases/case_result.hpp"
#include "cases/fluid_models.hpp"

namespace batch {

/// writtenAsGiven: whether a row that fails with `failure` is written with its cells as given
/// (none applied): a fault of its fluid's, which the property model finds as the parser finds the
/// faults of a row's cells.
bool writtenAsGiven(const cases::CaseFailure& failure);

/// failureColumn: the column that names `failure` in "line L, column NAME: ": its input's
/// (inputColumn), a natural gas's component outside a range by that component's column (a
/// group's by its first member's), a composition's sum by `composition_unit`.
std::string_view failureColumn(const cases::CaseFailure& failure);

/// failureText: what a row whose case fails with `failure` says after "line L, column NAME: "
/// (the column of failure.input, inputColumn): why there is no solution, with its figures in the
/// row's units (`facts`: what the texts take of the row), or what of the row's fluid its model
/// refuses.
std::string failureText(const cases::CaseFailure& failure, const RowFacts& facts);

}  // namespace batch
