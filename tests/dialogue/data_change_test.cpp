#include "dialogue/data_change.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "encoding/cp932_literal.hpp"
#include "support/material_box.hpp"
#include "support/record_stream.hpp"
#include "support/session.hpp"

namespace {

using encoding::cp932;
using materials::MaterialCode;
using report::CaseRecord;
using sizing::FlowUnit;
using test_support::RecordStream;

// clang-format off
const std::string_view kMenuBox[] = {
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

const std::string_view kItemPrompt = cp932<u8"番号( 1 ･･ 5 )を選んで下さい: ">;
const std::string_view kQmaxPrompt = cp932<u8"最大流量 Qmax.(m3/h): ">;
const std::string_view kQavePrompt = cp932<u8"平均流量 Qave.(m3/h): ">;
const std::string_view kWmaxPrompt = cp932<u8"最大流量 Wmax.(t/h): ">;
const std::string_view kWavPrompt = cp932<u8"平均流量 Wav.(t/h): ">;
const std::string_view kDpPrompt = cp932<u8"最大差圧(Delta-P) DP(mmH2O): ">;
const std::string_view kPipeD20Prompt = cp932<u8"管内径 D(mm): ">;
const std::string_view kPipeMaterialPrompt = cp932<u8"配管の材質を選択: ">;
const std::string_view kOrificeMaterialPrompt = cp932<u8"オリフィスの材質を選択:">;

CaseRecord sampleCase(FlowUnit flowUnit) {
  CaseRecord kase;
  kase.tagNo.fill('T');
  kase.jobNo.fill('J');
  kase.fluidName.fill('F');
  kase.inputs.itap = sizing::TapType::flange;
  kase.inputs.flowUnit = flowUnit;
  kase.inputs.qmax = 100.0F;
  kase.inputs.qav = 80.0F;
  kase.inputs.wmax = 10.0F;
  kase.inputs.wav = 8.0F;
  kase.inputs.gamma = 998.0F;
  kase.inputs.t1 = 20.0F;
  kase.inputs.p1 = 3.0F;
  kase.inputs.viscosity = 1.0F;
  kase.inputs.pipeMaterial = MaterialCode::ss41p;
  kase.inputs.pipeD20 = 200.0F;
  kase.inputs.orificeMaterial = MaterialCode::sus304;
  kase.inputs.dp = 5000.0F;
  kase.results.beta = 0.5F;
  return kase;
}

auto allFields(const CaseRecord& k) {
  return std::tie(k.tagNo, k.jobNo, k.fluidName, k.inputs.itap, k.inputs.flowUnit, k.inputs.qmax,
                  k.inputs.qav, k.inputs.wmax, k.inputs.wav, k.inputs.gamma, k.inputs.t1,
                  k.inputs.p1, k.inputs.viscosity, k.inputs.pipeMaterial, k.inputs.pipeD20,
                  k.inputs.orificeMaterial, k.inputs.dp, k.results.pipeDt, k.results.ab2,
                  k.results.redMax, k.results.redAv, k.results.beta, k.results.m, k.results.c,
                  k.results.e, k.results.alpha, k.results.boreDt, k.results.bore20, k.results.xu,
                  k.results.xd, k.results.pl, k.results.e1, k.results.e2, k.results.qcal);
}

struct Change {
  CaseRecord kase;
  std::string screen;
  std::size_t unread = 0;
};

Change change(CaseRecord kase, std::string_view input) {
  test_support::Session session{std::string(input)};
  dialogue::changeData(session.io, kase);
  return {kase, session.screen(), session.devices.unread()};
}

// The menu up to and including the read of the item; `refusedItems` answers come first.
RecordStream menu(int refusedItems) {
  RecordStream s;
  s.clearScreen().record("0" + std::string(kMenuBox[0]));
  for (std::size_t i = 1; i < std::size(kMenuBox); ++i) s.record(" " + std::string(kMenuBox[i]));
  s.emptyRecord();
  for (int i = 0; i <= refusedItems; ++i) s.prompt(kItemPrompt).readLine();
  return s;
}

// An empty record, then the prompt once per answer.
void askValue(RecordStream& s, std::string_view prompt, int answers) {
  s.emptyRecord();
  for (int i = 0; i < answers; ++i) s.prompt(prompt).readLine();
}

void askMaterial(RecordStream& s, std::string_view prompt, int answers) {
  test_support::materialList(s.clearScreen());
  for (int i = 0; i < answers; ++i) s.prompt(prompt).readLine();
}

TEST(DataChangeTest, EachItemChangesItsGroupOnly) {
  struct Case {
    const char* name;
    FlowUnit flowUnit;
    std::string input;
    void (*expectedChange)(CaseRecord&);
    void (*expectedScreen)(RecordStream&);
    int refusedItems;
  };
  // clang-format off
  const Case cases[] = {
      {"flows in m3/h", FlowUnit::volume, "1\n150\n120\n",
       [](CaseRecord& k) { k.inputs.qmax = 150.0F; k.inputs.qav = 120.0F; },
       [](RecordStream& s) { askValue(s, kQmaxPrompt, 1); askValue(s, kQavePrompt, 1); }, 0},
      {"flows in t/h", FlowUnit::mass, "1\n15\n12\n",
       [](CaseRecord& k) { k.inputs.wmax = 15.0F; k.inputs.wav = 12.0F; },
       [](RecordStream& s) { askValue(s, kWmaxPrompt, 1); askValue(s, kWavPrompt, 1); }, 0},
      {"refused flows in t/h", FlowUnit::mass, "1\n0\n-1\n15\n\n12\n",
       [](CaseRecord& k) { k.inputs.wmax = 15.0F; k.inputs.wav = 12.0F; },
       [](RecordStream& s) { askValue(s, kWmaxPrompt, 3); askValue(s, kWavPrompt, 2); }, 0},
      {"differential pressure", FlowUnit::volume, "2\n4000\n",
       [](CaseRecord& k) { k.inputs.dp = 4000.0F; },
       [](RecordStream& s) { askValue(s, kDpPrompt, 1); }, 0},
      {"refused items, refused dp", FlowUnit::mass, "0\n6\n-1\n2\n0\n-5\n4000\n",
       [](CaseRecord& k) { k.inputs.dp = 4000.0F; },
       [](RecordStream& s) { askValue(s, kDpPrompt, 3); }, 3},
      {"pipe diameter", FlowUnit::volume, "3\n250.5\n",
       [](CaseRecord& k) { k.inputs.pipeD20 = 250.5F; },
       [](RecordStream& s) { askValue(s, kPipeD20Prompt, 1); }, 0},
      {"refused pipe diameter", FlowUnit::volume, "3\n0\n-250\n250\n",
       [](CaseRecord& k) { k.inputs.pipeD20 = 250.0F; },
       [](RecordStream& s) { askValue(s, kPipeD20Prompt, 3); }, 0},
      {"pipe material", FlowUnit::mass, "4\n9\n",
       [](CaseRecord& k) { k.inputs.pipeMaterial = MaterialCode::titan; },
       [](RecordStream& s) { askMaterial(s, kPipeMaterialPrompt, 1); }, 0},
      {"refused pipe material", FlowUnit::volume, "4\n10\n0\n3\n",
       [](CaseRecord& k) { k.inputs.pipeMaterial = MaterialCode::fc20; },
       [](RecordStream& s) { askMaterial(s, kPipeMaterialPrompt, 3); }, 0},
      {"orifice material", FlowUnit::volume, "5\n1\n",
       [](CaseRecord& k) { k.inputs.orificeMaterial = MaterialCode::ss41p; },
       [](RecordStream& s) { askMaterial(s, kOrificeMaterialPrompt, 1); }, 0},
      {"refused orifice material", FlowUnit::mass, "5\n\n10\n9\n",
       [](CaseRecord& k) { k.inputs.orificeMaterial = MaterialCode::titan; },
       [](RecordStream& s) { askMaterial(s, kOrificeMaterialPrompt, 3); }, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CaseRecord before = sampleCase(c.flowUnit);
    CaseRecord expected = before;
    c.expectedChange(expected);
    RecordStream screen = menu(c.refusedItems);
    c.expectedScreen(screen);

    const Change result = change(before, c.input);
    EXPECT_TRUE(allFields(result.kase) == allFields(expected));
    EXPECT_EQ(result.screen, screen.bytes());
    EXPECT_EQ(result.unread, 0U);
  }
}

TEST(DataChangeTest, AnswerThatCannotBeReadEndsTheProgram) {
  struct Case {
    const char* name;
    std::string input;
    std::string_view report;
  };
  const Case cases[] = {
      {"letter at the menu",         "a\n",     "run-time error F6101: READ(CON)"},
      {"letter at a flow",           "1\n1x\n", "run-time error F6103: READ(CON)"},
      {"letter at a material",       "4\nb\n",  "run-time error F6101: READ(CON)"},
      {"end of input at the menu",   "",        "run-time error F6501: READ(CON)"},
      {"end of input at a diameter", "3\n",     "run-time error F6501: READ(CON)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::Session session{c.input};
    CaseRecord kase = sampleCase(FlowUnit::volume);
    try {
      dialogue::changeData(session.io, kase);
      ADD_FAILURE() << "returned";
    } catch (const textio::ProgramEnd& end) {
      EXPECT_EQ(end.exitStatus, 1);
    }
    EXPECT_NE(session.devices.errors().find(c.report), std::string::npos)
        << session.devices.errors();
  }
}

}  // namespace
