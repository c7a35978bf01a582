#include "dialogue/data_change.hpp"

#include <cstdint>
#include <string_view>

#include "dialogue/material_list.hpp"
#include "dialogue/prompt_format.hpp"
#include "textio/box_format.hpp"
#include "textio/console.hpp"
#include "textio/cp932_literal.hpp"

namespace dialogue {

namespace {

using textio::cp932;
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
constexpr auto kMenuBox = textio::boxFormat('0', 0, kMenuLines);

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

// Without recovery a failed read does not come back: it ends the program.
template <typename T>
T readOrStop(textio::Units& units) {
  T answer{};
  static_cast<void>(textio::readAnswer(units, answer, textio::Recovery::stop));
  return answer;
}

// askInteger: the prompt alone until the answer lies in low..high (both included).
std::int32_t askInteger(textio::Units& units, textio::Format prompt, std::int32_t low,
                        std::int32_t high) {
  while (true) {
    textio::writeFormatted(units, OutputUnit::screen, prompt);
    const auto answer = readOrStop<std::int32_t>(units);
    if (answer >= low && answer <= high) return answer;
  }
}

// askPositive: an empty record, then the prompt alone until the answer is > 0.
float askPositive(textio::Units& units, textio::Format prompt) {
  textio::writeListed(units, OutputUnit::screen);
  while (true) {
    textio::writeFormatted(units, OutputUnit::screen, prompt);
    const auto answer = readOrStop<float>(units);
    if (answer > 0.0F) return answer;
  }
}

// askMaterial: a cleared screen and the material list, then the prompt until 1 to 9.
materials::MaterialCode askMaterial(textio::Units& units, textio::Format prompt) {
  textio::clearScreen(units);
  writeMaterialList(units, OutputUnit::screen);
  return static_cast<materials::MaterialCode>(askInteger(units, prompt, 1, 9));
}

}  // namespace

void changeData(textio::Units& units, CaseRecord& kase) {
  textio::clearScreen(units);
  textio::writeFormatted(units, OutputUnit::screen, kMenuBox);
  switch (static_cast<ChangeItem>(askInteger(units, kItemPrompt, 1, 5))) {
    case ChangeItem::flows:
      if (kase.inputs.flowUnit == sizing::FlowUnit::mass) {
        kase.inputs.wmax = askPositive(units, kWmaxPrompt);
        kase.inputs.wav = askPositive(units, kWavPrompt);
      } else {
        kase.inputs.qmax = askPositive(units, kQmaxPrompt);
        kase.inputs.qav = askPositive(units, kQavPrompt);
      }
      break;
    case ChangeItem::dp:
      kase.inputs.dp = askPositive(units, kDpPrompt);
      break;
    case ChangeItem::pipeD20:
      kase.inputs.pipeD20 = askPositive(units, kPipeD20Prompt);
      break;
    case ChangeItem::pipeMaterial:
      kase.inputs.pipeMaterial = askMaterial(units, kPipeMaterialPrompt);
      break;
    case ChangeItem::orificeMaterial:
      kase.inputs.orificeMaterial = askMaterial(units, kOrificeMaterialPrompt);
      break;
  }
}

}  // namespace dialogue
