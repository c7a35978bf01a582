#include "dialogue/check_screen.hpp"

#include <string_view>

#include "checks/applicability.hpp"
#include "dialogue/check_messages.hpp"
#include "dialogue/report.hpp"
#include "textio/box_format.hpp"
#include "textio/console.hpp"
#include "textio/cp932_literal.hpp"
#include "textio/record_writer.hpp"

namespace dialogue {

namespace {

using textio::OutputUnit;

constexpr std::string_view kCheckBoxLines[] = {
    "*****************************",
    "*                           *",
    textio::cp932<u8"*     適用範囲のチェック    *">,
    "*                           *",
    "*****************************",
};
static_assert(textio::allLinesWide(kCheckBoxLines, 29));

// Five records, each the box line from column 7; no empty record after them.
constexpr auto kCheckBox = textio::boxFormat<textio::BoxEnd::lastLine>('0', 7, kCheckBoxLines);

}  // namespace

void showCheckScreen(textio::IoUnits& io, const CaseRecord& kase) {
  textio::clearScreen(io);
  textio::writeFormatted(io, OutputUnit::screen, kCheckBox);
  // Each range the case leaves: an empty record and its message line.
  for (const checks::Finding violation : checks::applicability(kase.inputs, kase.results)) {
    textio::writeListed(io, OutputUnit::screen);
    textio::writeListed(io, OutputUnit::screen, {checkMessage(kase.inputs.itap, violation)});
  }
  textio::writeListed(io, OutputUnit::screen);
  writePipeDtLine(io, OutputUnit::screen, kase.results.pipeDt);
  writeBoreDtLine(io, OutputUnit::screen, kase.results.boreDt);
  writeBore20Line(io, OutputUnit::screen, kase.results.bore20);
  writeBetaLine(io, OutputUnit::screen, kase.results.beta);
  writeRedMaxLine(io, OutputUnit::screen, kase.results.redMax);
  writeRedAvLine(io, OutputUnit::screen, kase.results.redAv);
  textio::writeListed(io, OutputUnit::screen);
  textio::pauseConsole(io);
}

}  // namespace dialogue
