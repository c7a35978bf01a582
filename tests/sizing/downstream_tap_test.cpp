#include "sizing/downstream_tap.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/printed.hpp"

namespace sizing {
namespace {

using test_support::printed;

struct TapRatioExample {
  const char* name;
  float beta;
  const char* ratio;  // two decimals, as tabulated
};

// clang-format off
constexpr TapRatioExample kExamples[] = {
    {"first row",                 0.10f,  "0.84"},
    {"between rows",              0.475f, "0.65"},
    {"between rows, second half", 0.63f,  "0.52"},
    {"0.80",                      0.80f,  "0.34"},
    {"last row",                  0.85f,  "0.28"},
    {"below the table",           0.05f,  "0.86"},
    {"above the table",           0.90f,  "0.22"},
    {"far above the table",       1.00f,  "0.10"},
};
// clang-format on

TEST(DownstreamTapRatio, InterpolatesAndExtrapolates) {
  for (const TapRatioExample& x : kExamples) {
    SCOPED_TRACE(x.name);
    EXPECT_EQ(printed(downstreamTapRatio(x.beta), 2), x.ratio);
  }
}

TEST(DownstreamTapRatio, ARowGivesItsOwnRatioExactly) {
  struct Row {
    float beta;
    float ratio;
  };
  constexpr Row kRows[] = {
      {0.10f, 0.84f},
      {0.15f, 0.82f},
      {0.20f, 0.80f},
      {0.25f, 0.78f},
      {0.30f, 0.76f},
      {0.35f, 0.73f},
      {0.40f, 0.70f},
      {0.45f, 0.67f},
      {0.50f, 0.63f},
      {0.55f, 0.59f},
      {0.60f, 0.55f},
      {0.65f, 0.50f},
      {0.70f, 0.45f},
      {0.75f, 0.40f},
      {0.80f, 0.34f},
      {0.85f, 0.28f},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.beta);
    EXPECT_EQ(downstreamTapRatio(row.beta), row.ratio);
    // Just above a row the next segment begins, and the ratio has not jumped.
    EXPECT_NEAR(downstreamTapRatio(std::nextafter(row.beta, 1.0f)), row.ratio, 1e-6f);
  }
}

TEST(DownstreamTapRatio, NanGivesNan) {
  EXPECT_TRUE(std::isnan(downstreamTapRatio(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
}  // namespace sizing
