#include "cases/solve_case.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <tuple>

namespace cases {
namespace {

Case waterThroughFlangeTaps() {
  Case c;
  c.taps = sizing::TapType::flange;
  c.pipeMaterial = materials::MaterialCode::ss41p;
  c.plateMaterial = materials::MaterialCode::sus304;
  c.pipeD20Mm = {150.0, 150.0f};
  c.temperatureC = {80.0, 80.0f};
  c.densityKgPerM3 = {990.0, 990.0f};
  c.viscosityCp = {0.8, 0.8f};
  c.pressureKgfCm2G = {5.0, 5.0f};
  c.flowMax = {120.0, 120.0f};
  c.flowAvg = Entered{80.0, 80.0f};
  c.dpMmH2O = {2500.0, 2500.0f};
  return c;
}

TEST(SolveCase, AnOrificeCaseOfEachStandardIsSolved) {
  for (const Standard standard : {Standard::iso1991, Standard::iso2003}) {
    Case c = waterThroughFlangeTaps();
    c.standard = standard;
    const CaseResult r = solveCase(c);
    ASSERT_FALSE(r.failure.has_value());
    ASSERT_TRUE(r.figures.boreD20Mm.has_value());
    EXPECT_NEAR(*r.figures.boreD20Mm, 95.2, 0.2);
    EXPECT_EQ(r.singlePrecision, standard == Standard::iso1991);
    EXPECT_EQ(r.stored.has_value(), standard == Standard::iso1991);
    EXPECT_EQ(r.figures.dischargeUncertaintyPercent.has_value(), standard == Standard::iso2003);
  }
}

TEST(SolveCase, EveryDeviceHasEquationsInTheCase) {
  for (std::uint8_t i = 0; i < sizing::kPrimaryDeviceCount; ++i) {
    Case c = waterThroughFlangeTaps();
    c.device = static_cast<PrimaryDevice>(i);
    const CaseResult r = solveCase(c);
    SCOPED_TRACE(testing::Message() << "device " << static_cast<int>(i));
    EXPECT_TRUE(!r.failure || r.failure->reason != FailureReason::noDeviceEquations);
  }
}

}  // namespace
}  // namespace cases

namespace cases {
namespace {

// The report of a rated case shows the case it rates: sized first (the average flow equal to
// the maximum, so that both take C at the same flow), then rated at the sized bore for the flow
// and for the ΔP, each rated case's stored inputs and results agree with the sized case's to
// the rounding of single precision and the sizing's Reynolds number cut to tens.
TEST(SolveCase, ARatedCaseStoresTheCaseItRates) {
  const auto near = [](float a, float b) { return std::fabs(a - b) <= 2e-4f * std::fabs(b); };
  for (const sizing::TapType taps : {sizing::TapType::corner, sizing::TapType::dAndDHalf,
                                     sizing::TapType::flange, sizing::TapType::venaContracta}) {
    for (const sizing::FlowUnit unit : {sizing::FlowUnit::volume, sizing::FlowUnit::mass}) {
      SCOPED_TRACE(static_cast<int>(taps) * 10 + static_cast<int>(unit));
      Case sized = waterThroughFlangeTaps();
      sized.taps = taps;
      sized.flowUnit = unit;
      sized.flowAvg.reset();
      const CaseResult bore = solveCase(sized);
      ASSERT_TRUE(bore.stored.has_value());
      const sizing::SizingResults& s = bore.stored->results;
      for (const Solve solve : {Solve::flow, Solve::dp}) {
        Case rated = sized;
        rated.solve = solve;
        rated.boreD20Mm = {s.bore20, s.bore20};
        const CaseResult r = solveCase(rated);
        ASSERT_FALSE(r.failure.has_value());
        ASSERT_TRUE(r.stored.has_value());
        const sizing::SizingInputs& in = r.stored->inputs;
        const sizing::SizingResults& t = r.stored->results;
        const float flow = unit == sizing::FlowUnit::mass ? in.wmax : in.qmax;
        const float average = unit == sizing::FlowUnit::mass ? in.wav : in.qav;
        EXPECT_TRUE(near(flow, 120.0f)) << flow;
        EXPECT_EQ(flow, average);
        EXPECT_TRUE(near(in.dp, 2500.0f)) << in.dp;
        EXPECT_EQ(t.bore20, s.bore20);
        for (const auto& [name, a, b] : {
                 std::tuple{"beta",   t.beta,   s.beta  },
                 std::tuple{"c",      t.c,      s.c     },
                 std::tuple{"e",      t.e,      s.e     },
                 std::tuple{"alpha",  t.alpha,  s.alpha },
                 std::tuple{"pl",     t.pl,     s.pl    },
                 std::tuple{"qcal",   t.qcal,   s.qcal  },
                 std::tuple{"xu",     t.xu,     s.xu    },
                 std::tuple{"xd",     t.xd,     s.xd    },
                 std::tuple{"pipeDt", t.pipeDt, s.pipeDt},
                 std::tuple{"boreDt", t.boreDt, s.boreDt}
        }) {
          EXPECT_TRUE(near(a, b)) << name << ": rated " << a << ", sized " << b;
        }
      }
    }
  }
}

}  // namespace
}  // namespace cases
