#include "sizing/downstream_tap.hpp"

#include <cstddef>
#include <iterator>

#include "sizing/round_to_float.hpp"

namespace sizing {
namespace {

struct TapRatioRow {
  float beta;
  float ratio;  // downstream tap distance over pipe diameter
};

// clang-format off
constexpr TapRatioRow kDownstreamTap[] = {
//   beta   ratio
    {0.10f, 0.84f},
    {0.15f, 0.82f},
    {0.20f, 0.80f},
    {0.25f, 0.78f},
    {0.30f, 0.76f},
    {0.35f, 0.73f},
    {0.40f, 0.70f},
    {0.45f, 0.67f},
    {0.50f, 0.63f},
    {0.55f, 0.59f},
    {0.60f, 0.55f},
    {0.65f, 0.50f},
    {0.70f, 0.45f},
    {0.75f, 0.40f},
    {0.80f, 0.34f},
    {0.85f, 0.28f},
};
// clang-format on

}  // namespace

float downstreamTapRatio(float beta) {
  // The segment ends at the first row from the second on that reaches β; past the last row
  // (or for NaN) the last segment is used, so that large ratios extrapolate as small ones do.
  std::size_t end = std::size(kDownstreamTap) - 1;
  for (std::size_t row = 1; row < std::size(kDownstreamTap); ++row) {
    if (kDownstreamTap[row].beta >= beta) {
      end = row;
      break;
    }
  }
  const double x1 = kDownstreamTap[end - 1].beta;
  const double y1 = kDownstreamTap[end - 1].ratio;
  const double x2 = kDownstreamTap[end].beta;
  const double y2 = kDownstreamTap[end].ratio;
  return roundToFloat(y1 - (y1 - y2) * (static_cast<double>(beta) - x1) / (x2 - x1));
}

}  // namespace sizing
