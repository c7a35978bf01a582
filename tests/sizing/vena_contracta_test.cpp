#include "sizing/vena_contracta.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "support/printed.hpp"

namespace sizing {
namespace {

using test_support::printed;

struct VenaExample {
  const char* name;
  float pipeDt;  // mm
  float ab2;
  float reynolds;
  const char* beta;  // five decimals
  const char* m;
  const char* alpha;
};

// clang-format off
constexpr VenaExample kSettled[] = {
    {"100 mm", 100.0f, 0.2f,  100000.0f, "0.55900", "0.31248", "0.64005"},
    {"50 mm",  50.0f,  0.1f,  20000.0f,  "0.40387", "0.16311", "0.61308"},
    {"200 mm", 200.0f, 0.35f, 50000.0f,  "0.70127", "0.49178", "0.71170"},
};
// clang-format on

// Ten fixed passes that have not settled: near β = 0.8 in large pipes at Re 6000.
struct UnsettledExample {
  const char* name;
  float pipeDt;  // mm
  float ab2;
  float reynolds;
  float rootBeta;  // the root of α·m = ab2, to 1e-4
};

constexpr UnsettledExample kUnsettled[] = {
    {"760 mm beta 0.8",  760.0f, 0.5768f, 6000.0f, 0.8000f},
    {"760 mm beta 0.79", 760.0f, 0.55f,   6000.0f, 0.7910f},
    {"400 mm beta 0.8",  400.0f, 0.5615f, 6000.0f, 0.8000f},
};

// The flow coefficient of vena contracta taps written out once more, as an independent oracle.
double oracleAlpha(double beta, double dt, double reynolds) {
  const double b4 = std::pow(beta, 4);
  const double b12 = std::pow(beta, 12);
  const double b16 = std::pow(beta, 16);
  const double k0 =
      0.5922 + 0.4252 * (b4 + 1.25 * b16 + 0.3871 / (dt * dt * beta * beta + 0.254 * dt));
  const double k1 = 0.00025 + 0.002325 * (beta + 1.75 * b4 + 10 * b12 + 0.07874 * dt * b16);
  return k0 + k1 * std::sqrt(1e6 / reynolds);
}

// α·m reproduces ab2 to single precision.
void expectFlowTermReproduced(const VenaContractaResult& r, float ab2) {
  EXPECT_NEAR(static_cast<double>(r.alpha) * r.m, ab2,
              2.0 * ab2 * std::numeric_limits<float>::epsilon());
}

TEST(VenaContractaFlowCoefficient, SettledPassesGiveBetaMAndAlphaToFiveDecimals) {
  for (const VenaExample& x : kSettled) {
    SCOPED_TRACE(x.name);
    const VenaContractaResult r = venaContractaFlowCoefficient(x.reynolds, x.pipeDt, x.ab2);
    EXPECT_EQ(printed(r.beta, 5), x.beta);
    EXPECT_EQ(printed(r.m, 5), x.m);
    EXPECT_EQ(printed(r.alpha, 5), x.alpha);
    expectFlowTermReproduced(r, x.ab2);
  }
}

TEST(VenaContractaFlowCoefficient, SettledPassesAreReturnedExactly) {
  for (const VenaExample& x : kSettled) {
    SCOPED_TRACE(x.name);
    const VenaContractaPasses passes = venaContractaPasses(x.reynolds, x.pipeDt, x.ab2);
    const VenaContractaResult r = venaContractaFlowCoefficient(x.reynolds, x.pipeDt, x.ab2);
    EXPECT_EQ(r.beta, passes.tenth.beta);
    EXPECT_EQ(r.m, passes.tenth.m);
    EXPECT_EQ(r.alpha, passes.tenth.alpha);
  }
}

TEST(VenaContractaFlowCoefficient, UnsettledPassesGiveTheRoot) {
  for (const UnsettledExample& x : kUnsettled) {
    SCOPED_TRACE(x.name);
    const VenaContractaPasses passes = venaContractaPasses(x.reynolds, x.pipeDt, x.ab2);
    ASSERT_GT(std::fabs(passes.tenth.beta - passes.ninthBeta), 1e-4f * passes.tenth.beta);

    const VenaContractaResult r = venaContractaFlowCoefficient(x.reynolds, x.pipeDt, x.ab2);
    EXPECT_NEAR(r.beta, x.rootBeta, 1e-4f);
    EXPECT_GT(std::fabs(passes.tenth.beta - r.beta), 1e-3f) << "the tenth pass was kept";
    EXPECT_NEAR(r.beta * r.beta, r.m, 2.0f * r.m * std::numeric_limits<float>::epsilon());
    expectFlowTermReproduced(r, x.ab2);
    // The equation's own α at the returned β reproduces ab2, so this is the root.
    const double alpha = oracleAlpha(r.beta, x.pipeDt, x.reynolds);
    EXPECT_NEAR(alpha * r.m, x.ab2, 1e-6 * x.ab2);
  }
}

TEST(VenaContractaFlowCoefficient, WithoutARootTheTenthPassIsKept) {
  // α(1)·1 is about 3.7 at 760 mm and Re 6000: a flow term above it has no root in (0, 1).
  const float ab2 = 5.0f;
  EXPECT_EQ(venaContractaRoot(6000.0f, 760.0f, ab2), std::nullopt);
  const VenaContractaPasses passes = venaContractaPasses(6000.0f, 760.0f, ab2);
  const VenaContractaResult r = venaContractaFlowCoefficient(6000.0f, 760.0f, ab2);
  EXPECT_EQ(r.beta, passes.tenth.beta);
  EXPECT_EQ(r.alpha, passes.tenth.alpha);
}

TEST(VenaContractaFlowCoefficient, RootAgreesWithSettledPasses) {
  for (const VenaExample& x : kSettled) {
    SCOPED_TRACE(x.name);
    const std::optional<VenaContractaResult> root = venaContractaRoot(x.reynolds, x.pipeDt, x.ab2);
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(printed(root->beta, 5), x.beta);
    EXPECT_EQ(printed(root->alpha, 5), x.alpha);
  }
}

TEST(VenaContractaFlowCoefficient, DegenerateInputsGiveIeeeResults) {
  const VenaContractaResult zeroRe = venaContractaFlowCoefficient(0.0f, 100.0f, 0.2f);
  EXPECT_EQ(zeroRe.alpha, std::numeric_limits<float>::infinity());
  EXPECT_EQ(zeroRe.m, 0.0f);
  for (const float pipeDt : {0.0f, -150.0f}) {
    SCOPED_TRACE(pipeDt);
    const VenaContractaResult r = venaContractaFlowCoefficient(100000.0f, pipeDt, 0.2f);
    (void)r;  // any IEEE value; the call must simply come back
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(std::isnan(venaContractaFlowCoefficient(nan, 100.0f, 0.2f).beta));
}

}  // namespace
}  // namespace sizing
