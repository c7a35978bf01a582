#include "sizing/reynolds.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sizing {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(CutToMultipleOfTen, CutsTowardZeroNeverRounds) {
  struct Cut {
    float value;
    float cut;
  };
  constexpr Cut kCuts[] = {
      {350223.6f, 350220.0f},
      {99999.99f, 99990.0f },
      {10.0f,     10.0f    },
      {9.99f,     0.0f     },
      {0.0f,      0.0f     },
      {-15.0f,    -10.0f   },
      {kInf,      kInf     },
      {3.0e38f,   3.0e38f  },
  };
  for (const Cut& c : kCuts) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(cutToMultipleOfTen(c.value), c.cut);
  }
}

TEST(ReynoldsNumber, IsCutAfterRoundingToSinglePrecision) {
  // 354·118800/(150.102·0.8) = 350223.6 (case of a 150 mm pipe at 80 DEG-C).
  EXPECT_EQ(reynoldsNumber(118800.0f, 150.10225f, 0.8f), 350220.0f);
  EXPECT_EQ(reynoldsNumber(1.0f, 100.0f, 1.0f), 0.0f);  // below 10
}

TEST(MillionOverReynolds, ZeroGivesInfinity) {
  EXPECT_EQ(millionOverReynolds(100000.0f), 10.0);
  EXPECT_EQ(millionOverReynolds(0.0f), std::numeric_limits<double>::infinity());
  EXPECT_EQ(millionOverReynolds(-0.0f), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(millionOverReynolds(kInf), 0.0);
  EXPECT_TRUE(std::isnan(millionOverReynolds(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
}  // namespace sizing
