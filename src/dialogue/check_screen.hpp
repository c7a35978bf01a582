#pragma once

#include "report/case_record.hpp"
#include "textio/io_units.hpp"

namespace dialogue {

/// showCheckScreen: the screen after every calculation, on the console whatever the case's
/// print answer: clears the screen, writes the box "適用範囲のチェック", runs the applicability
/// check of the tap type (the vena contracta check for tap type 4 with `pipeD20`, the Stolz
/// check for every other type with `pipeDt` and `boreDt`), whose messages stand under the box,
/// then an empty record, the report's lines of `pipeDt`, `boreDt`, `bore20`, `beta`, `redMax`
/// and `redAv`, an empty record, and the standard pause. Changes nothing in `kase`.
void showCheckScreen(textio::IoUnits& io, const report::CaseRecord& kase);

}  // namespace dialogue
