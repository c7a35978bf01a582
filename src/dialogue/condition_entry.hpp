#pragma once

#include "report/case_record.hpp"
#include "textio/io_units.hpp"

namespace dialogue {

/// enterConditions: asks every input of a new case on the console in its fixed order and writes
/// it into `kase`: the three identification texts (20 bytes each, read without recovery), the
/// tap type (1 to 4) after the tap box, the flow unit (1 to 2), the flow pair of that unit,
/// density, temperature, pressure, viscosity, pipe material (1 to 9) after a cleared screen and
/// the material list, pipe inner diameter, orifice material (1 to 9) after the list again, and
/// the differential pressure. Every quantity must be > 0 except the temperature, which takes
/// any value. A numeric answer that cannot be read draws "入力エラーです" and its prompt again;
/// one outside its range draws the prompt again without a message. Returns once `dp` is
/// accepted; an end of input ends the program (textio::ProgramEnd{1}).
void enterConditions(textio::IoUnits& io, report::CaseRecord& kase);

}  // namespace dialogue
