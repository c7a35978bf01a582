#pragma once

#include "sizing/finding.hpp"

namespace checks {

// The findings are sizing's, where the devices' limits of use are checked with their equations;
// the checks of the orifice plate's standards return the same.
using sizing::Finding;
using sizing::Findings;
using sizing::kFindingCount;
using sizing::kLimitCount;
using sizing::LimitFigure;
using sizing::LimitFigures;

}  // namespace checks
