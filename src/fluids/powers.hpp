#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace fluids {

/// Powers: x^k for every integer k in [Low, High] (Low <= 0 <= High), by repeated multiplication
/// of x^0 = 1 by x and by 1/x, so that a sum over a table of integer exponents needs no std::pow.
/// Each power carries at most |k| + 1 roundings. x = 0 with Low < 0 gives infinite negative
/// powers.
template <int Low, int High>
class Powers {
  static_assert(Low <= 0 && High >= 0);

 public:
  explicit Powers(double x) {
    at(0) = 1.0;
    for (int k = 1; k <= High; ++k) at(k) = at(k - 1) * x;
    if constexpr (Low < 0) {
      const double inverse = 1.0 / x;
      for (int k = -1; k >= Low; --k) at(k) = at(k + 1) * inverse;
    }
  }

  /// operator[]: x^k, for Low <= k <= High.
  double operator[](int k) const {
    assert(k >= Low && k <= High);
    return values_[static_cast<std::size_t>(k - Low)];
  }

 private:
  double& at(int k) { return values_[static_cast<std::size_t>(k - Low)]; }

  std::array<double, static_cast<std::size_t>(High - Low + 1)> values_{};
};

}  // namespace fluids
