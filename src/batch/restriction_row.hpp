#pragma once

#include <vector>

#include "batch/columns.hpp"
#include "batch/row.hpp"
#include "cases/case_result.hpp"

namespace batch {

// A solved restriction orifice's figures in its row's units (RowUnits), made when the row is
// written.

/// restrictionDrop: the permanent drop p1 − p2 of `figures` in the row's pressure_drop unit (the
/// solved cell of a dp row).
double restrictionDrop(const RowUnits& units, const cases::RestrictionFigures& figures);

/// stageList: the list of `list` of the outcome's restriction (empty for any other row): each
/// stage's bore at 20 DEG-C in the bore unit, or the pressures from p1 through each stage's
/// recovered pressure to p2 in the pressure unit, gauge or absolute as the row's `pressure`.
std::vector<double> stageList(const RowOutcome& outcome, StageList list);

}  // namespace batch
