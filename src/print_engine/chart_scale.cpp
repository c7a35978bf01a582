#include "print_engine/chart_scale.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace print {

ChartScale chartScale(double highest) {
  if (!std::isfinite(highest) || highest <= 0) return {1.0, 0.2, 1};
  // The power of ten is at most highest/8, so its first multiple needs 8 steps or more and
  // the first one that needs at most 8 needs at least 5.
  constexpr std::array<double, 4> kMultiples{1.0, 2.0, 2.5, 5.0};
  int power = static_cast<int>(std::floor(std::log10(highest / 8)));
  for (int attempt = 0; attempt < 3; ++attempt, ++power) {
    const double unit = std::pow(10.0, power);
    for (const double multiple : kMultiples) {
      const double step = multiple * unit;
      const double steps = std::ceil(highest / step - 1e-9);
      if (steps <= 8) {
        // 2.5 needs one decimal more than its power of ten.
        const int decimals = std::max(0, -power + (multiple == 2.5 ? 1 : 0));
        return {steps * step, step, decimals};
      }
    }
  }
  return {highest, highest / 8, 0};
}

}  // namespace print
