// The property models of a case: the table they are registered in, a model added to a table of
// the test's own, the solver that holds the models' caches, and the failures of the IF97 model
// with their codes and figures.
#include "cases/fluid_models.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "cases/if97_model.hpp"
#include "cases/solve_case.hpp"
#include "fluids/water_properties.hpp"
#include "support/test_fluid_model.hpp"
#include "units/constants.hpp"

namespace cases {
namespace {

using test_support::IdealGas;
using test_support::kTestFluidModels;

// Nitrogen at 10 bar absolute and 20 DEG-C through a 2003 flange-tapped plate, sized for 1 kg/s.
Case nitrogen() {
  Case kase;
  kase.standard = Standard::iso2003;
  kase.taps = sizing::TapType::flange;
  kase.pipeD20M = 0.1;
  kase.temperatureK = units::kZeroCelsiusK + 20.0;
  kase.pressurePa = 10.0e5;
  kase.flowKind = FlowKind::mass;
  kase.flowMax = 1.0;
  kase.dpPa = 20.0e3;
  return kase;
}

TEST(FluidModels, AModelAddedToATableIsSolvedAsItsStateTypedAsGivenProperties) {
  Case modelled = nitrogen();
  modelled.fluid.model = &kTestFluidModels[2];
  CaseSolver solver;
  const CaseResult computed = solver.solve(modelled);
  ASSERT_FALSE(computed.failure.has_value());
  ASSERT_TRUE(computed.fluid.has_value());
  EXPECT_EQ(computed.fluid->phase, Phase::gas);

  // The same case with the model's state given: the same figures, bit for bit.
  Case given = nitrogen();
  given.fluid.phase = Phase::gas;
  given.fluid.densityKgPerM3 = computed.fluid->densityKgPerM3;
  given.fluid.viscosityPaS = IdealGas::kViscosityPaS;
  given.fluid.kappa = IdealGas::kKappa;
  const CaseResult typed = solveCase(given);
  ASSERT_FALSE(typed.failure.has_value());
  for (const FigureField& field : kFigureFields) {
    if (field.figure == Figure::region) continue;  // the model's own, which `given` has not
    EXPECT_EQ(computed.figures.*field.field, typed.figures.*field.field)
        << static_cast<int>(field.figure);
  }
  // A typed κ is judged against the exponents of real gases, a model's never.
  EXPECT_FALSE(computed.fluid->kappaGiven);
  EXPECT_TRUE(typed.fluid->kappaGiven);

  // The model's refusal is a failure of the case, named by the property.
  modelled.fluid.densityKgPerM3 = 5.0;
  const CaseResult refused = solver.solve(modelled);
  ASSERT_TRUE(refused.failure.has_value());
  EXPECT_EQ(refused.failure->input, CaseInput::density);
  EXPECT_EQ(refused.failure->reason, FailureReason::propertyComputed);
  EXPECT_FALSE(refused.fluid.has_value());
}

TEST(FluidModels, ASolverHoldsOneCacheOfAModelAndTheFiguresDoNotDependOnIt) {
  Case kase = nitrogen();
  kase.fluid.model = &kTestFluidModels[2];
  CaseSolver warm;
  for (int k = 0; k < 3; ++k) ASSERT_FALSE(warm.solve(kase).failure.has_value());
  const CaseResult again = warm.solve(kase);
  const CaseResult fresh = CaseSolver().solve(kase);
  // The warm solver kept the cache it made for its first case; a fresh one makes its own.
  ASSERT_TRUE(again.fluid && fresh.fluid);
  EXPECT_EQ(again.fluid->region, 4);
  EXPECT_EQ(fresh.fluid->region, 1);
  for (const FigureField& field : kFigureFields) {
    if (field.figure == Figure::region) continue;  // the count of caches, as the model numbers it
    EXPECT_EQ(again.figures.*field.field, fresh.figures.*field.field)
        << static_cast<int>(field.figure);
  }
  // A model without a cache (given, IF97) costs the solver none.
  Case given = nitrogen();
  given.fluid.phase = Phase::gas;
  given.fluid.densityKgPerM3 = 11.5;
  given.fluid.viscosityPaS = 17.9e-6;
  given.fluid.kappa = 1.4;
  EXPECT_FALSE(warm.solve(given).failure.has_value());
}

TEST(FluidModels, TheTableNamesGivenFirstAndEveryModelOnce) {
  EXPECT_EQ(kFluidModels[0].name, "given");
  EXPECT_TRUE(isGivenModel(kGivenFluidModel));
  EXPECT_TRUE(isGivenModel(nullptr));
  EXPECT_TRUE(isGivenModel(&kTestFluidModels[0]));  // the same model in another table
  EXPECT_FALSE(isGivenModel(&kFluidModels[1]));
  EXPECT_EQ(kFluidModels[1].model, &kIf97Model);
  EXPECT_FALSE(kFluidModels[1].model->range().empty());
}

// Water and steam by IF97: each fault of the fluid is a failure with its input and figures.
TEST(FluidModels, If97FailuresNameTheInputAndTheBound) {
  const auto water = [](double celsius, std::optional<double> pa) {
    Case kase;
    kase.fluid.model = &kFluidModels[1];
    kase.temperatureK = units::kZeroCelsiusK + celsius;
    kase.pressurePa = pa;
    return kase;
  };
  struct Fault {
    const char* name;
    Case kase;
    CaseInput input;
    FailureReason reason;
    double value;
    double bound;
  };
  Case density = water(20.0, 5e5);
  density.fluid.densityKgPerM3 = 998.0;
  Case gasAsWater = water(20.0, 5e5);
  gasAsWater.fluid.phase = Phase::gas;
  // clang-format off
  const Fault kFaults[] = {
      {"density given",    density,                CaseInput::density,     FailureReason::propertyComputed,          0.0,     0.0    },
      {"no pressure",      water(20.0, std::nullopt), CaseInput::pressure, FailureReason::propertyMissing,           0.0,     0.0    },
      {"below 0 DEG-C",    water(-1.0, 5e5),       CaseInput::temperature, FailureReason::temperatureBelowRange,     0.0,     273.15 },
      {"above 2000 DEG-C", water(2001.0, 5e5),     CaseInput::temperature, FailureReason::temperatureAboveRange,     0.0,     2273.15},
      {"zero pressure",    water(20.0, 0.0),       CaseInput::pressure,    FailureReason::pressureNotPositive,       0.0,     0.0    },
      {"above 100 MPa",    water(20.0, 101e6),     CaseInput::pressure,    FailureReason::pressureAboveRange,        0.0,     100e6  },
      {"above 50 MPa hot", water(900.0, 51e6),     CaseInput::pressure,    FailureReason::pressureAboveRangeAbove,   1073.15, 50e6   },
      {"near saturation",  water(151.0, 5e5),      CaseInput::phase,       FailureReason::phaseNeededNearSaturation, 0.0,     0.0    },
      {"gas in region 1",  gasAsWater,             CaseInput::phase,       FailureReason::phaseContradictsState,     1.0,     0.0    },
  };
  // clang-format on
  for (const Fault& f : kFaults) {
    SCOPED_TRACE(f.name);
    const FluidEvaluation e = CaseSolver().fluidState(f.kase);
    ASSERT_FALSE(e.state.has_value());
    ASSERT_TRUE(e.failure.has_value());
    EXPECT_EQ(e.failure->input, f.input);
    EXPECT_EQ(e.failure->reason, f.reason);
    EXPECT_DOUBLE_EQ(e.failure->value, f.value);
    EXPECT_DOUBLE_EQ(e.failure->bound, f.bound);
  }
}

TEST(FluidModels, If97GivesTheStateWithItsExtras) {
  Case steam;
  steam.fluid.model = &kFluidModels[1];
  steam.temperatureK = units::kZeroCelsiusK + 300.0;
  steam.pressurePa = 41.01325e5;
  const FluidEvaluation e = CaseSolver().fluidState(steam);
  ASSERT_TRUE(e.state.has_value());
  const fluids::WaterResult water = fluids::waterProperties(*steam.pressurePa, steam.temperatureK);
  EXPECT_EQ(e.state->phase, Phase::gas);
  EXPECT_EQ(e.state->region, 2);
  EXPECT_EQ(e.state->densityKgPerM3, water.state->densityKgPerM3);
  EXPECT_EQ(e.state->kappa, water.state->isentropicExponent);
  EXPECT_EQ(e.state->speedOfSoundMPerS, water.state->speedOfSoundMPerS);
  EXPECT_EQ(e.state->saturationPressurePa, fluids::saturationPressure(steam.temperatureK));
  EXPECT_FALSE(e.state->vapourPressurePa.has_value());  // a gas's
  EXPECT_FALSE(e.state->kappaGiven);

  // Within 2 K of Ts(p) with the phase given: the saturated state, and Ts.
  Case saturated = steam;
  saturated.pressurePa = 5e5;
  saturated.temperatureK = *fluids::saturationTemperature(5e5) - 1.0;
  saturated.fluid.phase = Phase::liquid;
  const FluidEvaluation s = CaseSolver().fluidState(saturated);
  ASSERT_TRUE(s.state.has_value());
  EXPECT_EQ(s.state->saturationTemperatureK, fluids::saturationTemperature(5e5));
  EXPECT_EQ(s.state->densityKgPerM3, fluids::saturatedLiquid(5e5).state->densityKgPerM3);
  EXPECT_EQ(s.state->vapourPressurePa, fluids::saturationPressure(saturated.temperatureK));
}

}  // namespace
}  // namespace cases
