#include "fluids/viscosity_2008.hpp"

#include <cmath>

#include "fluids/if97_constants.hpp"
#include "fluids/powers.hpp"

namespace fluids {
namespace {

// IAPWS 2008 viscosity, Table 1: the coefficients H0 … H3 of the dilute-gas term μ0.
constexpr double kDiluteGas[] = {1.67752, 2.20462, 0.6366564, -0.241605};

struct ResidualTerm {
  int i;
  int j;
  double h;
};

// IAPWS 2008 viscosity, Table 2: the coefficients Hij of the residual term
// μ1 = exp(ρ̄ Σ Hij (1/T̄ − 1)^i (ρ̄ − 1)^j).
constexpr ResidualTerm kResidual[] = {
    {0, 0, 5.20094e-1 },
    {1, 0, 8.50895e-2 },
    {2, 0, -1.08374   },
    {3, 0, -2.89555e-1},
    {0, 1, 2.22531e-1 },
    {1, 1, 9.99115e-1 },
    {2, 1, 1.88797    },
    {3, 1, 1.26613    },
    {5, 1, 1.20573e-1 },
    {0, 2, -2.81378e-1},
    {1, 2, -9.06851e-1},
    {2, 2, -7.72479e-1},
    {3, 2, -4.89837e-1},
    {4, 2, -2.57040e-1},
    {0, 3, 1.61913e-1 },
    {1, 3, 2.57399e-1 },
    {0, 4, -3.25372e-2},
    {3, 4, 6.98452e-2 },
    {4, 5, 8.72102e-3 },
    {3, 6, -4.35673e-3},
    {5, 6, -5.93264e-4},
};

// μ* of the release: its figures are in µPa·s.
constexpr double kReferenceViscosityPaS = 1e-6;

}  // namespace

double viscosity2008PaS(double densityKgPerM3, double temperatureK) {
  const double t = temperatureK / kCriticalTemperatureK;
  const double rho = densityKgPerM3 / kCriticalDensityKgPerM3;
  double dilute = 0;
  double inversePower = 1;
  for (const double h : kDiluteGas) {
    dilute += h * inversePower;
    inversePower /= t;
  }
  const double mu0 = 100.0 * std::sqrt(t) / dilute;
  const Powers<0, 5> powT(1.0 / t - 1.0);
  const Powers<0, 6> powRho(rho - 1.0);
  double sum = 0;
  for (const ResidualTerm& term : kResidual) sum += term.h * powT[term.i] * powRho[term.j];
  const double mu1 = std::exp(rho * sum);
  return mu0 * mu1 * kReferenceViscosityPaS;
}

}  // namespace fluids
