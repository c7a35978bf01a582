// The flow's uncertainty of a solved case: the closed form of ISO 5167-1 at rows computed by
// hand, against a Monte Carlo of the engine's own solve, and what a case that lacks an input
// says.
#include "cases/case_uncertainty.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "cases/solve_case.hpp"
#include "units/constants.hpp"

namespace cases {
namespace {

// Water in a 150 mm pipe through a 2003 flange-tap plate of 95 mm, solved for the flow at 25 kPa.
Case waterCase() {
  Case kase;
  kase.device = sizing::PrimaryDevice::orifice;
  kase.standard = Standard::iso2003;
  kase.taps = sizing::TapType::flange;
  kase.solve = Solve::flow;
  kase.pipeMaterial = materials::MaterialCode::ss41p;
  kase.plateMaterial = materials::MaterialCode::sus304;
  kase.pipeD20M = 0.150;
  kase.boreD20M = 0.095;
  kase.temperatureK = units::kZeroCelsiusK + 20.0;
  kase.pressurePa = 500e3;
  kase.fluid.phase = Phase::liquid;
  kase.fluid.densityKgPerM3 = 998.0;
  kase.fluid.viscosityPaS = 1.0e-3;
  kase.flowKind = FlowKind::mass;
  kase.dpPa = 25e3;
  return kase;
}

// ISO 5167-1's combination written out from the terms (U(C), U(D), U(d), U(Δp), U(ρ) in %),
// independently of the library's loop.
double byHand(double beta, double c, double pipe, double bore, double dp, double density) {
  const double b4 = beta * beta * beta * beta;
  const double sD = 2.0 * b4 / (1.0 - b4);
  const double sd = 2.0 / (1.0 - b4);
  return std::sqrt(c * c + sD * sD * pipe * pipe + sd * sd * bore * bore + dp * dp / 4.0 +
                   density * density / 4.0);
}

TEST(CaseUncertainty, TheClosedFormAtRowsComputedByHand) {
  struct Row {
    const char* name;
    std::optional<double> pipe, bore, dp, span, density;
    FlowKind kind;
    double dpForm;  // the ΔP's uncertainty of the reading the form takes (%)
  };
  const double defaultD = 2.0 * 0.3 / std::sqrt(3.0);
  const double defaultBore = 2.0 * 0.05 / std::sqrt(3.0);
  const Row rows[] = {
      {"defaults for D and d", {},  {},  0.5, {},    0.2, FlowKind::mass,   0.5},
      {"given D and d",        0.4, 0.1, 0.5, {},    0.2, FlowKind::mass,   0.5},
 // 0.1 % of a 100 kPa span at 25 kPa is 0.4 % of the reading.
      {"of the span",          {},  {},  0.1, 100e3, 0.2, FlowKind::mass,   0.4},
 // q_v = q_m/ρ: ρ's sensitivity is −½, its square the same.
      {"a volume flow",        {},  {},  0.5, {},    0.2, FlowKind::volume, 0.5},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Case kase = waterCase();
    kase.flowKind = r.kind;
    if (r.kind == FlowKind::volume) kase.fluid.densityKgPerM3 = 998.0;
    kase.uncertainty.pipeDiameterPercent = r.pipe;
    kase.uncertainty.borePercent = r.bore;
    kase.uncertainty.dpPercent = r.dp;
    kase.uncertainty.dpSpanPa = r.span;
    kase.uncertainty.densityPercent = r.density;
    const CaseResult result = solveCase(kase);
    ASSERT_FALSE(result.failure);
    ASSERT_FALSE(result.uncertainty);
    ASSERT_TRUE(result.figures.flowUncertaintyPercent);
    const double expected =
        byHand(*result.figures.beta, *result.figures.dischargeUncertaintyPercent,
               r.pipe.value_or(defaultD), r.bore.value_or(defaultBore), r.dpForm, *r.density);
    EXPECT_NEAR(*result.figures.flowUncertaintyPercent, expected, 1e-12);
    EXPECT_NEAR(*result.figures.flowUncertaintyFromDp, r.dpForm / 2.0, 1e-12);
  }
}

TEST(CaseUncertainty, ANominalPipeTakesItsWallsTolerance) {
  Case kase = waterCase();
  // JIS G 3454 150A Sch 40: OD 165.2 mm, wall 7.1 mm (tolerance 12.5 %), ID 151 mm.
  kase.nominalPipe =
      installation::PipeDimensions{165.2, 7.1, 151.0, 0.8875, installation::PipeStandard::jisG3454};
  kase.pipeD20M = 0.151;
  kase.uncertainty.dpPercent = 0.5;
  kase.uncertainty.densityPercent = 0.2;
  const CaseResult result = solveCase(kase);
  ASSERT_TRUE(result.figures.flowUncertaintyFromPipe);
  // ±2 × 0.8875 mm of the inside diameter as a rectangle: 2 × 1.775/√3 mm of 151 mm.
  const double pipePercent = 2.0 * 1.775 / std::sqrt(3.0) / 151.0 * 100.0;
  const double b4 = std::pow(*result.figures.beta, 4);
  EXPECT_NEAR(*result.figures.flowUncertaintyFromPipe, 2.0 * b4 / (1.0 - b4) * pipePercent, 1e-12);
}

TEST(CaseUncertainty, WhatIsMissingIsSaid) {
  Case kase = waterCase();
  kase.uncertainty.borePercent = 0.1;
  CaseResult result = solveCase(kase);
  ASSERT_TRUE(result.uncertainty);
  EXPECT_TRUE(result.uncertainty->missing.differentialPressure);
  EXPECT_TRUE(result.uncertainty->missing.density);
  EXPECT_FALSE(result.figures.flowUncertaintyPercent);
  // The given model has no slopes: p and T cannot make ρ's uncertainty.
  kase.uncertainty.dpPercent = 0.5;
  kase.uncertainty.pressurePa = 5e3;
  kase.uncertainty.temperatureK = 0.5;
  result = solveCase(kase);
  ASSERT_TRUE(result.uncertainty);
  EXPECT_TRUE(result.uncertainty->noModelUncertainty);
  // A 1991 plate has no uncertainty of C.
  kase.standard = Standard::iso1991;
  kase.uncertainty.densityPercent = 0.2;
  result = solveCase(kase);
  ASSERT_TRUE(result.uncertainty);
  EXPECT_TRUE(result.uncertainty->noDischargeUncertainty);
  // Without any uncertainty the case asks for none and is told nothing.
  result = solveCase(waterCase());
  EXPECT_FALSE(result.uncertainty);
  EXPECT_FALSE(result.figures.flowUncertaintyPercent);
}

// 10⁵ draws of D, d, Δp and ρ (normal, σ = U/2) through the engine's flow solve, at the case's
// ΔP and at two lower ones on a span-based ΔP uncertainty (0.25 % of the span: 1 % of the
// reading at a quarter of it). The relative standard deviation of the flow, doubled, must be
// the budget's combination of those four terms within 2 %; C and ε are the equations' own and
// are not drawn.
TEST(CaseUncertainty, TheBudgetAgreesWithAMonteCarloOfTheSolve) {
  constexpr int kDraws = 100000;
  const Case base = [] {
    Case kase = waterCase();
    kase.uncertainty.pipeDiameterPercent = 0.4;
    kase.uncertainty.borePercent = 0.1;
    kase.uncertainty.dpPercent = 0.25;
    kase.uncertainty.dpSpanPa = 25e3;
    kase.uncertainty.densityPercent = 0.3;
    return kase;
  }();
  for (const double share : {1.0, 0.5, 0.25}) {
    SCOPED_TRACE(share);
    Case kase = base;
    kase.dpPa = share * base.dpPa;
    CaseSolver solver;
    const CaseResult nominal = solver.solve(kase);
    ASSERT_FALSE(nominal.failure);
    const CaseFigures& f = nominal.figures;
    ASSERT_TRUE(f.flowUncertaintyPercent);
    const double drawn =
        std::hypot(*f.flowUncertaintyFromPipe, *f.flowUncertaintyFromBore,
                   std::hypot(*f.flowUncertaintyFromDp, *f.flowUncertaintyFromDensity));
    std::mt19937_64 random(20270103);
    std::normal_distribution<double> unit(0.0, 1.0);
    const auto draw = [&](double value, double percent) {
      return value * (1.0 + percent / 200.0 * unit(random));
    };
    const double readingPercent = 0.25 * base.dpPa / kase.dpPa;
    double sum = 0;
    double sumSquares = 0;
    Case drawnCase = kase;
    drawnCase.uncertainty = {};
    for (int n = 0; n < kDraws; ++n) {
      drawnCase.pipeD20M = draw(kase.pipeD20M, 0.4);
      drawnCase.boreD20M = draw(kase.boreD20M, 0.1);
      drawnCase.dpPa = draw(kase.dpPa, readingPercent);
      drawnCase.fluid.densityKgPerM3 = draw(*kase.fluid.densityKgPerM3, 0.3);
      const CaseResult r = solver.solve(drawnCase, SolveScope::equations);
      ASSERT_TRUE(r.figures.flowMaxKgPerS);
      const double q = *r.figures.flowMaxKgPerS / *f.flowMaxKgPerS;
      sum += q;
      sumSquares += q * q;
    }
    const double mean = sum / kDraws;
    const double sd = std::sqrt(sumSquares / kDraws - mean * mean);
    EXPECT_NEAR(2.0 * sd * 100.0 / drawn, 1.0, 0.02)
        << "Monte Carlo " << 200.0 * sd << " %, budget " << drawn << " %";
  }
}

}  // namespace
}  // namespace cases
