#include "sizing/orifice_2003.hpp"

#include <cmath>
#include <numbers>

#include "sizing/expansibility.hpp"
#include "sizing/find_root.hpp"
#include "sizing/positive_finite.hpp"
#include "sizing/pressure_loss.hpp"
#include "sizing/rating.hpp"
#include "sizing/reader_harris_gallagher.hpp"

namespace sizing {
namespace {

constexpr double kMetresPerMm = 1.0e-3;

// Whether the fixed quantities allow a solution at all; the rest is the root finder's.
bool usable(const Conditions2003& c) {
  const bool tapsHaveEquation =
      c.taps == TapType::corner || c.taps == TapType::dAndDHalf || c.taps == TapType::flange;
  const bool gasUsable = !c.gas.has_value() || (positiveFinite(c.gas->kappa) &&
                                                positiveFinite(c.gas->upstreamPressurePa));
  const bool calibratedUsable = !c.calibratedC.has_value() || positiveFinite(*c.calibratedC);
  return tapsHaveEquation && positiveFinite(c.pipeDMm) && positiveFinite(c.densityKgPerM3) &&
         positiveFinite(c.viscosityPaS) && gasUsable && calibratedUsable;
}

double coefficientAt(const Conditions2003& c, double beta, double reynoldsD) {
  if (c.calibratedC.has_value()) return *c.calibratedC;
  return readerHarrisGallagher(c.taps, beta, reynoldsD, c.pipeDMm);
}

double epsilonAt(const Conditions2003& c, double beta, double dpPa) {
  if (!c.gas.has_value()) return 1.0;
  const double p1 = c.gas->upstreamPressurePa;
  return expansibility2003(beta, (p1 - dpPa) / p1, c.gas->kappa);
}

double velocityOfApproach(double beta) {
  return 1.0 / std::sqrt(1.0 - beta * beta * beta * beta);
}

double rootOfDp(const Conditions2003& c, double dpPa) {
  return std::sqrt(2.0 * dpPa * c.densityKgPerM3);
}

// The factors of the equation's flow besides C, so that a search over C's Reynolds number
// computes them once; `flow` multiplies them in equationFlow's order, for the same bits.
struct FlowFactors {
  double e;
  double epsilon;
  double boreM;
  double rootOfDp;  // √(2·Δp·ρ1)

  [[nodiscard]] double flow(double coefficient) const {
    return coefficient * e * epsilon * (std::numbers::pi / 4.0) * boreM * boreM * rootOfDp;
  }
};

FlowFactors flowFactors(const Conditions2003& c, double beta, double boreMm, double dpPa,
                        double root) {
  return {velocityOfApproach(beta), epsilonAt(c, beta, dpPa), boreMm * kMetresPerMm, root};
}

// The equation's flow for the bore d (mm) at Δp with the coefficient C.
double equationFlow(const Conditions2003& c, double beta, double boreMm, double dpPa,
                    double coefficient) {
  return flowFactors(c, beta, boreMm, dpPa, rootOfDp(c, dpPa)).flow(coefficient);
}

}  // namespace

double pipeReynoldsSi(double massFlowKgPerS, double pipeDMm, double viscosityPaS) {
  return 4.0 * massFlowKgPerS / (std::numbers::pi * pipeDMm * kMetresPerMm * viscosityPaS);
}

Point2003 evaluate2003(const Conditions2003& conditions, double boreMm, double massFlowKgPerS,
                       double dpPa, double reynoldsFlowKgPerS) {
  const Conditions2003& c = conditions;
  Point2003 p{};
  p.boreMm = boreMm;
  p.massFlowKgPerS = massFlowKgPerS;
  p.dpPa = dpPa;
  p.beta = boreMm / c.pipeDMm;
  p.reynoldsD = pipeReynoldsSi(reynoldsFlowKgPerS, c.pipeDMm, c.viscosityPaS);
  p.c = coefficientAt(c, p.beta, p.reynoldsD);
  p.e = 1.0 / std::sqrt(1.0 - p.beta * p.beta * p.beta * p.beta);
  p.epsilon = epsilonAt(c, p.beta, dpPa);
  p.pressureLossPa = pressureLoss2003(p.beta, p.c, dpPa);
  if (c.gas.has_value()) {
    p.pressureRatio = (c.gas->upstreamPressurePa - dpPa) / c.gas->upstreamPressurePa;
  }
  return p;
}

std::optional<Point2003> rateFlow2003(const Conditions2003& conditions, double boreMm,
                                      double dpPa) {
  const Conditions2003& c = conditions;
  if (!usable(c) || !positiveFinite(boreMm) || !(boreMm < c.pipeDMm) || !positiveFinite(dpPa)) {
    return std::nullopt;
  }
  if (c.gas.has_value() && !(dpPa < c.gas->upstreamPressurePa)) return std::nullopt;
  const double beta = boreMm / c.pipeDMm;
  const FlowFactors factors = flowFactors(c, beta, boreMm, dpPa, rootOfDp(c, dpPa));
  if (c.calibratedC.has_value()) {
    // A fixed C does not depend on the flow: the equation gives the flow at once.
    const double massFlow = factors.flow(*c.calibratedC);
    if (!positiveFinite(massFlow)) return std::nullopt;
    return evaluate2003(c, boreMm, massFlow, dpPa, massFlow);
  }
  // qm − K·C(Re(qm)): C varies slowly with the flow, so a guess at C = 0.6 starts close. Only
  // C's Reynolds terms change from step to step.
  const ReaderHarrisGallagherPipe equation(c.taps, c.pipeDMm);
  const ReaderHarrisGallagherPipe::BetaTerms betaTerms = equation.betaTerms(beta);
  const auto residual = [&](double massFlow) {
    const double reynolds = pipeReynoldsSi(massFlow, c.pipeDMm, c.viscosityPaS);
    const double coefficient =
        equation.c(betaTerms, ReaderHarrisGallagherPipe::reynoldsTerms(reynolds));
    return massFlow - factors.flow(coefficient);
  };
  const double guess = equationFlow(c, beta, boreMm, dpPa, 0.6);
  const std::optional<double> massFlow = findRoot(residual, guess, {0.0});
  if (!massFlow.has_value()) return std::nullopt;
  return evaluate2003(c, boreMm, *massFlow, dpPa, *massFlow);
}

std::optional<Point2003> sizeBore2003(const Conditions2003& conditions, double massFlowKgPerS,
                                      double dpPa, double reynoldsFlowKgPerS) {
  const Conditions2003& c = conditions;
  if (!usable(c) || !positiveFinite(massFlowKgPerS) || !positiveFinite(dpPa) ||
      !positiveFinite(reynoldsFlowKgPerS)) {
    return std::nullopt;
  }
  if (c.gas.has_value() && !(dpPa < c.gas->upstreamPressurePa)) return std::nullopt;
  const double reynolds = pipeReynoldsSi(reynoldsFlowKgPerS, c.pipeDMm, c.viscosityPaS);
  // Solved for β rather than d so that the range (0, 1) is exact, whatever the pipe. The tap
  // exponentials, the Reynolds terms of C, ε's pressure term and √(2·Δp·ρ1) stay the same from
  // step to step.
  const ReaderHarrisGallagherPipe equation(c.taps, c.pipeDMm);
  const ReaderHarrisGallagherPipe::ReynoldsTerms reynoldsTerms =
      ReaderHarrisGallagherPipe::reynoldsTerms(reynolds);
  const double root = rootOfDp(c, dpPa);
  const double pressureTerm =
      c.gas.has_value()
          ? expansibilityPressureTerm2003(
                (c.gas->upstreamPressurePa - dpPa) / c.gas->upstreamPressurePa, c.gas->kappa)
          : 0.0;
  const auto residual = [&](double beta) {
    const double coefficient = c.calibratedC.has_value()
                                   ? *c.calibratedC
                                   : equation.c(equation.betaTerms(beta), reynoldsTerms);
    const FlowFactors factors{velocityOfApproach(beta),
                              c.gas.has_value() ? expansibility2003(beta, pressureTerm) : 1.0,
                              beta * c.pipeDMm * kMetresPerMm, root};
    return factors.flow(coefficient) - massFlowKgPerS;
  };
  const std::optional<double> beta = findRoot(residual, 0.5, {0.0, 1.0});
  if (!beta.has_value()) return std::nullopt;
  return evaluate2003(c, *beta * c.pipeDMm, massFlowKgPerS, dpPa, reynoldsFlowKgPerS);
}

std::optional<Point2003> rateDp2003(const Conditions2003& conditions, double boreMm,
                                    double massFlowKgPerS) {
  const Conditions2003& c = conditions;
  if (!usable(c) || !positiveFinite(boreMm) || !(boreMm < c.pipeDMm) ||
      !positiveFinite(massFlowKgPerS)) {
    return std::nullopt;
  }
  const double beta = boreMm / c.pipeDMm;
  const double reynolds = pipeReynoldsSi(massFlowKgPerS, c.pipeDMm, c.viscosityPaS);
  const double coefficient = coefficientAt(c, beta, reynolds);
  // With ε = 1 the flow goes with √Δp: the liquid's Δp is exact, and the gas's first guess.
  const double flowAtOnePa =
      equationFlow(Conditions2003{c.taps, c.pipeDMm, c.densityKgPerM3, c.viscosityPaS, std::nullopt,
                                  c.calibratedC},
                   beta, boreMm, 1.0, coefficient);
  const double ratio = massFlowKgPerS / flowAtOnePa;
  const double liquidDp = ratio * ratio;
  double dpPa = liquidDp;
  if (c.gas.has_value()) {
    const double p1 = c.gas->upstreamPressurePa;
    const auto residual = [&](double dp) {
      return equationFlow(c, beta, boreMm, dp, coefficient) - massFlowKgPerS;
    };
    const double guess = std::isfinite(liquidDp) && liquidDp < 0.5 * p1 ? liquidDp : 0.5 * p1;
    const std::optional<double> root = findRoot(residual, guess, {0.0, p1});
    if (!root.has_value()) return std::nullopt;
    dpPa = *root;
  }
  if (!positiveFinite(dpPa)) return std::nullopt;
  return evaluate2003(c, boreMm, massFlowKgPerS, dpPa, massFlowKgPerS);
}

}  // namespace sizing
