#pragma once

#include <string>
#include <string_view>

#include "batch/row.hpp"
#include "checks/finding.hpp"

namespace batch {

/// findingCode: the stable code of `finding` in the `warnings` column: "bore", "pipe", "beta",
/// "reynolds", "pressure-ratio", "flow-avg-above-max" or "temperature-outside-tables" (the same
/// code for both standards where the quantity is the same).
std::string_view findingCode(checks::Finding finding);

/// findingText: the English text of `finding` in the `messages` column for `row`: the range of
/// the row's standard and tap arrangement that the case leaves, or what the input does.
std::string findingText(checks::Finding finding, const RowCase& row);

}  // namespace batch
