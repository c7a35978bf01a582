#include "sizing/pressure_loss.hpp"

#include <cmath>

namespace sizing {

double pressureLoss1991(double flowTerm, double dp) {
  return dp * (1.0 - flowTerm) / (1.0 + flowTerm);
}

double pressureLoss2003(double beta, double c, double dp) {
  const double beta2 = beta * beta;
  const double root = std::sqrt(1.0 - beta2 * beta2 * (1.0 - c * c));
  return (root - c * beta2) / (root + c * beta2) * dp;
}

}  // namespace sizing
