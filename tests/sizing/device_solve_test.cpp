#include "sizing/device_solve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "sizing/devices_oracle.hpp"
#include "sizing/iso5167_2003_oracle.hpp"
#include "sizing/orifice_2003.hpp"

namespace sizing {
namespace {

testing::AssertionResult nearRelative(double actual, double expected, double relative) {
  if (std::fabs(actual - expected) <= relative * std::fabs(expected)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << actual << " is not within " << relative << " relative of " << expected << " (off by "
         << std::fabs(actual - expected) / std::fabs(expected) << ")";
}

DeviceConditions conditionsOf(const oracle::OracleDeviceSolve& x) {
  DeviceConditions c;
  c.equations = &deviceEquations(x.device);
  c.pipeDMm = x.pipeDMm;
  c.densityKgPerM3 = x.densityKgPerM3;
  c.viscosityPaS = x.viscosityPaS;
  if (x.kappa > 0.0) c.gas = Gas{x.kappa, x.p1Pa};
  return c;
}

TEST(DeviceSolve, FlowBoreAndDpAgreeWithTheIndependentImplementation) {
  for (const oracle::OracleDeviceSolve& x : oracle::kOracleDeviceSolves) {
    SCOPED_TRACE(testing::Message() << "device " << static_cast<int>(x.device) << " D " << x.pipeDMm
                                    << " dim " << x.dimMm << " kappa " << x.kappa);
    const DeviceConditions c = conditionsOf(x);
    const double dp = x.p1Pa - x.p2Pa;

    const auto flow = rateFlowDevice(c, x.dimMm, dp);
    ASSERT_TRUE(flow.has_value());
    EXPECT_TRUE(nearRelative(flow->massFlowKgPerS, x.massFlowKgPerS, 1e-10));

    const auto bore = sizeBoreDevice(c, x.massFlowKgPerS, dp, x.massFlowKgPerS);
    ASSERT_TRUE(bore.has_value());
    EXPECT_TRUE(nearRelative(bore->boreMm, x.dimBackMm, 1e-10));

    const auto dpBack = rateDpDevice(c, x.dimMm, x.massFlowKgPerS);
    ASSERT_TRUE(dpBack.has_value());
    EXPECT_TRUE(nearRelative(x.p1Pa - dpBack->dpPa, x.p2BackPa, 1e-12));

    // Every device's part gives an uncertainty of C, which a point carries within C's limits.
    EXPECT_EQ(flow->cUncertaintyPercent.has_value(), coversDischargeCoefficient(flow->limits));
    EXPECT_EQ(flow->pressureRatio.has_value(), x.kappa > 0.0);
  }
}

TEST(DeviceSolve, TheOrificeDescriptionGivesTheFiguresOfThe2003Solver) {
  for (const oracle::OracleSolve& x : oracle::kOracleSolves) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(x.taps) << " D " << x.pipeDMm << " d "
                                    << x.boreMm << " kappa " << x.kappa);
    Conditions2003 plate{x.taps,         x.pipeDMm,    x.densityKgPerM3,
                         x.viscosityPaS, std::nullopt, std::nullopt};
    DeviceConditions device{&deviceEquations(PrimaryDevice::orifice),
                            x.taps,
                            x.pipeDMm,
                            x.densityKgPerM3,
                            x.viscosityPaS,
                            std::nullopt,
                            std::nullopt};
    if (x.kappa > 0.0) plate.gas = device.gas = Gas{x.kappa, x.p1Pa};
    const double dp = x.p1Pa - x.p2Pa;

    const auto flow2003 = rateFlow2003(plate, x.boreMm, dp);
    const auto flow = rateFlowDevice(device, x.boreMm, dp);
    ASSERT_TRUE(flow2003.has_value() && flow.has_value());
    EXPECT_TRUE(nearRelative(flow->massFlowKgPerS, flow2003->massFlowKgPerS, 1e-13));
    EXPECT_TRUE(nearRelative(flow->c, flow2003->c, 1e-13));
    EXPECT_TRUE(nearRelative(*flow->pressureLossPa, flow2003->pressureLossPa, 1e-12));

    const auto bore2003 = sizeBore2003(plate, x.massFlowKgPerS, dp, 1.0);
    const auto bore = sizeBoreDevice(device, x.massFlowKgPerS, dp, 1.0);
    ASSERT_TRUE(bore2003.has_value() && bore.has_value());
    EXPECT_TRUE(nearRelative(bore->boreMm, bore2003->boreMm, 1e-12));

    const auto dp2003 = rateDp2003(plate, x.boreMm, x.massFlowKgPerS);
    const auto dpDevice = rateDpDevice(device, x.boreMm, x.massFlowKgPerS);
    ASSERT_TRUE(dp2003.has_value() && dpDevice.has_value());
    EXPECT_TRUE(nearRelative(dpDevice->dpPa, dp2003->dpPa, 1e-12));
  }
}

// A water case inside the limits of a classical Venturi tube with a machined convergent.
DeviceConditions machinedVenturiOnWater() {
  return {&deviceEquations(PrimaryDevice::venturiMachined),
          TapType::corner,
          150.0,
          998.0,
          1.0e-3,
          std::nullopt,
          std::nullopt};
}

TEST(DeviceSolve, ACalibratedCReplacesThePartsAndItsUncertainty) {
  DeviceConditions c = machinedVenturiOnWater();
  const auto own = rateFlowDevice(c, 90.0, 2.0e4);
  c.calibratedC = 0.99;
  const auto calibrated = rateFlowDevice(c, 90.0, 2.0e4);
  ASSERT_TRUE(own.has_value() && calibrated.has_value());
  EXPECT_EQ(own->c, 0.995);
  EXPECT_EQ(calibrated->c, 0.99);
  EXPECT_TRUE(nearRelative(calibrated->massFlowKgPerS, own->massFlowKgPerS * 0.99 / 0.995, 1e-14));
  EXPECT_EQ(own->cUncertaintyPercent, 1.0);
  EXPECT_FALSE(calibrated->cUncertaintyPercent.has_value());
  // A liquid has ε = 1 and no uncertainty of ε.
  EXPECT_EQ(own->epsilon, 1.0);
  EXPECT_FALSE(own->epsilonUncertaintyPercent.has_value());

  // A calibrated C of a device whose own C varies with Re_D makes the rating closed-form: the
  // flow is exactly the equation's at that C.
  DeviceConditions nozzle = c;
  nozzle.equations = &deviceEquations(PrimaryDevice::isa1932Nozzle);
  const auto rated = rateFlowDevice(nozzle, 90.0, 2.0e4);
  ASSERT_TRUE(rated.has_value());
  EXPECT_TRUE(nearRelative(rated->massFlowKgPerS, calibrated->massFlowKgPerS, 1e-15));
}

TEST(DeviceSolve, TheUncertaintyOfCGoesOutsideTheLimitsOfC) {
  // Re_D of 2.1 kg/s in a 150 mm pipe of water: about 1.8e4, below the tube's 2e5.
  const auto slow = rateDpDevice(machinedVenturiOnWater(), 90.0, 2.1);
  ASSERT_TRUE(slow.has_value());
  EXPECT_TRUE(slow->limits.leaves(Finding::reynolds));
  EXPECT_FALSE(slow->cUncertaintyPercent.has_value());
  ASSERT_TRUE(slow->pressureLossPa.has_value());
}

TEST(DeviceSolve, RefusesWhatHasNoSolution) {
  const DeviceConditions water = machinedVenturiOnWater();
  DeviceConditions gas = water;
  gas.gas = Gas{1.4, 1.0e5};
  DeviceConditions none = water;
  none.equations = nullptr;
  DeviceConditions cone = water;
  cone.equations = &deviceEquations(PrimaryDevice::cone);
  DeviceConditions badC = water;
  badC.calibratedC = 0.0;

  EXPECT_FALSE(rateFlowDevice(none, 90.0, 2.0e4).has_value());
  EXPECT_FALSE(rateFlowDevice(water, 150.0, 2.0e4).has_value());  // d = D
  EXPECT_FALSE(rateFlowDevice(water, 90.0, 0.0).has_value());
  EXPECT_FALSE(rateFlowDevice(gas, 90.0, 1.0e5).has_value());    // Δp = p1
  EXPECT_FALSE(rateFlowDevice(cone, 151.0, 2.0e4).has_value());  // dc > D
  EXPECT_FALSE(rateFlowDevice(badC, 90.0, 2.0e4).has_value());
  EXPECT_FALSE(sizeBoreDevice(water, 0.0, 2.0e4, 1.0).has_value());
  EXPECT_FALSE(rateDpDevice(water, 90.0, -1.0).has_value());
  EXPECT_FALSE(rateDpDevice(gas, 90.0, 1.0e3).has_value());  // needs Δp above p1
}

}  // namespace
}  // namespace sizing
