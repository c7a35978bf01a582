#include "sizing/size_orifice.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "sizing/pressure_loss.hpp"
#include "support/printed.hpp"

namespace sizing {
namespace {

using materials::MaterialCode;
using test_support::printed;

// A 150 mm carbon-steel pipe with a stainless plate, water at 80 DEG-C, flange taps.
constexpr SizingInputs kCaseA = {.itap = TapType::flange,
                                 .flowUnit = FlowUnit::volume,
                                 .qmax = 120.0f,
                                 .qav = 80.0f,
                                 .wmax = 0.0f,
                                 .wav = 0.0f,
                                 .gamma = 990.0f,
                                 .t1 = 80.0f,
                                 .viscosity = 0.8f,
                                 .pipeMaterial = MaterialCode::ss41p,
                                 .pipeD20 = 150.0f,
                                 .orificeMaterial = MaterialCode::sus304,
                                 .dp = 2500.0f};

// Case A with vena contracta taps.
constexpr SizingInputs kCaseB = [] {
  SizingInputs in = kCaseA;
  in.itap = TapType::venaContracta;
  return in;
}();

// A 100 mm stainless pipe and plate, a mass flow in t/h at 20 DEG-C, D and D/2 taps.
constexpr SizingInputs kCaseC = {.itap = TapType::dAndDHalf,
                                 .flowUnit = FlowUnit::mass,
                                 .qmax = 0.0f,
                                 .qav = 0.0f,
                                 .wmax = 50.0f,
                                 .wav = 30.0f,
                                 .gamma = 998.0f,
                                 .t1 = 20.0f,
                                 .viscosity = 1.0f,
                                 .pipeMaterial = MaterialCode::sus304,
                                 .pipeD20 = 100.0f,
                                 .orificeMaterial = MaterialCode::sus304,
                                 .dp = 5000.0f};

// A result field with the decimals the report prints it with.
struct ResultField {
  const char* name;
  float SizingResults::*field;
  int decimals;
};

constexpr ResultField kFields[] = {
    {"pipeDt", &SizingResults::pipeDt, 3},
    {"ab2",    &SizingResults::ab2,    5},
    {"redMax", &SizingResults::redMax, 1},
    {"redAv",  &SizingResults::redAv,  1},
    {"beta",   &SizingResults::beta,   5},
    {"m",      &SizingResults::m,      5},
    {"c",      &SizingResults::c,      5},
    {"e",      &SizingResults::e,      5},
    {"alpha",  &SizingResults::alpha,  5},
    {"boreDt", &SizingResults::boreDt, 3},
    {"bore20", &SizingResults::bore20, 3},
    {"xu",     &SizingResults::xu,     3},
    {"xd",     &SizingResults::xd,     3},
    {"pl",     &SizingResults::pl,     3},
    {"qcal",   &SizingResults::qcal,   3},
    {"e1",     &SizingResults::e1,     6},
    {"e2",     &SizingResults::e2,     6},
};
constexpr int kFieldCount = sizeof kFields / sizeof kFields[0];

struct WorkedCase {
  const char* name;
  SizingInputs inputs;
  // In the order of kFields; nullptr: not computed for the tap type, which gives 0.
  const char* figures[kFieldCount];
};

// clang-format off
const WorkedCase kWorkedCases[] = {
    {"A flange taps", kCaseA,
     {"150.102", "0.26766", "350220.0", "233480.0", "0.63505", "0.40329", "0.60733", "1.09281",
      "0.66369", "95.322", "95.223", nullptr, nullptr, "1444.280", "120.000", "1.001363",
      "1.002076"}},
    {"B vena contracta taps", kCaseB,
     {"150.102", "0.26766", "350220.0", "233480.0", "0.63378", "0.40168", "0.60000", "1.09196",
      "0.66635", "95.132", "95.033", "150.000", "77.433", "1444.280", "120.000", "1.001363",
      "1.002076"}},
    {"C D and D/2 taps, t/h", kCaseC,
     {"100.000", "0.17875", "177000.0", "106200.0", "0.53141", "0.28240", "0.60721", "1.04243",
      "0.63298", "53.141", "53.141", "100.000", "50.000", "3483.563", "50.000", "1.000000",
      "1.000000"}},
};
// clang-format on

TEST(SizeOrifice, GivesEveryResultToTheDecimalsOfTheReport) {
  for (const WorkedCase& w : kWorkedCases) {
    const SizingResults c = sizeOrifice(w.inputs);
    for (int i = 0; i < kFieldCount; ++i) {
      SCOPED_TRACE(::testing::Message() << w.name << ": " << kFields[i].name);
      const float value = c.*kFields[i].field;
      if (w.figures[i] == nullptr) {
        EXPECT_EQ(value, 0.0f);
      } else {
        EXPECT_EQ(printed(value, kFields[i].decimals), w.figures[i]);
      }
    }
  }
}

TEST(SizeOrifice, RecalculatedFlowReproducesTheMaximumFlow) {
  for (const TapType itap :
       {TapType::corner, TapType::dAndDHalf, TapType::flange, TapType::venaContracta}) {
    for (const float flow : {0.5f, 7.3f, 120.0f, 2500.0f}) {
      for (const FlowUnit unit : {FlowUnit::volume, FlowUnit::mass}) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(itap) << " flow " << flow << " unit "
                                          << static_cast<int>(unit));
        SizingInputs in = kCaseA;
        in.itap = itap;
        in.flowUnit = unit;
        in.qmax = in.wmax = flow;
        in.qav = in.wav = 0.6f * flow;
        const SizingResults c = sizeOrifice(in);
        EXPECT_NEAR(c.qcal, flow, 4.0f * flow * std::numeric_limits<float>::epsilon());
        EXPECT_EQ(printed(c.qcal, 3), printed(flow, 3));
      }
    }
  }
}

TEST(SizeOrifice, ItsPressureLossIsThe1991Equation) {
  // sizeOrifice keeps its own evaluation; the rated rows' pressureLoss1991 must give the same.
  for (const SizingInputs& in : {kCaseA, kCaseB, kCaseC}) {
    const SizingResults s = sizeOrifice(in);
    EXPECT_EQ(s.pl, static_cast<float>(pressureLoss1991(s.ab2, in.dp)));
  }
  EXPECT_EQ(pressureLoss1991(0.25, 1000.0), 600.0);
  EXPECT_EQ(pressureLoss1991(0.0, 1000.0), 1000.0);
}

TEST(SizeOrifice, AtTwentyDegreesNothingExpands) {
  for (int code = 1; code <= 9; ++code) {
    SCOPED_TRACE(code);
    SizingInputs in = kCaseC;
    in.pipeMaterial = in.orificeMaterial = static_cast<MaterialCode>(code);
    const SizingResults c = sizeOrifice(in);
    EXPECT_EQ(c.pipeDt, in.pipeD20);
    EXPECT_EQ(c.bore20, c.boreDt);
    EXPECT_EQ(c.e1, 1.0f);
    EXPECT_EQ(c.e2, 1.0f);
  }
}

TEST(SizeOrifice, UnknownMaterialIsTakenAsNoExpansion) {
  SizingInputs in = kCaseA;
  in.pipeMaterial = static_cast<MaterialCode>(0);
  in.orificeMaterial = static_cast<MaterialCode>(10);
  const SizingResults c = sizeOrifice(in);
  EXPECT_EQ(c.pipeDt, 150.0f);
  EXPECT_EQ(c.bore20, c.boreDt);
  EXPECT_EQ(c.e1, 1.0f);
}

TEST(SizeOrifice, DegenerateCasesComeBackWithIeeeResults) {
  for (const TapType itap :
       {TapType::corner, TapType::dAndDHalf, TapType::flange, TapType::venaContracta}) {
    SCOPED_TRACE(static_cast<int>(itap));
    // An average flow so small that the Reynolds number is below 10: redAv is 0, and the
    // equations divide by it.
    SizingInputs tiny = kCaseA;
    tiny.itap = itap;
    tiny.qav = 1e-6f;
    const SizingResults c = sizeOrifice(tiny);
    EXPECT_EQ(c.redAv, 0.0f);
    EXPECT_FALSE(std::isfinite(c.alpha));
    EXPECT_EQ(printed(c.qcal, 3), "120.000");

    // A temperature so low that the pipe diameter at temperature is negative.
    SizingInputs cold = kCaseA;
    cold.itap = itap;
    cold.t1 = -100000.0f;
    const SizingResults d = sizeOrifice(cold);
    EXPECT_LT(d.pipeDt, 0.0f);
  }
}

}  // namespace
}  // namespace sizing
