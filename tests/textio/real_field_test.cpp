#include "textio/real_field.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "support/real_field_model.hpp"

namespace textio {
namespace {

struct RealFieldCase {
  const char* name;
  float value;
  int width;
  int decimals;
  const char* field;  // exactly `width` bytes
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// clang-format off
constexpr RealFieldCase kRealFieldCases[] = {
    // name                              value           w   d   field
    {"half goes up",                     0.125f,         7,  2,  "    .13"},
    {"no zero before the point",         0.61234f,       8,  5,  "  .61234"},
    {"one with five decimals",           1.0f,           8,  5,  " 1.00000"},
    {"negative below one",               -0.5f,          8,  5,  " -.50000"},
    {"zero",                             0.0f,           8,  5,  "  .00000"},
    {"negative rounding to zero",        -0.004f,        8,  2,  "     .00"},
    {"negative rounding up from zero",   -0.000006f,     8,  5,  " -.00001"},
    {"carry adds an integer digit",      0.995f,         8,  2,  "    1.00"},
    {"seven digits in F9.3",             12345.678f,     9,  3,  "12345.680"},
    {"seven digits in F11.1",            12345678.0f,    11, 1,  " 12345680.0"},
    {"one byte too wide",                1234567.0f,     9,  2,  "*********"},
    {"negative half goes away",          -0.125f,        7,  2,  "   -.13"},
    {"three eighths",                    0.375f,         7,  2,  "    .38"},
    {"binary value below the half",      9.995f,         7,  2,  "   9.99"},
    {"negative zero",                    -0.0f,          7,  2,  "    .00"},
    {"carry through every digit",        99.996f,        7,  2,  " 100.00"},
    {"carry past the seventh digit",     0.0099999998f,  12, 10, " .0100000000"},
    {"carry makes it too wide",          9999.996f,      7,  2,  "*******"},
    {"just fits",                        99999.99f,      8,  2,  "99999.99"},
    {"minus sign fills the width",       -123.45f,       7,  2,  "-123.45"},
    {"minus sign makes it too wide",     -1234.5f,       7,  2,  "*******"},
    {"seven digits, all decimals",       1.2345678f,     9,  6,  " 1.234568"},
    {"seven digits cut the decimals",    12.345678f,     9,  6,  "12.345680"},
    {"nine-digit integer part",          123456789.0f,   11, 1,  "123456800.0"},
    {"F7.4",                             3.14159265f,    7,  4,  " 3.1416"},
    {"F7.4 too wide",                    -1000.0f,       7,  4,  "*******"},
    {"F9.3 small",                       0.0005f,        9,  3,  "     .001"},
    {"F9.6 small",                       0.0000004f,     9,  6,  "  .000000"},
    {"F9.6 binary value below the half", 0.0000005f,     9,  6,  "  .000000"},
    {"F9.6 rounds up the last decimal",  0.0000006f,     9,  6,  "  .000001"},
    {"tiny negative",                    -1e-30f,        9,  6,  "  .000000"},
    {"smallest subnormal",               1e-45f,         8,  5,  "  .00000"},
    {"largest real",                     3.4028235e38f,  11, 1,  "***********"},
    {"no decimals",                      2.5f,           4,  0,  "  3."},
    {"no decimals below one half",       0.4f,           3,  0,  "  ."},
    {"not a number",                     kNaN,           7,  2,  "*******"},
    {"infinity",                         kInf,           11, 1,  "***********"},
    {"minus infinity",                   -kInf,          8,  5,  "********"},
};
// clang-format on

TEST(AppendRealField, WritesEachValueInItsWidthAndDecimals) {
  for (const RealFieldCase& c : kRealFieldCases) {
    std::string out = "<";
    appendRealField(out, c.value, c.width, c.decimals);
    EXPECT_EQ(out, std::string("<") + c.field) << c.name;
  }
}

// The reference model, checked against appendRealField for many values in every field of the
// report; the fuzz target checks it for every value it meets.
TEST(AppendRealField, AgreesWithDigitByDigitRounding) {
  std::mt19937 random(20240601);
  // Exponents from 2^-40 to 2^40 cover values that round to zero through values far too wide.
  std::uniform_int_distribution<std::uint32_t> mantissa(0, (1u << 23) - 1);
  std::uniform_int_distribution<std::uint32_t> exponent(127 - 40, 127 + 40);
  std::uniform_int_distribution<std::uint32_t> sign(0, 1);
  for (int i = 0; i < 30000; ++i) {
    const float value =
        std::bit_cast<float>(sign(random) << 31 | exponent(random) << 23 | mantissa(random));
    for (const test_support::RealFieldShape& f : test_support::kReportRealFields) {
      std::string out;
      appendRealField(out, value, f.width, f.decimals);
      ASSERT_EQ(out, test_support::referenceRealField(value, f.width, f.decimals))
          << "value " << value << " F" << f.width << "." << f.decimals;
    }
  }
}

}  // namespace
}  // namespace textio
