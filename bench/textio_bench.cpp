// appendRealField in each format of the report, and the three answer-field readers on typical
// answers of the condition entry.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "textio/answer_fields.hpp"
#include "textio/real_field.hpp"

namespace {

void realField(benchmark::State& state, int width, int decimals, float value) {
  std::string out;
  out.reserve(64);
  for (auto _ : state) {
    out.clear();
    benchmark::DoNotOptimize(value);
    textio::appendRealField(out, value, width, decimals);
    benchmark::DoNotOptimize(out.data());
  }
}

BENCHMARK_CAPTURE(realField, F7_2, 7, 2, 80.0f);
BENCHMARK_CAPTURE(realField, F7_4, 7, 4, 0.6123f);
BENCHMARK_CAPTURE(realField, F8_2, 8, 2, 2500.0f);
BENCHMARK_CAPTURE(realField, F8_5, 8, 5, 0.61234f);
BENCHMARK_CAPTURE(realField, F9_2, 9, 2, 150.123f);
BENCHMARK_CAPTURE(realField, F9_3, 9, 3, 91.8456f);
BENCHMARK_CAPTURE(realField, F9_6, 9, 6, 0.000812f);
BENCHMARK_CAPTURE(realField, F11_1, 11, 1, 254321.7f);
BENCHMARK_CAPTURE(realField, F9_2_asterisks, 9, 2, 1234567.0f);

void integerField(benchmark::State& state, std::string_view line) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(line);
    benchmark::DoNotOptimize(textio::readIntegerField(line, 2));
  }
}

BENCHMARK_CAPTURE(integerField, menu_answer, std::string_view("1"));
BENCHMARK_CAPTURE(integerField, two_digits, std::string_view("12"));

void realAnswer(benchmark::State& state, std::string_view line) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(line);
    benchmark::DoNotOptimize(textio::readRealField(line, 10));
  }
}

BENCHMARK_CAPTURE(realAnswer, whole_number, std::string_view("2500"));
BENCHMARK_CAPTURE(realAnswer, decimals, std::string_view("150.4"));
BENCHMARK_CAPTURE(realAnswer, small, std::string_view("0.8"));
BENCHMARK_CAPTURE(realAnswer, exponent, std::string_view("1.5E3"));

void textField(benchmark::State& state, std::string_view line) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(line);
    benchmark::DoNotOptimize(textio::takeTextField(line));
  }
}

BENCHMARK_CAPTURE(textField, tag_number, std::string_view("FT-1021"));
BENCHMARK_CAPTURE(textField, long_line, std::string_view("COOLING WATER SUPPLY LINE 3"));

}  // namespace
