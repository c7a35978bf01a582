#pragma once

#include <string_view>

#include "checks/limits_of_use.hpp"
#include "sizing/tap_type.hpp"

namespace batch {

/// LimitOfUseText: the stable code and the English message of one 2003 limit of use.
struct LimitOfUseText {
  std::string_view code;
  std::string_view message;
};

/// limitOfUseText: the code (`bore`, `pipe`, `beta`, `reynolds`, `pressure-ratio`: the 1991
/// rows' codes where the quantity is the same) and the English message of `limit` for the tap
/// arrangement `taps` (the Reynolds limit differs between flange taps and the others).
LimitOfUseText limitOfUseText(checks::LimitOfUse limit, sizing::TapType taps);

}  // namespace batch
