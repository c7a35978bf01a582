// sizeOrifice for each tap arrangement, on a typical water case (150 mm pipe at 80 DEG-C).
#include <benchmark/benchmark.h>

#include "sizing/size_orifice.hpp"

namespace {

sizing::SizingInputs waterCase(sizing::TapType itap) {
  sizing::SizingInputs c;
  c.itap = itap;
  c.flowUnit = sizing::FlowUnit::volume;
  c.qmax = 120.0f;
  c.qav = 80.0f;
  c.gamma = 990.0f;
  c.t1 = 80.0f;
  c.viscosity = 0.8f;
  c.pipeMaterial = materials::MaterialCode::ss41p;
  c.pipeD20 = 150.0f;
  c.orificeMaterial = materials::MaterialCode::sus304;
  c.dp = 2500.0f;
  return c;
}

void sizeOrificeFor(benchmark::State& state, sizing::TapType itap) {
  sizing::SizingInputs c = waterCase(itap);
  for (auto _ : state) {
    benchmark::DoNotOptimize(c);
    sizing::SizingResults results = sizing::sizeOrifice(c);
    benchmark::DoNotOptimize(results);
  }
}

void cornerTaps(benchmark::State& state) {
  sizeOrificeFor(state, sizing::TapType::corner);
}
void dAndDHalfTaps(benchmark::State& state) {
  sizeOrificeFor(state, sizing::TapType::dAndDHalf);
}
void flangeTaps(benchmark::State& state) {
  sizeOrificeFor(state, sizing::TapType::flange);
}
void venaContractaTaps(benchmark::State& state) {
  sizeOrificeFor(state, sizing::TapType::venaContracta);
}

// The vena contracta case that needs the bisection: 760 mm, Re 6000, β near 0.8.
void venaContractaUnsettled(benchmark::State& state) {
  sizing::SizingInputs c = waterCase(sizing::TapType::venaContracta);
  c.t1 = 20.0f;
  c.gamma = 1000.0f;
  c.viscosity = 1.0f;
  c.pipeD20 = 760.0f;
  c.qmax = 12.882f;  // m3/h: Re 6000 in 760 mm
  c.qav = 12.882f;
  c.dp = 0.009535f;  // mmH2O: the flow term 0.5768, β 0.8
  for (auto _ : state) {
    benchmark::DoNotOptimize(c);
    sizing::SizingResults results = sizing::sizeOrifice(c);
    benchmark::DoNotOptimize(results);
  }
}

BENCHMARK(cornerTaps);
BENCHMARK(dAndDHalfTaps);
BENCHMARK(flangeTaps);
BENCHMARK(venaContractaTaps);
BENCHMARK(venaContractaUnsettled);

}  // namespace
