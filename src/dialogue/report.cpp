#include "dialogue/report.hpp"

#include <string_view>

#include "dialogue/name_lines.hpp"
#include "textio/box_format.hpp"
#include "textio/cp932_literal.hpp"

namespace dialogue {

namespace {

using textio::cp932;
using textio::EditItem;
using textio::lit;
using textio::OutputUnit;
using textio::real;
using textio::recordBreak;
using textio::skip;
using textio::text;

// Printed column c is byte c + 1 of a record: a caption in column 7 stands after 6 bytes of
// skip. Labels start in column 36 and units in column 58; the skips are those distances.

constexpr std::string_view kBannerEdge = "************************************";
constexpr std::string_view kBannerSide = "*                                  *";
constexpr std::string_view kBannerTitle = cp932<u8"*   オリフィスの「絞り径」の計算   *">;
constexpr std::string_view kBannerVersion = cp932<u8"*   （水・液体）    (Ver. 4.61)    *">;
static_assert(kBannerEdge.size() == 36 && kBannerSide.size() == 36);
static_assert(kBannerTitle.size() == 36 && kBannerVersion.size() == 36);

// clang-format off

// Records 1 to 6: the banner from column 19.
constexpr std::string_view kBannerLines[] = {
    kBannerEdge, kBannerSide, kBannerTitle, kBannerVersion, kBannerSide, kBannerEdge,
};
constexpr auto kBanner = textio::boxFormat<textio::BoxEnd::lastLine>('0', 18, kBannerLines);

// Records 7 and 8: the identification texts in columns 36 to 55.
constexpr EditItem kIdentification[] = {
    lit("0"), skip(6), lit(cp932<u8"ＴＡＧ Ｎｏ：">), skip(16), text(20), recordBreak,
    lit(" "), skip(6), lit(cp932<u8"製　番：">),      skip(21), text(20),
};

// Records 9 and 10: the heading of the conditions and the empty record after it.
constexpr EditItem kConditionsHeading[] = {
    lit("0"), skip(6), lit(cp932<u8"*** 計算条件 ***">), recordBreak,
};

// Record 11.
constexpr EditItem kFluidNameLine[] = {
    lit(" "), skip(6), lit(cp932<u8"流体名：">), skip(21), text(20),
};

// Records 15 and 16 (m3/h), or 15' and 16' (t/h): the flows in columns 43 to 51.
constexpr EditItem kVolumeFlowLines[] = {
    lit(" "), skip(6), lit(cp932<u8"最大流量">), skip(21), lit("QMAX   "), real(9, 2), skip(6), lit("(m3/h)"), recordBreak,
    lit(" "), skip(6), lit(cp932<u8"平均流量">), skip(21), lit("QAV    "), real(9, 2), skip(6), lit("(m3/h)"),
};
constexpr EditItem kMassFlowLines[] = {
    lit(" "), skip(6), lit(cp932<u8"最大流量">), skip(21), lit("WMAX   "), real(9, 2), skip(6), lit("(t/h)"), recordBreak,
    lit(" "), skip(6), lit(cp932<u8"平均流量">), skip(21), lit("WAV    "), real(9, 2), skip(6), lit("(t/h)"),
};

// Records 17 to 22: t1, p1, gamma, viscosity, dp and pipeD20, each field ending in column 51
// (viscosity: 53).
constexpr EditItem kFluidLines[] = {
    lit(" "), skip(6), lit(cp932<u8"流体の温度">), skip(19), lit("T1"),     skip(7), real(7, 2), skip(6), lit("(DEG-C)"),    recordBreak,
    lit(" "), skip(6), lit(cp932<u8"流体の圧力">), skip(19), lit("P1"),     skip(6), real(8, 2), skip(6), lit("(Kg/cm2-G)"), recordBreak,
    lit(" "), skip(6), lit(cp932<u8"流体の密度">), skip(19), lit("GAMMA1"), skip(2), real(8, 2), skip(6), lit("(Kg/m3)"),    recordBreak,
    lit(" "), skip(6), lit(cp932<u8"流体の粘度">), skip(19), lit("IITA"),   skip(7), real(7, 4), skip(4), lit("(cP)"),       recordBreak,
    lit(" "), skip(6), lit(cp932<u8"差  圧">),     skip(23), lit("DP"),     skip(5), real(9, 2), skip(6), lit("(mmH2O)"),    recordBreak,
    lit(" "), skip(6), lit(cp932<u8"管内径">),     skip(23), lit("D20"),    skip(5), real(8, 2), skip(6), lit("(mm)"),
};

// Records 23 to 25: the heading of the results, the fixed constant from column 48, and ab2 in
// columns 47 to 54.
constexpr EditItem kResultsHead[] = {
    lit("0"), skip(6), lit(cp932<u8"*** 計算結果 ***">),                               recordBreak,
    lit("0"), skip(6), lit(cp932<u8"計算定数">), skip(33), lit("0.012522"),            recordBreak,
    lit(" "), skip(6), lit("AB**2"),             skip(24), lit("AB2 "), skip(7), real(8, 5),
};

// Record 26, also on the check screen: beta in columns 47 to 54.
constexpr EditItem kBetaLine[] = {
    lit(" "), skip(6), lit(cp932<u8"絞り直径比">), skip(19), lit("BETA"), skip(7), real(8, 5),
};

// Records 27 to 30: m, c, e and alpha in columns 47 to 54.
constexpr EditItem kCoefficientLines[] = {
    lit(" "), skip(6), lit(cp932<u8"絞り比(=m)">),           skip(19), lit("BETA**2"), skip(4),  real(8, 5), recordBreak,
    lit(" "), skip(6), lit(cp932<u8"流出係数（Ｃ）">),       skip(15), lit("C"),       skip(10), real(8, 5), recordBreak,
    lit(" "), skip(6), lit(cp932<u8"近寄り速度係数（Ｅ）">), skip(9),  lit("E"),       skip(10), real(8, 5), recordBreak,
    lit(" "), skip(6), lit(cp932<u8"流量係数">),             skip(21), lit("ALPHA"),   skip(6),  real(8, 5),
};

// Records 31 to 33, also on the check screen: diameters in columns 44 to 52.
constexpr EditItem kPipeDtLine[] = {
    lit(" "), skip(6), lit(cp932<u8"管内径（使用状態）">), skip(11), lit("Dt"),  skip(6), real(9, 3), skip(5), lit("(mm)"),
};
constexpr EditItem kBoreDtLine[] = {
    lit(" "), skip(6), lit(cp932<u8"絞り径（使用状態）">), skip(11), lit("dt"),  skip(6), real(9, 3), skip(5), lit("(mm)"),
};
constexpr EditItem kBore20Line[] = {
    lit(" "), skip(6), lit(cp932<u8"絞り径（20 DEG-C）">), skip(11), lit("d20"), skip(5), real(9, 3), skip(5), lit("(mm)"),
};

// Records 34 and 35, tap types 2 and 4 only: the tap positions in columns 44 to 52.
constexpr EditItem kTapPositionLines[] = {
    lit(" "), skip(6),  lit(cp932<u8"タップ位置（上流側）">), skip(9), lit("XU"), skip(6), real(9, 3), skip(5), lit("(mm)"), recordBreak,
    lit(" "), skip(16), lit(cp932<u8"（下流側）">),           skip(9), lit("XD"), skip(6), real(9, 3), skip(5), lit("(mm)"),
};

// Record 36: the pressure loss in columns 44 to 52.
constexpr EditItem kPressureLossLine[] = {
    lit(" "), skip(6), lit(cp932<u8"圧力損失">), skip(21), lit("PL"), skip(6), real(9, 3), skip(5), lit("(mmH2O)"),
};

// Records 37 and 38, also on the check screen: Reynolds numbers in columns 40 to 50.
constexpr EditItem kRedMaxLine[] = {
    lit(" "), skip(6),  lit(cp932<u8"レイノルズ数（最大流量時）">), skip(3), lit("RED"), skip(1), real(11, 1),
};
constexpr EditItem kRedAvLine[] = {
    lit(" "), skip(18), lit(cp932<u8"（平均流量時）">),             skip(3), lit("RED"), skip(1), real(11, 1),
};

// Records 39 to 42 (m3/h) or 39' to 42' (t/h): the recalculated flow in columns 44 to 52, its
// formula as text, and the empty record.
constexpr EditItem kVolumeQcalLines[] = {
    lit("0"), skip(6),  lit(cp932<u8"計算流量（計算値）">), skip(11), lit("Qcal"), skip(4), real(9, 3), skip(5), lit("(m3/h)"), recordBreak,
    lit(" "), skip(6),  lit("Qcal=0.012522*AB2"),                                                                              recordBreak,
    lit(" "), skip(10), lit("*Dt*Dt*SQRT(DP/GAMMA)"),                                                                          recordBreak,
};
constexpr EditItem kMassQcalLines[] = {
    lit("0"), skip(6),  lit(cp932<u8"計算流量（計算値）">), skip(11), lit("Qcal"), skip(4), real(9, 3), skip(5), lit("(t/h)"),  recordBreak,
    lit(" "), skip(6),  lit("Qcal=0.012522*AB2"),                                                                              recordBreak,
    lit(" "), skip(10), lit("*Dt*Dt*SQRT(DP*GAMMA)"),                                                                          recordBreak,
};

// Records 43 to 45: the area expansion factors in columns 47 to 55 and the empty record.
constexpr EditItem kExpansionLines[] = {
    lit(" "), skip(6),  lit(cp932<u8"面積膨張係数（配管）">), skip(9), lit("E1"), skip(9), real(9, 6), recordBreak,
    lit(" "), skip(18), lit(cp932<u8"（オリフィス）">),       skip(3), lit("E2"), skip(9), real(9, 6), recordBreak,
};

// Record 46: the new page that closes the report.
constexpr EditItem kNewPage[] = {lit("1")};

// clang-format on

bool hasTapPositions(sizing::TapType itap) {
  return itap == sizing::TapType::dAndDHalf || itap == sizing::TapType::venaContracta;
}

}  // namespace

void writePipeDtLine(textio::Units& units, OutputUnit unit, float pipeDt) {
  textio::writeFormatted(units, unit, kPipeDtLine, {pipeDt});
}

void writeBoreDtLine(textio::Units& units, OutputUnit unit, float boreDt) {
  textio::writeFormatted(units, unit, kBoreDtLine, {boreDt});
}

void writeBore20Line(textio::Units& units, OutputUnit unit, float bore20) {
  textio::writeFormatted(units, unit, kBore20Line, {bore20});
}

void writeBetaLine(textio::Units& units, OutputUnit unit, float beta) {
  textio::writeFormatted(units, unit, kBetaLine, {beta});
}

void writeRedMaxLine(textio::Units& units, OutputUnit unit, float redMax) {
  textio::writeFormatted(units, unit, kRedMaxLine, {redMax});
}

void writeRedAvLine(textio::Units& units, OutputUnit unit, float redAv) {
  textio::writeFormatted(units, unit, kRedAvLine, {redAv});
}

void writeReport(textio::Units& units, OutputUnit unit, const CaseRecord& kase) {
  using textio::view;
  const bool mass = kase.inputs.flowUnit == sizing::FlowUnit::mass;

  textio::writeFormatted(units, unit, kBanner);
  textio::writeFormatted(units, unit, kIdentification, {view(kase.tagNo), view(kase.jobNo)});
  textio::writeFormatted(units, unit, kConditionsHeading);
  textio::writeFormatted(units, unit, kFluidNameLine, {view(kase.fluidName)});
  writePipeMaterialLine(units, unit, kase.inputs.pipeMaterial);
  writeTapLine(units, unit, kase.inputs.itap);
  writeOrificeMaterialLine(units, unit, kase.inputs.orificeMaterial);
  if (mass) {
    textio::writeFormatted(units, unit, kMassFlowLines, {kase.inputs.wmax, kase.inputs.wav});
  } else {
    textio::writeFormatted(units, unit, kVolumeFlowLines, {kase.inputs.qmax, kase.inputs.qav});
  }
  textio::writeFormatted(units, unit, kFluidLines,
                         {kase.inputs.t1, kase.inputs.p1, kase.inputs.gamma, kase.inputs.viscosity,
                          kase.inputs.dp, kase.inputs.pipeD20});

  textio::writeFormatted(units, unit, kResultsHead, {kase.results.ab2});
  writeBetaLine(units, unit, kase.results.beta);
  textio::writeFormatted(units, unit, kCoefficientLines,
                         {kase.results.m, kase.results.c, kase.results.e, kase.results.alpha});
  writePipeDtLine(units, unit, kase.results.pipeDt);
  writeBoreDtLine(units, unit, kase.results.boreDt);
  writeBore20Line(units, unit, kase.results.bore20);
  if (hasTapPositions(kase.inputs.itap)) {
    textio::writeFormatted(units, unit, kTapPositionLines, {kase.results.xu, kase.results.xd});
  }
  textio::writeFormatted(units, unit, kPressureLossLine, {kase.results.pl});
  writeRedMaxLine(units, unit, kase.results.redMax);
  writeRedAvLine(units, unit, kase.results.redAv);
  if (mass) {
    textio::writeFormatted(units, unit, kMassQcalLines, {kase.results.qcal});
  } else {
    textio::writeFormatted(units, unit, kVolumeQcalLines, {kase.results.qcal});
  }
  textio::writeFormatted(units, unit, kExpansionLines, {kase.results.e1, kase.results.e2});
  textio::writeFormatted(units, unit, kNewPage);
}

}  // namespace dialogue
