#include "fluids/water_properties.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fluids/iapws_oracle.hpp"
#include "fluids/if97_regions.hpp"

namespace fluids {
namespace {

double relativeDifference(double value, double reference) {
  return std::fabs(value - reference) / std::fabs(reference);
}

// Both implementations evaluate the same equations (region 3 included: python3-iapws solves
// p(ρ, T) = p by Newton's method from the backward equation's density), so the figures agree to
// rounding and to the tolerance at which each solver stops.
constexpr double kSameEquations = 1e-9;

// python3-iapws finds the saturated states of region 3 (above 16.529 MPa) with scipy's fsolve,
// which stops at 1.49e-8 relative; near the critical pressure it uses that margin.
constexpr double kSaturatedRegion3 = 1.5e-8;
constexpr double kRegion3SaturationPressurePa = 16.5291643e6;

TEST(WaterPropertiesOracle, StatesAcrossEveryRegionAndBoundary) {
  for (const oracle::OracleState& row : oracle::kOracleStates) {
    const WaterResult result = waterProperties(row.pressurePa, row.temperatureK);
    ASSERT_TRUE(result.state) << row.temperatureK << " K, " << row.pressurePa << " Pa";
    const WaterState& state = *result.state;
    EXPECT_EQ(static_cast<int>(state.region), row.region)
        << row.temperatureK << " K, " << row.pressurePa << " Pa";
    EXPECT_LE(relativeDifference(state.densityKgPerM3, row.densityKgPerM3), kSameEquations)
        << row.temperatureK << " K, " << row.pressurePa << " Pa: " << state.densityKgPerM3;
    EXPECT_LE(relativeDifference(state.speedOfSoundMPerS, row.speedOfSoundMPerS), kSameEquations)
        << row.temperatureK << " K, " << row.pressurePa << " Pa: " << state.speedOfSoundMPerS;
    EXPECT_LE(relativeDifference(state.viscosityPaS, row.viscosityPaS), kSameEquations)
        << row.temperatureK << " K, " << row.pressurePa << " Pa: " << state.viscosityPaS;
  }
}

TEST(WaterPropertiesOracle, SaturatedLiquidAndVapour) {
  for (const oracle::OracleSaturated& row : oracle::kOracleSaturated) {
    const bool liquid = row.side == oracle::Side::liquid;
    const WaterResult result =
        liquid ? saturatedLiquid(row.pressurePa) : saturatedVapour(row.pressurePa);
    ASSERT_TRUE(result.state) << row.pressurePa << " Pa";
    const WaterState& state = *result.state;
    const double tolerance =
        row.pressurePa > kRegion3SaturationPressurePa ? kSaturatedRegion3 : kSameEquations;
    EXPECT_LE(relativeDifference(state.temperatureK, row.temperatureK), kSameEquations)
        << row.pressurePa << " Pa, liquid " << liquid << ": " << state.temperatureK;
    EXPECT_LE(relativeDifference(state.densityKgPerM3, row.densityKgPerM3), tolerance)
        << row.pressurePa << " Pa, liquid " << liquid << ": " << state.densityKgPerM3;
    EXPECT_LE(relativeDifference(state.speedOfSoundMPerS, row.speedOfSoundMPerS), tolerance)
        << row.pressurePa << " Pa, liquid " << liquid << ": " << state.speedOfSoundMPerS;
    EXPECT_LE(relativeDifference(state.viscosityPaS, row.viscosityPaS), tolerance)
        << row.pressurePa << " Pa, liquid " << liquid << ": " << state.viscosityPaS;
  }
}

TEST(WaterPropertiesOracle, CriticalPointSolvesTheSameEquation) {
  // On the critical isotherm (∂p/∂ρ)_T and (∂²p/∂ρ²)_T vanish at ρc, so a pressure that is off
  // by rounding moves the root by about 1e-4 relative; python3-iapws returns ρc there by
  // definition. Both densities must give the critical pressure.
  const oracle::OracleState& row = oracle::kOracleCriticalPoint;
  const WaterResult result = waterProperties(row.pressurePa, row.temperatureK);
  ASSERT_TRUE(result.state);
  EXPECT_EQ(result.state->region, If97Region::region3);
  EXPECT_LE(relativeDifference(result.state->densityKgPerM3, row.densityKgPerM3), 1e-3);
  EXPECT_LE(
      relativeDifference(region3(row.densityKgPerM3, row.temperatureK).pressurePa, row.pressurePa),
      kSameEquations);
  EXPECT_LE(relativeDifference(region3(result.state->densityKgPerM3, row.temperatureK).pressurePa,
                               row.pressurePa),
            kSameEquations);
}

TEST(WaterPropertiesOracle, SaturationPressure) {
  for (const oracle::OracleSaturationPressure& row : oracle::kOracleSaturationPressures) {
    const std::optional<double> pressure = saturationPressure(row.temperatureK);
    ASSERT_TRUE(pressure) << row.temperatureK << " K";
    EXPECT_LE(relativeDifference(*pressure, row.pressurePa), kSameEquations)
        << row.temperatureK << " K: " << *pressure;
  }
}

TEST(WaterProperties, IsentropicExponentIsRhoWSquaredOverPNotTheHeatCapacityRatio) {
  // Steam at 1 MPa, 200 DEG-C: ρw²/p is 1.30, where cp/cv would be 1.39.
  const WaterResult result = waterProperties(1e6, 473.15);
  ASSERT_TRUE(result.state);
  EXPECT_EQ(result.state->region, If97Region::region2);
  EXPECT_NEAR(result.state->isentropicExponent, 1.30, 0.005);
}

TEST(WaterProperties, RangeEdgesAreInsideAndBeyondThemEmptyWithTheBound) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    double pressurePa;
    double temperatureK;
    std::optional<RangeLeft> bound;
  };
  const Case kCases[] = {
      {"0 DEG-C",                      1e5,     273.15,  std::nullopt                    },
      {"below 0 DEG-C",                1e5,     273.14,  RangeLeft::temperatureBelow0C   },
      {"2000 DEG-C at 50 MPa",         50e6,    2273.15, std::nullopt                    },
      {"above 2000 DEG-C",             1e5,     2273.16, RangeLeft::temperatureAbove2000C},
      {"100 MPa at 800 DEG-C",         100e6,   1073.15, std::nullopt                    },
      {"above 100 MPa",                100.1e6, 300.0,   RangeLeft::pressureAbove100MPa  },
      {"50 MPa just above 800 DEG-C",  50e6,    1073.16, std::nullopt                    },
      {"above 50 MPa above 800 DEG-C", 50.1e6,  1073.16, RangeLeft::pressureAbove50MPa   },
      {"tiny pressure",                1e-3,    500.0,   std::nullopt                    },
      {"zero pressure",                0.0,     500.0,   RangeLeft::pressureNotPositive  },
      {"negative pressure",            -1.0,    500.0,   RangeLeft::pressureNotPositive  },
      {"NaN temperature",              1e5,     kNan,    RangeLeft::notANumber           },
      {"NaN pressure",                 kNan,    500.0,   RangeLeft::notANumber           },
  };
  for (const Case& c : kCases) {
    const WaterResult result = waterProperties(c.pressurePa, c.temperatureK);
    EXPECT_EQ(result.rangeLeft, c.bound) << c.name;
    EXPECT_EQ(result.state.has_value(), !c.bound.has_value()) << c.name;
    EXPECT_EQ(rangeLeft(c.pressurePa, c.temperatureK), c.bound) << c.name;
  }
}

TEST(WaterProperties, ViscosityIsMarkedExtrapolatedAbove900C) {
  const WaterResult at900 = waterProperties(1e6, 1173.15);
  const WaterResult above = waterProperties(1e6, 1173.2);
  ASSERT_TRUE(at900.state && above.state);
  EXPECT_FALSE(at900.state->viscosityExtrapolated);
  EXPECT_TRUE(above.state->viscosityExtrapolated);
}

TEST(WaterProperties, SaturatedStatesOutsideTheSaturationLineAreEmpty) {
  struct Case {
    double pressurePa;
    std::optional<RangeLeft> bound;
  };
  constexpr Case kCases[] = {
      {611.0,    RangeLeft::pressureBelowSaturationLine},
      {612.0,    std::nullopt                          },
      {22.064e6, std::nullopt                          },
      {22.07e6,  RangeLeft::pressureAboveCritical      },
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(saturatedLiquid(c.pressurePa).rangeLeft, c.bound) << c.pressurePa;
    EXPECT_EQ(saturatedVapour(c.pressurePa).rangeLeft, c.bound) << c.pressurePa;
  }
  // At the critical pressure both sides meet at the critical density.
  const WaterResult liquid = saturatedLiquid(22.064e6);
  const WaterResult vapour = saturatedVapour(22.064e6);
  ASSERT_TRUE(liquid.state && vapour.state);
  EXPECT_NEAR(liquid.state->densityKgPerM3, 322.0, 3.0);
  EXPECT_NEAR(vapour.state->densityKgPerM3, 322.0, 3.0);
  EXPECT_FALSE(saturationPressure(273.14));
  EXPECT_FALSE(saturationPressure(647.1));
}

}  // namespace
}  // namespace fluids
