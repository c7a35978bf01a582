#include "dialogue/condition_entry.hpp"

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
using textio::EditItem;
using textio::lit;
using textio::OutputUnit;

// The prompts, numbered in the order in which they are asked.
constexpr std::string_view kTagNoText = cp932<u8"TAG No.(半角20字まで): ">;       // 1
constexpr std::string_view kJobNoText = cp932<u8"製　番 (半角20字まで): ">;       // 2
constexpr std::string_view kFluidNameText = cp932<u8"流体名 (半角20字まで): ">;   // 3
constexpr std::string_view kTapText = cp932<u8"タップの種類を選んで下さい: ">;    // 4
constexpr std::string_view kFlowUnitText = "( 1..m3/h  2..t/h ): ";               // 5
constexpr std::string_view kQmaxText = cp932<u8"最大流量 Qmax.(m3/h): ">;         // 6
constexpr std::string_view kQavText = cp932<u8"平均流量 Qav. (m3/h): ">;          // 7
constexpr std::string_view kWmaxText = cp932<u8"最大流量 Wmax.(t/h): ">;          // 8
constexpr std::string_view kWavText = cp932<u8"平均流量 Wave.(t/h): ">;           // 9
constexpr std::string_view kGammaText = cp932<u8"流体の密度 GAMMA(Kg/m3): ">;     // 10
constexpr std::string_view kT1Text = cp932<u8"流体の温度 T(DEG-C): ">;            // 11
constexpr std::string_view kP1Text = cp932<u8"流体の圧力 P1(Kg/cm2 G): ">;        // 12
constexpr std::string_view kViscosityText = cp932<u8"流体の粘度 ν(cP): ">;        // 13
constexpr std::string_view kPipeMaterialText = cp932<u8"配管の材質： ">;          // 14
constexpr std::string_view kPipeD20Text = cp932<u8"管内径 D(mm): ">;              // 15
constexpr std::string_view kOrificeMaterialText = cp932<u8"オリフィスの材質: ">;  // 16
constexpr std::string_view kDpText = cp932<u8"差圧(Delta-P) DP(mmH2O): ">;        // 17
static_assert(kTagNoText.size() == 23 && kJobNoText.size() == 23 && kFluidNameText.size() == 23);
static_assert(kTapText.size() == 28 && kFlowUnitText.size() == 21);
static_assert(kQmaxText.size() == 22 && kQavText.size() == 22);
static_assert(kWmaxText.size() == 21 && kWavText.size() == 21);
static_assert(kGammaText.size() == 25 && kT1Text.size() == 21 && kP1Text.size() == 25);
static_assert(kViscosityText.size() == 19 && kPipeMaterialText.size() == 13);
static_assert(kPipeD20Text.size() == 14 && kOrificeMaterialText.size() == 18);
static_assert(kDpText.size() == 25);

constexpr auto kTagNoPrompt = promptFormat(kTagNoText);
constexpr auto kJobNoPrompt = promptFormat(kJobNoText);
constexpr auto kFluidNamePrompt = promptFormat(kFluidNameText);
constexpr auto kTapPrompt = promptFormat(kTapText);
constexpr auto kFlowUnitPrompt = promptFormat(kFlowUnitText);
constexpr auto kQmaxPrompt = promptFormat(kQmaxText);
constexpr auto kQavPrompt = promptFormat(kQavText);
constexpr auto kWmaxPrompt = promptFormat(kWmaxText);
constexpr auto kWavPrompt = promptFormat(kWavText);
constexpr auto kGammaPrompt = promptFormat(kGammaText);
constexpr auto kT1Prompt = promptFormat(kT1Text);
constexpr auto kP1Prompt = promptFormat(kP1Text);
constexpr auto kViscosityPrompt = promptFormat(kViscosityText);
constexpr auto kPipeMaterialPrompt = promptFormat(kPipeMaterialText);
constexpr auto kPipeD20Prompt = promptFormat(kPipeD20Text);
constexpr auto kOrificeMaterialPrompt = promptFormat(kOrificeMaterialText);
constexpr auto kDpPrompt = promptFormat(kDpText);

// clang-format off
constexpr std::string_view kTapBoxLines[] = {
    "***************************",
    cp932<u8"*  1 ･･ コ－ナ－タップ    *">,
    cp932<u8"*  2 ･･ Ｄ・Ｄ／２タップ  *">,
    cp932<u8"*  3 ･･ フランジタップ    *">,
    cp932<u8"*  4 ･･ 縮　流　タップ    *">,
    "***************************",
};
// clang-format on
static_assert(textio::allLinesWide(kTapBoxLines, 27));

// The tap box: six records and the empty record after them.
constexpr auto kTapBox = textio::boxFormat('0', 1, kTapBoxLines);

constexpr EditItem kFlowUnitQuestion[] = {lit("0"), lit(cp932<u8"流量の単位を選んで下さい。">)};

void flowUnitQuestion(textio::IoUnits& io) {
  textio::writeFormatted(io.records(OutputUnit::screen), kFlowUnitQuestion);
}

bool isPositive(float value) {
  return value > 0.0F;
}
bool anyValue(float /*value*/) {
  return true;
}

void askText(textio::IoUnits& io, textio::PlainFormat prompt, textio::Text20& target) {
  emptyRecord(io);
  textio::writeFormatted(io.records(OutputUnit::screen), prompt);
  textio::readAnswer(io, target);
}

// Every numeric answer of the condition entry is read with recovery.
std::int32_t askInteger(textio::IoUnits& io, Lead lead, textio::PlainFormat prompt,
                        std::int32_t low, std::int32_t high) {
  return ask<std::int32_t>(io, lead, prompt, textio::Recovery::recover, inRange(low, high));
}

// askReal: the prompt, each time after an empty record.
float askReal(textio::IoUnits& io, textio::PlainFormat prompt, bool (*accepted)(float)) {
  return ask<float>(io, emptyRecord, prompt, textio::Recovery::recover, accepted);
}

materials::MaterialCode askMaterial(textio::IoUnits& io, Lead lead, textio::PlainFormat prompt) {
  return static_cast<materials::MaterialCode>(askInteger(io, lead, prompt, 1, 9));
}

}  // namespace

void enterConditions(textio::IoUnits& io, report::CaseRecord& kase) {
  askText(io, kTagNoPrompt, kase.tagNo);
  askText(io, kJobNoPrompt, kase.jobNo);
  askText(io, kFluidNamePrompt, kase.fluidName);

  textio::writeFormatted(io.records(OutputUnit::screen), kTapBox);
  kase.inputs.itap = static_cast<sizing::TapType>(askInteger(io, noLead, kTapPrompt, 1, 4));
  kase.inputs.flowUnit =
      static_cast<sizing::FlowUnit>(askInteger(io, flowUnitQuestion, kFlowUnitPrompt, 1, 2));

  // Only the pair of the chosen unit is asked; the other keeps what it held.
  if (kase.inputs.flowUnit == sizing::FlowUnit::mass) {
    kase.inputs.wmax = askReal(io, kWmaxPrompt, isPositive);
    kase.inputs.wav = askReal(io, kWavPrompt, isPositive);
  } else {
    kase.inputs.qmax = askReal(io, kQmaxPrompt, isPositive);
    kase.inputs.qav = askReal(io, kQavPrompt, isPositive);
  }
  kase.inputs.gamma = askReal(io, kGammaPrompt, isPositive);
  kase.inputs.t1 = askReal(io, kT1Prompt, anyValue);
  kase.inputs.p1 = askReal(io, kP1Prompt, isPositive);
  kase.inputs.viscosity = askReal(io, kViscosityPrompt, isPositive);

  textio::clearScreen(io);
  writeMaterialList(io, OutputUnit::screen);
  kase.inputs.pipeMaterial = askMaterial(io, emptyRecord, kPipeMaterialPrompt);
  kase.inputs.pipeD20 = askReal(io, kPipeD20Prompt, isPositive);

  textio::clearScreen(io);
  writeMaterialList(io, OutputUnit::screen);
  kase.inputs.orificeMaterial = askMaterial(io, noLead, kOrificeMaterialPrompt);
  kase.inputs.dp = askReal(io, kDpPrompt, isPositive);
}

}  // namespace dialogue
