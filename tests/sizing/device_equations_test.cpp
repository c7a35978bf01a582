#include "sizing/device_equations.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "sizing/device_limits.hpp"
#include "sizing/devices_oracle.hpp"
#include "sizing/isentropic_expansibility.hpp"
#include "sizing/orifice_2003.hpp"
#include "sizing/wedge_meter.hpp"

namespace sizing {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

testing::AssertionResult nearRelative(double actual, double expected, double relative) {
  if (std::fabs(actual - expected) <= relative * std::fabs(expected)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << actual << " is not within " << relative << " relative of " << expected << " (off by "
         << std::fabs(actual - expected) / std::fabs(expected) << ")";
}

TEST(DeviceEquations, BetaAndCAgreeWithTheIndependentImplementation) {
  for (const oracle::OracleDeviceCoefficient& x : oracle::kOracleDeviceCoefficients) {
    SCOPED_TRACE(testing::Message() << "device " << static_cast<int>(x.device) << " D " << x.pipeDMm
                                    << " dim " << x.dimMm);
    const DeviceEquations& eq = deviceEquations(x.device);
    const double beta = eq.beta(x.dimMm, x.pipeDMm);
    EXPECT_TRUE(nearRelative(beta, x.beta, 1e-12));
    const double reynolds = pipeReynoldsSi(x.massFlowKgPerS, x.pipeDMm, x.viscosityPaS);
    EXPECT_TRUE(nearRelative(eq.dischargeCoefficient(TapType::corner, beta, reynolds, x.pipeDMm),
                             x.c, 1e-12));
  }
}

TEST(DeviceEquations, ExpansibilityAgreesWithTheIndependentImplementation) {
  for (const oracle::OracleDeviceExpansibility& x : oracle::kOracleDeviceExpansibilities) {
    SCOPED_TRACE(testing::Message() << "device " << static_cast<int>(x.device) << " D " << x.pipeDMm
                                    << " dim " << x.dimMm << " kappa " << x.kappa);
    const DeviceEquations& eq = deviceEquations(x.device);
    const double beta = eq.beta(x.dimMm, x.pipeDMm);
    EXPECT_TRUE(nearRelative(eq.expansibility(beta, x.p2Pa / x.p1Pa, x.kappa), x.epsilon, 1e-12));
  }
}

TEST(DeviceEquations, PressureLossAgreesWithTheIndependentImplementation) {
  for (const oracle::OracleDeviceLoss& x : oracle::kOracleDeviceLosses) {
    SCOPED_TRACE(testing::Message() << "device " << static_cast<int>(x.device) << " D " << x.pipeDMm
                                    << " dim " << x.dimMm);
    const DeviceEquations& eq = deviceEquations(x.device);
    const std::optional<double> loss =
        eq.pressureLoss(eq.beta(x.dimMm, x.pipeDMm), x.c, x.pipeDMm, x.dpPa);
    ASSERT_TRUE(loss.has_value());
    EXPECT_TRUE(nearRelative(*loss, x.lossPa, 1e-12));
  }
  // The Venturi nozzle's part gives no pressure loss.
  EXPECT_FALSE(deviceEquations(PrimaryDevice::venturiNozzle)
                   .pressureLoss(0.5, 0.98, 100.0, 1.0e4)
                   .has_value());
}

TEST(DeviceEquations, EachDimensionComesBackFromItsBeta) {
  for (int i = 0; i < kPrimaryDeviceCount; ++i) {
    const DeviceEquations& eq = deviceEquations(static_cast<PrimaryDevice>(i));
    SCOPED_TRACE(testing::Message() << "device " << i);
    EXPECT_EQ(eq.device, static_cast<PrimaryDevice>(i));
    for (const double dim : {12.0, 40.0, 55.0, 90.0}) {
      const double beta = eq.beta(dim, 100.0);
      ASSERT_TRUE(beta > 0.0 && beta < 1.0);
      const std::optional<double> back = eq.boreForBeta(beta, 100.0);
      ASSERT_TRUE(back.has_value());
      EXPECT_TRUE(nearRelative(*back, dim, 1e-11));
    }
  }
  // The wedge's β is the root of the segment's share of the area: half the pipe gives √0.5.
  EXPECT_TRUE(nearRelative(wedgeBeta(50.0, 100.0), std::sqrt(0.5), 1e-15));
  EXPECT_FALSE(wedgeHeightForBeta(1.0, 100.0).has_value());
  EXPECT_FALSE(wedgeHeightForBeta(kNaN, 100.0).has_value());
}

TEST(IsentropicExpansibility, IsContinuousThroughKappaOneAndExactWithoutDifferentialPressure) {
  const double atOne = isentropicExpansibility(0.6, 0.8, 1.0);
  for (const double kappa : {1.0 - 1e-9, 1.0 + 1e-9, 1.0 + 1e-6}) {
    EXPECT_NEAR(isentropicExpansibility(0.6, 0.8, kappa), atOne, 2.0 * std::fabs(kappa - 1.0));
  }
  // As accurate at 1 ± 1e-9 as at 1 ± 1e-6: the slope dε/dκ through κ = 1 is the same from both,
  // without the cancellation that 1 − τ^((κ−1)/κ) over κ − 1 would leave there.
  const auto slope = [](double h) {
    return (isentropicExpansibility(0.6, 0.8, 1.0 + h) -
            isentropicExpansibility(0.6, 0.8, 1.0 - h)) /
           (2.0 * h);
  };
  EXPECT_GT(slope(1e-6), 0.0);
  EXPECT_NEAR(slope(1e-9), slope(1e-6), 1e-6 * slope(1e-6));
  EXPECT_EQ(isentropicExpansibility(0.6, 1.0, 1.4), 1.0);
  // Any differential pressure lowers ε below 1.
  EXPECT_LT(isentropicExpansibility(0.3, 0.999, 1.4), 1.0);
  EXPECT_TRUE(std::isnan(isentropicExpansibility(0.6, kNaN, 1.4)));
}

// Every device's bound of C holds over its interval, for every tap arrangement it takes: the bore
// search skips the points it proves below the flow, so a bound below C would skip a root.
TEST(DeviceEquations, TheBoundOfCHoldsOverItsInterval) {
  std::uint64_t state = 20240101;
  const auto uniform = [&state](double low, double high) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return low + (high - low) * static_cast<double>(state >> 11) * 0x1p-53;
  };
  for (std::size_t d = 0; d < kPrimaryDeviceCount; ++d) {
    const DeviceEquations& eq = deviceEquations(static_cast<PrimaryDevice>(d));
    const std::vector<TapType> taps = eq.taps.empty()
                                          ? std::vector<TapType>{TapType::corner}
                                          : std::vector<TapType>(eq.taps.begin(), eq.taps.end());
    for (const TapType tap : taps) {
      SCOPED_TRACE(testing::Message() << "device " << d << " taps " << static_cast<int>(tap));
      for (int trial = 0; trial < 400; ++trial) {
        const double low = uniform(0.01, 0.97);
        const double high = uniform(low, 0.98);
        const double reynolds = std::exp(uniform(std::log(1.0), std::log(1e8)));
        const double pipe = std::exp(uniform(std::log(10.0), std::log(2000.0)));
        const double bound =
            eq.dischargeCoefficientBound(tap, low, high, eq.reynoldsTerm(reynolds), pipe);
        for (int k = 0; k <= 20; ++k) {
          const double beta = low + (high - low) * k / 20.0;
          const double c = eq.dischargeCoefficient(tap, beta, reynolds, pipe);
          ASSERT_LE(c, bound + 1e-12 * std::fabs(bound))
              << "beta " << beta << " in [" << low << ", " << high << "] Re " << reynolds << " D "
              << pipe;
        }
      }
    }
  }
}

struct UncertaintyCase {
  PrimaryDevice device;
  double beta;
  double pressureRatio;
  std::optional<double> cPercent;
  std::optional<double> epsilonPercent;
};

TEST(DeviceEquations, NearCStaysWithin1e13OfCAndEpsilonsTermsKeepItsBits) {
  // A bore search trusts the signs of the near form where they are clear of 1e-12 of the flow,
  // and takes ε from its terms of p2/p1 and κ where a Δp solve takes it whole.
  std::uint64_t state = 5167;
  const auto uniform = [&state](double low, double high) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return low + (high - low) * static_cast<double>(state >> 11) * 0x1p-53;
  };
  for (std::size_t d = 0; d < kPrimaryDeviceCount; ++d) {
    const DeviceEquations& eq = deviceEquations(static_cast<PrimaryDevice>(d));
    const TapType tap = eq.taps.empty() ? TapType::corner : eq.taps.front();
    SCOPED_TRACE(testing::Message() << "device " << d);
    for (int trial = 0; trial < 2000; ++trial) {
      const double beta = uniform(0.02, 0.97);
      const double reynolds = std::exp(uniform(std::log(100.0), std::log(1e8)));
      const double pipe = uniform(20.0, 1200.0);
      const double term = eq.reynoldsTerm(reynolds);
      const double c = eq.dischargeCoefficient(tap, beta, reynolds, pipe);
      ASSERT_TRUE(nearRelative(eq.dischargeCoefficientNear(tap, beta, term, pipe), c, 1e-13))
          << "beta " << beta << " Re " << reynolds;
      const double ratio = uniform(0.5, 1.0);
      const double kappa = uniform(1.0, 1.7);
      ASSERT_EQ(eq.expansibilityWith(beta, eq.expansibilityTerms(ratio, kappa)),
                eq.expansibility(beta, ratio, kappa))
          << "beta " << beta << " p2/p1 " << ratio << " kappa " << kappa;
    }
  }
}

TEST(DeviceEquations, UncertaintiesFollowEachPartsBranches) {
  constexpr double kappa = 1.4;
  // clang-format off
  const UncertaintyCase cases[] = {
      {PrimaryDevice::isa1932Nozzle,          0.6,   0.9,  0.8,            2.0 * 0.1},
      {PrimaryDevice::isa1932Nozzle,          0.7,   0.9,  2.0 * 0.7 - 0.4, 2.0 * 0.1},
      {PrimaryDevice::longRadiusNozzle,       0.5,   0.8,  2.0,            2.0 * 0.2},
      {PrimaryDevice::venturiNozzle,          0.5,   0.9,  1.2 + 1.5 * 0.0625, (4.0 + 100.0 * 0.00390625) * 0.1},
      {PrimaryDevice::venturiAsCast,          0.5,   0.9,  0.7,            (4.0 + 100.0 * 0.00390625) * 0.1},
      {PrimaryDevice::venturiMachined,        0.5,   0.9,  1.0,            (4.0 + 100.0 * 0.00390625) * 0.1},
      {PrimaryDevice::venturiRoughWelded,     0.5,   0.9,  1.5,            (4.0 + 100.0 * 0.00390625) * 0.1},
      {PrimaryDevice::cone,                   0.5,   0.9,  5.0,            std::nullopt},
      {PrimaryDevice::wedge,                  0.5,   0.9,  4.0,            std::nullopt},
      {PrimaryDevice::eccentricOrifice,       0.75,  0.9,  1.0,            3.5 * 0.1 / kappa},
      {PrimaryDevice::eccentricOrifice,       0.8,   0.9,  2.0,            3.5 * 0.1 / kappa},
      {PrimaryDevice::quarterCircleOrifice,   0.316, 0.9,  2.5,            3.5 * 0.1 / kappa},
      {PrimaryDevice::quarterCircleOrifice,   0.4,   0.9,  2.0,            3.5 * 0.1 / kappa},
      {PrimaryDevice::conicalEntranceOrifice, 0.2,   0.9,  2.0,            std::nullopt},
      {PrimaryDevice::orifice,                0.8,   0.9,  std::nullopt,   3.5 * 0.1 / kappa},
  };
  // clang-format on
  for (const UncertaintyCase& x : cases) {
    SCOPED_TRACE(testing::Message()
                 << "device " << static_cast<int>(x.device) << " beta " << x.beta);
    const DeviceEquations& eq = deviceEquations(x.device);
    const std::optional<double> c = eq.cUncertainty(x.beta, 100.0, 1.0e6);
    const std::optional<double> e = eq.epsilonUncertainty(x.beta, x.pressureRatio, kappa);
    ASSERT_EQ(c.has_value(), x.cPercent.has_value());
    if (c.has_value()) {
      EXPECT_NEAR(*c, *x.cPercent, 1e-12);
    }
    ASSERT_EQ(e.has_value(), x.epsilonPercent.has_value());
    if (e.has_value()) {
      EXPECT_NEAR(*e, *x.epsilonPercent, 1e-12);
    }
  }
}

struct LimitCase {
  PrimaryDevice device;
  DeviceState state;
  std::vector<Finding> left;
};

TEST(DeviceLimits, AreCheckedFromEachDevicesTable) {
  using F = Finding;
  // clang-format off
  const LimitCase cases[] = {
      // Inside every limit, at the bounds (inclusive).
      {PrimaryDevice::isa1932Nozzle,          {30.0, 100.0, 0.3,  7.0e4, 0.75},         {}},
      // The ISA 1932 Reynolds range changes at β = 0.44.
      {PrimaryDevice::isa1932Nozzle,          {43.0, 100.0, 0.43, 5.0e4, std::nullopt}, {F::reynolds}},
      {PrimaryDevice::isa1932Nozzle,          {44.0, 100.0, 0.44, 5.0e4, std::nullopt}, {}},
      {PrimaryDevice::isa1932Nozzle,          {85.0, 600.0, 0.85, 2.0e7, 0.7},          {F::pipe, F::beta, F::reynolds, F::pressureRatio}},
      {PrimaryDevice::venturiNozzle,          {49.0, 98.0,  0.5,  1.0e6, std::nullopt}, {F::bore}},
      {PrimaryDevice::venturiMachined,        {30.0, 300.0, 0.1,  2.0e6, std::nullopt}, {F::pipe, F::beta, F::reynolds}},
      {PrimaryDevice::cone,                   {80.0, 100.0, 0.6,  5.0e4, std::nullopt}, {F::reynolds}},
      // The wedge is bounded by h/D, not by β.
      {PrimaryDevice::wedge,                  {19.0, 100.0, 0.3,  1.0e5, std::nullopt}, {F::heightRatio}},
      {PrimaryDevice::wedge,                  {60.0, 100.0, 0.72, 1.0e5, std::nullopt}, {}},
      // The eccentric plate's Reynolds range scales with β² below and β above.
      {PrimaryDevice::eccentricOrifice,       {250.0, 500.0, 0.5, 0.5e5, std::nullopt}, {}},
      {PrimaryDevice::eccentricOrifice,       {250.0, 500.0, 0.5, 0.49e5, std::nullopt}, {F::reynolds}},
      {PrimaryDevice::eccentricOrifice,       {250.0, 500.0, 0.5, 5.01e5, std::nullopt}, {F::reynolds}},
      {PrimaryDevice::quarterCircleOrifice,   {14.0, 50.0,  0.28, 2.9e4, std::nullopt}, {F::bore, F::reynolds}},
      {PrimaryDevice::conicalEntranceOrifice, {20.0, 100.0, 0.2,  49.0,  std::nullopt}, {F::reynolds}},
      // A NaN figure is outside its range.
      {PrimaryDevice::longRadiusNozzle,       {50.0, 100.0, 0.5,  kNaN,  std::nullopt}, {F::reynolds}},
      {PrimaryDevice::isa1932Nozzle,          {50.0, 100.0, kNaN, 1.0e6, std::nullopt}, {F::beta}},
      // The orifice's limits are not in its description.
      {PrimaryDevice::orifice,                {1.0, 10.0,   0.1,  1.0,   0.1},          {}},
  };
  // clang-format on
  for (const LimitCase& x : cases) {
    SCOPED_TRACE(testing::Message() << "device " << static_cast<int>(x.device) << " beta "
                                    << x.state.beta << " Re " << x.state.reynoldsD);
    const LimitFigures limits = deviceLimitsOfUse(deviceEquations(x.device), x.state);
    std::vector<Finding> left;
    for (const Finding finding : limits.left()) left.push_back(finding);
    EXPECT_EQ(left, x.left);
  }
}

TEST(DeviceLimits, CarryTheirBoundsAtTheCasesBeta) {
  // The eccentric plate at β 0.5: Re_D from 2e5·β² to 1e6·β, the open bore limit from 50 mm; the
  // pressure ratio only for a gas. The ISA 1932 nozzle's Reynolds range is the one of its β.
  const LimitFigures eccentric = deviceLimitsOfUse(deviceEquations(PrimaryDevice::eccentricOrifice),
                                                   {250.0, 500.0, 0.5, 4.0e4, std::nullopt});
  ASSERT_EQ(eccentric.size(), 4u);
  const LimitFigure* reynolds = eccentric.find(Finding::reynolds);
  ASSERT_NE(reynolds, nullptr);
  EXPECT_EQ(reynolds->value, 4.0e4);
  EXPECT_DOUBLE_EQ(reynolds->lower, 5.0e4);
  EXPECT_DOUBLE_EQ(reynolds->upper, 5.0e5);
  EXPECT_TRUE(reynolds->left);
  const LimitFigure* bore = eccentric.find(Finding::bore);
  ASSERT_NE(bore, nullptr);
  EXPECT_EQ(bore->lower, 50.0);
  EXPECT_TRUE(std::isinf(bore->upper));
  EXPECT_FALSE(bore->left);
  EXPECT_EQ(eccentric.find(Finding::pressureRatio), nullptr);

  for (const double beta : {0.43, 0.44}) {
    const LimitFigures nozzle = deviceLimitsOfUse(deviceEquations(PrimaryDevice::isa1932Nozzle),
                                                  {beta * 100.0, 100.0, beta, 5.0e4, 0.8});
    ASSERT_NE(nozzle.find(Finding::reynolds), nullptr);
    ASSERT_NE(nozzle.find(Finding::pressureRatio), nullptr);
    EXPECT_EQ(nozzle.leaves(Finding::reynolds), beta < 0.44) << beta;
  }
}

}  // namespace
}  // namespace sizing
