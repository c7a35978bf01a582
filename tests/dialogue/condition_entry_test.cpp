#include "dialogue/condition_entry.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/cp932_literal.hpp"
#include "support/material_box.hpp"
#include "support/record_stream.hpp"
#include "support/session.hpp"

namespace {

using encoding::cp932;
using report::CaseRecord;
using sizing::FlowUnit;
using sizing::TapType;
using test_support::RecordStream;

const std::string_view kInputError = cp932<u8"入力エラーです">;

const std::string_view kTagPrompt = cp932<u8"TAG No.(半角20字まで): ">;
const std::string_view kJobPrompt = cp932<u8"製　番 (半角20字まで): ">;
const std::string_view kFluidPrompt = cp932<u8"流体名 (半角20字まで): ">;
const std::string_view kTapPrompt = cp932<u8"タップの種類を選んで下さい: ">;
const std::string_view kFlowUnitQuestion = cp932<u8"流量の単位を選んで下さい。">;
const std::string_view kFlowUnitPrompt = "( 1..m3/h  2..t/h ): ";
const std::string_view kQmaxPrompt = cp932<u8"最大流量 Qmax.(m3/h): ">;
const std::string_view kQavPrompt = cp932<u8"平均流量 Qav. (m3/h): ">;
const std::string_view kWmaxPrompt = cp932<u8"最大流量 Wmax.(t/h): ">;
const std::string_view kWavPrompt = cp932<u8"平均流量 Wave.(t/h): ">;
const std::string_view kGammaPrompt = cp932<u8"流体の密度 GAMMA(Kg/m3): ">;
const std::string_view kT1Prompt = cp932<u8"流体の温度 T(DEG-C): ">;
const std::string_view kP1Prompt = cp932<u8"流体の圧力 P1(Kg/cm2 G): ">;
const std::string_view kViscosityPrompt = cp932<u8"流体の粘度 ν(cP): ">;
const std::string_view kPipeMaterialPrompt = cp932<u8"配管の材質： ">;
const std::string_view kPipeD20Prompt = cp932<u8"管内径 D(mm): ">;
const std::string_view kOrificeMaterialPrompt = cp932<u8"オリフィスの材質: ">;
const std::string_view kDpPrompt = cp932<u8"差圧(Delta-P) DP(mmH2O): ">;

// clang-format off
const std::string_view kTapBox[] = {
    "***************************",
    cp932<u8"*  1 ･･ コ－ナ－タップ    *">,
    cp932<u8"*  2 ･･ Ｄ・Ｄ／２タップ  *">,
    cp932<u8"*  3 ･･ フランジタップ    *">,
    cp932<u8"*  4 ･･ 縮　流　タップ    *">,
    "***************************",
};
// clang-format on

// The answers of a complete entry, one line each, in the order of the prompts.
enum Answer : std::size_t {
  tagNo,
  jobNo,
  fluidName,
  itap,
  flowUnit,
  maxFlow,
  avFlow,
  gamma,
  t1,
  p1,
  viscosity,
  pipeMaterial,
  pipeD20,
  orificeMaterial,
  dp,
};
const std::vector<std::string> kAnswers = {
    "FT-101", "JOB-7", "WATER", "2", "1",   "100", "80",   "998.2",
    "20",     "3",     "1.0",   "6", "200", "7",   "5000",
};

std::string joinLines(const std::vector<std::string>& answers) {
  std::string input;
  for (const std::string& answer : answers) input += answer + "\n";
  return input;
}

struct Entry {
  CaseRecord kase;
  std::string screen;
  std::size_t unread = 0;
};

Entry enter(const std::vector<std::string>& answers, CaseRecord kase = {}) {
  test_support::Session session(joinLines(answers));
  dialogue::enterConditions(session.io, kase);
  return {kase, session.screen(), session.devices.unread()};
}

// The answers with the line of `at` replaced by `lines`.
std::vector<std::string> answersWith(Answer at, const std::vector<std::string>& lines) {
  std::vector<std::string> answers = kAnswers;
  const auto position = answers.begin() + static_cast<std::ptrdiff_t>(at);
  answers.insert(answers.erase(position), lines.begin(), lines.end());
  return answers;
}

std::size_t count(std::string_view haystack, std::string_view needle) {
  std::size_t n = 0;
  for (std::size_t at = haystack.find(needle); at != std::string_view::npos;
       at = haystack.find(needle, at + needle.size())) {
    ++n;
  }
  return n;
}

textio::Text20 text20(std::string_view text) {
  textio::Text20 result;
  result.fill(' ');
  text.copy(result.data(), result.size());
  return result;
}

TEST(ConditionEntryTest, VolumeFlowTranscript) {
  RecordStream s;
  s.emptyRecord().prompt(kTagPrompt).readLine();
  s.emptyRecord().prompt(kJobPrompt).readLine();
  s.emptyRecord().prompt(kFluidPrompt).readLine();
  s.record("0" + std::string(kTapBox[0]));
  for (std::size_t i = 1; i < 6; ++i) s.record(" " + std::string(kTapBox[i]));
  s.emptyRecord().prompt(kTapPrompt).readLine();
  s.record("0" + std::string(kFlowUnitQuestion)).prompt(kFlowUnitPrompt).readLine();
  for (std::string_view prompt :
       {kQmaxPrompt, kQavPrompt, kGammaPrompt, kT1Prompt, kP1Prompt, kViscosityPrompt}) {
    s.emptyRecord().prompt(prompt).readLine();
  }
  test_support::materialList(s.clearScreen());
  s.emptyRecord().prompt(kPipeMaterialPrompt).readLine();
  s.emptyRecord().prompt(kPipeD20Prompt).readLine();
  test_support::materialList(s.clearScreen());
  s.prompt(kOrificeMaterialPrompt).readLine();
  s.emptyRecord().prompt(kDpPrompt).readLine();

  CaseRecord before;
  before.inputs.wmax = -7.0F;  // the other flow pair keeps what it held
  before.inputs.wav = -8.0F;
  const Entry entry = enter(kAnswers, before);
  EXPECT_EQ(entry.screen, s.bytes());
  EXPECT_EQ(entry.unread, 0U);

  const CaseRecord& k = entry.kase;
  EXPECT_EQ(k.tagNo, text20("FT-101"));
  EXPECT_EQ(k.jobNo, text20("JOB-7"));
  EXPECT_EQ(k.fluidName, text20("WATER"));
  EXPECT_EQ(k.inputs.itap, TapType::dAndDHalf);
  EXPECT_EQ(k.inputs.flowUnit, FlowUnit::volume);
  EXPECT_EQ(k.inputs.qmax, 100.0F);
  EXPECT_EQ(k.inputs.qav, 80.0F);
  EXPECT_EQ(k.inputs.wmax, -7.0F);
  EXPECT_EQ(k.inputs.wav, -8.0F);
  EXPECT_EQ(k.inputs.gamma, 998.2F);
  EXPECT_EQ(k.inputs.t1, 20.0F);
  EXPECT_EQ(k.inputs.p1, 3.0F);
  EXPECT_EQ(k.inputs.viscosity, 1.0F);
  EXPECT_EQ(k.inputs.pipeMaterial, materials::MaterialCode::sus304);
  EXPECT_EQ(k.inputs.pipeD20, 200.0F);
  EXPECT_EQ(k.inputs.orificeMaterial, materials::MaterialCode::sus316);
  EXPECT_EQ(k.inputs.dp, 5000.0F);
}

TEST(ConditionEntryTest, MassFlowAsksTonnesPerHourOnly) {
  CaseRecord before;
  before.inputs.qmax = -1.0F;
  before.inputs.qav = -2.0F;
  const Entry entry = enter(answersWith(flowUnit, {"2"}), before);
  EXPECT_EQ(entry.kase.inputs.flowUnit, FlowUnit::mass);
  EXPECT_EQ(entry.kase.inputs.wmax, 100.0F);
  EXPECT_EQ(entry.kase.inputs.wav, 80.0F);
  EXPECT_EQ(entry.kase.inputs.qmax, -1.0F);
  EXPECT_EQ(entry.kase.inputs.qav, -2.0F);
  EXPECT_NE(entry.screen.find(std::string(kWmaxPrompt) + "\r\n" + std::string(kWavPrompt)),
            std::string::npos);
  EXPECT_EQ(count(entry.screen, kQmaxPrompt), 0U);
  EXPECT_EQ(count(entry.screen, kQavPrompt), 0U);
}

TEST(ConditionEntryTest, RefusedAnswersBringThePromptBack) {
  struct Case {
    const char* name;
    Answer at;
    std::vector<std::string> lines;  // the last one is accepted
    std::string_view prompt;
    std::size_t errors;
  };
  // clang-format off
  const Case cases[] = {
      {"tap letter",                  itap,            {"a", "3"},                  kTapPrompt,             1},
      {"tap 0, 5, empty",             itap,            {"0", "5", "", "4"},         kTapPrompt,             0},
      {"tap 12 (two bytes read)",     itap,            {"12345", "1"},              kTapPrompt,             0},
      {"flow unit letter and 3",      flowUnit,        {"a", "3", "0", "1"},        kFlowUnitQuestion,      1},
      {"qmax zero, negative, empty",  maxFlow,         {"0", "-1", "", "x", "100"}, kQmaxPrompt,            1},
      {"qav zero",                    avFlow,          {"0", "80"},                 kQavPrompt,             0},
      {"gamma zero",                  gamma,           {"0", "998.2"},              kGammaPrompt,           0},
      {"pressure negative",           p1,              {"-3", "1E", "3"},           kP1Prompt,              1},
      {"viscosity empty",             viscosity,       {"", "1.0"},                 kViscosityPrompt,       0},
      {"pipe material 10, 0, letter", pipeMaterial,    {"10", "0", "a", "6"},       kPipeMaterialPrompt,    1},
      {"pipe diameter letter",        pipeD20,         {"a", "0", "200"},           kPipeD20Prompt,         1},
      {"orifice material 10",         orificeMaterial, {"10", "-1", "7"},           kOrificeMaterialPrompt, 0},
      {"dp zero and letter",          dp,              {"0", "..5", "5000"},        kDpPrompt,              1},
  };  // clang-format on

  const Entry usual = enter(kAnswers);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entry entry = enter(answersWith(c.at, c.lines));
    EXPECT_EQ(entry.unread, 0U);
    EXPECT_EQ(count(entry.screen, c.prompt), c.lines.size());
    EXPECT_EQ(count(entry.screen, kInputError), c.errors);
    // The boxes and the cleared screens come once, however often a prompt is repeated.
    EXPECT_EQ(count(entry.screen, kTapBox[1]), 1U);
    EXPECT_EQ(count(entry.screen, "\x1b[2J"), 2U);
    EXPECT_EQ(count(entry.screen, test_support::kMaterialBoxLines[2]), 2U);
    // Every other input is as in an entry without refusals.
    const std::string last = c.lines.back();
    const Entry plain = enter(answersWith(c.at, {last}));
    EXPECT_EQ(entry.kase.inputs.itap, plain.kase.inputs.itap);
    EXPECT_EQ(entry.kase.inputs.flowUnit, plain.kase.inputs.flowUnit);
    EXPECT_EQ(entry.kase.inputs.qmax, usual.kase.inputs.qmax);
    EXPECT_EQ(entry.kase.inputs.pipeMaterial, usual.kase.inputs.pipeMaterial);
    EXPECT_EQ(entry.kase.inputs.orificeMaterial, usual.kase.inputs.orificeMaterial);
    EXPECT_EQ(entry.kase.inputs.pipeD20, usual.kase.inputs.pipeD20);
    EXPECT_EQ(entry.kase.inputs.dp, usual.kase.inputs.dp);
  }
}

TEST(ConditionEntryTest, WhatStandsBeforeARepeatedPrompt) {
  struct Case {
    const char* name;
    Answer at;
    std::vector<std::string> lines;
    std::string excerpt;
  };
  const std::string diameterPrompt(kPipeD20Prompt);
  const std::string pipePrompt(kPipeMaterialPrompt);
  const std::string platePrompt(kOrificeMaterialPrompt);
  const std::string tapPrompt(kTapPrompt);
  const std::string unitPrompt(kFlowUnitPrompt);
  const std::string unitQuestion(kFlowUnitQuestion);
  const std::string error(kInputError);
  // A line that cannot be read leaves its line open, so one empty line stands before the
  // message; a read but refused answer has ended its line with the Enter.
  // clang-format off
  const Case cases[] = {
      {"letter at the pipe diameter", pipeD20,         {"a", "200"}, diameterPrompt + "\r\n" + error + "\r\n\r\n" + diameterPrompt},
      {"pipe material refused",       pipeMaterial,    {"0", "6"},   pipePrompt + "\r\n" + pipePrompt},
      {"orifice material refused",    orificeMaterial, {"0", "7"},   platePrompt + platePrompt},
      {"tap letter",                  itap,            {"a", "2"},   tapPrompt + "\r\n" + error + "\r\n" + tapPrompt},
      {"tap refused",                 itap,            {"9", "2"},   tapPrompt + tapPrompt},
      {"flow unit letter",            flowUnit,        {"a", "1"},   unitPrompt + "\r\n" + error + "\r\n\r\n" + unitQuestion + "\r\n" + unitPrompt},
      {"flow unit refused",           flowUnit,        {"3", "1"},   unitPrompt + "\r\n" + unitQuestion + "\r\n" + unitPrompt},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Entry entry = enter(answersWith(c.at, c.lines));
    EXPECT_NE(entry.screen.find(c.excerpt), std::string::npos);
  }
}

TEST(ConditionEntryTest, TemperatureTakesAnyValue) {
  for (const auto& [line, value] : {
           std::pair{"",     0.0F   },
           std::pair{"-40",  -40.0F },
           std::pair{"0",    0.0F   },
           std::pair{"1E30", 1.0E30F}
  }) {
    SCOPED_TRACE(line);
    const Entry entry = enter(answersWith(t1, {line}));
    EXPECT_EQ(entry.kase.inputs.t1, value);
    EXPECT_EQ(count(entry.screen, kT1Prompt), 1U);
    EXPECT_EQ(entry.unread, 0U);
  }
}

TEST(ConditionEntryTest, TextsAreTwentyBytesAsTyped) {
  const std::string full(cp932<u8"流体流体流体流体流体">);  // ten full-width characters
  const Entry entry = enter(answersWith(tagNo, {"  T-1 23456789012345678901234"}));
  EXPECT_EQ(entry.kase.tagNo, text20("  T-1 23456789012345"));
  const Entry fluid = enter(answersWith(fluidName, {full + "X"}));
  EXPECT_EQ(fluid.kase.fluidName, text20(full));
  const Entry empty = enter(answersWith(jobNo, {""}));
  EXPECT_EQ(empty.kase.jobNo, text20(""));
}

TEST(ConditionEntryTest, EndOfInputEndsTheProgram) {
  for (std::size_t answered : {0U, 4U, 12U}) {
    SCOPED_TRACE(answered);
    const std::vector<std::string> answers(
        kAnswers.begin(), kAnswers.begin() + static_cast<std::ptrdiff_t>(answered));
    test_support::Session session(joinLines(answers));
    CaseRecord kase;
    try {
      dialogue::enterConditions(session.io, kase);
      ADD_FAILURE() << "returned";
    } catch (const textio::ProgramEnd& end) {
      EXPECT_EQ(end.exitStatus, 1);
    }
    EXPECT_NE(session.devices.errors().find("F6501"), std::string::npos);
  }
}

}  // namespace
