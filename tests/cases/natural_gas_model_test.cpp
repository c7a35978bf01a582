// The natural-gas models of the engine's table: the published test point through the model's
// door, what the model refuses and why, the ranges, and the base density.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cases/fluid_models.hpp"
#include "cases/solve_case.hpp"

namespace cases {
namespace {

// The 21-component gas of the test point published with the AGA 8 reference code
// (usnistgov/AGA8 GERG2008_test_01.cpp and Detail_test.cpp), at 400 K and 50 MPa.
constexpr MoleFractions kReferenceGas = {
    0.77824, 0.02,    0.06,    0.08,  0.03,  0.0015, 0.003,  0.0005, 0.00165, 0.00215, 0.00088,
    0.00024, 0.00015, 0.00009, 0.004, 0.005, 0.002,  0.0001, 0.0025, 0.007,   0.001};

// A lean pipeline gas inside both normal ranges: methane 90, nitrogen 3, CO2 1, ethane 5,
// propane 0.7, isobutane 0.15, n-butane 0.15 mol%.
constexpr MoleFractions kPipelineGas = {0.9, 0.03, 0.01, 0.05, 0.007, 0.0015, 0.0015,
                                        0.0, 0.0,  0.0,  0.0,  0.0,   0.0,    0.0,
                                        0.0, 0.0,  0.0,  0.0,  0.0,   0.0,    0.0};

FluidSpec gasOf(const NaturalGasModel& model, const MoleFractions& x) {
  FluidSpec fluid;
  fluid.model = &kFluidModels[&model == &kGerg2008Model ? 2 : 3];
  fluid.composition = x;
  return fluid;
}

void expectRelative(double actual, double expected, double tolerance, const char* what) {
  EXPECT_NEAR(actual / expected, 1, tolerance) << what << ": " << actual << " vs " << expected;
}

TEST(NaturalGasModel, BothModelsAreRowsOfTheTableThatTakeACompositionAndMakeTheBaseDensity) {
  EXPECT_EQ(kFluidModels[2].name, "gerg-2008");
  EXPECT_EQ(kFluidModels[2].model, &kGerg2008Model);
  EXPECT_EQ(kFluidModels[3].name, "aga8-detail");
  EXPECT_EQ(kFluidModels[3].model, &kAga8DetailModel);
  for (const FluidModelEntry& entry : kFluidModels) {
    const bool gas = entry.model == &kGerg2008Model || entry.model == &kAga8DetailModel;
    EXPECT_EQ(entry.model->takesComposition(), gas) << entry.name;
    EXPECT_EQ(entry.model->computesBaseDensity(), gas) << entry.name;
  }
}

// The published figures (M g/mol, rho mol/l, Z, kappa) come through the model to 1e-12, and the
// point lies outside both normal ranges (50 MPa; DETAIL also 400 K).
TEST(NaturalGasModel, PublishedTestPointTo1e12WithItsRangeFindings) {
  struct Point {
    const NaturalGasModel* model;
    double molarMassGPerMol, densityMolPerL, z, kappa;
    std::vector<GasRangeSubject::Kind> outside;
  };
  const Point points[] = {
      {&kGerg2008Model,
       20.5427445016, 12.79828626082062,
       1.174690666383717, 2.683820255058032,
       {GasRangeSubject::Kind::pressure}                                    },
      {&kAga8DetailModel,
       20.54333051,   12.80792403648801,
       1.173801364147326, 2.672509225184606,
       {GasRangeSubject::Kind::temperature, GasRangeSubject::Kind::pressure}},
  };
  for (const Point& point : points) {
    SCOPED_TRACE(point.model == &kGerg2008Model ? "gerg-2008" : "aga8-detail");
    const FluidEvaluation at =
        point.model->state(gasOf(*point.model, kReferenceGas), 50e6, 400, nullptr);
    ASSERT_TRUE(at.state) << static_cast<int>(at.failure->reason);
    ASSERT_TRUE(at.state->naturalGas);
    const NaturalGasState& gas = *at.state->naturalGas;
    expectRelative(gas.molarMassKgPerMol * 1000, point.molarMassGPerMol, 1e-12, "M");
    expectRelative(at.state->densityKgPerM3 / gas.molarMassKgPerMol / 1000, point.densityMolPerL,
                   1e-12, "rho");
    expectRelative(gas.compressibilityFactor, point.z, 1e-12, "Z");
    expectRelative(*at.state->kappa, point.kappa, 1e-12, "kappa");
    EXPECT_EQ(at.state->phase, Phase::gas);
    EXPECT_TRUE(at.state->viscosityEstimated);
    std::vector<GasRangeSubject::Kind> outside;
    for (const GasRangeFinding& found : gas.outsideNormalRange) {
      if (found.subject.kind == GasRangeSubject::Kind::temperature ||
          found.subject.kind == GasRangeSubject::Kind::pressure) {
        outside.push_back(found.subject.kind);
      }
      EXPECT_FALSE(found.extended);
    }
    EXPECT_EQ(outside, point.outside);
  }
}

TEST(NaturalGasModel, RefusesWhatItComputesAndNeedsWhatItTakes) {
  struct Refused {
    const char* name;
    const NaturalGasModel* model;
    FluidSpec fluid;
    std::optional<double> pressurePa;
    double temperatureK;
    CaseInput input;
    FailureReason reason;
  };
  const auto with = [](const NaturalGasModel& model, const MoleFractions& x, auto change) {
    FluidSpec fluid = gasOf(model, x);
    change(fluid);
    return fluid;
  };
  const auto none = [](FluidSpec&) {};
  MoleFractions lean = kPipelineGas;  // sums to 0.95: 5 % off
  lean[0] = 0.85;
  MoleFractions negative = kPipelineGas;
  negative[1] = -0.03;
  negative[0] = 0.96;
  MoleFractions propaneRich = kPipelineGas;  // DETAIL's expanded range of propane is 12 %
  propaneRich[0] = 0.76;
  propaneRich[4] = 0.147;
  const Refused cases[] = {
      {"density given",                            &kGerg2008Model,
       with(kGerg2008Model,                                                                  kPipelineGas, [](FluidSpec& f) { f.densityKgPerM3 = 40; }),   5e6,          288.15,
       CaseInput::density,                                                                                                                                                                               FailureReason::propertyComputed    },
      {"kappa given",                              &kAga8DetailModel,
       with(kAga8DetailModel,                                                                kPipelineGas, [](FluidSpec& f) { f.kappa = 1.3; }),           5e6,          288.15,
       CaseInput::kappa,                                                                                                                                                                                 FailureReason::propertyComputed    },
      {"no composition",                           &kGerg2008Model,
       with(kGerg2008Model,                                                                  kPipelineGas, [](FluidSpec& f) { f.composition.reset(); }),   5e6,          288.15,
       CaseInput::composition,                                                                                                                                                                           FailureReason::propertyMissing     },
      {"liquid",                                   &kGerg2008Model,
       with(kGerg2008Model,                                                                  kPipelineGas, [](FluidSpec& f) { f.phase = Phase::liquid; }), 5e6,
       288.15,                                                                                                                                                                   CaseInput::phase,       FailureReason::phaseNotGas         },
      {"no pressure",                              &kGerg2008Model,   with(kGerg2008Model,   kPipelineGas, none),                                          std::nullopt,
       288.15,                                                                                                                                                                   CaseInput::pressure,    FailureReason::propertyMissing     },
      {"sum 95 %",                                 &kGerg2008Model,   with(kGerg2008Model,   lean,         none),                                          5e6,          288.15,
       CaseInput::composition,                                                                                                                                                                           FailureReason::compositionSumOff   },
      {"negative share",                           &kGerg2008Model,   with(kGerg2008Model,   negative,     none),                                          5e6,          288.15,
       CaseInput::composition,                                                                                                                                                                           FailureReason::compositionNotUsable},
      {"GERG above 700 K",                         &kGerg2008Model,   with(kGerg2008Model,   kPipelineGas, none),                                          5e6,          750,
       CaseInput::temperature,                                                                                                                                                                           FailureReason::outsideGasRange     },
      {"DETAIL propane 14.7 %",                    &kAga8DetailModel, with(kAga8DetailModel, propaneRich,  none),                                          5e6,
       288.15,                                                                                                                                                                   CaseInput::composition, FailureReason::outsideGasRange     },
      {"120 K, 5 MPa: below the gas branch's end", &kGerg2008Model,
       with(kGerg2008Model,                                                                  kPipelineGas, none),                                          5e6,          120,    CaseInput::pressure,
       FailureReason::noGasRoot                                                                                                                                                                                                             },
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const FluidEvaluation at = c.model->state(c.fluid, c.pressurePa, c.temperatureK, nullptr);
    ASSERT_FALSE(at.state);
    ASSERT_TRUE(at.failure);
    EXPECT_EQ(at.failure->input, c.input);
    EXPECT_EQ(at.failure->reason, c.reason);
  }
}

TEST(NaturalGasModel, ASumWithinOnePercentIsScaledAndSaid) {
  MoleFractions x = kPipelineGas;
  x[0] = 0.895;  // sums to 0.995
  const FluidEvaluation at = kGerg2008Model.state(gasOf(kGerg2008Model, x), 5e6, 288.15, nullptr);
  ASSERT_TRUE(at.state);
  ASSERT_TRUE(at.state->naturalGas->normalizedFromSum);
  EXPECT_DOUBLE_EQ(*at.state->naturalGas->normalizedFromSum, 0.995);
  double sum = 0;
  for (const double share : at.state->naturalGas->composition) sum += share;
  EXPECT_NEAR(sum, 1.0, 1e-15);
  const FluidEvaluation exact =
      kGerg2008Model.state(gasOf(kGerg2008Model, kPipelineGas), 5e6, 288.15, nullptr);
  EXPECT_FALSE(exact.state->naturalGas->normalizedFromSum);
  EXPECT_TRUE(exact.state->naturalGas->outsideNormalRange.empty());
}

TEST(NaturalGasModel, ARangeFailureNamesItsComponentAndBound) {
  MoleFractions x = kPipelineGas;
  x[0] = 0.76;
  x[4] = 0.147;
  const FluidEvaluation at =
      kAga8DetailModel.state(gasOf(kAga8DetailModel, x), 5e6, 288.15, nullptr);
  ASSERT_TRUE(at.failure && at.failure->gasRange);
  const GasRangeFinding& found = *at.failure->gasRange;
  EXPECT_EQ(found.subject.kind, GasRangeSubject::Kind::component);
  EXPECT_EQ(found.subject.component, GasComponent::propane);
  EXPECT_TRUE(found.extended);
  EXPECT_DOUBLE_EQ(found.value, 0.147);
  EXPECT_DOUBLE_EQ(found.bound, 0.12);
  EXPECT_FALSE(found.belowBound);
}

// A solver keeps each composition's mixture and base densities; the figures are those of a
// model without a cache, and a composition on a model that takes none fails the case.
TEST(NaturalGasModel, TheSolverGivesTheBaseDensityAndTheCacheChangesNoFigure) {
  CaseSolver solver;
  Case kase;
  kase.temperatureK = 288.15;
  kase.pressurePa = 5e6;
  kase.base = BaseState{273.15, 101325};
  for (const NaturalGasModel* model : {&kGerg2008Model, &kAga8DetailModel}) {
    kase.fluid = gasOf(*model, kPipelineGas);
    for (int pass = 0; pass < 2; ++pass) {
      const FluidEvaluation cached = solver.fluidState(kase);
      ASSERT_TRUE(cached.state);
      const FluidEvaluation alone = model->state(kase.fluid, kase.pressurePa, 288.15, nullptr);
      EXPECT_EQ(cached.state->densityKgPerM3, alone.state->densityKgPerM3);
      EXPECT_EQ(cached.state->kappa, alone.state->kappa);
      const BaseDensityEvaluation base = model->baseDensity(kase.fluid, *kase.base, nullptr);
      ASSERT_TRUE(cached.state->baseDensityKgPerM3);
      EXPECT_EQ(*cached.state->baseDensityKgPerM3, *base.densityKgPerM3);
      // The real gas at 0 DEG-C and 101.325 kPa: Z a little below 1.
      EXPECT_GT(*cached.state->naturalGas->baseCompressibility, 0.996);
      EXPECT_LT(*cached.state->naturalGas->baseCompressibility, 0.999);
      // ISO 6976 at 25 DEG-C combustion, 0 DEG-C metering: about 40.4 and 51.7 MJ/m3 for this
      // lean gas (methane alone is 39.8 and 53.5).
      ASSERT_TRUE(cached.state->naturalGas->superiorCalorificJPerM3);
      EXPECT_NEAR(*cached.state->naturalGas->superiorCalorificJPerM3 / 1e6, 40.43, 0.01);
      EXPECT_NEAR(*cached.state->naturalGas->superiorWobbeJPerM3 / 1e6, 51.66, 0.01);
    }
  }
  // A base at a temperature that ISO 6976 gives no reference for: a base density, no heat.
  kase.fluid = gasOf(kGerg2008Model, kPipelineGas);
  kase.base = BaseState{290.15, 101325};
  const FluidEvaluation at17 = solver.fluidState(kase);
  ASSERT_TRUE(at17.state && at17.state->baseDensityKgPerM3);
  EXPECT_FALSE(at17.state->naturalGas->superiorCalorificJPerM3);
  kase.fluid.model = &kFluidModels[1];  // iapws-if97
  const FluidEvaluation water = solver.fluidState(kase);
  ASSERT_TRUE(water.failure);
  EXPECT_EQ(water.failure->reason, FailureReason::compositionNotTaken);
  FluidSpec density = gasOf(kGerg2008Model, kPipelineGas);
  density.baseDensityKgPerM3 = 0.8;
  EXPECT_EQ(kGerg2008Model.baseDensity(density, *kase.base, nullptr).failure->reason,
            FailureReason::propertyComputed);
}

// The equations give a gas root inside the two-phase envelope too: the phase test tells, for
// both models (DETAIL's by GERG-2008 on the same composition).
TEST(NaturalGasModel, AStateInsideTheTwoPhaseEnvelopeIsSaid) {
  // A rich gas: methane 80, nitrogen 1, CO2 1, ethane 8, propane 5, butanes 3, pentanes 1.4,
  // n-hexane 0.6 mol%.
  constexpr MoleFractions kRich = {0.8,   0.01,  0.01,  0.08, 0.05, 0.015, 0.015,
                                   0.008, 0.006, 0.006, 0.0,  0.0,  0.0,   0.0,
                                   0.0,   0.0,   0.0,   0.0,  0.0,  0.0,   0.0};
  struct Case {
    const NaturalGasModel* model;
    MoleFractions x;
    double temperatureK;
    GasPhaseCheck expected;
  };
  const Case cases[] = {
      {&kGerg2008Model,   kRich,        268.15, GasPhaseCheck::twoPhase   },
      {&kAga8DetailModel, kRich,        268.15, GasPhaseCheck::twoPhase   },
      {&kGerg2008Model,   kRich,        333.15, GasPhaseCheck::singlePhase},
      {&kGerg2008Model,   kPipelineGas, 268.15, GasPhaseCheck::singlePhase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.temperatureK);
    const FluidEvaluation at = c.model->state(gasOf(*c.model, c.x), 6.1e6, c.temperatureK, nullptr);
    ASSERT_TRUE(at.state);
    EXPECT_EQ(at.state->naturalGas->phaseCheck, c.expected);
  }
}

}  // namespace
}  // namespace cases
