#include "sizing/expansibility.hpp"

#include <cmath>

namespace sizing {

double expansibilityPressureTerm2003(double pressureRatio, double kappa) {
  return 1.0 - std::pow(pressureRatio, 1.0 / kappa);
}

double expansibility2003(double beta, double pressureTerm) {
  const double beta4 = beta * beta * beta * beta;
  const double betaTerm = 0.351 + 0.256 * beta4 + 0.93 * beta4 * beta4;
  return 1.0 - betaTerm * pressureTerm;
}

double expansibility2003(double beta, double pressureRatio, double kappa) {
  return expansibility2003(beta, expansibilityPressureTerm2003(pressureRatio, kappa));
}

double expansibility1991(double beta, double dp, double p1, double kappa) {
  const double beta4 = beta * beta * beta * beta;
  return 1.0 - (0.41 + 0.35 * beta4) * dp / (kappa * p1);
}

}  // namespace sizing
