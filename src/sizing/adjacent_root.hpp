#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace sizing {

// The final step of every root search of the bore: bisection to adjacent doubles. Its steps
// depend on the bracket alone, never on how a search came near the root, so that every search
// that brackets the root between the same two ends ends on the same double.

/// kAdjacentWindowUlps: how many doubles either side of a search's estimate the bisection
/// evaluates. The sign of a residual of the flow equation scatters from its rounding only within
/// a few doubles of its root (at most 3 on both sides over 20,000 bore solves of every tap
/// arrangement, liquid and gas); a converged estimate lies within a double or two of it.
inline constexpr std::uint64_t kAdjacentWindowUlps = 8;

/// OrderWindow: the doubles [from, to] (0 < from ≤ to, finite) at which bisectToAdjacent
/// evaluates its function.
struct OrderWindow {
  double from;
  double to;
};

/// windowAround: the doubles within kAdjacentWindowUlps of `estimate` (> 0, finite).
inline OrderWindow windowAround(double estimate) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(estimate);
  const std::uint64_t low = bits > kAdjacentWindowUlps ? bits - kAdjacentWindowUlps : 1;
  return {std::bit_cast<double>(low), std::bit_cast<double>(bits + kAdjacentWindowUlps)};
}

/// AdjacentRoot: bisectToAdjacent's root, or why there is none: `notFinite` when f is NaN at
/// `at` (`value` that NaN), `missed` when the window did not hold the root (an end that the
/// bisection placed by position has the wrong sign: retry with a wider window).
struct AdjacentRoot {
  std::optional<double> root;
  bool notFinite = false;
  bool missed = false;
  double at = 0;
  double value = 0;
};

/// bisectToAdjacent: the root of `f` in [low, high] (0 < low < high, finite; f(low) < 0 < f(high),
/// their values `fLow` and `fHigh` when known), by bisection in the order of doubles: the bit
/// patterns of the non-negative doubles, [0, 2⁶³), are halved block by block, each step keeping
/// the half on the side of its middle where the root lies: a middle at or below `low` moves the
/// lower end up to it, one at or above `high` the upper end down to it, and one between them by
/// f's sign there (f(mid) < 0 the lower end, f(mid) ≥ 0 the upper one), until the ends are
/// adjacent doubles. The root is the end with the smaller |f| (the upper one on a tie), or the
/// first middle at which f is exactly 0. The middles are fixed by the bracket's ends and f alone.
/// Only middles inside `window` are evaluated: one below it moves the lower end, one above it the
/// upper end, as f's sign there would where f keeps its sign beyond the window (true of a residual
/// whose rounding scatters its sign only near the root, when the window holds that scatter). So
/// every window that holds the root's scatter gives the same double as evaluating every middle
/// (a window of [low, high]), with about log2 of the window's width in doubles evaluations, and
/// the middles above the window's scale are skipped in one step (the first middle evaluated is
/// the double of the window with the most trailing zero bits). An end placed by position is
/// evaluated at the end; one with the wrong sign gives `missed`, as does a window with no double
/// strictly between `low` and `high`.
template <typename Function>
AdjacentRoot bisectToAdjacent(Function&& f, double low, double high, std::optional<double> fLow,
                              std::optional<double> fHigh, OrderWindow window) {
  using Bits = std::uint64_t;
  const Bits lowBits = std::bit_cast<Bits>(low);
  const Bits highBits = std::bit_cast<Bits>(high);
  constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
  if (highBits - lowBits == 1) {
    // Adjacent already: no middle lies between them.
    const double fa = fLow ? *fLow : f(low);
    const double fb = fHigh ? *fHigh : f(high);
    if (std::isnan(fa) || std::isnan(fb)) {
      return {std::nullopt, true, false, std::isnan(fa) ? low : high, std::isnan(fa) ? fa : fb};
    }
    return {std::fabs(fa) < std::fabs(fb) ? low : high};
  }
  // The middles whose side f decides: strictly between the ends, within the window.
  const Bits from = std::max(std::bit_cast<Bits>(window.from), lowBits + 1);
  const Bits to = std::min(std::bit_cast<Bits>(window.to), highBits - 1);
  if (from > to) return {std::nullopt, false, true, low, 0.0};
  // Every middle of a larger block lies outside [from, to] and steers the block towards it; the
  // first inside is the double there with the most trailing zero bits, the middle of its block.
  const int differing = static_cast<int>(std::bit_width(from ^ to)) - 1;  // −1: one double
  const Bits first =
      differing < 0 || std::countr_zero(from) > differing ? from : to >> differing << differing;
  const Bits half = Bits{1} << std::countr_zero(first);
  Bits a = first - half;
  Bits b = first + half;
  // f at the ends where known (`faAt`, `fbAt` the ends they belong to); NaN where not.
  double fa = kUnknown;
  double fb = kUnknown;
  Bits faAt = a;
  Bits fbAt = b;
  // The middles outside the window move an end by selection rather than by branches: which side
  // a middle falls on changes from step to step as the root's bits come out, and a mispredicted
  // branch costs more than the step.
  Bits middle = first;
  while (true) {
    const Bits below = Bits{0} - static_cast<Bits>(middle < from);
    const Bits above = Bits{0} - static_cast<Bits>(middle > to);
    a ^= (a ^ middle) & below;
    b ^= (b ^ middle) & above;
    if ((below | above) == 0) {
      const double x = std::bit_cast<double>(middle);
      const double fx = f(x);
      if (std::isnan(fx)) return {std::nullopt, true, false, x, fx};
      if (fx == 0.0) return {x};
      if (fx < 0.0) {
        a = middle;
        fa = fx;
        faAt = middle;
      } else {
        b = middle;
        fb = fx;
        fbAt = middle;
      }
    }
    if (b - a <= 1) break;
    middle = a + (b - a) / 2;
  }
  if (faAt != a) fa = a == lowBits ? fLow.value_or(kUnknown) : kUnknown;
  if (fbAt != b) fb = b == highBits ? fHigh.value_or(kUnknown) : kUnknown;
  const double x = std::bit_cast<double>(a);
  const double y = std::bit_cast<double>(b);
  if (std::isnan(fa)) {
    fa = f(x);
    if (std::isnan(fa)) return {std::nullopt, true, false, x, fa};
    if (fa == 0.0) return {x};
    if (fa > 0.0) return {std::nullopt, false, true, x, fa};
  }
  if (std::isnan(fb)) {
    fb = f(y);
    if (std::isnan(fb)) return {std::nullopt, true, false, y, fb};
    if (fb < 0.0) return {std::nullopt, false, true, y, fb};
  }
  return {std::fabs(fa) < std::fabs(fb) ? x : y};
}

/// adjacentRoot: bisectToAdjacent of [low, high] with the window around `estimate` (a root that
/// a faster search found, inside [low, high]; NaN or outside for none), and, where that window
/// misses the root, with every middle evaluated: the double that the bracket alone defines.
template <typename Function>
AdjacentRoot adjacentRoot(Function&& f, double low, double high, std::optional<double> fLow,
                          std::optional<double> fHigh, double estimate) {
  if (estimate >= low && estimate <= high) {
    const AdjacentRoot near = bisectToAdjacent(f, low, high, fLow, fHigh, windowAround(estimate));
    if (!near.missed) return near;
  }
  return bisectToAdjacent(f, low, high, fLow, fHigh, {low, high});
}

}  // namespace sizing
