#pragma once

#include <cstddef>

#include "batch/row.hpp"

namespace batch {

/// solveGasRow1991: solves a `1991` gas row in double (sizing::sizeBoreGas1991,
/// rateFlowGas1991, rateDpGas1991): the 1991 rows' equations with ε of ISO 5167-1:1991. The
/// figures and the 1991 applicability warnings are those of a rated 1991 row, plus `epsilon`
/// and the warning `pressure-ratio` below p2/p1 = 0.75; `u_c` and `u_epsilon` are empty. No
/// report.
RowOutcome solveGasRow1991(const RowCase& row, std::size_t line);

}  // namespace batch
