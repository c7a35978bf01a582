#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "sizing/device_equations.hpp"

namespace sizing {

/// DeviceState: the figures of a case that a device's limits of use bound. Diameters in mm at
/// working temperature; `pressureRatio` p2/p1 for a gas only.
struct DeviceState {
  double boreMm;
  double pipeDMm;
  double beta;
  double reynoldsD;
  std::optional<double> pressureRatio;
};

/// DeviceLimitsLeft: the limits of use a case leaves, in the order of the device's table (the
/// order of LimitFigure), each figure at most once; each entry points into the device's table, so
/// that a caller can state the bounds. A fixed-capacity list: no heap.
class DeviceLimitsLeft {
 public:
  using const_iterator = const DeviceLimit* const*;

  void add(const DeviceLimit& limit);

  const_iterator begin() const { return items_.data(); }
  const_iterator end() const { return items_.data() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  /// contains: whether a limit of `figure` is in the list.
  bool contains(LimitFigure figure) const;
  /// coversDischargeCoefficient: whether every limit but the pressure ratio holds, so that the
  /// uncertainty of C applies.
  bool coversDischargeCoefficient() const;

 private:
  std::array<const DeviceLimit*, kLimitFigureCount> items_{};
  std::size_t size_ = 0;
};

/// deviceLimitsOfUse: the limits of `equations` that `state` leaves, with inclusive bounds. The
/// height ratio is `boreMm`/`pipeDMm` (a wedge's h/D). A NaN figure counts as outside its range;
/// the pressure ratio is checked only when given. (The orifice lists no limits here.)
DeviceLimitsLeft deviceLimitsOfUse(const DeviceEquations& equations, const DeviceState& state);

}  // namespace sizing
