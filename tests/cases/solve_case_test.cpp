#include "cases/solve_case.hpp"

#include <gtest/gtest.h>

#include <cstdint>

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
