#include "dialogue/program.hpp"

#include <cstdint>

#include "dialogue/ask.hpp"
#include "dialogue/check_screen.hpp"
#include "dialogue/condition_entry.hpp"
#include "dialogue/data_change.hpp"
#include "dialogue/prompt_format.hpp"
#include "encoding/cp932_literal.hpp"
#include "report/report.hpp"
#include "sizing/size_orifice.hpp"
#include "textio/box_format.hpp"
#include "textio/console.hpp"
#include "textio/record_writer.hpp"

namespace dialogue {

namespace {

using encoding::cp932;
using textio::EditItem;
using textio::IoUnits;
using textio::lit;
using textio::OutputUnit;
using textio::Recovery;

constexpr std::string_view kPressAnyKey = cp932<u8" キーをどれか押して下さい。">;

// clang-format off
constexpr std::string_view kBannerLines[] = {
    "************************************",
    "*                                  *",
    cp932<u8"*   オリフィスの「絞り径」の計算   *">,
    cp932<u8"*   （水・液体）     Ver. 4.61     *">,
    "************************************",
};
constexpr std::string_view kNextStepMenuLines[] = {
    "*********************************",
    cp932<u8"*     つぎの処理のメニュ－　    *">,
    "*********************************",
    cp932<u8"*    1･･･処　理を継続する。 　  *">,
    cp932<u8"*    2･･･つぎの計算をする。     *">,
    cp932<u8"*    3･･･再計算（デ－タ変更）   *">,
    "*********************************",
};
constexpr std::string_view kFinalMenuLines[] = {
    "*******************************",
    "*                             *",
    cp932<u8"*  1･･･再計算 ( デ－タ入力 )  *">,
    cp932<u8"*  2･･･つぎの計算をする       *">,
    cp932<u8"*  3･･･終　　了               *">,
    "*                             *",
    "*******************************",
};
// clang-format on
static_assert(textio::allLinesWide(kBannerLines, 36));
static_assert(textio::allLinesWide(kNextStepMenuLines, 33));
static_assert(textio::allLinesWide(kFinalMenuLines, 31));

constexpr auto kBanner = textio::boxFormat<textio::BoxEnd::lastLine>('0', 1, kBannerLines);
constexpr auto kNextStepMenu = textio::boxFormat('0', 1, kNextStepMenuLines);
constexpr auto kFinalMenu = textio::boxFormat('0', 1, kFinalMenuLines);

constexpr EditItem kPrintQuestion[] = {lit("0"),
                                       lit(cp932<u8"計算結果は、プリンターに印字しますか？">)};
constexpr auto kPrintChoices = promptFormat(cp932<u8"( 1...印字する　2...印字しない。): ">);
static_assert(cp932<u8"( 1...印字する　2...印字しない。): ">.size() == 35);

constexpr auto kNextStepPrompt = promptFormat(cp932<u8"番号(1 ･･･ 3)を選んでください: ">);
constexpr auto kFinalPrompt = promptFormat(cp932<u8"番号 (1･･･3) を選んで下さい。: ">);

constexpr auto kPaperPrompt = promptFormat(cp932<u8"用紙をセットしてください： ">);
static_assert(cp932<u8"用紙をセットしてください： ">.size() == 27);
static_assert(kPressAnyKey.size() == 27);

enum class PrintAnswer : std::int32_t { print = 1, screen = 2 };

void printQuestion(IoUnits& io) {
  writeFormatted(io.records(OutputUnit::screen), kPrintQuestion);
}

// The question and its choices again after every answer that is not 1 or 2.
PrintAnswer askPrintQuestion(IoUnits& io) {
  return static_cast<PrintAnswer>(
      ask<std::int32_t>(io, printQuestion, kPrintChoices, Recovery::recover, inRange(1, 2)));
}

// A menu answer 1 to 3; an answer outside repeats only the prompt, an unreadable one ends the
// program.
std::int32_t askMenu(IoUnits& io, textio::PlainFormat box, textio::PlainFormat prompt) {
  textio::clearScreen(io);
  writeFormatted(io.records(OutputUnit::screen), box);
  return ask<std::int32_t>(io, noLead, prompt, Recovery::stop, inRange(1, 3));
}

void writeOutput(IoUnits& io, PrintAnswer printAnswer, const report::CaseRecord& kase) {
  OutputUnit outputUnit = OutputUnit::screen;
  if (printAnswer == PrintAnswer::print) {
    outputUnit = OutputUnit::printer;
    io.openPrinter();
    writeFormatted(io.records(OutputUnit::screen), kPaperPrompt);
    textio::pauseConsole(io, kPressAnyKey);
  }
  textio::clearScreen(io);
  report::renderReport(io.records(outputUnit), kase);
  if (printAnswer == PrintAnswer::screen) textio::pauseConsole(io, kPressAnyKey);
}

// One case from the start screen until the user asks for the next case.
void runCase(IoUnits& io, report::CaseRecord& kase) {
  textio::clearScreen(io);
  writeFormatted(io.records(OutputUnit::screen), kBanner);
  const PrintAnswer printAnswer = askPrintQuestion(io);
  enterConditions(io, kase);
  while (true) {
    kase.results = sizing::sizeOrifice(kase.inputs);
    showCheckScreen(io, kase);
    switch (askMenu(io, kNextStepMenu, kNextStepPrompt)) {
      case 1:
        writeOutput(io, printAnswer, kase);
        switch (askMenu(io, kFinalMenu, kFinalPrompt)) {
          case 1:
            changeData(io, kase);
            break;
          case 2:
            return;
          default:
            textio::stopProgram(io);
        }
        break;
      case 2:
        return;
      default:
        changeData(io, kase);
        break;
    }
  }
}

}  // namespace

int runProgram(IoUnits& io) {
  report::CaseRecord kase;  // one record for the whole run: a new case overwrites its inputs
  try {
    while (true) runCase(io, kase);
  } catch (const textio::ProgramEnd& end) {
    return end.exitStatus;
  }
}

}  // namespace dialogue
