#include <cmath>

#include "fluids/if97_constants.hpp"
#include "fluids/if97_regions.hpp"
#include "fluids/powers.hpp"

namespace fluids {
namespace {

struct GibbsTerm {
  int i;
  int j;
  double n;
};

// IF97 Table 2: the exponents Ii, Ji and coefficients ni of the dimensionless Gibbs free energy
// γ = Σ ni (7.1 − π)^Ii (τ − 1.222)^Ji of region 1.
constexpr GibbsTerm kRegion1[] = {
    {0,  -2,  0.14632971213167     },
    {0,  -1,  -0.84548187169114    },
    {0,  0,   -0.37563603672040e1  },
    {0,  1,   0.33855169168385e1   },
    {0,  2,   -0.95791963387872    },
    {0,  3,   0.15772038513228     },
    {0,  4,   -0.16616417199501e-1 },
    {0,  5,   0.81214629983568e-3  },
    {1,  -9,  0.28319080123804e-3  },
    {1,  -7,  -0.60706301565874e-3 },
    {1,  -1,  -0.18990068218419e-1 },
    {1,  0,   -0.32529748770505e-1 },
    {1,  1,   -0.21841717175414e-1 },
    {1,  3,   -0.52838357969930e-4 },
    {2,  -3,  -0.47184321073267e-3 },
    {2,  0,   -0.30001780793026e-3 },
    {2,  1,   0.47661393906987e-4  },
    {2,  3,   -0.44141845330846e-5 },
    {2,  17,  -0.72694996297594e-15},
    {3,  -4,  -0.31679644845054e-4 },
    {3,  0,   -0.28270797985312e-5 },
    {3,  6,   -0.85205128120103e-9 },
    {4,  -5,  -0.22425281908000e-5 },
    {4,  -2,  -0.65171222895601e-6 },
    {4,  10,  -0.14341729937924e-12},
    {5,  -8,  -0.40516996860117e-6 },
    {8,  -11, -0.12734301741641e-8 },
    {8,  -6,  -0.17424871230634e-9 },
    {21, -29, -0.68762131295531e-18},
    {23, -31, 0.14478307828521e-19 },
    {29, -38, 0.26335781662795e-22 },
    {30, -39, -0.11947622640071e-22},
    {31, -40, 0.18228094581404e-23 },
    {32, -41, -0.93537087292458e-25},
};

constexpr double kReducingPressurePa = 16.53e6;
constexpr double kReducingTemperatureK = 1386.0;

}  // namespace

RegionProperties region1(double pressurePa, double temperatureK) {
  const double pi = pressurePa / kReducingPressurePa;
  const double tau = kReducingTemperatureK / temperatureK;
  const double a = 7.1 - pi;
  const double b = tau - 1.222;
  const Powers<0, 32> powA(a);
  const Powers<-41, 17> powB(b);
  // Each derivative of a term is the term times factors of its exponents over a or b, and
  // neither is zero inside the region (a >= 1.05, b >= 1.0).
  const double inverseA = 1.0 / a;
  const double inverseB = 1.0 / b;
  double gPi = 0;
  double gPiPi = 0;
  double gTauTau = 0;
  double gPiTau = 0;
  for (const GibbsTerm& term : kRegion1) {
    const double value = term.n * powA[term.i] * powB[term.j];
    const double i = term.i;
    const double j = term.j;
    gPi -= value * i * inverseA;
    gPiPi += value * i * (i - 1) * inverseA * inverseA;
    gTauTau += value * j * (j - 1) * inverseB * inverseB;
    gPiTau -= value * i * j * inverseA * inverseB;
  }
  const double rt = kGasConstantJPerKgK * temperatureK;
  const double specificVolume = pi * gPi * rt / pressurePa;
  const double cross = gPi - tau * gPiTau;
  const double speedSquared = rt * gPi * gPi / (cross * cross / (tau * tau * gTauTau) - gPiPi);
  return {1.0 / specificVolume, std::sqrt(speedSquared)};
}

}  // namespace fluids
