#include "report/report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "encoding/cp932_literal.hpp"
#include "report/printed_report.hpp"
#include "support/record_stream.hpp"
#include "support/session.hpp"
#include "textio/console.hpp"

namespace {

using encoding::cp932;
using report::CaseRecord;
using sizing::FlowUnit;
using sizing::TapType;
using test_support::Line;
using textio::OutputUnit;

textio::Text20 text20(std::string_view text) {
  textio::Text20 result;
  result.fill(' ');
  text.copy(result.data(), result.size());
  return result;
}

// A case whose every value has an exact decimal form, each value different.
CaseRecord sampleCase(TapType itap, FlowUnit flowUnit) {
  CaseRecord kase;
  kase.tagNo = text20("FT-101");
  kase.jobNo = text20("JOB-12345678901234XY");  // 20 bytes
  kase.fluidName = text20(cp932<u8"水">);
  kase.inputs.itap = itap;
  kase.inputs.flowUnit = flowUnit;
  kase.inputs.qmax = 100.0F;
  kase.inputs.qav = 80.0F;
  kase.inputs.wmax = 12.5F;
  kase.inputs.wav = 10.25F;
  kase.inputs.gamma = 998.25F;
  kase.inputs.t1 = 20.0F;
  kase.inputs.p1 = 3.0F;
  kase.inputs.viscosity = 1.0F;
  kase.inputs.pipeMaterial = materials::MaterialCode::sus304;
  kase.inputs.pipeD20 = 200.0F;
  kase.inputs.orificeMaterial = materials::MaterialCode::sus316;
  kase.inputs.dp = 5000.0F;
  kase.results.pipeDt = 200.125F;
  kase.results.ab2 = 0.1875F;
  kase.results.redMax = 123456.0F;
  kase.results.redAv = 98765.0F;
  kase.results.beta = 0.5F;
  kase.results.m = 0.375F;
  kase.results.c = 0.625F;
  kase.results.e = 1.0625F;
  kase.results.alpha = 0.6875F;
  kase.results.boreDt = 100.5F;
  kase.results.bore20 = 100.25F;
  kase.results.xu = 200.0F;
  kase.results.xd = 50.0F;
  kase.results.pl = 2500.0F;
  kase.results.e1 = 1.5F;
  kase.results.e2 = 0.75F;
  kase.results.qcal = 99.5F;
  return kase;
}

std::string_view tapName(TapType itap) {
  switch (itap) {
    case TapType::corner:
      return cp932<u8"コ－ナ－タップ">;
    case TapType::dAndDHalf:
      return cp932<u8"Ｄ・Ｄ／２タップ">;
    case TapType::flange:
      return cp932<u8"フランジタップ">;
    default:
      return cp932<u8"縮　流タップ">;
  }
}

// The report of sampleCase, record by record, placed by the printed columns of its layout.
std::vector<Line> expectedRecords(TapType itap, FlowUnit flowUnit) {
  const bool mass = flowUnit == FlowUnit::mass;
  const std::string_view flowUnitText = mass ? "(t/h)" : "(m3/h)";
  const std::string stars(36, '*');
  const std::string side = "*" + std::string(34, ' ') + "*";
  std::vector<Line> r;
  // clang-format off
  r.push_back(Line('0').at(19, stars));
  r.push_back(Line(' ').at(19, side));
  r.push_back(Line(' ').at(19, cp932<u8"*   オリフィスの「絞り径」の計算   *">));
  r.push_back(Line(' ').at(19, cp932<u8"*   （水・液体）    (Ver. 4.61)    *">));
  r.push_back(Line(' ').at(19, side));
  r.push_back(Line(' ').at(19, stars));
  r.push_back(Line('0').at(7, cp932<u8"ＴＡＧ Ｎｏ：">).at(36, "FT-101              "));
  r.push_back(Line(' ').at(7, cp932<u8"製　番：">).at(36, "JOB-12345678901234XY"));
  r.push_back(Line('0').at(7, cp932<u8"*** 計算条件 ***">));
  r.push_back(Line(' '));
  r.push_back(Line(' ').at(7, cp932<u8"流体名：">).at(36, cp932<u8"水                  ">));
  r.push_back(Line(' ').at(7, cp932<u8"配 管 の 材 質：">).at(36, "SUS304(SUS304 SUS309 etc.)"));
  r.push_back(Line(' ').at(7, cp932<u8"オリフィスタップ：">).at(36, tapName(itap)));
  r.push_back(Line(' ').at(7, cp932<u8"オリフィス材質：">).at(36, "SUS316(SUS316 SUS317 SUS347 etc.)"));
  if (mass) {
    r.push_back(Line(' ').at(7, cp932<u8"最大流量">).at(36, "WMAX   ").at(43, "    12.50").at(58, "(t/h)"));
    r.push_back(Line(' ').at(7, cp932<u8"平均流量">).at(36, "WAV    ").at(43, "    10.25").at(58, "(t/h)"));
  } else {
    r.push_back(Line(' ').at(7, cp932<u8"最大流量">).at(36, "QMAX   ").at(43, "   100.00").at(58, "(m3/h)"));
    r.push_back(Line(' ').at(7, cp932<u8"平均流量">).at(36, "QAV    ").at(43, "    80.00").at(58, "(m3/h)"));
  }
  r.push_back(Line(' ').at(7, cp932<u8"流体の温度">).at(36, "T1").at(45, "  20.00").at(58, "(DEG-C)"));
  r.push_back(Line(' ').at(7, cp932<u8"流体の圧力">).at(36, "P1").at(44, "    3.00").at(58, "(Kg/cm2-G)"));
  r.push_back(Line(' ').at(7, cp932<u8"流体の密度">).at(36, "GAMMA1").at(44, "  998.25").at(58, "(Kg/m3)"));
  r.push_back(Line(' ').at(7, cp932<u8"流体の粘度">).at(36, "IITA").at(47, " 1.0000").at(58, "(cP)"));
  r.push_back(Line(' ').at(7, cp932<u8"差  圧">).at(36, "DP").at(43, "  5000.00").at(58, "(mmH2O)"));
  r.push_back(Line(' ').at(7, cp932<u8"管内径">).at(36, "D20").at(44, "  200.00").at(58, "(mm)"));
  r.push_back(Line('0').at(7, cp932<u8"*** 計算結果 ***">));
  r.push_back(Line('0').at(7, cp932<u8"計算定数">).at(48, "0.012522"));
  r.push_back(Line(' ').at(7, "AB**2").at(36, "AB2 ").at(47, "  .18750"));
  r.push_back(Line(' ').at(7, cp932<u8"絞り直径比">).at(36, "BETA").at(47, "  .50000"));
  r.push_back(Line(' ').at(7, cp932<u8"絞り比(=m)">).at(36, "BETA**2").at(47, "  .37500"));
  r.push_back(Line(' ').at(7, cp932<u8"流出係数（Ｃ）">).at(36, "C").at(47, "  .62500"));
  r.push_back(Line(' ').at(7, cp932<u8"近寄り速度係数（Ｅ）">).at(36, "E").at(47, " 1.06250"));
  r.push_back(Line(' ').at(7, cp932<u8"流量係数">).at(36, "ALPHA").at(47, "  .68750"));
  r.push_back(Line(' ').at(7, cp932<u8"管内径（使用状態）">).at(36, "Dt").at(44, "  200.125").at(58, "(mm)"));
  r.push_back(Line(' ').at(7, cp932<u8"絞り径（使用状態）">).at(36, "dt").at(44, "  100.500").at(58, "(mm)"));
  r.push_back(Line(' ').at(7, cp932<u8"絞り径（20 DEG-C）">).at(36, "d20").at(44, "  100.250").at(58, "(mm)"));
  if (itap == TapType::dAndDHalf || itap == TapType::venaContracta) {
    r.push_back(Line(' ').at(7, cp932<u8"タップ位置（上流側）">).at(36, "XU").at(44, "  200.000").at(58, "(mm)"));
    r.push_back(Line(' ').at(17, cp932<u8"（下流側）">).at(36, "XD").at(44, "   50.000").at(58, "(mm)"));
  }
  r.push_back(Line(' ').at(7, cp932<u8"圧力損失">).at(36, "PL").at(44, " 2500.000").at(58, "(mmH2O)"));
  r.push_back(Line(' ').at(7, cp932<u8"レイノルズ数（最大流量時）">).at(36, "RED").at(40, "   123456.0"));
  r.push_back(Line(' ').at(19, cp932<u8"（平均流量時）">).at(36, "RED").at(40, "    98765.0"));
  r.push_back(Line('0').at(7, cp932<u8"計算流量（計算値）">).at(36, "Qcal").at(44, "   99.500").at(58, flowUnitText));
  r.push_back(Line(' ').at(7, "Qcal=0.012522*AB2"));
  r.push_back(Line(' ').at(11, mass ? "*Dt*Dt*SQRT(DP*GAMMA)" : "*Dt*Dt*SQRT(DP/GAMMA)"));
  r.push_back(Line(' '));
  r.push_back(Line(' ').at(7, cp932<u8"面積膨張係数（配管）">).at(36, "E1").at(47, " 1.500000"));
  r.push_back(Line(' ').at(19, cp932<u8"（オリフィス）">).at(36, "E2").at(47, "  .750000"));
  r.push_back(Line(' '));
  r.push_back(Line('1'));
  // clang-format on
  return r;
}

std::string streamOf(const std::vector<Line>& records) {
  test_support::RecordStream stream;
  for (const Line& record : records) stream.record(record);
  return stream.bytes();
}

struct Screen {
  std::string screen;
  std::vector<std::string> printJobs;
  std::vector<std::string> printTitles;
};

Screen reportOn(OutputUnit unit, const CaseRecord& kase) {
  test_support::Session session;
  if (unit == OutputUnit::printer) session.io.openPrinter();
  report::renderReport(session.io.records(unit), kase);
  return {session.screen(), session.devices.printJobs(), session.devices.printTitles()};
}

TEST(ReportTest, SameRecordsOnScreenAndPrinterForEveryTapTypeAndFlowUnit) {
  struct Case {
    TapType itap;
    FlowUnit flowUnit;
    std::size_t records;
  };
  const Case cases[] = {
      {TapType::dAndDHalf,     FlowUnit::volume, 46},
      {TapType::venaContracta, FlowUnit::mass,   46},
      {TapType::corner,        FlowUnit::volume, 44},
      {TapType::flange,        FlowUnit::mass,   44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.itap) * 10 + static_cast<int>(c.flowUnit));
    const std::vector<Line> records = expectedRecords(c.itap, c.flowUnit);
    ASSERT_EQ(records.size(), c.records);
    const std::string expected = streamOf(records);
    const CaseRecord kase = sampleCase(c.itap, c.flowUnit);

    const Screen onScreen = reportOn(OutputUnit::screen, kase);
    EXPECT_EQ(onScreen.screen, expected);
    EXPECT_TRUE(onScreen.printJobs.empty());

    // The closing new-page record hands the report to the spooler as one job.
    const Screen printed = reportOn(OutputUnit::printer, kase);
    EXPECT_EQ(printed.screen, "");
    ASSERT_EQ(printed.printJobs.size(), 1U);
    EXPECT_EQ(printed.printJobs[0], expected);

    // The same job made without the dialogue's units.
    const platform::PrintJob job = report::printedReport(kase);
    EXPECT_EQ(job.bytes, expected);
    EXPECT_EQ(job.title, "FT-101");
  }
}

TEST(ReportTest, FieldsTooWideAreAsterisksAndTheLineGoesOn) {
  struct Case {
    const char* name;
    void (*change)(CaseRecord&);
    Line line;
  };
  // clang-format off
  const Case cases[] = {
      {"qmax of 10 bytes", [](CaseRecord& k) { k.inputs.qmax = 1234567.0F; },
       Line(' ').at(7, cp932<u8"最大流量">).at(36, "QMAX   ").at(43, "*********").at(58, "(m3/h)")},
      {"temperature of 8 bytes", [](CaseRecord& k) { k.inputs.t1 = -1000.0F; },
       Line(' ').at(7, cp932<u8"流体の温度">).at(36, "T1").at(45, "*******").at(58, "(DEG-C)")},
      {"temperature of 7 bytes fits", [](CaseRecord& k) { k.inputs.t1 = -100.0F; },
       Line(' ').at(7, cp932<u8"流体の温度">).at(36, "T1").at(45, "-100.00").at(58, "(DEG-C)")},
      {"viscosity of 9 bytes", [](CaseRecord& k) { k.inputs.viscosity = 1000.0F; },
       Line(' ').at(7, cp932<u8"流体の粘度">).at(36, "IITA").at(47, "*******").at(58, "(cP)")},
      {"Reynolds number of 10 digits", [](CaseRecord& k) { k.results.redMax = 1.0E9F; },
       Line(' ').at(7, cp932<u8"レイノルズ数（最大流量時）">).at(36, "RED").at(40, "***********")},
      {"Reynolds number of 9 digits fills the field", [](CaseRecord& k) { k.results.redAv = 123456789.0F; },
       Line(' ').at(19, cp932<u8"（平均流量時）">).at(36, "RED").at(40, "123456800.0")},
      {"pressure loss of 10 bytes", [](CaseRecord& k) { k.results.pl = 123456.0F; },
       Line(' ').at(7, cp932<u8"圧力損失">).at(36, "PL").at(44, "*********").at(58, "(mmH2O)")},
      {"E2 of 10 bytes", [](CaseRecord& k) { k.results.e2 = 100.0F; },
       Line(' ').at(19, cp932<u8"（オリフィス）">).at(36, "E2").at(47, "*********")},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaseRecord kase = sampleCase(TapType::corner, FlowUnit::volume);
    c.change(kase);
    const std::string screen = reportOn(OutputUnit::screen, kase).screen;
    EXPECT_NE(screen.find("\r\n" + c.line.bytes().substr(1) + "\r\n"), std::string::npos);
    // Every field keeps its width, so the rest of the report keeps its bytes.
    const std::string usual =
        reportOn(OutputUnit::screen, sampleCase(TapType::corner, FlowUnit::volume)).screen;
    EXPECT_EQ(screen.size(), usual.size());
  }
}

TEST(ReportTest, ThePrintJobIsTitledWithTheTagNo) {
  struct Case {
    const char* name;
    std::string_view tagNo;
    std::string expected;
  };
  const Case cases[] = {
      {"ascii",                 "FT-101",                      "FT-101"                                  },
      {"full 20 bytes",         "ABCDEFGHIJKLMNOPQRST",        "ABCDEFGHIJKLMNOPQRST"                    },
      {"double-byte",           cp932<u8"流量計算　番">, std::string(cp932<u8"流量計算　番">)},
      {"blanks around dropped", "  FT 7  ",                    "FT 7"                                    },
      {"blank",                 "",                            ""                                        },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaseRecord kase = sampleCase(TapType::corner, FlowUnit::volume);
    kase.tagNo = text20(c.tagNo);
    const Screen printed = reportOn(OutputUnit::printer, kase);
    ASSERT_EQ(printed.printTitles.size(), 1U);
    EXPECT_EQ(printed.printTitles[0], c.expected);
    EXPECT_EQ(report::printedReport(kase).title, c.expected);
  }
}

}  // namespace
