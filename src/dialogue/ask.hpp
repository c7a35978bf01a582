#pragma once

#include <cstdint>

#include "dialogue/input_error.hpp"
#include "textio/console.hpp"
#include "textio/io_units.hpp"
#include "textio/record_writer.hpp"

namespace dialogue {

/// Lead: what stands before a prompt, each time the prompt is written.
using Lead = void (*)(textio::IoUnits&);

/// noLead: nothing before the prompt.
inline void noLead(textio::IoUnits& /*io*/) {}

/// emptyRecord: an empty record before the prompt.
inline void emptyRecord(textio::IoUnits& io) {
  textio::writeListed(io.records(textio::OutputUnit::screen));
}

/// inRange: accepts an integer answer from `low` to `high`, both included.
constexpr auto inRange(std::int32_t low, std::int32_t high) {
  return [low, high](std::int32_t answer) { return answer >= low && answer <= high; };
}

/// ask: the one question loop of the dialogue. Writes `lead` and `prompt` on the screen and
/// reads the answer into a T (std::int32_t: an integer field of width 2; float: a real field of
/// width 10) until an answer reads and `accepted(answer)` holds, and returns that answer. An
/// answer that reads but is not accepted brings back the lead and the prompt without a message.
/// One that cannot be read draws "入力エラーです" and the lead and the prompt again with
/// Recovery::recover, and ends the program with Recovery::stop; the end of input always ends it
/// (textio::ProgramEnd{1}).
template <typename T, typename Accept>
T ask(textio::IoUnits& io, Lead lead, textio::PlainFormat prompt, textio::Recovery recovery,
      Accept accepted) {
  while (true) {
    lead(io);
    textio::writeFormatted(io.records(textio::OutputUnit::screen), prompt);
    T answer{};
    if (!textio::readAnswer(io, answer, recovery)) {
      writeInputError(io);  // only with Recovery::recover: without it a failure never returns
    } else if (accepted(answer)) {
      return answer;
    }
  }
}

}  // namespace dialogue
