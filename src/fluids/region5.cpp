#include <cmath>

#include "fluids/if97_constants.hpp"
#include "fluids/if97_regions.hpp"
#include "fluids/powers.hpp"

namespace fluids {
namespace {

struct IdealTerm {
  int j;
  double n;
};

struct ResidualTerm {
  int i;
  int j;
  double n;
};

// IF97 Table 37 (revised release): the exponents J°i and coefficients n°i of the ideal-gas part
// γ° = ln π + Σ n°i τ^J°i of region 5.
constexpr IdealTerm kRegion5Ideal[] = {
    {0,  -0.13179983674201e2 },
    {1,  0.68540841634434e1  },
    {-3, -0.24805148933466e-1},
    {-2, 0.36901534980333    },
    {-1, -0.31161318213925e1 },
    {2,  -0.32961626538917   },
};

// IF97 Table 38 (revised release): the exponents Ii, Ji and coefficients ni of the residual part
// γr = Σ ni π^Ii τ^Ji of region 5.
constexpr ResidualTerm kRegion5Residual[] = {
    {1, 1, 0.15736404855259e-2 },
    {1, 2, 0.90153761673944e-3 },
    {1, 3, -0.50270077677648e-2},
    {2, 3, 0.22440037409485e-5 },
    {2, 9, -0.41163275453471e-5},
    {3, 7, 0.37919454822955e-7 },
};

constexpr double kReducingPressurePa = 1e6;
constexpr double kReducingTemperatureK = 1000.0;

}  // namespace

RegionProperties region5(double pressurePa, double temperatureK) {
  const double pi = pressurePa / kReducingPressurePa;
  const double tau = kReducingTemperatureK / temperatureK;
  const Powers<-5, 9> powTau(tau);
  double g0TauTau = 0;
  for (const IdealTerm& term : kRegion5Ideal) {
    const double j = term.j;
    g0TauTau += term.n * j * (j - 1) * powTau[term.j - 2];
  }
  // As in region 2, the residual sums are kept as π·γrπ, π²·γrππ, γrττ and π·γrπτ.
  const Powers<0, 3> powPi(pi);
  double piGPi = 0;
  double pi2GPiPi = 0;
  double gTauTau = 0;
  double piGPiTau = 0;
  for (const ResidualTerm& term : kRegion5Residual) {
    const double i = term.i;
    const double j = term.j;
    const double piPart = term.n * powPi[term.i];
    piGPi += piPart * i * powTau[term.j];
    pi2GPiPi += piPart * i * (i - 1) * powTau[term.j];
    gTauTau += piPart * j * (j - 1) * powTau[term.j - 2];
    piGPiTau += piPart * i * j * powTau[term.j - 1];
  }
  const double rt = kGasConstantJPerKgK * temperatureK;
  const double specificVolume = rt / pressurePa * (1.0 + piGPi);
  const double cross = 1.0 + piGPi - tau * piGPiTau;
  const double speedSquared = rt * (1.0 + 2.0 * piGPi + piGPi * piGPi) /
                              (1.0 - pi2GPiPi + cross * cross / (tau * tau * (g0TauTau + gTauTau)));
  return {1.0 / specificVolume, std::sqrt(speedSquared)};
}

}  // namespace fluids
