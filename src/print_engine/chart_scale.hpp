#pragma once

namespace print {

/// ChartScale: an axis from 0 to `end` with ticks every `step` (`end` a whole number of
/// steps), tick labels written with `decimals` digits after the point.
struct ChartScale {
  double end = 1;
  double step = 1;
  int decimals = 0;
};

/// chartScale: the axis from 0 that holds `highest` in 5 to 8 steps of a round size: 1, 2, 2.5
/// or 5 times a power of ten, the smallest such step. A `highest` that is not
/// finite or not above 0 gives 0 to 1 in steps of 0.2.
ChartScale chartScale(double highest);

}  // namespace print
