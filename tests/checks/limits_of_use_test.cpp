#include "checks/limits_of_use.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "checks/published_limits.hpp"

namespace checks {
namespace {

using sizing::TapType;

std::vector<Finding> listed(const Findings& limits) {
  return {limits.begin(), limits.end()};
}

TEST(LimitsOfUse2003, ChecksEachLimitWithInclusiveBounds) {
  struct Case {
    const char* name;
    TapType taps;
    double boreMm;
    double pipeDMm;
    double beta;
    double reynoldsD;
    std::optional<double> pressureRatio;
    std::vector<Finding> expected;
  };
  using L = Finding;
  const Case kCases[] = {
      {"inside",                       TapType::corner, 50.0,  100.0,  0.5,    1e5,     std::nullopt, {}                                                        },
      {"on every bound",               TapType::corner, 12.5,  50.0,   0.25,   5000.0,  0.75,         {}                                                        },
      {"bore below 12.5",              TapType::corner, 12.49, 100.0,  0.1249, 1e5,     std::nullopt, {L::bore}                                                 },
      {"pipe below 50",                TapType::corner, 25.0,  49.9,   0.5,    1e5,     std::nullopt, {L::pipe}                                                 },
      {"pipe above 1000",              TapType::flange, 500.0, 1000.1, 0.5,    1e6,     std::nullopt, {L::pipe}                                                 },
      {"beta 0.1",                     TapType::corner, 100.0, 1000.0, 0.1,    1e5,     std::nullopt, {}                                                        },
      {"beta below 0.1",               TapType::corner, 99.0,  1000.0, 0.099,  1e5,     std::nullopt, {L::beta}                                                 },
      {"beta above 0.75",              TapType::corner, 76.0,  100.0,  0.76,   1e5,     std::nullopt, {L::beta}                                                 },
      {"Re 4999 at beta 0.56",
       TapType::dAndDHalf,
       56.0,                                                   100.0,
       0.56,                                                                   4999.0,
       std::nullopt,
       {L::reynolds}                                                                                                                                            },
 // Above β = 0.56 the limit is 16000β²: 10000 at β = 0.625.
      {"Re 16000 beta^2",              TapType::corner, 62.5,  100.0,  0.625,  6250.0,  std::nullopt, {}                                                        },
      {"Re below 16000 beta^2",
       TapType::corner,
       62.5,                                                   100.0,
       0.625,                                                                  6249.0,
       std::nullopt,
       {L::reynolds}                                                                                                                                            },
 // Flange taps: also 170β²D: 0.25·170·400 = 17000.
      {"flange Re 170 beta^2 D",       TapType::flange, 200.0, 400.0,  0.5,    17000.0, std::nullopt, {}                                                        },
      {"flange Re below 170 beta^2 D",
       TapType::flange,
       200.0,                                                  400.0,
       0.5,                                                                    16999.0,
       std::nullopt,
       {L::reynolds}                                                                                                                                            },
      {"flange Re below 5000",
       TapType::flange,
       50.0,                                                   100.0,
       0.5,                                                                    4999.0,
       std::nullopt,
       {L::reynolds}                                                                                                                                            },
      {"corner has no 170 beta^2 D",   TapType::corner, 200.0, 400.0,  0.5,    5000.0,  std::nullopt, {}                                                        },
      {"pressure ratio below 0.75",
       TapType::corner,
       50.0,                                                   100.0,
       0.5,                                                                    1e5,
       0.7499,                                                                                        {L::pressureRatio}                                        },
      {"all at once",
       TapType::flange,
       10.0,                                                   1200.0,
       0.008,                                                                  100.0,
       0.5,                                                                                           {L::bore, L::pipe, L::beta, L::reynolds, L::pressureRatio}},
      {"NaN is outside",
       TapType::corner,
       std::nan(""),
       std::nan(""),
       std::nan(""),
       std::nan(""),
       std::nan(""),
       {L::bore, L::pipe, L::beta, L::reynolds, L::pressureRatio}                                                                                               },
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Findings limits =
        limitsOfUse2003(c.taps, c.boreMm, c.pipeDMm, c.beta, c.reynoldsD, c.pressureRatio).left();
    EXPECT_EQ(listed(limits), c.expected);
    EXPECT_EQ(limits.size(), c.expected.size());
    EXPECT_EQ(limits.empty(), c.expected.empty());
  }
}

TEST(LimitsOfUse2003, TellsWhetherTheCoefficientsUncertaintyApplies) {
  const Findings gasOnly = limitsOfUse2003(TapType::corner, 50.0, 100.0, 0.5, 1e5, 0.6).left();
  EXPECT_TRUE(gasOnly.contains(Finding::pressureRatio));
  EXPECT_TRUE(coversDischargeCoefficient(gasOnly));
  const Findings lowRe = limitsOfUse2003(TapType::corner, 50.0, 100.0, 0.5, 100.0, 0.6).left();
  EXPECT_FALSE(coversDischargeCoefficient(lowRe));
  EXPECT_FALSE(lowRe.contains(Finding::bore));
}

TEST(LimitsOfUse2003, CarryTheirBoundsAtTheCasesBetaAndD) {
  // The lowest Reynolds number by the taps: 5000 up to β 0.56, then 16000β² (corner, D and D/2);
  // the larger of 5000 and 170β²D (flange, D in mm).
  struct Bound {
    TapType taps;
    double pipeDMm;
    double beta;
    double lowest;
  };
  const Bound kBounds[] = {
      {TapType::corner,    100.0, 0.56, 5000.0            },
      {TapType::dAndDHalf, 100.0, 0.7,  16000.0 * 0.49    },
      {TapType::flange,    100.0, 0.5,  5000.0            },
      {TapType::flange,    500.0, 0.7,  170.0 * 0.49 * 500},
  };
  for (const Bound& b : kBounds) {
    const LimitFigures limits =
        limitsOfUse2003(b.taps, b.beta * b.pipeDMm, b.pipeDMm, b.beta, 1e5, std::nullopt);
    const LimitFigure* reynolds = limits.find(Finding::reynolds);
    ASSERT_NE(reynolds, nullptr);
    EXPECT_DOUBLE_EQ(reynolds->lower, b.lowest) << b.beta << " " << b.pipeDMm;
    EXPECT_TRUE(std::isinf(reynolds->upper));
    EXPECT_EQ(reynolds->value, 1e5);
    EXPECT_EQ(reynolds->left, 1e5 < b.lowest);
    EXPECT_EQ(limits.find(Finding::pressureRatio), nullptr);  // a liquid's
  }
  const LimitFigures gas = limitsOfUse2003(TapType::corner, 50.0, 100.0, 0.5, 1e5, 0.6);
  ASSERT_NE(gas.find(Finding::pressureRatio), nullptr);
  EXPECT_EQ(gas.find(Finding::pressureRatio)->lower, kMinPressureRatio);
  EXPECT_EQ(gas.find(Finding::pressureRatio)->value, 0.6);
}

}  // namespace
}  // namespace checks
