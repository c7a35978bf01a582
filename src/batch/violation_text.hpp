#pragma once

#include <string_view>

#include "checks/violation.hpp"
#include "sizing/tap_type.hpp"

namespace batch {

/// violationCode: the stable code of `violation` in the `warnings` column: "bore", "pipe",
/// "beta" or "reynolds".
std::string_view violationCode(checks::Violation violation);

/// violationText: the English text of `violation` in the `messages` column, with the range of
/// tap type `itap` (every value other than 1 and 4 takes the ranges of tap types 2 and 3).
std::string_view violationText(checks::Violation violation, sizing::TapType itap);

}  // namespace batch
