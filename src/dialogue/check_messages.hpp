#pragma once

#include <string_view>

#include "checks/finding.hpp"
#include "sizing/tap_type.hpp"

namespace dialogue {

/// checkMessage: the check screen's line (CP932, with its leading blanks) for `finding` of the
/// check of tap type `itap`: the vena contracta texts for tap type 4, the Stolz texts for every
/// other value, whose beta line has one blank more for corner taps. The vena contracta check
/// has no bore line, and neither check has a line for the other findings; asking for one is an
/// invariant failure (assert) and gives an empty text.
std::string_view checkMessage(sizing::TapType itap, checks::Finding finding);

}  // namespace dialogue
