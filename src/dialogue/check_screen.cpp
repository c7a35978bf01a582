#include "dialogue/check_screen.hpp"

#include <string_view>

#include "checks/applicability.hpp"
#include "dialogue/check_messages.hpp"
#include "dialogue/report.hpp"
#include "textio/box_format.hpp"
#include "textio/console.hpp"
#include "textio/cp932_literal.hpp"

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

// Five records, each six blanks and the box line; no empty record after them.
constexpr auto kCheckBox = textio::boxFormat<textio::BoxEnd::lastLine>('0', 6, kCheckBoxLines);

}  // namespace

void showCheckScreen(textio::Units& units, const CaseRecord& kase) {
  textio::clearScreen(units);
  textio::writeFormatted(units, OutputUnit::screen, kCheckBox);
  // Each range the case leaves: an empty record and its message line.
  for (const checks::Violation violation : checks::applicability(kase.inputs, kase.results)) {
    textio::writeListed(units, OutputUnit::screen);
    textio::writeListed(units, OutputUnit::screen, {checkMessage(kase.inputs.itap, violation)});
  }
  textio::writeListed(units, OutputUnit::screen);
  writePipeDtLine(units, OutputUnit::screen, kase.results.pipeDt);
  writeBoreDtLine(units, OutputUnit::screen, kase.results.boreDt);
  writeBore20Line(units, OutputUnit::screen, kase.results.bore20);
  writeBetaLine(units, OutputUnit::screen, kase.results.beta);
  writeRedMaxLine(units, OutputUnit::screen, kase.results.redMax);
  writeRedAvLine(units, OutputUnit::screen, kase.results.redAv);
  textio::writeListed(units, OutputUnit::screen);
  textio::pauseConsole(units);
}

}  // namespace dialogue
