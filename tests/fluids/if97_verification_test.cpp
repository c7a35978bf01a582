// The verification tables that the IAPWS-IF97 revised release prints for computer programs,
// to the nine significant digits printed.

#include <gtest/gtest.h>

#include "fluids/if97_boundaries.hpp"
#include "fluids/if97_regions.hpp"
#include "printed_digits.hpp"

namespace fluids {
namespace {

using testing::matchesPrinted;

struct GibbsCase {
  double temperatureK;
  double pressureMPa;
  double specificVolumeM3PerKg;
  double speedOfSoundMPerS;
};

// IF97 Table 5 (region 1), Table 15 (region 2) and Table 42 (region 5, revised release).
constexpr GibbsCase kRegion1Table[] = {
    {300, 3,  0.100215168e-2, 0.150773921e4},
    {300, 80, 0.971180894e-3, 0.163469054e4},
    {500, 3,  0.120241800e-2, 0.124071337e4},
};
constexpr GibbsCase kRegion2Table[] = {
    {300, 0.0035, 0.394913866e2,  0.427920172e3},
    {700, 0.0035, 0.923015898e2,  0.644289068e3},
    {700, 30,     0.542946619e-2, 0.480386523e3},
};
constexpr GibbsCase kRegion5Table[] = {
    {1500, 0.5, 0.138455090e1,  0.917068690e3},
    {1500, 30,  0.230761299e-1, 0.928548002e3},
    {2000, 30,  0.311385219e-1, 0.106736948e4},
};

template <typename Equation>
void expectTable(Equation equation, const GibbsCase* begin, const GibbsCase* end) {
  for (const GibbsCase* row = begin; row != end; ++row) {
    const RegionProperties properties = equation(row->pressureMPa * 1e6, row->temperatureK);
    EXPECT_TRUE(matchesPrinted(1.0 / properties.densityKgPerM3, row->specificVolumeM3PerKg))
        << row->temperatureK << " K, " << row->pressureMPa << " MPa: v "
        << 1.0 / properties.densityKgPerM3;
    EXPECT_TRUE(matchesPrinted(properties.speedOfSoundMPerS, row->speedOfSoundMPerS))
        << row->temperatureK << " K, " << row->pressureMPa << " MPa: w "
        << properties.speedOfSoundMPerS;
  }
}

TEST(If97Verification, GibbsRegionsGiveTheReleasesVolumesAndSpeeds) {
  expectTable(region1, std::begin(kRegion1Table), std::end(kRegion1Table));
  expectTable(region2, std::begin(kRegion2Table), std::end(kRegion2Table));
  expectTable(region5, std::begin(kRegion5Table), std::end(kRegion5Table));
}

// IF97 Table 33 (region 3, at given density).
TEST(If97Verification, Region3GivesTheReleasesPressuresAndSpeeds) {
  struct Case {
    double temperatureK;
    double densityKgPerM3;
    double pressureMPa;
    double speedOfSoundMPerS;
  };
  constexpr Case kTable[] = {
      {650, 500, 0.255837018e2, 0.502005554e3},
      {650, 200, 0.222930643e2, 0.383444594e3},
      {750, 500, 0.783095639e2, 0.760696041e3},
  };
  for (const Case& row : kTable) {
    const Region3Point point = region3(row.densityKgPerM3, row.temperatureK);
    EXPECT_TRUE(matchesPrinted(point.pressurePa / 1e6, row.pressureMPa))
        << row.temperatureK << " K, " << row.densityKgPerM3 << " kg/m3: p " << point.pressurePa;
    EXPECT_TRUE(matchesPrinted(point.speedOfSoundMPerS, row.speedOfSoundMPerS))
        << row.temperatureK << " K, " << row.densityKgPerM3 << " kg/m3: w "
        << point.speedOfSoundMPerS;
  }
}

// IF97 Tables 35 and 36 (the saturation-pressure and saturation-temperature equations) and the
// values that the release gives for checking the B23 equations.
TEST(If97Verification, BoundaryEquationsGiveTheReleasesValues) {
  struct Case {
    double temperatureK;
    double pressureMPa;
  };
  constexpr Case kSaturationPressures[] = {
      {300, 0.353658941e-2},
      {500, 0.263889776e1 },
      {600, 0.123443146e2 },
  };
  for (const Case& row : kSaturationPressures) {
    EXPECT_TRUE(matchesPrinted(saturationPressurePa(row.temperatureK) / 1e6, row.pressureMPa))
        << row.temperatureK << " K: " << saturationPressurePa(row.temperatureK);
  }
  constexpr Case kSaturationTemperatures[] = {
      {0.372755919e3, 0.1},
      {0.453035632e3, 1  },
      {0.584149488e3, 10 },
  };
  for (const Case& row : kSaturationTemperatures) {
    EXPECT_TRUE(matchesPrinted(saturationTemperatureK(row.pressureMPa * 1e6), row.temperatureK))
        << row.pressureMPa << " MPa: " << saturationTemperatureK(row.pressureMPa * 1e6);
  }
  EXPECT_TRUE(matchesPrinted(b23PressurePa(0.62315e3) / 1e6, 0.165291643e2));
  EXPECT_TRUE(matchesPrinted(b23TemperatureK(0.165291643e2 * 1e6), 0.623150000e3));
}

}  // namespace
}  // namespace fluids
