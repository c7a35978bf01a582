#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace sizing {

/// Finding: one thing a case leaves or does that its equations do not cover, for both
/// standards and every device. The values are stable (the front ends write a code and a text for
/// each) and are listed in the order of the checks. The first six, up to pressureRatio
/// (reynoldsUnchecked aside), are the limits of use: what a device's table (DeviceLimit) and the
/// orifice plate's checks bound, each a LimitFigure of the case.
enum class Finding : std::uint8_t {
  bore,                      // the bore below the equation's smallest
  pipe,                      // the pipe diameter outside the equation's range
  beta,                      // the diameter ratio β outside the equation's range
  heightRatio,               // a wedge meter's h/D outside its equation's range
  reynolds,                  // the Reynolds number outside the equation's range
  reynoldsUnchecked,         // a Reynolds limit that the equations hold only part of (a table
                             // of the part's that is not built in): not known to be kept
  pressureRatio,             // gases: p2/p1 below the expansibility equation's 0.75
  flowAvgAboveMax,           // the average flow above the maximum flow
  temperatureOutsideTables,  // the temperature outside a material's expansion table
};

inline constexpr std::size_t kFindingCount = 9;

/// kLimitCount: the limits of use among the findings (bore, pipe, beta, heightRatio, reynolds,
/// pressureRatio): the most LimitFigures a case has.
inline constexpr std::size_t kLimitCount = 6;

/// Findings: the findings of a case, in the order of `Finding`, each at most once. A
/// fixed-capacity list: it never allocates.
class Findings {
 public:
  using const_iterator = const Finding*;

  /// add: appends `finding`. The caller adds in order and each finding once (asserted).
  constexpr void add(Finding finding) {
    assert(size_ < items_.size());
    assert(size_ == 0 || items_[size_ - 1] < finding);
    items_[size_++] = finding;
  }

  constexpr const_iterator begin() const { return items_.data(); }
  constexpr const_iterator end() const { return items_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  /// contains: whether `finding` is in the list.
  constexpr bool contains(Finding finding) const {
    return std::find(begin(), end(), finding) != end();
  }

  /// without: the list less `finding` (the list itself when it does not hold it).
  [[nodiscard]] constexpr Findings without(Finding finding) const {
    Findings kept;
    for (const Finding f : *this) {
      if (f != finding) kept.add(f);
    }
    return kept;
  }

  friend constexpr bool operator==(const Findings& a, const Findings& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<Finding, kFindingCount> items_{};
  std::size_t size_ = 0;
};

/// LimitFigure: one limit of use as a case was checked against it, written once where it is
/// checked: the limit (`limit`), the case's figure it bounds as the check took it (`value`: mm for
/// diameters at working temperature, the 1991 vena contracta pipe as entered; Re_D; p2/p1), its
/// bounds evaluated at the case's β and D (`lower`, `upper`, inclusive; ±infinity where a side is
/// open) and whether the case leaves it (`left`; a limit that does not bind the case, such as the
/// Reynolds limit of a calibrated C, is never left). A front end prints the bounds; it never
/// computes them. The 1991 limits are compared in single precision: their figures are floats.
struct LimitFigure {
  Finding limit;
  double value;
  double lower;
  double upper;
  bool left;
};

/// LimitFigures: the limits of use that apply to a case, each evaluated (LimitFigure), in the
/// order of Finding, each limit at most once. A fixed-capacity list: it never allocates.
class LimitFigures {
 public:
  using const_iterator = const LimitFigure*;

  /// add: appends `figure`. The caller adds in order and each limit once (asserted).
  constexpr void add(const LimitFigure& figure) {
    assert(size_ < items_.size());
    assert(size_ == 0 || items_[size_ - 1].limit < figure.limit);
    items_[size_++] = figure;
  }

  constexpr const_iterator begin() const { return items_.data(); }
  constexpr const_iterator end() const { return items_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }

  /// find: the figure of `limit`, or null where it does not apply.
  constexpr const LimitFigure* find(Finding limit) const {
    for (const LimitFigure& figure : *this) {
      if (figure.limit == limit) return &figure;
    }
    return nullptr;
  }
  /// leaves: whether the case leaves `limit`.
  constexpr bool leaves(Finding limit) const {
    const LimitFigure* figure = find(limit);
    return figure != nullptr && figure->left;
  }
  /// unbind: `limit` no longer binds the case (kept with its bounds, never left).
  constexpr void unbind(Finding limit) {
    for (std::size_t i = 0; i < size_; ++i) {
      if (items_[i].limit == limit) items_[i].left = false;
    }
  }
  /// left: the limits that the case leaves, as findings.
  [[nodiscard]] constexpr Findings left() const {
    Findings found;
    for (const LimitFigure& figure : *this) {
      if (figure.left) found.add(figure.limit);
    }
    return found;
  }

 private:
  std::array<LimitFigure, kLimitCount> items_{};
  std::size_t size_ = 0;
};

}  // namespace sizing
