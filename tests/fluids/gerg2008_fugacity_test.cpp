#include "fluids/gerg2008_fugacity.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fluids/gerg2008_mixture.hpp"
#include "gas_test_gases.hpp"

namespace fluids {
namespace {

using C = GasComponent;

// The oracle: d(n alpha^r)/dn_i as a five-point difference of whole mixtures, each made anew
// with one component's amount moved in the same volume, less ln Z from the mixture's own
// pressure: nothing of it shares the closed form's derivatives of the reducing functions or of
// the departure sums. The step is 1e-4 mol per mol, or a twentieth of a smaller fraction: the
// reducing functions vary on the scale of x_i + x_j of a pair, so a step of 1e-5 in central
// differences is off by 1e-7 in ln phi for two traces of 1e-4 (decane and water in the
// 21-component gas); this stencil is good to about 1e-10 on every state below.
MoleFractions differencedLogFugacityCoefficients(const Composition& composition, double density,
                                                 double temperatureK) {
  const MoleFractions& x = composition.fractions();
  const Gerg2008Mixture mixture(composition);
  const PressureAtDensity at = mixture.pressureAtDensity(density, temperatureK);
  const double lnZ =
      std::log(at.pressurePa / (density * Gerg2008Mixture::kGasConstant * temperatureK));
  auto nAlpha = [&](std::size_t k, double dn) {
    MoleFractions amounts = x;
    amounts[k] += dn;
    const double total = 1 + dn;
    for (double& v : amounts) v /= total;
    return total * Gerg2008Mixture(*makeComposition(amounts).composition)
                       .residualHelmholtz(density * total, temperatureK);
  };
  MoleFractions lnPhi{};
  for (std::size_t k = 0; k < kGasComponentCount; ++k) {
    if (x[k] <= 0) continue;
    const double h = std::min(1e-4, x[k] / 20);
    const double derivative =
        (8 * (nAlpha(k, h) - nAlpha(k, -h)) - (nAlpha(k, 2 * h) - nAlpha(k, -2 * h))) / (12 * h);
    lnPhi[k] = derivative - lnZ;
  }
  return lnPhi;
}

MoleFractions richGas() {
  MoleFractions x{};
  x[componentIndex(C::methane)] = 0.80;
  x[componentIndex(C::ethane)] = 0.08;
  x[componentIndex(C::propane)] = 0.05;
  x[componentIndex(C::nButane)] = 0.03;
  x[componentIndex(C::nPentane)] = 0.02;
  x[componentIndex(C::nHexane)] = 0.01;
  x[componentIndex(C::nitrogen)] = 0.01;
  return x;
}

MoleFractions hydrogenBlend() {
  MoleFractions x{};
  x[componentIndex(C::methane)] = 0.75;
  x[componentIndex(C::hydrogen)] = 0.20;
  x[componentIndex(C::nitrogen)] = 0.02;
  x[componentIndex(C::carbonDioxide)] = 0.02;
  x[componentIndex(C::water)] = 0.005;
  x[componentIndex(C::helium)] = 0.005;
  return x;
}

// Gas roots and liquid-like densities (what the stability test's trial phases take), of a pure
// fluid, a rich gas, a hydrogen blend with water and helium (the methane-hydrogen departure and
// the generalized function's absence) and the 21-component gas: the closed form agrees with the
// differences to 1e-8 of each ln phi (or of 1 where ln phi is near 0; the differences are good
// to about 1e-10). A wrong derivative of a reducing function or a departure term missed for a
// pair shows as an error of 1e-4 or more.
TEST(Gerg2008Fugacity, ClosedFormAgreesWithDifferencesOfTheMixture) {
  struct Case {
    const char* name;
    MoleFractions gas;
    double pressurePa;        // the gas root's pressure, or 0 for the density below
    double densityMolPerDm3;  // a liquid-like density where pressurePa is 0
    double temperatureK;
  };
  const Case cases[] = {
      {"methane gas, 3 MPa, 200 K",                    test::pure(C::methane), 3e6,  0,  200   },
      {"methane liquid-like, 25 mol/dm3, 150 K",       test::pure(C::methane), 0,    25, 150   },
      {"rich gas, 5 MPa, 268.15 K",                    richGas(),              5e6,  0,  268.15},
      {"rich gas liquid-like, 14 mol/dm3, 268.15 K",   richGas(),              0,    14, 268.15},
      {"hydrogen blend, 8 MPa, 280 K",                 hydrogenBlend(),        8e6,  0,  280   },
      {"21 components, 5 MPa, 300 K",                  test::kReferenceGas,    5e6,  0,  300   },
      {"21 components, 50 MPa, 400 K",                 test::kReferenceGas,    50e6, 0,  400   },
      {"21 components liquid-like, 20 mol/dm3, 250 K", test::kReferenceGas,    0,    20, 250   },
  };
  std::printf("%-46s %-16s %22s %22s %10s\n", "state", "component", "closed form", "differences",
              "rel. diff");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Composition gas = test::composition(c.gas);
    const double density =
        c.pressurePa > 0
            ? Gerg2008Mixture(gas).stateAt(c.pressurePa, c.temperatureK).state->molarDensityMolPerM3
            : c.densityMolPerDm3 * 1000;
    const MoleFractions closed = gerg2008LogFugacityCoefficients(gas, density, c.temperatureK);
    const MoleFractions differenced =
        differencedLogFugacityCoefficients(gas, density, c.temperatureK);
    for (std::size_t i = 0; i < kGasComponentCount; ++i) {
      if (gas.fractions()[i] <= 0) {
        EXPECT_EQ(closed[i], 0);
        continue;
      }
      const double scale = std::max(1.0, std::abs(differenced[i]));
      std::printf("%-46s %-16zu %22.15e %22.15e %10.2e\n", c.name, i, closed[i], differenced[i],
                  std::abs(closed[i] - differenced[i]) / std::abs(differenced[i]));
      EXPECT_NEAR(closed[i], differenced[i], 1e-8 * scale) << "component " << i;
    }
  }
}

// The fugacity coefficients are those of the mixture: sum x_i ln phi_i is the residual Gibbs
// energy alpha^r + Z - 1 - ln Z, and for a pure fluid each is that figure itself.
TEST(Gerg2008Fugacity, CoefficientsSumToTheResidualGibbsEnergy) {
  struct Case {
    const char* name;
    MoleFractions gas;
    double pressurePa;
    double temperatureK;
  };
  const Case cases[] = {
      {"21 components, 5 MPa, 300 K",  test::kReferenceGas,    5e6,  300},
      {"21 components, 50 MPa, 400 K", test::kReferenceGas,    50e6, 400},
      {"methane, 3 MPa, 200 K",        test::pure(C::methane), 3e6,  200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Composition gas = test::composition(c.gas);
    const Gerg2008Mixture mixture(gas);
    const GasState state = *mixture.stateAt(c.pressurePa, c.temperatureK).state;
    const MoleFractions lnPhi =
        gerg2008LogFugacityCoefficients(gas, state.molarDensityMolPerM3, c.temperatureK);
    const double z = state.compressibilityFactor;
    const double residualGibbs =
        mixture.residualHelmholtz(state.molarDensityMolPerM3, c.temperatureK) + z - 1 - std::log(z);
    double sum = 0;
    for (std::size_t i = 0; i < kGasComponentCount; ++i) sum += gas.fractions()[i] * lnPhi[i];
    EXPECT_NEAR(sum, residualGibbs, 1e-12);
  }
}

}  // namespace
}  // namespace fluids
