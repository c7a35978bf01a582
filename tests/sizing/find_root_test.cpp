#include "sizing/find_root.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace sizing {
namespace {

TEST(FindRoot, SolvesToTheRelativeTolerance) {
  struct Case {
    const char* name;
    double target;  // root of x^3 - target^3
    double guess;
  };
  for (const Case& c : std::vector<Case>{
           {"guess below", 7.5,  1.0},
           {"guess above", 7.5,  1e6},
           {"tiny root",   3e-9, 1.0},
           {"huge root",   4e12, 1.0},
  }) {
    const double cube = c.target * c.target * c.target;
    const auto root = findRoot([&](double x) { return x * x * x - cube; }, c.guess);
    ASSERT_TRUE(root.has_value()) << c.name;
    EXPECT_NEAR(*root, c.target, 4e-12 * c.target) << c.name;
  }
}

TEST(FindRoot, NeverLeavesTheOpenRange) {
  std::vector<double> tried;
  const auto f = [&](double x) {
    tried.push_back(x);
    return std::log(x) - 2.0;  // NaN for a negative x, -inf at 0
  };
  const auto root = findRoot(f, 1000.0, {0.0, 1e4});
  ASSERT_TRUE(root.has_value());
  EXPECT_NEAR(*root, std::exp(2.0), 1e-11);
  for (const double x : tried) {
    EXPECT_GT(x, 0.0);
    EXPECT_LT(x, 1e4);
    EXPECT_TRUE(std::isfinite(x));
  }
}

TEST(FindRoot, FailsWithoutASignChangeOrOnNaN) {
  EXPECT_FALSE(findRoot([](double x) { return x * x + 1.0; }, 1.0).has_value());
  EXPECT_FALSE(findRoot([](double) { return std::nan(""); }, 1.0).has_value());
  EXPECT_FALSE(findRoot([](double x) { return x - 5.0; }, -1.0).has_value()) << "guess outside";
  EXPECT_FALSE(findRoot([](double x) { return x - 5.0; }, 1.0, {0.0, 4.0}).has_value());
  const auto inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(findRoot([](double x) { return x - 5.0; }, inf).has_value());
}

}  // namespace
}  // namespace sizing
