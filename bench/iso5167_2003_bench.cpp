// The ISO 5167-2:2003 solves for a liquid and a gas row: the bore from the flow, the flow from
// the bore and Δp, Δp from the flow, each to 1e-12 relative.
#include <benchmark/benchmark.h>

#include "sizing/orifice_2003.hpp"

namespace {

using sizing::Conditions2003;

// Water at 20 DEG-C in a 150 mm pipe with flange taps; natural gas at 40 bar in a 200 mm pipe.
const Conditions2003 kLiquid{
    sizing::TapType::flange, 150.0, 998.2, 1.0e-3, std::nullopt, std::nullopt};
const Conditions2003 kGas{
    sizing::TapType::flange, 200.0, 32.0, 1.2e-5, sizing::Gas{1.3, 4.0e6},
        std::nullopt
};
constexpr double kLiquidBoreMm = 90.0;
constexpr double kLiquidDpPa = 25000.0;
constexpr double kGasBoreMm = 110.0;
constexpr double kGasDpPa = 50000.0;

double ratedFlow(const Conditions2003& c, double boreMm, double dpPa) {
  return sizing::rateFlow2003(c, boreMm, dpPa)->massFlowKgPerS;
}

void sizeBore(benchmark::State& state, const Conditions2003& c, double boreMm, double dpPa) {
  const double flow = ratedFlow(c, boreMm, dpPa);
  for (auto _ : state) {
    benchmark::DoNotOptimize(sizing::sizeBore2003(c, flow, dpPa, flow));
  }
}

void rateFlow(benchmark::State& state, const Conditions2003& c, double boreMm, double dpPa) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(sizing::rateFlow2003(c, boreMm, dpPa));
  }
}

void rateDp(benchmark::State& state, const Conditions2003& c, double boreMm, double dpPa) {
  const double flow = ratedFlow(c, boreMm, dpPa);
  for (auto _ : state) {
    benchmark::DoNotOptimize(sizing::rateDp2003(c, boreMm, flow));
  }
}

void liquidBore(benchmark::State& s) {
  sizeBore(s, kLiquid, kLiquidBoreMm, kLiquidDpPa);
}
void liquidFlow(benchmark::State& s) {
  rateFlow(s, kLiquid, kLiquidBoreMm, kLiquidDpPa);
}
void liquidDp(benchmark::State& s) {
  rateDp(s, kLiquid, kLiquidBoreMm, kLiquidDpPa);
}
void gasBore(benchmark::State& s) {
  sizeBore(s, kGas, kGasBoreMm, kGasDpPa);
}
void gasFlow(benchmark::State& s) {
  rateFlow(s, kGas, kGasBoreMm, kGasDpPa);
}
void gasDp(benchmark::State& s) {
  rateDp(s, kGas, kGasBoreMm, kGasDpPa);
}

}  // namespace

BENCHMARK(liquidBore);
BENCHMARK(liquidFlow);
BENCHMARK(liquidDp);
BENCHMARK(gasBore);
BENCHMARK(gasFlow);
BENCHMARK(gasDp);
