// One whole case of the dialogue in-process on byte buffers: start screen, condition entry,
// calculation, check screen, report on the screen and the stop, for each console encoding.
#include <benchmark/benchmark.h>

#include <string>

#include "dialogue/program.hpp"
#include "platform/buffer_devices.hpp"
#include "textio/io_units.hpp"

namespace {

const std::string kCaseA =
    "2\nFT-101\nJ-2026-001\nWATER\n3\n1\n120\n80\n990\n80\n5\n0.8\n1\n150\n6\n2500\n\n1\n\n3\n";

void wholeCase(benchmark::State& state, encoding::TerminalEncoding encoding) {
  for (auto _ : state) {
    platform::BufferDevices devices(kCaseA);
    textio::IoUnits io(devices.devices(), encoding);
    benchmark::DoNotOptimize(dialogue::runProgram(io));
    benchmark::DoNotOptimize(devices.screen().size());
  }
}

void wholeCaseCp932(benchmark::State& state) {
  wholeCase(state, encoding::TerminalEncoding::cp932);
}
void wholeCaseUtf8(benchmark::State& state) {
  wholeCase(state, encoding::TerminalEncoding::utf8);
}

BENCHMARK(wholeCaseCp932);
BENCHMARK(wholeCaseUtf8);

}  // namespace
