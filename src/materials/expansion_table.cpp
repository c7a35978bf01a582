#include "materials/expansion_table.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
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
  float upperLimit;                   // DEG-C
  std::array<double, 5> coefficient;  // 1/DEG-C, codes 1 to 5
};

// clang-format off
constexpr SharedLimitsRow kCodes1To5[] = {
//  band up to   SS41P      SCPH2      FC20       SUS410     SUS310
    {0.0f,     {1.08E-5,  1.24E-5,  9.8E-6,   9.55E-6,  1.355E-5}},
    {20.0f,    {1.096E-5, 1.249E-5, 9.9E-6,   9.62E-6,  1.362E-5}},
    {40.0f,    {1.11E-5,  1.26E-5,  1.001E-5, 9.69E-6,  1.369E-5}},
    {60.0f,    {1.123E-5, 1.271E-5, 1.012E-5, 9.76E-6,  1.376E-5}},
    {80.0f,    {1.136E-5, 1.281E-5, 1.023E-5, 9.84E-6,  1.383E-5}},
    {100.0f,   {1.15E-5,  1.314E-5, 1.034E-5, 9.91E-6,  1.391E-5}},
    {120.0f,   {1.163E-5, 1.324E-5, 1.044E-5, 9.98E-6,  1.398E-5}},
    {140.0f,   {1.177E-5, 1.335E-5, 1.055E-5, 1.005E-5, 1.405E-5}},
    {160.0f,   {1.191E-5, 1.343E-5, 1.066E-5, 1.016E-5, 1.419E-5}},
    {180.0f,   {1.208E-5, 1.35E-5,  1.077E-5, 1.027E-5, 1.434E-5}},
    {200.0f,   {1.225E-5, 1.357E-5, 1.087E-5, 1.038E-5, 1.448E-5}},
    {220.0f,   {1.24E-5,  1.368E-5, 1.098E-5, 1.048E-5, 1.456E-5}},
    {240.0f,   {1.256E-5, 1.379E-5, 1.109E-5, 1.059E-5, 1.463E-5}},
    {260.0f,   {1.27E-5,  1.39E-5,  1.12E-5,  1.07E-5,  1.47E-5}},
    {280.0f,   {1.285E-5, 1.397E-5, 1.135E-5, 1.081E-5, 1.485E-5}},
    {300.0f,   {1.299E-5, 1.404E-5, 1.149E-5, 1.092E-5, 1.499E-5}},
    {320.0f,   {1.313E-5, 1.412E-5, 1.164E-5, 1.102E-5, 1.514E-5}},
    {340.0f,   {1.328E-5, 1.419E-5, 1.178E-5, 1.132E-5, 1.528E-5}},
    {400.0f,   {1.39E-5,  1.419E-5, 1.178E-5, 1.132E-5, 1.528E-5}},
    {500.0f,   {1.43E-5,  1.419E-5, 1.178E-5, 1.132E-5, 1.528E-5}},
    {kNoLimit, {1.47E-5,  1.419E-5, 1.178E-5, 1.132E-5, 1.528E-5}},
};

constexpr ExpansionBand kSus304[] = {
//  band up to   coefficient
    {-73.0f,   1.33E-5},
    {-17.8f,   1.48E-5},
    {21.0f,    1.57E-5},
    {100.0f,   1.73E-5},
    {316.0f,   1.78E-5},
    {538.0f,   1.84E-5},
    {kNoLimit, 1.89E-5},
};

constexpr ExpansionBand kSus316[] = {
//  band up to   coefficient
    {0.0f,     1.58E-5},  // below 0, and 0 itself like every other limit
    {100.0f,   1.6E-5},
    {315.0f,   1.62E-5},
    {538.0f,   1.75E-5},
    {650.0f,   1.85E-5},
    {kNoLimit, 2E-5},
};

constexpr ExpansionBand kHc[] = {
//  band up to   coefficient
    {100.0f,   1.13E-5},
    {315.0f,   1.27E-5},
    {427.0f,   1.31E-5},
    {538.0f,   1.34E-5},
    {kNoLimit, 1.4E-5},
};

constexpr ExpansionBand kTitan[] = {
//  band up to   coefficient
    {kNoLimit, 8.4E-6},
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

// The temperatures each table covers, by code: from the catalogue's lowest limit (-73 DEG-C,
// below which no table has data) to the highest limit of the material's own data (SCPH2, FC20,
// SUS410 and SUS310 repeat their 340 DEG-C figure above it; TITAN has one figure for the
// catalogue's whole range, up to its highest limit of 650 DEG-C).
// clang-format off
constexpr TemperatureRange kTableRanges[] = {
//   lowest  highest
    {-73.0f, 500.0f},  // 1 SS41P
    {-73.0f, 340.0f},  // 2 SCPH2
    {-73.0f, 340.0f},  // 3 FC20
    {-73.0f, 340.0f},  // 4 SUS410
    {-73.0f, 340.0f},  // 5 SUS310
    {-73.0f, 538.0f},  // 6 SUS304
    {-73.0f, 650.0f},  // 7 SUS316
    {-73.0f, 538.0f},  // 8 HC
    {-73.0f, 650.0f},  // 9 TITAN
};
// clang-format on

// The coefficients are the catalogue's decimal figures, stored as the double nearest each. The
// dialogue's sizing takes them in single precision: each must be the shortest decimal of its
// float (at most six significant digits, so that no other decimal of as few digits names the
// same float), and must round to the float the decimal itself rounds to (it lies far enough from
// the midpoint between two floats that rounding through the double changes nothing).
constexpr bool isDecimalOfItsFloat(double coefficient) {
  double scaled = coefficient;
  int shifts = 0;
  while (scaled < 1e5 && shifts < 40) {
    scaled *= 10.0;
    ++shifts;
  }
  // The nearest whole number (std::lround is not constexpr).
  const auto below = static_cast<double>(static_cast<long long>(scaled));
  const double digits = scaled - below < 0.5 ? below : below + 1.0;
  if (!(digits < 1e6) || !(scaled - digits < 1e-9 * digits && digits - scaled < 1e-9 * digits)) {
    return false;
  }
  const auto single = static_cast<float>(coefficient);
  double unit = 1.0;  // the float's unit in the last place
  while (unit > static_cast<double>(single)) unit /= 2.0;
  unit /= 8388608.0;  // 2^23
  const double offset = coefficient - static_cast<double>(single);
  const double fromMidpoint = (offset < 0 ? -offset : offset) - unit / 2.0;
  return (fromMidpoint < 0 ? -fromMidpoint : fromMidpoint) > unit / 1e6;
}

constexpr bool everyCoefficientIsADecimalOfItsFloat() {
  for (const SharedLimitsRow& row : kCodes1To5) {
    for (const double k : row.coefficient) {
      if (!isDecimalOfItsFloat(k)) return false;
    }
  }
  for (const ExpansionTable table : {ExpansionTable(kSus304), ExpansionTable(kSus316),
                                     ExpansionTable(kHc), ExpansionTable(kTitan)}) {
    for (const ExpansionBand& band : table) {
      if (!isDecimalOfItsFloat(band.coefficient)) return false;
    }
  }
  return true;
}
static_assert(everyCoefficientIsADecimalOfItsFloat(),
              "each coefficient must be the shortest decimal of the float the sizing takes");

const ExpansionBand* bandOf(MaterialCode code, float temperature) {
  const ExpansionTable table = expansionTable(code);
  if (table.empty()) return nullptr;
  // The last band is taken without a comparison, so that a temperature that compares with no
  // limit (NaN) still gets a coefficient.
  for (const ExpansionBand& band : table.first(table.size() - 1)) {
    if (temperature <= band.upperLimit) return &band;
  }
  return &table.back();
}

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
  const ExpansionBand* band = bandOf(code, temperature);
  if (band == nullptr) return std::nullopt;
  return static_cast<float>(band->coefficient);
}

std::optional<double> expansionCoefficientDecimal(MaterialCode code, float temperature) {
  const ExpansionBand* band = bandOf(code, temperature);
  if (band == nullptr) return std::nullopt;
  return band->coefficient;
}

TemperatureRange expansionTableRange(MaterialCode code) {
  const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(code) - 1);
  if (index >= std::size(kTableRanges)) return {kNoLimit, -kNoLimit};
  return kTableRanges[index];
}

}  // namespace materials
