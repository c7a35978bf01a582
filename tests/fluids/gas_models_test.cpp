// GERG-2008 and AGA 8 DETAIL side by side: the published test point, the derivatives against
// finite differences, and the states that are no single gas phase.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "fluids/aga8_detail_mixture.hpp"
#include "fluids/gerg2008_mixture.hpp"
#include "gas_test_gases.hpp"

namespace fluids {
namespace {

using test::composition;
using test::kReferenceGas;

struct Model {
  const char* name;
  GasStateResult (*stateAt)(const Composition&, double pressurePa, double temperatureK);
  double (*molarMass)(const Composition&);
};

const Model kGerg{
    "gerg-2008",
    [](const Composition& c, double p, double t) { return Gerg2008Mixture(c).stateAt(p, t); },
    [](const Composition& c) { return Gerg2008Mixture(c).molarMassKgPerMol(); }};
const Model kDetail{
    "aga8-detail",
    [](const Composition& c, double p, double t) { return Aga8DetailMixture(c).stateAt(p, t); },
    [](const Composition& c) { return Aga8DetailMixture(c).molarMassKgPerMol(); }};

void expectRelative(double actual, double expected, double tolerance, const char* what) {
  EXPECT_NEAR(actual / expected, 1, tolerance) << what << ": " << actual << " vs " << expected;
}

// The test point printed by the reference code (usnistgov/AGA8 GERG2008.cpp TEST_GERG and
// Detail_test.cpp): the 21-component gas at 400 K, 50 MPa; kPa and mol/l as printed.
struct PublishedPoint {
  const Model* model;
  double molarMassGPerMol;
  double densityMolPerL;
  double z;
  double kappa;
  double speedOfSoundMPerS;
  double dPdDKPaLPerMol;
  double dPdTKPaPerK;
};

TEST(GasModels, PublishedTestPointTo1e12) {
  const PublishedPoint points[] = {
      {&kGerg,   20.5427445016, 12.79828626082062, 1.174690666383717, 2.683820255058032,
       714.4248840596024, 7000.694030193327, 235.9832292593096},
      {&kDetail, 20.54333051,   12.80792403648801, 1.173801364147326, 2.672509225184606,
       712.6393684057903, 6971.387690924090, 235.6641493068212},
  };
  const Composition gas = composition(kReferenceGas);
  for (const PublishedPoint& point : points) {
    SCOPED_TRACE(point.model->name);
    const GasStateResult result = point.model->stateAt(gas, 50e6, 400);
    ASSERT_TRUE(result.state);
    const GasState& s = *result.state;
    expectRelative(s.molarMassKgPerMol * 1000, point.molarMassGPerMol, 1e-12, "M");
    expectRelative(s.molarDensityMolPerM3 / 1000, point.densityMolPerL, 1e-12, "rho");
    expectRelative(s.compressibilityFactor, point.z, 1e-12, "Z");
    expectRelative(s.isentropicExponent, point.kappa, 1e-12, "kappa");
    expectRelative(s.speedOfSoundMPerS, point.speedOfSoundMPerS, 1e-12, "w");
    // kPa per mol/l is Pa per mol/m3: (drho/dp)_T = M/(dp/drho), (drho/dT)_p = -M
    // (dp/dT)/(dp/drho).
    const double m = s.molarMassKgPerMol;
    expectRelative(s.densityPressureDerivativeKgPerM3Pa, m / point.dPdDKPaLPerMol, 1e-11,
                   "drho/dp");
    expectRelative(s.densityTemperatureDerivativeKgPerM3K,
                   -m * point.dPdTKPaPerK * 1000 / point.dPdDKPaLPerMol, 1e-11, "drho/dT");
  }
}

TEST(GasModels, DerivativesMatchCentralDifferences) {
  struct Case {
    const char* name;
    MoleFractions gas;
    double pressurePa;
    double temperatureK;
  };
  MoleFractions gulfCoast{};
  gulfCoast[componentIndex(GasComponent::methane)] = 0.965;
  gulfCoast[componentIndex(GasComponent::ethane)] = 0.025;
  gulfCoast[componentIndex(GasComponent::carbonDioxide)] = 0.01;
  const Case cases[] = {
      {"lean gas, 5 MPa, 15 DEG-C",    gulfCoast,     5e6,  288.15},
      {"21 components, 12 MPa, 250 K", kReferenceGas, 12e6, 250   },
      {"21 components, 50 MPa, 400 K", kReferenceGas, 50e6, 400   },
  };
  for (const Model* model : {&kGerg, &kDetail}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(model->name) + ", " + c.name);
      const Composition gas = composition(c.gas);
      auto density = [&](double p, double t) {
        return model->stateAt(gas, p, t).state->densityKgPerM3;
      };
      const GasState s = *model->stateAt(gas, c.pressurePa, c.temperatureK).state;
      const double dp = c.pressurePa * 1e-4;
      const double dt = c.temperatureK * 1e-5;
      expectRelative(s.densityPressureDerivativeKgPerM3Pa,
                     (density(c.pressurePa + dp, c.temperatureK) -
                      density(c.pressurePa - dp, c.temperatureK)) /
                         (2 * dp),
                     1e-7, "drho/dp");
      expectRelative(s.densityTemperatureDerivativeKgPerM3K,
                     (density(c.pressurePa, c.temperatureK + dt) -
                      density(c.pressurePa, c.temperatureK - dt)) /
                         (2 * dt),
                     1e-7, "drho/dT");
    }
  }
}

TEST(GasModels, LiquidSideStatesHaveNoGasState) {
  struct Case {
    const char* name;
    MoleFractions gas;
    double pressurePa;
    double temperatureK;
    GasStateFailure gerg;
    GasStateFailure detail;
  };
  MoleFractions rich{};
  rich[componentIndex(GasComponent::methane)] = 0.80;
  rich[componentIndex(GasComponent::ethane)] = 0.10;
  rich[componentIndex(GasComponent::propane)] = 0.06;
  rich[componentIndex(GasComponent::nButane)] = 0.04;
  const Case cases[] = {
  // Compressed liquid methane (it saturates at 1.04 MPa at 150 K).
      {"methane, 150 K, 5 MPa",   test::pure(GasComponent::methane), 5e6,  150,
       GasStateFailure::noGasRoot,                                                                               GasStateFailure::noGasRoot},
 // Dense and below the pseudo-critical temperature: a root, on the liquid side.
      {"rich gas, 200 K, 35 MPa", rich,                              35e6, 200, GasStateFailure::liquidLikeRoot,
       GasStateFailure::liquidLikeRoot                                                                                                     },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Composition gas = composition(c.gas);
    EXPECT_EQ(kGerg.stateAt(gas, c.pressurePa, c.temperatureK).failure, c.gerg);
    EXPECT_EQ(kDetail.stateAt(gas, c.pressurePa, c.temperatureK).failure, c.detail);
  }
}

TEST(GasModels, GasRootJustBelowTheSaturationPressure) {
  // Methane at 180 K saturates at 3.29 MPa: at 3.2 MPa the gas is still a gas, less dense than
  // at the critical point (10.14 mol/dm3).
  const Composition methane = composition(test::pure(GasComponent::methane));
  for (const Model* model : {&kGerg, &kDetail}) {
    SCOPED_TRACE(model->name);
    const GasStateResult result = model->stateAt(methane, 3.2e6, 180);
    ASSERT_TRUE(result.state);
    EXPECT_LT(result.state->molarDensityMolPerM3, 5000);
    EXPECT_GT(result.state->compressibilityFactor, 0.55);
  }
}

TEST(GasModels, InputsOutsideTheirDomain) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Composition gas = composition(kReferenceGas);
  for (const Model* model : {&kGerg, &kDetail}) {
    SCOPED_TRACE(model->name);
    EXPECT_EQ(model->stateAt(gas, nan, 300).failure, GasStateFailure::notANumber);
    EXPECT_EQ(model->stateAt(gas, 1e6, std::numeric_limits<double>::infinity()).failure,
              GasStateFailure::notANumber);
    EXPECT_EQ(model->stateAt(gas, 0, 300).failure, GasStateFailure::pressureNotPositive);
    EXPECT_EQ(model->stateAt(gas, 1e6, -1).failure, GasStateFailure::temperatureNotPositive);
  }
}

TEST(GasModels, PureComponentMolarMassesFollowTheColumnOrder) {
  // A row of a table in the wrong order would give another component's molar mass.
  struct Case {
    GasComponent component;
    double gerg;
    double detail;
  };
  const Case cases[] = {
      {GasComponent::methane,   16.04246,  16.043 },
      {GasComponent::isobutane, 58.1222,   58.123 },
      {GasComponent::nDecane,   142.28168, 142.285},
      {GasComponent::hydrogen,  2.01588,   2.0159 },
      {GasComponent::water,     18.01528,  18.0153},
      {GasComponent::argon,     39.948,    39.948 }
  };
  for (const Case& c : cases) {
    const Composition gas = composition(test::pure(c.component));
    EXPECT_DOUBLE_EQ(kGerg.molarMass(gas) * 1000, c.gerg);
    EXPECT_DOUBLE_EQ(kDetail.molarMass(gas) * 1000, c.detail);
  }
}

}  // namespace
}  // namespace fluids

namespace fluids {
namespace {

// A mixture made from another's terms is the mixture made anew, bit for bit: the same
// components at other fractions (a trial phase's move), and compositions that drop or add a
// component (made anew).
TEST(GasModels, MixtureWithAnotherCompositionIsTheMixtureMadeAnew) {
  const Gerg2008Mixture reference(composition(kReferenceGas));
  MoleFractions moved = kReferenceGas;
  moved[0] -= 0.3;
  moved[3] += 0.2;
  moved[13] += 0.1;  // n-decane
  MoleFractions dropped = kReferenceGas;
  dropped[0] += dropped[14];
  dropped[14] = 0;  // no hydrogen: no methane-hydrogen departure
  MoleFractions lean{};
  lean[0] = 0.9;
  lean[1] = 0.1;
  struct Case {
    const char* name;
    const Gerg2008Mixture& from;
    MoleFractions to;
  };
  const Gerg2008Mixture leanMixture(composition(lean));
  const Case cases[] = {
      {"21 components moved",             reference,   moved        },
      {"21 components, hydrogen dropped", reference,   dropped      },
      {"binary to 21 components",         leanMixture, kReferenceGas},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Composition to = composition(c.to);
    const Gerg2008Mixture fresh(to);
    const Gerg2008Mixture made = c.from.withComposition(to);
    for (const auto& [p, t] : {
             std::pair{5e6,  300.0},
             std::pair{20e6, 250.0}
    }) {
      const GasState a = *fresh.stateAt(p, t).state;
      const GasState b = *made.stateAt(p, t).state;
      EXPECT_EQ(a.molarDensityMolPerM3, b.molarDensityMolPerM3);
      EXPECT_EQ(a.speedOfSoundMPerS, b.speedOfSoundMPerS);
      EXPECT_EQ(a.isobaricHeatCapacityJPerMolK, b.isobaricHeatCapacityJPerMolK);
      EXPECT_EQ(a.molarMassKgPerMol, b.molarMassKgPerMol);
      EXPECT_EQ(fresh.residualHelmholtz(15000, t), made.residualHelmholtz(15000, t));
    }
  }
}

}  // namespace
}  // namespace fluids
