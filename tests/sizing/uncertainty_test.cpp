#include "sizing/uncertainty.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace sizing {
namespace {

TEST(DischargeUncertainty2003, FollowsTheStandardsSteps) {
  struct Case {
    const char* name;
    double beta;
    double pipeDMm;
    double reynoldsD;
    double percent;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"beta 0.1",                      0.1,   100.0,  1e6,    0.6},
      {"beta 0.15",                     0.15,  100.0,  1e6,    0.55},
      {"beta 0.2",                      0.2,   100.0,  1e6,    0.5},
      {"beta 0.6",                      0.6,   100.0,  1e6,    0.5},
      {"beta 0.7",                      0.7,   100.0,  1e6,    1.667 * 0.7 - 0.5},
      {"beta 0.75",                     0.75,  100.0,  1e6,    1.667 * 0.75 - 0.5},
      {"small pipe",                    0.4,   50.0,   1e6,    0.5 + 0.9 * 0.35 * (2.8 - 50.0 / 25.4)},
      {"71.12 mm takes no addition",    0.4,   71.12,  1e6,    0.5},
      {"low Reynolds above beta 0.5",   0.55,  100.0,  9999.0, 1.0},
      {"Reynolds 10000 adds nothing",   0.55,  100.0,  1e4,    0.5},
      {"beta 0.5 adds nothing",         0.5,   100.0,  5000.0, 0.5},
      {"both additions",                0.7,   60.0,   8000.0, 1.667 * 0.7 - 0.5 + 0.9 * 0.05 * (2.8 - 60.0 / 25.4) + 0.5},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(dischargeUncertainty2003(c.beta, c.pipeDMm, c.reynoldsD), c.percent, 1e-14);
  }
}

TEST(DischargeUncertainty2003, HasNoValueOutsideTheDiameterRatios) {
  for (const double beta : {0.0999, 0.7501, std::nan("")}) {
    SCOPED_TRACE(beta);
    EXPECT_TRUE(std::isnan(dischargeUncertainty2003(beta, 100.0, 1e6)));
  }
}

TEST(ExpansibilityUncertainty2003, IsThreeAndAHalfTimesTheRelativeDifferentialPressure) {
  EXPECT_DOUBLE_EQ(expansibilityUncertainty2003(1.0e4, 1.0e5, 1.4), 3.5 * 0.1 / 1.4);
  EXPECT_EQ(expansibilityUncertainty2003(0.0, 1.0e5, 1.4), 0.0);
}

}  // namespace
}  // namespace sizing
