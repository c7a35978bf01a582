// waterProperties per state: liquid water (region 1), superheated steam (region 2), dense
// supercritical water (region 3, solved for the density), steam at 1200 DEG-C (region 5), and
// dry saturated steam at a pressure.
#include <benchmark/benchmark.h>

#include "fluids/water_properties.hpp"

namespace {

void propertiesAt(benchmark::State& state, double pressurePa, double temperatureK) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(pressurePa);
    benchmark::DoNotOptimize(temperatureK);
    fluids::WaterResult result = fluids::waterProperties(pressurePa, temperatureK);
    benchmark::DoNotOptimize(result);
  }
}

void liquidWater(benchmark::State& state) {
  propertiesAt(state, 10e5, 353.15);
}
void superheatedSteam(benchmark::State& state) {
  propertiesAt(state, 40e5, 673.15);
}
void supercriticalWater(benchmark::State& state) {
  propertiesAt(state, 25e6, 653.15);
}
void region3Vapour(benchmark::State& state) {
  propertiesAt(state, 18e6, 633.15);
}
void steamAt1200C(benchmark::State& state) {
  propertiesAt(state, 10e5, 1473.15);
}

void drySaturatedSteam(benchmark::State& state) {
  double pressurePa = 10e5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pressurePa);
    fluids::WaterResult result = fluids::saturatedVapour(pressurePa);
    benchmark::DoNotOptimize(result);
  }
}

}  // namespace

BENCHMARK(liquidWater);
BENCHMARK(superheatedSteam);
BENCHMARK(supercriticalWater);
BENCHMARK(region3Vapour);
BENCHMARK(steamAt1200C);
BENCHMARK(drySaturatedSteam);
