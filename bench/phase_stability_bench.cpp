// GERG-2008's phase-stability test (the dew-point check of every natural-gas row at a new state)
// and its closed-form fugacity coefficients: the test over the 16 states of gas_bench_states.hpp
// in turn (items_per_second is states per second) for the lean pipeline gas and the
// 21-component gas, all of them one phase, and at one state inside a rich gas's envelope (the
// test stops at the first trial phase that lowers the Gibbs energy); one fugacity evaluation at
// the lean gas's first state, at which the trials evaluate them once an iteration.
#include <benchmark/benchmark.h>

#include <vector>

#include "fluids/gerg2008_fugacity.hpp"
#include "fluids/gerg2008_mixture.hpp"
#include "fluids/gerg2008_phase_stability.hpp"
#include "gas_bench_states.hpp"

namespace {

// methane 80, ethane 8, propane 5, n-butane 3, n-pentane 2, n-hexane 1, nitrogen 1 mol%.
constexpr fluids::MoleFractions kRichGas = {0.80, 0.01, 0, 0.08, 0.05, 0, 0.03, 0, 0.02, 0.01};

void stability(benchmark::State& state, const fluids::MoleFractions& fractions) {
  const fluids::Composition c = *fluids::makeComposition(fractions).composition;
  const fluids::Gerg2008Mixture gas(c);
  std::vector<fluids::GasState> states;
  for (const bench::GasBenchState& at : bench::kGasBenchStates) {
    states.push_back(*gas.stateAt(at.pressurePa, at.temperatureK).state);
  }
  for (auto _ : state) {
    for (const fluids::GasState& at : states) {
      fluids::PhaseStabilityResult result = fluids::gerg2008GasPhaseStability(c, at);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(state.iterations() * std::ssize(states));
}

void gerg2008StabilityLeanGas(benchmark::State& state) {
  stability(state, bench::kLeanGas);
}
void gerg2008StabilityTwentyOneComponents(benchmark::State& state) {
  stability(state, bench::kTwentyOneComponents);
}

void gerg2008StabilityRichGasInsideEnvelope(benchmark::State& state) {
  const fluids::Composition c = *fluids::makeComposition(kRichGas).composition;
  const fluids::GasState at = *fluids::Gerg2008Mixture(c).stateAt(5e6, 268.15).state;
  for (auto _ : state) benchmark::DoNotOptimize(fluids::gerg2008GasPhaseStability(c, at));
}

void gerg2008FugacityLeanGas(benchmark::State& state) {
  const fluids::Composition c = *fluids::makeComposition(bench::kLeanGas).composition;
  const bench::GasBenchState& first = bench::kGasBenchStates[0];
  const double density = fluids::Gerg2008Mixture(c)
                             .stateAt(first.pressurePa, first.temperatureK)
                             .state->molarDensityMolPerM3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        fluids::gerg2008LogFugacityCoefficients(c, density, first.temperatureK));
  }
}

}  // namespace

BENCHMARK(gerg2008StabilityLeanGas);
BENCHMARK(gerg2008StabilityTwentyOneComponents);
BENCHMARK(gerg2008StabilityRichGasInsideEnvelope);
BENCHMARK(gerg2008FugacityLeanGas);
