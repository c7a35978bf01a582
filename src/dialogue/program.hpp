#pragma once

#include "textio/io_units.hpp"

namespace dialogue {

/// runProgram: the whole dialogue of a run on `io`: start screen, print question, condition
/// entry, calculation, check screen, next-step menu, data change, report and final menu, case
/// after case. Returns the exit status: 0 after the stop line of the final menu, 1 after the
/// fatal input/output error report.
int runProgram(textio::IoUnits& io);

}  // namespace dialogue
