#pragma once

#include <string_view>

#include "batch/row.hpp"
#include "print_boundary/datasheet.hpp"

namespace batch {

/// restrictionDatasheet: the data sheet of a solved restriction orifice row (`outcome` not an
/// error, its result with its restriction figures): identification, process conditions, the
/// plate (thickness, holes, the model of its coefficients, the spacing of its stages), the
/// results (flow, drop, c), a table of the stages (each stage's bore at 20 DEG-C, its inlet and
/// recovered outlet pressure in the row's pressure unit, p2/p1, c and whether it is choked, or
/// its σ and bound for a liquid) and the row's messages; no chart. The solved value's row is
/// marked solved. `service`: as datasheetOf takes it.
print::Datasheet restrictionDatasheet(const RowCase& row, const RowOutcome& outcome,
                                      std::string_view service);

}  // namespace batch
