// A restriction orifice through the engine's case (solveCase): the bore, flow and drop solves
// invert one another, a choked stage's flow is the critical flux through its holes times the
// coefficient the case reports, the stages' ratios multiply to the whole ratio, a thin single
// stage at a small drop passes the flow of the ISO 5167-2 plate whose pressure loss is that
// drop, and each failure is named by the input it concerns.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "cases/solve_case.hpp"
#include "restriction/compressible_flow.hpp"
#include "units/constants.hpp"

namespace cases {
namespace {

using sizing::PrimaryDevice;

constexpr double kBar = 1.0e5;

struct Row {
  const char* name;
  Phase phase;
  double inletBarA;
  double dropBar;
  double flowKgPerH;
  int stages;
  bool automatic;
  int holes;
  double thicknessMm;
};

Case restrictionCase(const Row& r, Solve solve) {
  Case kase;
  kase.device = PrimaryDevice::restrictionOrifice;
  kase.solve = solve;
  kase.pipeMaterial = materials::MaterialCode::sus304;
  kase.plateMaterial = materials::MaterialCode::sus304;
  kase.pipeD20M = 0.0527;
  kase.temperatureK = units::kZeroCelsiusK + 60.0;  // the pipe and bores expand
  kase.pressurePa = r.inletBarA * kBar;
  kase.fluid.phase = r.phase;
  if (r.phase == Phase::gas) {
    kase.fluid.densityKgPerM3 = 1.2 * r.inletBarA;
    kase.fluid.viscosityPaS = 1.8e-5;
    kase.fluid.kappa = 1.4;
  } else {
    kase.fluid.densityKgPerM3 = 983.0;
    kase.fluid.viscosityPaS = 4.7e-4;
    kase.fluid.vapourPressurePa = 19.9e3;
  }
  kase.flowKind = FlowKind::mass;
  kase.flowMax = r.flowKgPerH / units::kSecondsPerHour;
  kase.restriction.plateThicknessM = r.thicknessMm / 1000.0;
  kase.restriction.holes = r.holes;
  kase.restriction.stages = {r.automatic, r.stages};
  kase.restriction.pressureDropPa = r.dropBar * kBar;
  return kase;
}

double relative(double a, double b) {
  return std::fabs(a - b) / std::fabs(b);
}

// clang-format off
constexpr Row kRows[] = {
    // name                    phase         p1 bar A  drop bar  kg/h     n  auto   holes  t mm
    {"liquid, one plate",      Phase::liquid, 11.0,     3.0,      9000.0,  1, false, 1,     3.0},
    {"liquid, thin plate",     Phase::liquid, 11.0,     0.5,      20000.0, 1, false, 1,     1.0},
    {"liquid, four holes",     Phase::liquid, 11.0,     3.0,      9000.0,  1, false, 4,     6.0},
    {"gas, subcritical",       Phase::gas,    20.0,     6.0,      2000.0,  1, false, 1,     3.0},
    {"gas, thick, seven holes", Phase::gas,   36.0,     15.0,     5000.0,  1, false, 7,     10.0},
    {"gas, auto stages",       Phase::gas,    20.0,     18.0,     800.0,   1, true,  1,     4.0},
    {"liquid, auto stages",    Phase::liquid, 41.0,     38.0,     12000.0, 1, true,  1,     6.0},
};
// clang-format on

TEST(RestrictionOrificeCase, FlowAndDropSolvesInvertTheBoreOne) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    const CaseResult sized = solveCase(restrictionCase(r, Solve::bore));
    ASSERT_FALSE(sized.failure);
    ASSERT_TRUE(sized.restriction);
    const RestrictionFigures& stages = *sized.restriction;
    EXPECT_TRUE(stages.findings.empty());
    ASSERT_TRUE(sized.figures.boreD20M);
    EXPECT_EQ(*sized.figures.boreD20M, stages.stageBoresD20M.front());
    EXPECT_LT(relative(stages.pressureDropPa, r.dropBar * kBar), 1e-12);
    if (!r.automatic) {
      EXPECT_EQ(stages.stages.size(), 1u);
    }
    // A rated row's stages each have its bore: the sized bores of one stage only.
    if (stages.stages.size() > 1) continue;
    Case flow = restrictionCase(r, Solve::flow);
    flow.boreD20M = *sized.figures.boreD20M;
    const CaseResult rated = solveCase(flow);
    ASSERT_FALSE(rated.failure);
    EXPECT_LT(relative(*rated.figures.flowMaxKgPerS, r.flowKgPerH / units::kSecondsPerHour), 1e-9);
    Case dp = restrictionCase(r, Solve::dp);
    dp.boreD20M = *sized.figures.boreD20M;
    dp.restriction.pressureDropPa = 0;
    const CaseResult dropped = solveCase(dp);
    ASSERT_FALSE(dropped.failure);
    EXPECT_FALSE(dropped.figures.dpPa);  // the taps' ΔP stays empty: the drop is its own
    EXPECT_LT(relative(dropped.restriction->pressureDropPa, r.dropBar * kBar), 1e-9);
  }
}

TEST(RestrictionOrificeCase, EqualStagesRatedForTheirDropPassTheFlow) {
  Row r{"liquid, three plates", Phase::liquid, 41.0, 0.0, 12000.0, 3, false, 1, 6.0};
  Case dp = restrictionCase(r, Solve::dp);
  dp.boreD20M = 0.012;
  const CaseResult dropped = solveCase(dp);
  ASSERT_FALSE(dropped.failure);
  ASSERT_EQ(dropped.restriction->stages.size(), 3u);
  Case flow = restrictionCase(r, Solve::flow);
  flow.boreD20M = 0.012;
  flow.restriction.pressureDropPa = dropped.restriction->pressureDropPa;
  const CaseResult rated = solveCase(flow);
  ASSERT_FALSE(rated.failure);
  EXPECT_LT(relative(*rated.figures.flowMaxKgPerS, r.flowKgPerH / units::kSecondsPerHour), 1e-9);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_LT(
        relative(rated.restriction->stages[k].outletPa, dropped.restriction->stages[k].outletPa),
        1e-9);
  }
}

TEST(RestrictionOrificeCase, AChokedFlowIsTheCriticalFluxThroughTheHolesTimesTheReportedC) {
  for (const int holes : {1, 3}) {
    SCOPED_TRACE(holes);
    const Row r{"gas, choked", Phase::gas, 10.0, 8.0, 150.0, 1, false, holes, 3.0};
    const CaseResult sized = solveCase(restrictionCase(r, Solve::bore));
    ASSERT_FALSE(sized.failure);
    ASSERT_TRUE(sized.restriction->findings.contains(restriction::Finding::choked));
    const restriction::StageFigures& stage = sized.restriction->stages.front();
    EXPECT_TRUE(stage.choked);
    EXPECT_EQ(*sized.figures.c, stage.c);
    const double area =
        holes * std::numbers::pi / 4.0 * *sized.figures.boreDtM * *sized.figures.boreDtM;
    const double critical =
        restriction::criticalFlowFunction(1.4) * std::sqrt(r.inletBarA * kBar * 1.2 * r.inletBarA);
    EXPECT_LT(relative(*sized.figures.c * area * critical, r.flowKgPerH / units::kSecondsPerHour),
              1e-9);
    // The coefficient on the plateau is above a sharp plate's metering C.
    EXPECT_GT(*sized.figures.c, 0.7);
  }
}

TEST(RestrictionOrificeCase, TheStagesRatiosMultiplyToTheWholeRatio) {
  for (const Row& r : {kRows[5], kRows[6]}) {
    SCOPED_TRACE(r.name);
    const CaseResult sized = solveCase(restrictionCase(r, Solve::bore));
    ASSERT_FALSE(sized.failure);
    const std::vector<restriction::StageFigures>& stages = sized.restriction->stages;
    ASSERT_GT(stages.size(), 1u);
    double product = 1.0;
    for (std::size_t k = 0; k < stages.size(); ++k) {
      product *= stages[k].pressureRatio;
      EXPECT_FALSE(stages[k].choked);
      EXPECT_FALSE(stages[k].cavitates);
      if (k > 0) {
        EXPECT_EQ(stages[k].inletPa, stages[k - 1].outletPa);
      }
    }
    const double whole = (r.inletBarA - r.dropBar) / r.inletBarA;
    EXPECT_LT(relative(product, whole), 1e-12);
    // One stage less chokes or cavitates: auto took the fewest.
    Row fewer = r;
    fewer.automatic = false;
    fewer.stages = static_cast<int>(stages.size()) - 1;
    const CaseResult less = solveCase(restrictionCase(fewer, Solve::bore));
    ASSERT_FALSE(less.failure);
    EXPECT_FALSE(less.restriction->findings.empty());
  }
}

TEST(RestrictionOrificeCase, AThinStageAtASmallDropPassesThePlatesFlowAtThatLoss) {
  // ISO 5167-2's plate with corner taps rated at a ΔP, and the restriction orifice of the same
  // bore rated at the plate's pressure loss: one equation, one flow.
  Case plate;
  plate.device = PrimaryDevice::orifice;
  plate.standard = Standard::iso2003;
  plate.taps = sizing::TapType::corner;
  plate.solve = Solve::flow;
  plate.pipeMaterial = materials::MaterialCode::sus304;
  plate.plateMaterial = materials::MaterialCode::sus304;
  plate.pipeD20M = 0.1023;
  plate.boreD20M = 0.05;
  plate.temperatureK = units::kZeroCelsiusK + 20.0;
  plate.pressurePa = 11.0 * kBar;
  plate.fluid.phase = Phase::liquid;
  plate.fluid.densityKgPerM3 = 998.0;
  plate.fluid.viscosityPaS = 1.0e-3;
  plate.flowKind = FlowKind::mass;
  plate.dpPa = 20.0e3;
  const CaseResult metered = solveCase(plate);
  ASSERT_FALSE(metered.failure);
  Case orifice = plate;
  orifice.device = PrimaryDevice::restrictionOrifice;
  orifice.restriction.plateThicknessM = 0.001;  // below 0.02 D: the thin plate's equations
  orifice.restriction.pressureDropPa = *metered.figures.pressureLossPa;
  const CaseResult rated = solveCase(orifice);
  ASSERT_FALSE(rated.failure);
  EXPECT_EQ(rated.restriction->model, restriction::PlateModel::iso5167Thin);
  EXPECT_LT(relative(*rated.figures.flowMaxKgPerS, *metered.figures.flowMaxKgPerS), 1e-9);
}

TEST(RestrictionOrificeCase, ACavitatingStageIsTheRestrictionsFindingAndFlashingAFailure) {
  Row r{"liquid, one plate", Phase::liquid, 11.0, 8.0, 9000.0, 1, false, 1, 3.0};
  const CaseResult cavitating = solveCase(restrictionCase(r, Solve::bore));
  ASSERT_FALSE(cavitating.failure);
  EXPECT_TRUE(cavitating.restriction->findings.contains(restriction::Finding::cavitation));
  EXPECT_FALSE(cavitating.stateFindings.cavitation);  // not judged again as a flow element's
  r.dropBar = 10.9;                                   // p2 = 10 kPa A, below pv
  const CaseResult flashing = solveCase(restrictionCase(r, Solve::bore));
  ASSERT_TRUE(flashing.failure);
  EXPECT_EQ(flashing.failure->reason, FailureReason::stageFlashing);
  EXPECT_EQ(flashing.failure->input, CaseInput::pressureDrop);  // the drop's fault, not the bore's
  EXPECT_EQ(flashing.failure->stage, 1);
  EXPECT_FALSE(flashing.restriction);
}

TEST(RestrictionOrificeCase, EachFailureIsNamedByItsInput) {
  struct Failing {
    const char* name;
    Row row;
    Solve solve;
    double boreMm;
    bool noPressure;
    CaseInput input;
    FailureReason reason;
  };
  const Row liquid{"", Phase::liquid, 11.0, 3.0, 9000.0, 1, false, 1, 3.0};
  const Row gas{"", Phase::gas, 10.0, 0.0, 2000.0, 1, false, 1, 3.0};
  Row autoLiquid = liquid;
  autoLiquid.automatic = true;
  Row tooBig = liquid;
  tooBig.dropBar = 11.0;
  // clang-format off
  const Failing kFailing[] = {
      {"a drop asked on the choked plateau", gas,        Solve::dp,   10.0, false, CaseInput::pressureDrop, FailureReason::chokedPlateau},
      {"auto stages of a rated row",         autoLiquid, Solve::flow, 10.0, false, CaseInput::stages,       FailureReason::inputsNotUsable},
      {"no upstream pressure",               liquid,     Solve::bore, 0.0,  true,  CaseInput::pressure,     FailureReason::inputsNotUsable},
      {"a drop to zero absolute",            tooBig,     Solve::bore, 0.0,  false, CaseInput::pressureDrop, FailureReason::inputsNotUsable},
      {"holes wider than the pipe",          liquid,     Solve::flow, 60.0, false, CaseInput::bore,         FailureReason::boreNotBelowPipe},
  };
  // clang-format on
  for (const Failing& f : kFailing) {
    SCOPED_TRACE(f.name);
    Case kase = restrictionCase(f.row, f.solve);
    kase.boreD20M = f.boreMm / 1000.0;
    if (f.noPressure) {
      kase.pressurePa.reset();
      kase.fluid.vapourPressurePa.reset();  // which the fluid's own check would refuse first
    }
    const CaseResult result = solveCase(kase);
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->input, f.input);
    EXPECT_EQ(result.failure->reason, f.reason);
  }
  Case noVapour = restrictionCase(autoLiquid, Solve::bore);
  noVapour.fluid.vapourPressurePa.reset();
  const CaseResult result = solveCase(noVapour);
  ASSERT_TRUE(result.failure);
  EXPECT_EQ(result.failure->input, CaseInput::vapourPressure);
  EXPECT_EQ(result.failure->reason, FailureReason::stagesNeedVapourPressure);
}

}  // namespace
}  // namespace cases
