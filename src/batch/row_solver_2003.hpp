#pragma once

#include <cstddef>

#include "batch/row.hpp"

namespace batch {

/// solveRow2003: solves a `2003` row (read and checked by parseRow) by ISO 5167-2:2003 in
/// double: sizing::sizeBore2003, rateFlow2003 or rateDp2003 with the diameters expanded to the
/// working temperature as for 1991 rows, ε = 1 for a liquid and the 2003 form for a gas. A
/// bore row takes C at the average flow's Reynolds number, as 1991 sizing does; a rated row at
/// the rated flow's. Figures: those of the 1991 rows (α = C·E; `pressure_loss` is Δϖ; `qcal` the
/// flow of the solved state), `epsilon`, `u_c` (empty outside the limits of use) and, for a gas,
/// `u_epsilon` (empty below p2/p1 = 0.75). The limits of use that the row leaves are warnings
/// (checks::limitsOfUse2003, at the Reynolds number of C). Vena contracta taps have no 2003
/// equation: an error row that says so. No 2003 row has a report
/// (`noReport`): the dialogue's report holds the 1991 equations and their constant.
RowOutcome solveRow2003(const RowCase& row, std::size_t line);
}  // namespace batch
