#include "sizing/device_solve.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <utility>

#include "sizing/find_root.hpp"
#include "sizing/orifice_2003.hpp"
#include "sizing/physical_branch.hpp"
#include "sizing/positive_finite.hpp"

namespace sizing {
namespace {

constexpr double kMetresPerMm = 1.0e-3;

bool usable(const DeviceConditions& c) {
  const bool gasUsable = !c.gas.has_value() || (positiveFinite(c.gas->kappa) &&
                                                positiveFinite(c.gas->upstreamPressurePa));
  const bool calibratedUsable = !c.calibratedC.has_value() || positiveFinite(*c.calibratedC);
  return c.equations != nullptr && positiveFinite(c.pipeDMm) && positiveFinite(c.densityKgPerM3) &&
         positiveFinite(c.viscosityPaS) && gasUsable && calibratedUsable;
}

double coefficientAt(const DeviceConditions& c, double beta, double reynoldsD) {
  if (c.calibratedC.has_value()) return *c.calibratedC;
  return c.equations->dischargeCoefficient(c.taps, beta, reynoldsD, c.pipeDMm);
}

double epsilonAt(const DeviceConditions& c, double beta, double dpPa) {
  if (!c.gas.has_value()) return 1.0;
  const double p1 = c.gas->upstreamPressurePa;
  return c.equations->expansibility(beta, (p1 - dpPa) / p1, c.gas->kappa);
}

// The throat (or equivalent) diameter in m: a throat's own dimension where it has one, so that the
// orifice gives the figures of its own solver; βD for a cone or wedge.
double throatM(const DeviceConditions& c, double beta, double boreMm) {
  const bool throat = c.equations->geometry == DeviceGeometry::throatDiameter;
  return (throat ? boreMm : beta * c.pipeDMm) * kMetresPerMm;
}

double equationFlow(const DeviceConditions& c, double beta, double boreMm, double dpPa,
                    double coefficient) {
  const double d = throatM(c, beta, boreMm);
  const double e = 1.0 / std::sqrt(1.0 - beta * beta * beta * beta);
  return coefficient * e * epsilonAt(c, beta, dpPa) * (std::numbers::pi / 4.0) * d * d *
         std::sqrt(2.0 * dpPa * c.densityKgPerM3);
}

// β of a dimension, when it is a diameter ratio the equation can use.
std::optional<double> betaOf(const DeviceConditions& c, double boreMm) {
  if (!positiveFinite(boreMm) || !(boreMm < c.pipeDMm)) return std::nullopt;
  const double beta = c.equations->beta(boreMm, c.pipeDMm);
  if (!(beta > 0.0 && beta < 1.0)) return std::nullopt;
  return beta;
}

constexpr NoSolution kUnusableInputs{SolveFailure::inputs, 0.0, 0.0};

// The failure of a flow that the equation does not give: at the flow of C = 1, the largest any
// C allows, Re_D and the equation's C there.
NoSolution noFlowRoot(const DeviceConditions& c, double beta, double boreMm, double dpPa) {
  const double ceiling = equationFlow(c, beta, boreMm, dpPa, 1.0);
  const double reynolds = pipeReynoldsSi(ceiling, c.pipeDMm, c.viscosityPaS);
  return {SolveFailure::noFlowRoot, reynolds, coefficientAt(c, beta, reynolds)};
}

bool dpUsable(const DeviceConditions& c, double dpPa) {
  return positiveFinite(dpPa) && (!c.gas.has_value() || dpPa < c.gas->upstreamPressurePa);
}

// What a search already computed of the point it found: C at β and ε.
struct Known {
  std::optional<double> c;
  std::optional<double> epsilon;
};

DevicePoint evaluateAt(const DeviceConditions& c, double beta, double boreMm, double massFlowKgPerS,
                       double dpPa, double reynoldsFlowKgPerS, const Known& known = {}) {
  const DeviceEquations& eq = *c.equations;
  DevicePoint p{};
  p.boreMm = boreMm;
  p.massFlowKgPerS = massFlowKgPerS;
  p.dpPa = dpPa;
  p.beta = beta;
  p.reynoldsD = pipeReynoldsSi(reynoldsFlowKgPerS, c.pipeDMm, c.viscosityPaS);
  p.c = known.c ? *known.c : coefficientAt(c, beta, p.reynoldsD);
  p.e = 1.0 / std::sqrt(1.0 - beta * beta * beta * beta);
  p.epsilon = known.epsilon ? *known.epsilon : epsilonAt(c, beta, dpPa);
  p.pressureLossPa = eq.pressureLoss(beta, p.c, c.pipeDMm, dpPa);
  if (c.gas.has_value()) {
    p.pressureRatio = (c.gas->upstreamPressurePa - dpPa) / c.gas->upstreamPressurePa;
  }
  p.limits = deviceLimitsOfUse(eq, {boreMm, c.pipeDMm, beta, p.reynoldsD, p.pressureRatio});
  // A calibrated C holds over its calibration's Reynolds numbers, not over the part's equation's.
  if (c.calibratedC.has_value()) p.limits.unbind(Finding::reynolds);
  if (!c.calibratedC.has_value() && coversDischargeCoefficient(p.limits)) {
    p.cUncertaintyPercent = eq.cUncertainty(beta, c.pipeDMm, p.reynoldsD);
  }
  if (c.gas.has_value() && !p.limits.leaves(Finding::pressureRatio)) {
    p.epsilonUncertaintyPercent = eq.epsilonUncertainty(beta, *p.pressureRatio, c.gas->kappa);
  }
  return p;
}

}  // namespace

DevicePoint evaluateDevice(const DeviceConditions& conditions, double boreMm, double massFlowKgPerS,
                           double dpPa, double reynoldsFlowKgPerS) {
  const double beta = conditions.equations->beta(boreMm, conditions.pipeDMm);
  return evaluateAt(conditions, beta, boreMm, massFlowKgPerS, dpPa, reynoldsFlowKgPerS);
}

Solution<DevicePoint> rateFlowDevice(const DeviceConditions& conditions, double boreMm,
                                     double dpPa) {
  const DeviceConditions& c = conditions;
  if (!usable(c) || !positiveFinite(dpPa)) return kUnusableInputs;
  if (!dpUsable(c, dpPa)) return NoSolution{SolveFailure::dpNotBelowP1, dpPa, 0.0};
  const std::optional<double> beta = betaOf(c, boreMm);
  if (!beta.has_value()) return kUnusableInputs;
  const bool cVaries = c.equations->cDependsOnReynolds && !c.calibratedC.has_value();
  // equationFlow's factors but C, which the bore and Δp fix, computed once: the same bits.
  const double d = throatM(c, *beta, boreMm);
  const double e = 1.0 / std::sqrt(1.0 - *beta * *beta * *beta * *beta);
  const double epsilon = epsilonAt(c, *beta, dpPa);
  const double rootOfDp = std::sqrt(2.0 * dpPa * c.densityKgPerM3);
  const auto flowWith = [&](double coefficient) {
    return coefficient * e * epsilon * (std::numbers::pi / 4.0) * d * d * rootOfDp;
  };
  double massFlow = 0.0;
  Known known{std::nullopt, epsilon};
  if (cVaries) {
    // qm − K·C(Re(qm)): C varies slowly with the flow, so C at the flow of C = 1 starts close.
    // The C of the last evaluations is kept, so that the point found need not evaluate its own
    // again.
    std::array<std::pair<double, double>, 8> evaluated{};
    std::size_t evaluations = 0;
    const auto flowFor = [&](double flow) {
      const double coefficient =
          coefficientAt(c, *beta, pipeReynoldsSi(flow, c.pipeDMm, c.viscosityPaS));
      evaluated[evaluations++ % evaluated.size()] = {flow, coefficient};
      return flowWith(coefficient);
    };
    const double guess = flowFor(flowWith(1.0));
    const auto residual = [&](double flow) { return flow - flowFor(flow); };
    const std::optional<double> root = findRoot(residual, guess, {0.0});
    if (!root.has_value()) return noFlowRoot(c, *beta, boreMm, dpPa);
    massFlow = *root;
    for (const auto& [at, coefficient] : evaluated) {
      if (at == massFlow && at > 0.0) known.c = coefficient;
    }
  } else {
    known.c = coefficientAt(c, *beta, 0.0);
    massFlow = flowWith(*known.c);
  }
  if (!positiveFinite(massFlow)) return NoSolution{SolveFailure::notFinite, massFlow, massFlow};
  return evaluateAt(c, *beta, boreMm, massFlow, dpPa, massFlow, known);
}

std::optional<DevicePoint> flowCeilingDevice(const DeviceConditions& conditions, double boreMm,
                                             double dpPa) {
  const DeviceConditions& c = conditions;
  if (!usable(c) || !dpUsable(c, dpPa)) return std::nullopt;
  const std::optional<double> beta = betaOf(c, boreMm);
  if (!beta.has_value()) return std::nullopt;
  const double massFlow = equationFlow(c, *beta, boreMm, dpPa, 1.0);
  if (!positiveFinite(massFlow)) return std::nullopt;
  return evaluateAt(c, *beta, boreMm, massFlow, dpPa, massFlow);
}

Solution<DevicePoint> sizeBoreDevice(const DeviceConditions& conditions, double massFlowKgPerS,
                                     double dpPa, double reynoldsFlowKgPerS,
                                     std::optional<double> startBeta) {
  const DeviceConditions& c = conditions;
  if (!usable(c) || !positiveFinite(dpPa) || !positiveFinite(massFlowKgPerS) ||
      !positiveFinite(reynoldsFlowKgPerS)) {
    return kUnusableInputs;
  }
  if (!dpUsable(c, dpPa)) return NoSolution{SolveFailure::dpNotBelowP1, dpPa, 0.0};
  const DeviceEquations& eq = *c.equations;
  const double reynolds = pipeReynoldsSi(reynoldsFlowKgPerS, c.pipeDMm, c.viscosityPaS);
  // Solved for β, whose range (0, 1) is exact for every geometry; d = βD inside the equation.
  // What Re_D, p2/p1 and κ alone set is computed once; each term then by the operations of
  // equationFlow, for the same bits.
  const double reynoldsTerm = eq.reynoldsTerm(reynolds);
  const ExpansibilityTerms expansibility =
      c.gas.has_value()
          ? eq.expansibilityTerms((c.gas->upstreamPressurePa - dpPa) / c.gas->upstreamPressurePa,
                                  c.gas->kappa)
          : ExpansibilityTerms{};
  const auto epsilonOf = [&](double beta) {
    return c.gas.has_value() ? eq.expansibilityWith(beta, expansibility) : 1.0;
  };
  const double rootOfDp = std::sqrt(2.0 * dpPa * c.densityKgPerM3);
  const auto flowAt = [&](double beta, double coefficient) {
    const double d = beta * c.pipeDMm * kMetresPerMm;
    const double e = 1.0 / std::sqrt(1.0 - beta * beta * beta * beta);
    return coefficient * e * epsilonOf(beta) * (std::numbers::pi / 4.0) * d * d * rootOfDp;
  };
  // The C of the last evaluations, so that the point found need not evaluate its own again.
  std::array<std::pair<double, double>, 8> evaluated{};
  std::size_t evaluations = 0;
  const auto residual = [&](double beta) {
    const double coefficient =
        c.calibratedC.value_or(eq.dischargeCoefficientWith(c.taps, beta, reynoldsTerm, c.pipeDMm));
    evaluated[evaluations++ % evaluated.size()] = {beta, coefficient};
    return flowAt(beta, coefficient) - massFlowKgPerS;
  };
  // The same with C's powers of β from one exp and log, for the search that comes near the root
  // and the signs that are clear of that C's rounding.
  const auto fast = [&](double beta) {
    const double coefficient =
        c.calibratedC.value_or(eq.dischargeCoefficientNear(c.taps, beta, reynoldsTerm, c.pipeDMm));
    return flowAt(beta, coefficient) - massFlowKgPerS;
  };
  // C at most its bound over [low, high], ε at most ε(low) (it falls with β), β²/√(1 − β⁴) at
  // most its figure at `high`.
  const auto flowBound = [&](double low, double high) {
    const double coefficient = c.calibratedC.value_or(
        eq.dischargeCoefficientBound(c.taps, low, high, reynoldsTerm, c.pipeDMm));
    const double throat = high * c.pipeDMm * kMetresPerMm;
    const double shape = (std::numbers::pi / 4.0) * throat * throat /
                         std::sqrt(1.0 - high * high * high * high) * rootOfDp;
    return std::fmax(coefficient, 0.0) * std::fmax(epsilonOf(low), 0.0) * shape;
  };
  // The closed form at C and ε at β = 0.6.
  const double area =
      (std::numbers::pi / 4.0) * c.pipeDMm * c.pipeDMm * kMetresPerMm * kMetresPerMm * rootOfDp;
  const double typicalC =
      c.calibratedC.value_or(eq.dischargeCoefficientNear(c.taps, 0.6, reynoldsTerm, c.pipeDMm));
  const double start =
      startBeta.value_or(betaOfAreaFactor(massFlowKgPerS / (typicalC * epsilonOf(0.6) * area)));
  const BranchRoot beta = seededBetaRoot(residual, fast, flowBound, massFlowKgPerS, start);
  if (!beta.root.has_value()) return boreSearchFailure(beta, massFlowKgPerS);
  const std::optional<double> boreMm = c.equations->boreForBeta(*beta.root, c.pipeDMm);
  if (!boreMm.has_value() || !positiveFinite(*boreMm)) {
    return NoSolution{SolveFailure::notFinite, *beta.root, boreMm.value_or(0.0)};
  }
  Known known{std::nullopt, epsilonOf(*beta.root)};
  for (const auto& [at, coefficient] : evaluated) {
    if (at == *beta.root && at > 0.0) known.c = coefficient;
  }
  return evaluateAt(c, *beta.root, *boreMm, massFlowKgPerS, dpPa, reynoldsFlowKgPerS, known);
}

Solution<DevicePoint> rateDpDevice(const DeviceConditions& conditions, double boreMm,
                                   double massFlowKgPerS) {
  const DeviceConditions& c = conditions;
  if (!usable(c) || !positiveFinite(massFlowKgPerS)) return kUnusableInputs;
  const std::optional<double> beta = betaOf(c, boreMm);
  if (!beta.has_value()) return kUnusableInputs;
  const double reynolds = pipeReynoldsSi(massFlowKgPerS, c.pipeDMm, c.viscosityPaS);
  const double coefficient = coefficientAt(c, *beta, reynolds);
  // With ε = 1 the flow goes with √Δp: the liquid's Δp is exact, and the gas's start.
  DeviceConditions liquid = c;
  liquid.gas.reset();
  const double ratio = massFlowKgPerS / equationFlow(liquid, *beta, boreMm, 1.0, coefficient);
  const double liquidDp = ratio * ratio;
  double dpPa = liquidDp;
  if (c.gas.has_value()) {
    const double p1 = c.gas->upstreamPressurePa;
    // equationFlow's product with C·E and d kept, and the last evaluations' ε.
    const double d = throatM(c, *beta, boreMm);
    const double coefficientE =
        coefficient * (1.0 / std::sqrt(1.0 - *beta * *beta * *beta * *beta));
    std::array<std::pair<double, double>, 8> evaluated{};
    std::size_t evaluations = 0;
    const auto residual = [&](double dp) {
      const double epsilon = epsilonAt(c, *beta, dp);
      evaluated[evaluations++ % evaluated.size()] = {dp, epsilon};
      return coefficientE * epsilon * (std::numbers::pi / 4.0) * d * d *
                 std::sqrt(2.0 * dp * c.densityKgPerM3) -
             massFlowKgPerS;
    };
    if (!(coefficient > 0.0)) return NoSolution{SolveFailure::cNotPositive, 0.0, coefficient};
    if (!positiveFinite(liquidDp)) return NoSolution{SolveFailure::notFinite, liquidDp, 0.0};
    const BranchRoot root =
        firstRootGoingUp(residual, dpScanStart(liquidDp, p1), p1, kDpScanStep * p1);
    if (!root.root.has_value()) return dpSearchFailure(root, massFlowKgPerS);
    dpPa = *root.root;
    if (!positiveFinite(dpPa)) return NoSolution{SolveFailure::notFinite, dpPa, 0.0};
    Known known{coefficient, std::nullopt};
    for (const auto& [at, epsilon] : evaluated) {
      if (at == dpPa && at > 0.0) known.epsilon = epsilon;
    }
    return evaluateAt(c, *beta, boreMm, massFlowKgPerS, dpPa, massFlowKgPerS, known);
  }
  if (!positiveFinite(dpPa)) return NoSolution{SolveFailure::notFinite, dpPa, 0.0};
  return evaluateAt(c, *beta, boreMm, massFlowKgPerS, dpPa, massFlowKgPerS, {coefficient, 1.0});
}

}  // namespace sizing
