#include "sizing/expansibility.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "sizing/iso5167_2003_oracle.hpp"
#include "sizing/pressure_loss.hpp"

namespace sizing {
namespace {

TEST(Expansibility2003, ReproducesThePublishedFigure) {
  // D = 73.9 mm, d = 22.2 mm, p1 = 1e5 Pa, p2 = 0.99e5 Pa, κ = 1.4.
  const double epsilon = expansibility2003(22.2 / 73.9, 0.99e5 / 1e5, 1.4);
  EXPECT_NEAR(epsilon, 0.9974739057343425, 1e-12 * 0.9974739057343425);
}

TEST(Expansibility, BothStandardsAgreeWithTheIndependentImplementation) {
  for (const oracle::OracleExpansibility& x : oracle::kOracleExpansibilities) {
    SCOPED_TRACE(testing::Message() << "D " << x.pipeDMm << " d " << x.boreMm << " p1 " << x.p1Pa
                                    << " p2 " << x.p2Pa << " kappa " << x.kappa);
    const double beta = x.boreMm / x.pipeDMm;
    EXPECT_NEAR(expansibility2003(beta, x.p2Pa / x.p1Pa, x.kappa), x.epsilon2003, 1e-14);
    EXPECT_NEAR(expansibility1991(beta, x.p1Pa - x.p2Pa, x.p1Pa, x.kappa), x.epsilon1991, 1e-14);
  }
}

TEST(Expansibility, IsExactlyOneWithoutDifferentialPressure) {
  for (const double beta : {0.1, 0.5, 0.75}) {
    EXPECT_EQ(expansibility2003(beta, 1.0, 1.3), 1.0);
    EXPECT_EQ(expansibility1991(beta, 0.0, 1e5, 1.3), 1.0);
  }
}

TEST(Expansibility, TheTwoStandardsDifferAsTheirFormsSay) {
  // Small Δp/p1: 1 − (p2/p1)^(1/κ) ≈ Δp/(κp1), so the two differ by about
  // (0.41 − 0.351)Δp/(κp1) at β → 0; at p2/p1 = 0.75 the 2003 form is the larger.
  const double small2003 = expansibility2003(0.2, 0.999, 1.4);
  const double small1991 = expansibility1991(0.2, 0.001, 1.0, 1.4);
  EXPECT_NEAR(small2003 - small1991, (0.41 - 0.351) * 0.001 / 1.4, 2e-6);
  EXPECT_GT(expansibility2003(0.6, 0.75, 1.4), expansibility1991(0.6, 0.25, 1.0, 1.4));
}

TEST(PressureLoss2003, ReproducesThePublishedFigure) {
  // D = 73.66 mm, d = 50 mm, Δp = 17 kPa, C = 0.61512.
  EXPECT_NEAR(pressureLoss2003(50.0 / 73.66, 0.61512, 17000.0), 9069.474705745388,
              1e-12 * 9069.474705745388);
}

TEST(PressureLoss2003, AgreesWithTheIndependentImplementation) {
  for (const oracle::OraclePressureLoss& x : oracle::kOraclePressureLosses) {
    SCOPED_TRACE(testing::Message() << "D " << x.pipeDMm << " d " << x.boreMm << " dp " << x.dpPa);
    EXPECT_NEAR(pressureLoss2003(x.boreMm / x.pipeDMm, x.c, x.dpPa), x.lossPa, 1e-13 * x.lossPa);
  }
  EXPECT_EQ(pressureLoss2003(0.0, 0.6, 1000.0), 1000.0);
}

}  // namespace
}  // namespace sizing
