#include "sizing/rating.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "materials/expansion_table.hpp"
#include "sizing/find_root.hpp"
#include "sizing/positive_finite.hpp"
#include "sizing/vena_contracta.hpp"

namespace sizing {
namespace {

bool isPlate(const RatingPlate& plate) {
  return positiveFinite(plate.pipeDt) && positiveFinite(plate.boreDt) &&
         plate.boreDt < plate.pipeDt && positiveFinite(plate.gamma) &&
         positiveFinite(plate.viscosity);
}

// The Stolz equation, term for term as sizing evaluates it (its constants are single-precision
// literals widened to double), but at any β and Reynolds number.
double stolzDischargeCoefficient(TapType itap, double pipeDt, double beta, double reynolds) {
  double fourthPowerCoefficient = 0.0;  // A·L1 of the term β⁴/(1 − β⁴)
  double l2Prime = 0.0;
  if (itap == TapType::dAndDHalf) {
    fourthPowerCoefficient = 0.039f;
    l2Prime = 0.47f;
  } else if (itap != TapType::corner) {
    const double l1 = 25.4f / pipeDt;
    l2Prime = l1;
    fourthPowerCoefficient = pipeDt <= 58.62f ? 0.039f : 0.09f * l1;
  }
  const double b = beta;
  const double b2 = b * b;
  const double b3 = b2 * b;
  const double b4 = b2 * b2;
  const double b8 = b4 * b4;
  const double reynoldsPower = std::pow(1.0e6 / reynolds, 0.75);
  return 0.5959f + 0.0312f * std::pow(b, static_cast<double>(2.1f)) - 0.184f * b8 +
         0.0029f * std::pow(b, 2.5) * reynoldsPower + fourthPowerCoefficient * b4 / (1.0 - b4) -
         0.0337f * l2Prime * b3;
}

RatingResult operatingPoint(const RatingPlate& plate, double massFlow, double dp) {
  RatingResult result;
  result.massFlow = massFlow;
  result.dp = dp;
  result.reynolds = pipeReynolds(massFlow, plate.pipeDt, plate.viscosity);
  result.coefficient = flowCoefficientAt(plate, result.reynolds);
  return result;
}

}  // namespace

double expansionCoefficient(materials::MaterialCode code, double temperature) {
  const float k =
      materials::expansionCoefficient(code, static_cast<float>(temperature)).value_or(0.0f);
  // The catalogue's coefficients are decimal figures stored in single precision; the double
  // nearest the figure, not the float widened, keeps the rated diameters free of float noise.
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), k);
  double figure = 0;
  std::from_chars(text.data(), written.ptr, figure);
  return figure;
}

double expandedDiameter(double d20, materials::MaterialCode code, double temperature) {
  return d20 * (1.0 + expansionCoefficient(code, temperature) * (temperature - 20.0));
}

double diameterAt20(double dtMm, materials::MaterialCode material, double temperature) {
  return dtMm / (1.0 + expansionCoefficient(material, temperature) * (temperature - 20.0));
}

double pipeReynolds(double massFlowKgPerH, double pipeDtMm, double viscosityCp) {
  return 354.0f * massFlowKgPerH / (pipeDtMm * viscosityCp);
}

FlowCoefficient flowCoefficientAt(const RatingPlate& plate, double reynolds) {
  FlowCoefficient k;
  k.beta = plate.boreDt / plate.pipeDt;
  k.m = k.beta * k.beta;
  k.e = 1.0 / std::sqrt(1.0 - k.m * k.m);
  if (plate.itap == TapType::venaContracta) {
    k.c = 0.6;  // shown only, as sizing shows it
    k.alpha = venaContractaAlpha(k.m, plate.pipeDt, 1.0e6 / reynolds);
  } else {
    k.c = stolzDischargeCoefficient(plate.itap, plate.pipeDt, k.beta, reynolds);
    k.alpha = k.c * k.e;
  }
  return k;
}

double flowPerAlpha(const RatingPlate& plate, double beta, double dp) {
  return kOrificeConstant * beta * beta * plate.pipeDt * plate.pipeDt * std::sqrt(dp * plate.gamma);
}

std::optional<RatingResult> rateFlow(const RatingPlate& plate, double dp) {
  if (!isPlate(plate) || !positiveFinite(dp)) return std::nullopt;
  const double perAlpha = flowPerAlpha(plate, plate.boreDt / plate.pipeDt, dp);
  const auto residual = [&](double massFlow) {
    const double re = pipeReynolds(massFlow, plate.pipeDt, plate.viscosity);
    return massFlow - perAlpha * flowCoefficientAt(plate, re).alpha;
  };
  // The flow at an infinite Reynolds number is a good first guess: α changes little with Re.
  const double guess =
      perAlpha * flowCoefficientAt(plate, std::numeric_limits<double>::infinity()).alpha;
  const std::optional<double> massFlow = findRoot(residual, guess);
  if (!massFlow) return std::nullopt;
  return operatingPoint(plate, *massFlow, dp);
}

std::optional<RatingResult> rateDp(const RatingPlate& plate, double massFlow) {
  if (!isPlate(plate) || !positiveFinite(massFlow)) return std::nullopt;
  const double re = pipeReynolds(massFlow, plate.pipeDt, plate.viscosity);
  const FlowCoefficient k = flowCoefficientAt(plate, re);
  const double root = massFlow / (kOrificeConstant * k.alpha * k.m * plate.pipeDt * plate.pipeDt);
  const double dp = root * root / plate.gamma;
  if (!positiveFinite(dp)) return std::nullopt;
  return operatingPoint(plate, massFlow, dp);
}

}  // namespace sizing
