#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "sizing/tap_type.hpp"

namespace checks {

/// LimitOfUse: one limit of use of ISO 5167-2:2003 that a case leaves. The values are stable
/// (the batch front end writes a code and an English message for each; its table of them is
/// src/batch/limit_of_use_text.hpp) and are listed in the order of the check.
enum class LimitOfUse : std::uint8_t {
  bore,           // d ≥ 12.5 mm
  pipe,           // 50 mm ≤ D ≤ 1000 mm
  beta,           // 0.1 ≤ β ≤ 0.75
  reynolds,       // Re_D at least the tap arrangement's minimum
  pressureRatio,  // gases: p2/p1 ≥ 0.75
};

inline constexpr std::size_t kLimitOfUseCount = 5;

/// LimitsOfUse: the limits a case leaves, in the order of `LimitOfUse`, each at most once. A
/// fixed-capacity list: no heap.
class LimitsOfUse {
 public:
  using const_iterator = const LimitOfUse*;

  /// add: appends `limit`. The caller adds in order and each limit once (asserted).
  void add(LimitOfUse limit);

  const_iterator begin() const { return items_.data(); }
  const_iterator end() const { return items_.data() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  /// contains: whether `limit` is in the list.
  bool contains(LimitOfUse limit) const;
  /// coversDischargeCoefficient: whether every limit of the discharge coefficient (all but the
  /// pressure ratio) holds, so that its uncertainty applies.
  bool coversDischargeCoefficient() const;

 private:
  std::array<LimitOfUse, kLimitOfUseCount> items_{};
  std::size_t size_ = 0;
};

/// limitsOfUse2003: the limits of use of ISO 5167-2:2003 that a case leaves, checked in this
/// order with inclusive bounds: bore `boreMm` (d, mm) at least 12.5; pipe `pipeDMm` (D, mm) from
/// 50 to 1000; `beta` from 0.1 to 0.75; pipe Reynolds number `reynoldsD` at least 5000 for
/// β ≤ 0.56 and at least 16000β² for β > 0.56 (corner and D and D/2 taps), at least 5000 and at
/// least 170β²D with D in mm (flange taps); for a gas (`pressureRatio` = p2/p1 given) a ratio of
/// at least 0.75. Diameters are those at working temperature. A NaN quantity counts as outside
/// its range. `taps` other than corner and D and D/2 take the flange-tap Reynolds limits (vena
/// contracta taps have no 2003 equation and are refused before any check).
LimitsOfUse limitsOfUse2003(sizing::TapType taps, double boreMm, double pipeDMm, double beta,
                            double reynoldsD, std::optional<double> pressureRatio);

}  // namespace checks
