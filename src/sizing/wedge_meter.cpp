#include "sizing/wedge_meter.hpp"

#include <cmath>
#include <numbers>

#include "sizing/find_root.hpp"

namespace sizing {
namespace {

double betaOfHeightRatio(double heightRatio) {
  const double t = 1.0 - 2.0 * heightRatio;
  const double segment =
      std::acos(t) - 2.0 * t * std::sqrt(heightRatio - heightRatio * heightRatio);
  return std::sqrt(segment / std::numbers::pi);
}

}  // namespace

double wedgeBeta(double heightMm, double pipeDMm) {
  return betaOfHeightRatio(heightMm / pipeDMm);
}

std::optional<double> wedgeHeightForBeta(double beta, double pipeDMm) {
  if (!(beta > 0.0 && beta < 1.0)) return std::nullopt;
  // β grows monotonically with h/D from 0 to 1, so one root lies in (0, 1) for every β there.
  const std::optional<double> ratio =
      findRoot([beta](double heightRatio) { return betaOfHeightRatio(heightRatio) - beta; }, 0.5,
               {0.0, 1.0});
  if (!ratio.has_value()) return std::nullopt;
  return *ratio * pipeDMm;
}

double wedgeC(double beta) {
  return 0.77 - 0.09 * beta;
}

double wedgeLossRatio(double beta) {
  return 1.09 - 0.79 * beta;
}

}  // namespace sizing
