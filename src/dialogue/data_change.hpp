#pragma once

#include "report/case_record.hpp"
#include "textio/io_units.hpp"

namespace dialogue {

/// changeData: the data-change menu on the console. Clears the screen, shows the menu box and
/// asks for an item from 1 to 5 (the prompt alone again for any other number), then asks the
/// new values of that one group and writes them into `kase`: 1 the flow pair of `flowUnit`
/// (`qmax` and `qav`, or `wmax` and `wav`, each > 0), 2 `dp` (> 0), 3 `pipeD20` (> 0), 4
/// `pipeMaterial` and 5 `orificeMaterial` (1 to 9, after a cleared screen and the material
/// list). A refused value brings back only its prompt. No answer is read with recovery: a line
/// that cannot be read, and an end of input, end the program (textio::ProgramEnd{1}).
void changeData(textio::IoUnits& io, report::CaseRecord& kase);

}  // namespace dialogue
