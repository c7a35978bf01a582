#include "print_engine/chart_scale.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace print {
namespace {

// The axis holds the highest value in 5 to 8 round steps, the smallest such step, and writes its
// ticks with the decimals that the step needs.
TEST(ChartScaleTest, HoldsTheHighestValueInFiveToEightRoundSteps) {
  struct Case {
    double highest;
    double end, step;
    int decimals;
  };
  // clang-format off
  const Case cases[] = {
      {2500,   2500, 500,  0},  // exactly five steps
      {2501,   3000, 500,  0},  // just over: a step more
      {8,      8,    1,    0},  // exactly eight steps of the power of ten
      {7.9,    8,    1,    0},
      {36,     40,   5,    0},
      {20,     20,   2.5,  1},  // 2.5 needs a decimal more than its power of ten
      {0.132,  0.14, 0.02, 2},  // 120 % of 0.11 kg/s
      {1,      1,    0.2,  1},
      {4.1e6,  5e6,  1e6,  0},  // 5E5 would need nine
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highest);
    const ChartScale scale = chartScale(c.highest);
    EXPECT_NEAR(scale.end, c.end, 1e-9 * c.end);
    EXPECT_NEAR(scale.step, c.step, 1e-9 * c.step);
    EXPECT_EQ(scale.decimals, c.decimals);
    const double steps = scale.end / scale.step;
    EXPECT_NEAR(steps, std::round(steps), 1e-9);
    EXPECT_GE(std::round(steps), 5);
    EXPECT_LE(std::round(steps), 8);
  }
}

TEST(ChartScaleTest, AnAxisWithoutAPositiveFiniteValueRunsFromZeroToOne) {
  for (const double highest : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()}) {
    const ChartScale scale = chartScale(highest);
    EXPECT_EQ(scale.end, 1.0);
    EXPECT_EQ(scale.step, 0.2);
    EXPECT_EQ(scale.decimals, 1);
  }
}

}  // namespace
}  // namespace print
