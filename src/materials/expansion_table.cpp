#include "materials/expansion_table.hpp"

#include <array>
#include <cstddef>
#include <iterator>
#include <limits>

namespace materials {
namespace {

// The last band of each table reaches every temperature above the previous limit.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// Codes 1 to 5 (SS41P, SCPH2, FC20, SUS410, SUS310) share their band limits, so their data are
// kept as one table with a column per code. Above 340 DEG-C only SS41P has further data; the
// other four repeat their value of the band up to 340.
struct SharedLimitsRow {
  float upperLimit;                  // DEG-C
  std::array<float, 5> coefficient;  // 1/DEG-C, codes 1 to 5
};

// clang-format off
constexpr SharedLimitsRow kCodes1To5[] = {
//  band up to   SS41P      SCPH2      FC20       SUS410     SUS310
    {0.0f,     {1.08E-5f,  1.24E-5f,  9.8E-6f,   9.55E-6f,  1.355E-5f}},
    {20.0f,    {1.096E-5f, 1.249E-5f, 9.9E-6f,   9.62E-6f,  1.362E-5f}},
    {40.0f,    {1.11E-5f,  1.26E-5f,  1.001E-5f, 9.69E-6f,  1.369E-5f}},
    {60.0f,    {1.123E-5f, 1.271E-5f, 1.012E-5f, 9.76E-6f,  1.376E-5f}},
    {80.0f,    {1.136E-5f, 1.281E-5f, 1.023E-5f, 9.84E-6f,  1.383E-5f}},
    {100.0f,   {1.15E-5f,  1.314E-5f, 1.034E-5f, 9.91E-6f,  1.391E-5f}},
    {120.0f,   {1.163E-5f, 1.324E-5f, 1.044E-5f, 9.98E-6f,  1.398E-5f}},
    {140.0f,   {1.177E-5f, 1.335E-5f, 1.055E-5f, 1.005E-5f, 1.405E-5f}},
    {160.0f,   {1.191E-5f, 1.343E-5f, 1.066E-5f, 1.016E-5f, 1.419E-5f}},
    {180.0f,   {1.208E-5f, 1.35E-5f,  1.077E-5f, 1.027E-5f, 1.434E-5f}},
    {200.0f,   {1.225E-5f, 1.357E-5f, 1.087E-5f, 1.038E-5f, 1.448E-5f}},
    {220.0f,   {1.24E-5f,  1.368E-5f, 1.098E-5f, 1.048E-5f, 1.456E-5f}},
    {240.0f,   {1.256E-5f, 1.379E-5f, 1.109E-5f, 1.059E-5f, 1.463E-5f}},
    {260.0f,   {1.27E-5f,  1.39E-5f,  1.12E-5f,  1.07E-5f,  1.47E-5f}},
    {280.0f,   {1.285E-5f, 1.397E-5f, 1.135E-5f, 1.081E-5f, 1.485E-5f}},
    {300.0f,   {1.299E-5f, 1.404E-5f, 1.149E-5f, 1.092E-5f, 1.499E-5f}},
    {320.0f,   {1.313E-5f, 1.412E-5f, 1.164E-5f, 1.102E-5f, 1.514E-5f}},
    {340.0f,   {1.328E-5f, 1.419E-5f, 1.178E-5f, 1.132E-5f, 1.528E-5f}},
    {400.0f,   {1.39E-5f,  1.419E-5f, 1.178E-5f, 1.132E-5f, 1.528E-5f}},
    {500.0f,   {1.43E-5f,  1.419E-5f, 1.178E-5f, 1.132E-5f, 1.528E-5f}},
    {kNoLimit, {1.47E-5f,  1.419E-5f, 1.178E-5f, 1.132E-5f, 1.528E-5f}},
};

constexpr ExpansionBand kSus304[] = {
//  band up to   coefficient
    {-73.0f,   1.33E-5f},
    {-17.8f,   1.48E-5f},
    {21.0f,    1.57E-5f},
    {100.0f,   1.73E-5f},
    {316.0f,   1.78E-5f},
    {538.0f,   1.84E-5f},
    {kNoLimit, 1.89E-5f},
};

constexpr ExpansionBand kSus316[] = {
//  band up to   coefficient
    {0.0f,     1.58E-5f},  // below 0, and 0 itself like every other limit
    {100.0f,   1.6E-5f},
    {315.0f,   1.62E-5f},
    {538.0f,   1.75E-5f},
    {650.0f,   1.85E-5f},
    {kNoLimit, 2E-5f},
};

constexpr ExpansionBand kHc[] = {
//  band up to   coefficient
    {100.0f,   1.13E-5f},
    {315.0f,   1.27E-5f},
    {427.0f,   1.31E-5f},
    {538.0f,   1.34E-5f},
    {kNoLimit, 1.4E-5f},
};

constexpr ExpansionBand kTitan[] = {
//  band up to   coefficient
    {kNoLimit, 8.4E-6f},
};
// clang-format on

constexpr std::size_t kSharedRows = std::size(kCodes1To5);

constexpr std::array<ExpansionBand, kSharedRows> sharedLimitsColumn(std::size_t column) {
  std::array<ExpansionBand, kSharedRows> bands{};
  for (std::size_t row = 0; row < kSharedRows; ++row) {
    bands[row] = {kCodes1To5[row].upperLimit, kCodes1To5[row].coefficient[column]};
  }
  return bands;
}

constexpr auto kSs41p = sharedLimitsColumn(0);
constexpr auto kScph2 = sharedLimitsColumn(1);
constexpr auto kFc20 = sharedLimitsColumn(2);
constexpr auto kSus410 = sharedLimitsColumn(3);
constexpr auto kSus310 = sharedLimitsColumn(4);

}  // namespace

ExpansionTable expansionTable(MaterialCode code) {
  switch (code) {
    case MaterialCode::ss41p:
      return kSs41p;
    case MaterialCode::scph2:
      return kScph2;
    case MaterialCode::fc20:
      return kFc20;
    case MaterialCode::sus410:
      return kSus410;
    case MaterialCode::sus310:
      return kSus310;
    case MaterialCode::sus304:
      return kSus304;
    case MaterialCode::sus316:
      return kSus316;
    case MaterialCode::hc:
      return kHc;
    case MaterialCode::titan:
      return kTitan;
  }
  return {};
}

std::optional<float> expansionCoefficient(MaterialCode code, float temperature) {
  const ExpansionTable table = expansionTable(code);
  if (table.empty()) return std::nullopt;
  // The last band is taken without a comparison, so that a temperature that compares with no
  // limit (NaN) still gets a coefficient.
  for (const ExpansionBand& band : table.first(table.size() - 1)) {
    if (temperature <= band.upperLimit) return band.coefficient;
  }
  return table.back().coefficient;
}

}  // namespace materials
