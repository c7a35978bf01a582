#include "dialogue/check_screen.hpp"

#include <string_view>

#include "checks/applicability.hpp"
#include "dialogue/check_messages.hpp"
#include "encoding/cp932_literal.hpp"
#include "report/report.hpp"
#include "textio/box_format.hpp"
#include "textio/console.hpp"
#include "textio/record_writer.hpp"

namespace dialogue {

namespace {

using textio::OutputUnit;

constexpr std::string_view kCheckBoxLines[] = {
    "*****************************",
    "*                           *",
    encoding::cp932<u8"*     適用範囲のチェック    *">,
    "*                           *",
    "*****************************",
};
static_assert(textio::allLinesWide(kCheckBoxLines, 29));

// Five records, each the box line from column 7; no empty record after them.
constexpr auto kCheckBox = textio::boxFormat<textio::BoxEnd::lastLine>('0', 7, kCheckBoxLines);

}  // namespace

void showCheckScreen(textio::IoUnits& io, const report::CaseRecord& kase) {
  textio::clearScreen(io);
  textio::RecordSink& screen = io.records(OutputUnit::screen);
  textio::writeFormatted(screen, kCheckBox);
  // Each range the case leaves: an empty record and its message line.
  for (const checks::Finding violation : checks::applicability(kase.inputs, kase.results)) {
    textio::writeListed(screen);
    textio::writeListed(screen, {checkMessage(kase.inputs.itap, violation)});
  }
  textio::writeListed(screen);
  report::writePipeDtLine(screen, kase.results.pipeDt);
  report::writeBoreDtLine(screen, kase.results.boreDt);
  report::writeBore20Line(screen, kase.results.bore20);
  report::writeBetaLine(screen, kase.results.beta);
  report::writeRedMaxLine(screen, kase.results.redMax);
  report::writeRedAvLine(screen, kase.results.redAv);
  textio::writeListed(screen);
  textio::pauseConsole(io);
}

}  // namespace dialogue
