#include "dialogue/check_screen.hpp"

#include <string_view>

#include "checks/applicability.hpp"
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

void showCheckScreen(textio::Units& units, const sizing::SizingCase& kase) {
  textio::clearScreen(units);
  textio::writeFormatted(units, OutputUnit::screen, kCheckBox);
  if (kase.itap == sizing::TapType::venaContracta) {
    checks::venaContractaApplicability(units, kase.itap, kase.pipeD20, kase.beta, kase.redAv);
  } else {
    checks::stolzApplicability(units, kase.itap, kase.pipeDt, kase.boreDt, kase.beta, kase.redAv);
  }
  textio::writeListed(units, OutputUnit::screen);
  writePipeDtLine(units, OutputUnit::screen, kase.pipeDt);
  writeBoreDtLine(units, OutputUnit::screen, kase.boreDt);
  writeBore20Line(units, OutputUnit::screen, kase.bore20);
  writeBetaLine(units, OutputUnit::screen, kase.beta);
  writeRedMaxLine(units, OutputUnit::screen, kase.redMax);
  writeRedAvLine(units, OutputUnit::screen, kase.redAv);
  textio::writeListed(units, OutputUnit::screen);
  textio::pauseConsole(units);
}

}  // namespace dialogue
