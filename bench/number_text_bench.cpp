// The batch output's figures: std::to_chars's shortest form against appendNumberText (fmt's
// Dragonbox digits in to_chars's layout, whole numbers below 10^15 through an integer path), on
// the figures of bore rows (float) and of flow and dp rows (double).
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "batch/number_text.hpp"

namespace {

// The result figures of the example index's rows, each scaled a little 64 times over: about a
// tenth of them whole (Reynolds numbers, a flow of 60), the rest with 7 to 17 digits.
std::vector<double> figures(bool wholeOnly) {
  const std::vector<double> rows = {
      150.10223, 95.3221,   0.63504785, 0.4032858, 0.6073292, 1.0928077, 0.66369396,
      350220,    233480,    1444.2803,  1.0013632, 1.002076,  120.00001, 1,
      100.06248, 57.424095, 0.5738824,  0.329341,  0.6,       1.0590852, 0.64166236,
      544630,    408470,    57.089405,  3255.418,  1.0012496, 1.001903,  60};
  std::vector<double> out;
  for (int i = 0; i < 64; ++i) {
    for (const double x : rows) {
      if (wholeOnly && x < 1000) continue;
      out.push_back(wholeOnly ? x + 10 * i : x * (1 + 1e-3 * i));
    }
  }
  return out;
}

// What the writer did before appendNumberText: to_chars into a buffer, appended to the line.
template <typename Real>
void toChars(benchmark::State& state, bool wholeOnly) {
  const std::vector<double> values = figures(wholeOnly);
  std::string out;
  std::size_t i = 0;
  for (auto _ : state) {
    out.clear();
    std::array<char, 48> text{};
    const auto value = static_cast<Real>(values[i++ % values.size()]);
    out.append(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

void toCharsFloat(benchmark::State& state, bool wholeOnly) {
  toChars<float>(state, wholeOnly);
}
void toCharsDouble(benchmark::State& state, bool wholeOnly) {
  toChars<double>(state, wholeOnly);
}

void numberText(benchmark::State& state, bool single, bool wholeOnly) {
  const std::vector<double> values = figures(wholeOnly);
  std::string out;
  std::size_t i = 0;
  for (auto _ : state) {
    out.clear();
    batch::appendNumberText(out, values[i++ % values.size()], single);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(toCharsFloat, rowFigures, false);
BENCHMARK_CAPTURE(numberText, floatRowFigures, true, false);
BENCHMARK_CAPTURE(toCharsDouble, rowFigures, false);
BENCHMARK_CAPTURE(numberText, doubleRowFigures, false, false);
BENCHMARK_CAPTURE(toCharsFloat, wholeFigures, true);
BENCHMARK_CAPTURE(numberText, floatWholeFigures, true, true);
BENCHMARK_CAPTURE(toCharsDouble, wholeFigures, true);
BENCHMARK_CAPTURE(numberText, doubleWholeFigures, false, true);

}  // namespace
