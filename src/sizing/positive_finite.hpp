#pragma once

#include <cmath>

namespace sizing {

/// positiveFinite: whether `value` is above zero and finite (false for NaN and ±infinity); the
/// test every input of the rating and sizing solvers passes before an equation is tried.
inline bool positiveFinite(double value) {
  return value > 0.0 && std::isfinite(value);
}

}  // namespace sizing
