#include "dialogue/check_screen.hpp"

#include <string_view>

#include "checks/applicability.hpp"
#include "dialogue/report.hpp"
#include "textio/console.hpp"
#include "textio/cp932_literal.hpp"

namespace dialogue {

namespace {

using textio::EditItem;
using textio::lit;
using textio::OutputUnit;
using textio::recordBreak;
using textio::skip;

constexpr std::string_view kBoxEdge = "*****************************";
constexpr std::string_view kBoxSide = "*                           *";
constexpr std::string_view kBoxTitle = textio::cp932<u8"*     適用範囲のチェック    *">;
static_assert(kBoxEdge.size() == 29 && kBoxSide.size() == 29 && kBoxTitle.size() == 29);

// Five records, each six blanks and the box line; no empty record after them.
constexpr EditItem kCheckBox[] = {
    lit("0"), skip(6), lit(kBoxEdge),  recordBreak,  //
    lit(" "), skip(6), lit(kBoxSide),  recordBreak,  //
    lit(" "), skip(6), lit(kBoxTitle), recordBreak,  //
    lit(" "), skip(6), lit(kBoxSide),  recordBreak,  //
    lit(" "), skip(6), lit(kBoxEdge),
};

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
