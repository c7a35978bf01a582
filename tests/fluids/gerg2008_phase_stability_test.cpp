#include "fluids/gerg2008_phase_stability.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "fluids/gerg2008_mixture.hpp"
#include "gas_test_gases.hpp"

namespace fluids {
namespace {

using C = GasComponent;

PhaseStability verdictAt(const Composition& gas, double pressurePa, double temperatureK) {
  const GasStateResult state = Gerg2008Mixture(gas).stateAt(pressurePa, temperatureK);
  if (!state.state) return PhaseStability::undetermined;
  return gerg2008GasPhaseStability(gas, *state.state).verdict;
}

// Pure methane: the gas root is stable below the saturation pressure and not above it, where a
// single-phase equation still gives a (metastable) gas root. The saturation pressures are those
// of the reference equation of Setzmann and Wagner (J. Phys. Chem. Ref. Data 20 (1991) 1061) as
// tables of it print them, recalled here and not read: 1.0405 MPa at 150 K, 3.2865 MPa at 180 K;
// GERG-2008's own lie within 0.05 % of them (1.04003 MPa and 3.28509 MPa by this test's
// bisection), and 0.3 % either side covers the recall.
TEST(Gerg2008PhaseStability, MethaneTurnsUnstableAtItsSaturationPressure) {
  const Composition methane = test::composition(test::pure(C::methane));
  struct Case {
    double temperatureK;
    double saturationPressurePa;
  };
  for (const Case& c : {
           Case{150, 1.0405e6},
           Case{180, 3.2865e6}
  }) {
    SCOPED_TRACE(c.temperatureK);
    EXPECT_EQ(verdictAt(methane, 0.997 * c.saturationPressurePa, c.temperatureK),
              PhaseStability::stable);
    EXPECT_EQ(verdictAt(methane, 1.003 * c.saturationPressurePa, c.temperatureK),
              PhaseStability::unstable);
  }
}

// Methane with 10 % propane at 250 K: one phase at 3 MPa, two between its dew pressure and its
// cricondenbar (a propane-rich liquid forms at 5 MPa), one dense phase again at 10 MPa. No
// published dew point of this binary could be read here, so the bounds are the envelope's
// shape, not a figure.
TEST(Gerg2008PhaseStability, BinaryInsideItsEnvelopeIsUnstable) {
  MoleFractions x{};
  x[componentIndex(C::methane)] = 0.9;
  x[componentIndex(C::propane)] = 0.1;
  const Composition gas = test::composition(x);
  EXPECT_EQ(verdictAt(gas, 3e6, 250), PhaseStability::stable);
  EXPECT_EQ(verdictAt(gas, 10e6, 250), PhaseStability::stable);
  const GasState inside = *Gerg2008Mixture(gas).stateAt(5e6, 250).state;
  const PhaseStabilityResult result = gerg2008GasPhaseStability(gas, inside);
  ASSERT_EQ(result.verdict, PhaseStability::unstable);
  EXPECT_LT(result.tangentPlaneDistance, 0);
  ASSERT_TRUE(result.incipientPhase);
  EXPECT_GT(result.incipientPhase->fraction(C::propane), 0.5);
}

// A lean pipeline gas (AGA Report No. 8's Gulf Coast gas) at metering conditions is one phase;
// cooled to 230 K at 5 MPa its heavy ends condense.
constexpr MoleFractions kGulfCoast = {0.965222, 0.002595, 0.005956, 0.018186, 0.004596,
                                      0.000977, 0.001007, 0.000473, 0.000324, 0.000664};

TEST(Gerg2008PhaseStability, PipelineGasAtMeteringConditionsIsStable) {
  const Composition gas = test::composition(kGulfCoast);
  EXPECT_EQ(verdictAt(gas, 5e6, 288.15), PhaseStability::stable);
  EXPECT_EQ(verdictAt(gas, 5e6, 230), PhaseStability::unstable);
}

// A rich gas (methane 80, ethane 8, propane 5, n-butane 3, n-pentane 2, n-hexane 1, nitrogen 1
// mol%): its heavy ends condense at -5 DEG-C from 1 to 8 MPa; at 80 DEG-C, above its
// cricondentherm (between 50 and 60 DEG-C at 5 MPa by this test), it is one phase at every
// pressure. The envelope's shape, not a published figure.
TEST(Gerg2008PhaseStability, RichGasIsTwoPhaseColdAndOnePhaseWarm) {
  MoleFractions x{};
  x[componentIndex(C::methane)] = 0.80;
  x[componentIndex(C::ethane)] = 0.08;
  x[componentIndex(C::propane)] = 0.05;
  x[componentIndex(C::nButane)] = 0.03;
  x[componentIndex(C::nPentane)] = 0.02;
  x[componentIndex(C::nHexane)] = 0.01;
  x[componentIndex(C::nitrogen)] = 0.01;
  const Composition gas = test::composition(x);
  struct Case {
    double pressurePa;
    double temperatureK;
    PhaseStability verdict;
  };
  for (const Case& c : {
           Case{1e6,  268.15, PhaseStability::unstable},
           Case{2e6,  268.15, PhaseStability::unstable},
           Case{5e6,  268.15, PhaseStability::unstable},
           Case{8e6,  268.15, PhaseStability::unstable},
           Case{1e6,  353.15, PhaseStability::stable  },
           Case{5e6,  353.15, PhaseStability::stable  },
           Case{10e6, 353.15, PhaseStability::stable  },
  }) {
    SCOPED_TRACE(testing::Message() << c.pressurePa << " Pa, " << c.temperatureK << " K");
    EXPECT_EQ(verdictAt(gas, c.pressurePa, c.temperatureK), c.verdict);
  }
}

// The batch benchmark's pipeline gas (methane 90, nitrogen 3, carbon dioxide 1, ethane 5,
// propane 0.7, butanes 0.3 mol%) is one phase at 10 DEG-C around 9.9 MPa and at -40 DEG-C
// around 11.9 MPa, as at the states beside them: a trial rich in n-butane must not take a root
// of the equation's unphysical loops near its reducing density for its gas (a tm of -25 and -43).
TEST(Gerg2008PhaseStability, ATrialTakesNoRootOfTheUnphysicalLoops) {
  MoleFractions x{};
  x[componentIndex(C::methane)] = 0.90;
  x[componentIndex(C::nitrogen)] = 0.03;
  x[componentIndex(C::carbonDioxide)] = 0.01;
  x[componentIndex(C::ethane)] = 0.05;
  x[componentIndex(C::propane)] = 0.007;
  x[componentIndex(C::isobutane)] = 0.0015;
  x[componentIndex(C::nButane)] = 0.0015;
  const Composition gas = test::composition(x);
  for (const auto& [pressurePa, temperatureK] : {
           std::pair{9.70e6,  283.15},
           std::pair{9.85e6,  283.15},
           std::pair{9.95e6,  283.15},
           std::pair{11.85e6, 233.15},
           std::pair{11.95e6, 233.15}
  }) {
    SCOPED_TRACE(testing::Message() << pressurePa << " Pa, " << temperatureK << " K");
    EXPECT_EQ(verdictAt(gas, pressurePa, temperatureK), PhaseStability::stable);
  }
}

// An analysis kept as typed, its fractions summing to 1 within 1e-6 but not exactly, is tested as
// the gas it stands for (the Gulf Coast gas, one phase at these states): a trial phase on its way
// to the feed itself must not prove a false instability (with the feed as given, the trivial
// solution has tm = 1 - sum, below -1e-8 here).
TEST(Gerg2008PhaseStability, AnAnalysisThatSumsToNearlyOneIsTestedNormalized) {
  struct Case {
    const char* name;
    double methaneExcess;  // added to methane's fraction
    double pressurePa;
    double temperatureK;
  };
  const Case cases[] = {
      {"sum 1 + 5e-7, 5 MPa, 288.15 K", 5e-7,  5e6, 288.15},
      {"sum 1 + 2e-8, 7 MPa, 300 K",    2e-8,  7e6, 300   },
      {"sum 1 - 5e-7, 5 MPa, 288.15 K", -5e-7, 5e6, 288.15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoleFractions x = kGulfCoast;
    x[componentIndex(C::methane)] += c.methaneExcess;
    const CompositionResult made = makeComposition(x);
    ASSERT_TRUE(made.composition);
    ASSERT_FALSE(made.normalized);  // kept as typed
    EXPECT_EQ(verdictAt(*made.composition, c.pressurePa, c.temperatureK), PhaseStability::stable);
  }
}

}  // namespace
}  // namespace fluids
