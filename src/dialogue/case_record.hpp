#pragma once

#include "sizing/sizing_inputs.hpp"
#include "sizing/sizing_results.hpp"
#include "textio/text20.hpp"

namespace dialogue {

/// CaseRecord: the one calculation case of a run as the dialogue keeps it: the three
/// identification texts, the inputs that condition entry and the data change write, and the
/// results of the last `sizing::sizeOrifice`. Nothing is reset between cases: every input keeps
/// its value until it is written again (the flow pair of the unit not chosen included).
struct CaseRecord {
  textio::Text20 tagNo{};
  textio::Text20 jobNo{};
  textio::Text20 fluidName{};
  sizing::SizingInputs inputs;
  sizing::SizingResults results;
};

}  // namespace dialogue
