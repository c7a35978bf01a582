#include "sizing/venturi_tubes.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace sizing {
namespace {

// ξ against β for the two pipe diameters of the curves.
struct LossPoint {
  double beta;
  double ratio65Mm;
  double ratio500Mm;
};

// clang-format off
constexpr LossPoint kLossCurve[] = {
    {0.29916, 0.164534, 0.089232},
    {0.29947, 0.164504, 0.089218},
    {0.31239, 0.163591, 0.088671},
    {0.31901, 0.163508, 0.088435},
    {0.32658, 0.163439, 0.088206},
    {0.33729, 0.162652, 0.087853},
    {0.34202, 0.162224, 0.087655},
    {0.34706, 0.161866, 0.087404},
    {0.35903, 0.161238, 0.086693},
    {0.36596, 0.160786, 0.086241},
    {0.37258, 0.160295, 0.085813},
    {0.38487, 0.159280, 0.085142},
    {0.38581, 0.159193, 0.085102},
    {0.40125, 0.157776, 0.084446},
    {0.40535, 0.157467, 0.084202},
    {0.41574, 0.156517, 0.083301},
    {0.42425, 0.155323, 0.082470},
    {0.43401, 0.153835, 0.081650},
    {0.44788, 0.151862, 0.080582},
    {0.45259, 0.151154, 0.080213},
    {0.47181, 0.147840, 0.078509},
    {0.47309, 0.147613, 0.078378},
    {0.49354, 0.144052, 0.075989},
    {0.49924, 0.143050, 0.075226},
    {0.51653, 0.140107, 0.072700},
    {0.52380, 0.138981, 0.071598},
    {0.53763, 0.136794, 0.069562},
    {0.54806, 0.134737, 0.068128},
    {0.55684, 0.132847, 0.066986},
    {0.57389, 0.129303, 0.064658},
    {0.58235, 0.127637, 0.063298},
    {0.59782, 0.124758, 0.060872},
    {0.60156, 0.124006, 0.060378},
    {0.62265, 0.119269, 0.057879},
    {0.62649, 0.118449, 0.057403},
    {0.64948, 0.113605, 0.054091},
    {0.65099, 0.113269, 0.053879},
    {0.66870, 0.108995, 0.051726},
    {0.67587, 0.107109, 0.050931},
    {0.68855, 0.103688, 0.049362},
    {0.69318, 0.102529, 0.048675},
    {0.70618, 0.099567, 0.046522},
    {0.71333, 0.097791, 0.045381},
    {0.72351, 0.095055, 0.043840},
    {0.74954, 0.087681, 0.039913},
    {0.74965, 0.087648, 0.039896},
};
// clang-format on

constexpr double kSmallPipeMm = 65.0;
constexpr double kLargePipeMm = 500.0;

double lerp(double x, double x0, double x1, double y0, double y1) {
  return (y1 - y0) / (x1 - x0) * (x - x0) + y0;
}

}  // namespace

double venturiTubeLossRatio(double beta, double pipeDMm) {
  if (std::isnan(beta) || std::isnan(pipeDMm)) return std::numeric_limits<double>::quiet_NaN();
  const LossPoint* first = std::begin(kLossCurve);
  const LossPoint* last = std::end(kLossCurve) - 1;
  double small = first->ratio65Mm;
  double large = first->ratio500Mm;
  if (beta >= last->beta) {
    small = last->ratio65Mm;
    large = last->ratio500Mm;
  } else if (beta > first->beta) {
    const LossPoint* upper = std::upper_bound(
        first, last + 1, beta, [](double b, const LossPoint& p) { return b < p.beta; });
    const LossPoint* lower = upper - 1;
    small = lerp(beta, lower->beta, upper->beta, lower->ratio65Mm, upper->ratio65Mm);
    large = lerp(beta, lower->beta, upper->beta, lower->ratio500Mm, upper->ratio500Mm);
  }
  if (pipeDMm <= kSmallPipeMm) return small;
  if (pipeDMm >= kLargePipeMm) return large;
  return lerp(pipeDMm, kSmallPipeMm, kLargePipeMm, small, large);
}

}  // namespace sizing
