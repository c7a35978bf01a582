// The verification table that the IAPWS 2008 viscosity release prints for computer programs
// (its Table 4: μ2 = 1 at every one of these states), to the digits printed (µPa·s with six
// decimals).

#include "fluids/viscosity_2008.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace fluids {
namespace {

TEST(Viscosity2008, GivesTheReleasesTable) {
  struct Case {
    double temperatureK;
    double densityKgPerM3;
    double viscosityMicroPaS;
  };
  constexpr Case kTable[] = {
      {298.15,  998,  889.735100 },
      {298.15,  1200, 1437.649467},
      {373.15,  1000, 307.883622 },
      {433.15,  1,    14.538324  },
      {433.15,  1000, 217.685358 },
      {873.15,  1,    32.619287  },
      {873.15,  100,  35.802262  },
      {873.15,  600,  77.430195  },
      {1173.15, 1,    44.217245  },
      {1173.15, 100,  47.640433  },
      {1173.15, 400,  64.154608  },
  };
  for (const Case& row : kTable) {
    const double micro = viscosity2008PaS(row.densityKgPerM3, row.temperatureK) * 1e6;
    EXPECT_LE(std::fabs(micro - row.viscosityMicroPaS), 0.5e-6 * (1 + 1e-6))
        << row.temperatureK << " K, " << row.densityKgPerM3 << " kg/m3: " << micro;
  }
}

}  // namespace
}  // namespace fluids
