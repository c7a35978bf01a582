#include "sizing/cone_meter.hpp"

#include <cmath>

namespace sizing {

double coneBeta(double coneDMm, double pipeDMm) {
  const double ratio = coneDMm / pipeDMm;
  return std::sqrt(1.0 - ratio * ratio);
}

double coneDiameterForBeta(double beta, double pipeDMm) {
  return pipeDMm * std::sqrt(1.0 - beta * beta);
}

double coneExpansibility(double beta, double pressureRatio, double kappa) {
  const double beta4 = beta * beta * beta * beta;
  return 1.0 - (0.649 + 0.696 * beta4) * (1.0 - pressureRatio) / kappa;
}

double coneLossRatio(double beta) {
  return 1.09 - 0.813 * beta;
}

}  // namespace sizing
