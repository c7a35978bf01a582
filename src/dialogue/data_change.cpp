#include "dialogue/data_change.hpp"

#include <cstdint>
#include <string_view>

#include "dialogue/ask.hpp"
#include "dialogue/material_list.hpp"
#include "dialogue/prompt_format.hpp"
#include "encoding/cp932_literal.hpp"
#include "textio/box_format.hpp"
#include "textio/console.hpp"
#include "textio/record_writer.hpp"

namespace dialogue {

namespace {

using encoding::cp932;
using textio::OutputUnit;

// clang-format off
constexpr std::string_view kMenuLines[] = {
    " *********************************",
    " *                               *",
    cp932<u8" *  1･･最大流量･平均流量         *">,
    cp932<u8" *  2･･最大差圧                  *">,
    cp932<u8" *  3･･管内径　　　　　　　　    *">,
    cp932<u8" *  4･･配管種類（材質）          *">,
    cp932<u8" *  5･･絞り種類（材質）          *">,
    " *                               *",
    " *********************************",
};
// clang-format on

static_assert(textio::allLinesWide(kMenuLines, 34));

// Nine records and the empty record after them.
constexpr auto kMenuBox = textio::boxFormat('0', 1, kMenuLines);

constexpr auto kItemPrompt = promptFormat(cp932<u8"番号( 1 ･･ 5 )を選んで下さい: ">);
constexpr auto kQmaxPrompt = promptFormat(cp932<u8"最大流量 Qmax.(m3/h): ">);
constexpr auto kQavPrompt = promptFormat(cp932<u8"平均流量 Qave.(m3/h): ">);
constexpr auto kWmaxPrompt = promptFormat(cp932<u8"最大流量 Wmax.(t/h): ">);
constexpr auto kWavPrompt = promptFormat(cp932<u8"平均流量 Wav.(t/h): ">);
constexpr auto kDpPrompt = promptFormat(cp932<u8"最大差圧(Delta-P) DP(mmH2O): ">);
constexpr auto kPipeD20Prompt = promptFormat(cp932<u8"管内径 D(mm): ">);
constexpr auto kPipeMaterialPrompt = promptFormat(cp932<u8"配管の材質を選択: ">);
constexpr auto kOrificeMaterialPrompt = promptFormat(cp932<u8"オリフィスの材質を選択:">);

// The groups of the menu, by item number.
enum class ChangeItem : std::int32_t {
  flows = 1,
  dp = 2,
  pipeD20 = 3,
  pipeMaterial = 4,
  orificeMaterial = 5,
};

// No answer of the data change is read with recovery: a failed read ends the program.

// askInteger: the prompt alone until the answer lies in low..high (both included).
std::int32_t askInteger(textio::IoUnits& io, textio::PlainFormat prompt, std::int32_t low,
                        std::int32_t high) {
  return ask<std::int32_t>(io, noLead, prompt, textio::Recovery::stop, inRange(low, high));
}

// askPositive: an empty record, then the prompt alone until the answer is > 0.
float askPositive(textio::IoUnits& io, textio::PlainFormat prompt) {
  emptyRecord(io);
  return ask<float>(io, noLead, prompt, textio::Recovery::stop,
                    [](float answer) { return answer > 0.0F; });
}

// askMaterial: a cleared screen and the material list, then the prompt until 1 to 9.
materials::MaterialCode askMaterial(textio::IoUnits& io, textio::PlainFormat prompt) {
  textio::clearScreen(io);
  writeMaterialList(io, OutputUnit::screen);
  return static_cast<materials::MaterialCode>(askInteger(io, prompt, 1, 9));
}

}  // namespace

void changeData(textio::IoUnits& io, report::CaseRecord& kase) {
  textio::clearScreen(io);
  textio::writeFormatted(io.records(OutputUnit::screen), kMenuBox);
  switch (static_cast<ChangeItem>(askInteger(io, kItemPrompt, 1, 5))) {
    case ChangeItem::flows:
      if (kase.inputs.flowUnit == sizing::FlowUnit::mass) {
        kase.inputs.wmax = askPositive(io, kWmaxPrompt);
        kase.inputs.wav = askPositive(io, kWavPrompt);
      } else {
        kase.inputs.qmax = askPositive(io, kQmaxPrompt);
        kase.inputs.qav = askPositive(io, kQavPrompt);
      }
      break;
    case ChangeItem::dp:
      kase.inputs.dp = askPositive(io, kDpPrompt);
      break;
    case ChangeItem::pipeD20:
      kase.inputs.pipeD20 = askPositive(io, kPipeD20Prompt);
      break;
    case ChangeItem::pipeMaterial:
      kase.inputs.pipeMaterial = askMaterial(io, kPipeMaterialPrompt);
      break;
    case ChangeItem::orificeMaterial:
      kase.inputs.orificeMaterial = askMaterial(io, kOrificeMaterialPrompt);
      break;
  }
}

}  // namespace dialogue
