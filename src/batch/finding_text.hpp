#pragma once

#include <string_view>

#include "batch/row.hpp"
#include "checks/finding.hpp"

namespace batch {

/// findingCode: the stable code of `finding` in the `warnings` column: "bore", "pipe", "beta",
/// "reynolds", "pressure-ratio", "flow-avg-above-max" or "temperature-outside-tables" (the same
/// code for both standards where the quantity is the same).
std::string_view findingCode(checks::Finding finding);

/// addFinding: adds `finding` to `outcome` as a warning (addWarning): its code and its English
/// text for `row`: the range of the row's standard and tap arrangement that the case leaves, or
/// what the input does.
void addFinding(RowOutcome& outcome, checks::Finding finding, const RowCase& row);

}  // namespace batch
