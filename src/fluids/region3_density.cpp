#include "fluids/region3_density.hpp"

#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

#include "fluids/if97_constants.hpp"
#include "fluids/if97_regions.hpp"

namespace fluids {
namespace {

// Over this span the basic equation's pressure is below the B23 pressure at the low end and
// above 100 MPa at the high end for every temperature from 623.15 K to 863.15 K, and the
// isotherms have no turning point other than the two spinodals below Tc (the equation's
// pressure falls again only above about 820 kg/m3).
constexpr double kLowestDensity = 40.0;
constexpr double kHighestDensity = 800.0;

// A root of f in [a, b] where f(a) and f(b) have opposite signs, or std::nullopt.
template <typename Function>
std::optional<double> rootBetween(Function f, double a, double b) {
  const double fa = f(a);
  const double fb = f(b);
  if (std::isnan(fa) || std::isnan(fb)) return std::nullopt;
  if (fa == 0.0) return a;
  if (fb == 0.0) return b;
  if (std::signbit(fa) == std::signbit(fb)) return std::nullopt;
  std::uintmax_t iterations = 100;
  try {
    const std::pair<double, double> bracket = boost::math::tools::toms748_solve(
        f, a, b, fa, fb,
        boost::math::tools::eps_tolerance<double>(std::numeric_limits<double>::digits - 3),
        iterations);
    return 0.5 * (bracket.first + bracket.second);
  } catch (const std::exception&) {
    // Boost.Math reports a bracket that loses its sign change (NaN on the way) by throwing.
    return std::nullopt;
  }
}

}  // namespace

std::optional<double> region3DensityKgPerM3(double pressurePa, double temperatureK,
                                            Region3Branch branch) {
  if (!std::isfinite(pressurePa) || !std::isfinite(temperatureK)) return std::nullopt;
  const auto excess = [&](double density) {
    return region3(density, temperatureK).pressurePa - pressurePa;
  };
  const auto slope = [&](double density) {
    return region3(density, temperatureK).pressureDensitySlope;
  };
  const auto anywhere = [&] { return rootBetween(excess, kLowestDensity, kHighestDensity); };
  // Below Tc the critical density lies inside the loop, where the isotherm falls.
  if (!(temperatureK < kCriticalTemperatureK) || !(slope(kCriticalDensityKgPerM3) < 0.0)) {
    return anywhere();
  }
  std::optional<double> root;
  switch (branch) {
    case Region3Branch::liquid:
      if (const auto spinodal = rootBetween(slope, kCriticalDensityKgPerM3, kHighestDensity)) {
        root = rootBetween(excess, *spinodal, kHighestDensity);
      }
      break;
    case Region3Branch::vapour:
      if (const auto spinodal = rootBetween(slope, kLowestDensity, kCriticalDensityKgPerM3)) {
        root = rootBetween(excess, kLowestDensity, *spinodal);
      }
      break;
  }
  return root ? root : anywhere();
}

}  // namespace fluids
