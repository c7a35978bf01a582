#include "cases/solve_case.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <tuple>

#include "units/constants.hpp"

namespace cases {
namespace {

Case waterThroughFlangeTaps() {
  Case c;
  c.taps = sizing::TapType::flange;
  c.pipeMaterial = materials::MaterialCode::ss41p;
  c.plateMaterial = materials::MaterialCode::sus304;
  c.pipeD20M = 0.15;
  c.temperatureK = units::kZeroCelsiusK + 80.0;
  c.fluid.densityKgPerM3 = 990.0;
  c.fluid.viscosityPaS = 0.8e-3;
  c.pressurePa = (5.0 + units::kAtmosphereKgfCm2) * units::kKPaPerKgfCm2 * 1000.0;
  c.flowMax = 120.0 / 3600.0;
  c.flowAvg = 80.0 / 3600.0;
  c.dpPa = 2500.0 * units::kPascalPerMmH2O;
  return c;
}

TEST(SolveCase, AnOrificeCaseOfEachStandardIsSolved) {
  for (const Standard standard : {Standard::iso1991, Standard::iso2003}) {
    Case c = waterThroughFlangeTaps();
    c.standard = standard;
    const CaseResult r = solveCase(c);
    ASSERT_FALSE(r.failure.has_value());
    ASSERT_TRUE(r.figures.boreD20M.has_value());
    EXPECT_NEAR(*r.figures.boreD20M, 0.0952, 0.0002);
    EXPECT_EQ(r.singlePrecision, standard == Standard::iso1991);
    EXPECT_EQ(r.stored.has_value(), standard == Standard::iso1991);
    EXPECT_EQ(r.figures.dischargeUncertaintyPercent.has_value(), standard == Standard::iso2003);
  }
}

TEST(SolveCase, EveryDeviceSolvesACaseByItsEquations) {
  for (std::uint8_t i = 0; i < sizing::kPrimaryDeviceCount; ++i) {
    Case c = waterThroughFlangeTaps();
    c.device = static_cast<PrimaryDevice>(i);
    const CaseResult r = solveCase(c);
    SCOPED_TRACE(testing::Message() << "device " << static_cast<int>(i));
    EXPECT_FALSE(r.failure.has_value());
    EXPECT_TRUE(r.figures.boreD20M.has_value());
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
    for (const FlowKind unit : {FlowKind::volume, FlowKind::mass}) {
      SCOPED_TRACE(static_cast<int>(taps) * 10 + static_cast<int>(unit));
      Case sized = waterThroughFlangeTaps();
      sized.taps = taps;
      sized.flowKind = unit;
      if (unit == FlowKind::mass) sized.flowMax = 120.0 / 3.6;  // 120 t/h
      sized.flowAvg.reset();
      const CaseResult bore = solveCase(sized);
      ASSERT_TRUE(bore.stored.has_value());
      const sizing::SizingResults& s = bore.stored->results;
      for (const Solve solve : {Solve::flow, Solve::dp}) {
        Case rated = sized;
        rated.solve = solve;
        rated.boreD20M = s.bore20 / 1000.0;
        const CaseResult r = solveCase(rated);
        ASSERT_FALSE(r.failure.has_value());
        ASSERT_TRUE(r.stored.has_value());
        const sizing::SizingInputs& in = r.stored->inputs;
        const sizing::SizingResults& t = r.stored->results;
        const float flow = unit == FlowKind::mass ? in.wmax : in.qmax;
        const float average = unit == FlowKind::mass ? in.wav : in.qav;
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
