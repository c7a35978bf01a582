#include "batch/number_text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace batch {
namespace {

std::string text(double value, bool single) {
  std::string out = "|";  // appends: what stood before stays
  appendNumberText(out, value, single);
  return out.substr(1);
}

TEST(NumberText, AwkwardValuesInBothPrecisions) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double value;
    const char* asDouble;
    const char* asFloat;
  };
  // to_chars's shortest figures, but for the integer rule: a whole number below 10^15 in
  // every digit. The float nearest to 1e15 - 1, 1e15 and 1e15 + 1 is 999999986991104.
  // clang-format off
  for (const Case& c : {
      Case{"zero",                0.0,                     "0",                       "0"},
      Case{"negative zero",       -0.0,                    "-0",                      "-0"},
      Case{"0.1 + 0.2",           0.1 + 0.2,               "0.30000000000000004",     "0.3"},
      Case{"small",               1e-4,                    "1e-04",                   "1e-04"},
      Case{"half",                0.5,                     "0.5",                     "0.5"},
      Case{"16 digits after the point", 1.2345678901234567,  "1.2345678901234567",      "1.2345679"},
      Case{"digits at a power of ten", 99999999.5,             "99999999.5",              "100000000"},
      Case{"Reynolds 300000",     300000,                  "300000",                  "300000"},
      Case{"negative whole",      -300000,                 "-300000",                 "-300000"},
      Case{"fixed already",       38000,                   "38000",                   "38000"},
      Case{"1e15 - 1",            1e15 - 1,                "999999999999999",         "999999986991104"},
      Case{"-(1e15 - 1)",         -(1e15 - 1),             "-999999999999999",        "-999999986991104"},
      Case{"1e15",                1e15,                    "1e+15",                   "999999986991104"},
      Case{"1e15 + 1",            1e15 + 1,                "1000000000000001",        "999999986991104"},
      Case{"float above 1e15",    1000000054099968.0,      "1000000054099968",        "1.00000005e+15"},
      Case{"3.4e10",              3.4e10,                  "34000000000",             "33999998976"},
      Case{"float's every digit", 123456788103168.0,       "123456788103168",         "123456788103168"},
      Case{"2^24 + 1",            16777217,                "16777217",                "16777216"},
      Case{"2^70, fixed",         1180591620717411303424.0, "1180591620717411303424", "1.1805916e+21"},
      Case{"large, fixed",        190241253886999592960.0, "190241253886999592960",   "1.9024125e+20"},
      Case{"1e22",                1e22,                    "1e+22",                   "1e+22"},
      Case{"subnormal double",    4.9406564584124654e-324, "5e-324",                  "0"},
      Case{"subnormal float",     1.401298464324817e-45,   "1.401298464324817e-45",   "1e-45"},
      Case{"normal float",        1.1754943508222875e-38,  "1.1754943508222875e-38",  "1.1754944e-38"},
      Case{"FLT_MAX",             FLT_MAX,                 "3.4028234663852886e+38",  "3.4028235e+38"},
      Case{"DBL_MAX",             DBL_MAX,                 "1.7976931348623157e+308", "inf"},
      Case{"infinity",            -kInf,                   "-inf",                    "-inf"},
  }) {
    // clang-format on
    EXPECT_EQ(text(c.value, false), c.asDouble) << c.name;
    EXPECT_EQ(text(c.value, true), c.asFloat) << c.name;
  }
  EXPECT_EQ(text(std::nan(""), false), "");
  EXPECT_EQ(text(std::nan(""), true), "");
}

// Random bit patterns and random whole numbers of every size: to_chars's own figure, or for a
// whole number below 10^15 its fixed one; either way it reads back to the same bits.
template <typename Real>
void checkAgainstToChars(Real value) {
  std::array<char, 64> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  const std::string shortest(buffer.data(), written.ptr);
  const std::string actual = text(static_cast<double>(value), sizeof(Real) == sizeof(float));
  Real back = 0;
  std::from_chars(actual.data(), actual.data() + actual.size(), back);
  ASSERT_TRUE(back == value || (std::isinf(back) && std::isinf(value)))
      << shortest << " written " << actual;
  ASSERT_EQ(std::signbit(back), std::signbit(value)) << shortest << " written " << actual;
  std::string expected = shortest;
  if (value != 0 && std::trunc(value) == value && std::fabs(static_cast<double>(value)) < 1e15) {
    const auto fixed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::fixed);
    expected.assign(buffer.data(), fixed.ptr);
  }
  ASSERT_EQ(actual, expected) << shortest;
}

TEST(NumberText, RandomValuesMatchToCharsButForTheIntegerRule) {
  std::mt19937_64 random(15);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    const auto asDouble = std::bit_cast<double>(bits);
    const auto asFloat = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    const auto whole =
        static_cast<double>(static_cast<std::int64_t>(bits % 2000000000000000) - 1000000000000000) /
        std::pow(10.0, static_cast<double>(bits >> 60));
    for (const double value : {asDouble, whole, std::trunc(whole)}) {
      if (!std::isnan(value)) checkAgainstToChars(value);
    }
    const auto wholeFloat = static_cast<float>(whole);
    for (const float value : {asFloat, wholeFloat, std::trunc(wholeFloat)}) {
      if (!std::isnan(value)) checkAgainstToChars(value);
    }
  }
}

// singleFigureValue takes most values without their text: it must give the very bits that its
// float text reads as, whatever the path (whole numbers, a power of ten's rounding, 10^15 and
// above, subnormals, zeros, the infinities, NaN).
TEST(NumberText, SingleFigureValueIsItsTextReadBack) {
  const auto readBack = [](double value) {
    const std::string written = text(value, true);
    double read = 0;
    std::from_chars(written.data(), written.data() + written.size(), read);
    return read;
  };
  const auto check = [&](double value) {
    ASSERT_EQ(std::bit_cast<std::uint64_t>(singleFigureValue(value)),
              std::bit_cast<std::uint64_t>(readBack(value)))
        << text(value, true);
  };
  for (const double value :
       {0.0, -0.0, 95.2232589721679, -95.2232589721679, 0.1, 1e-4, 1e-30, 1.401298464324817e-45,
        16777217.0, 999999999999999.0, 1e15, 1.00000005e15, 3.4e38, 1e39,
        std::numeric_limits<double>::infinity(), std::nan("")}) {
    check(value);
  }
  std::mt19937_64 random(15);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    check(static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits))));
    check(std::bit_cast<double>(bits));
    // Figures as rows have them: a few significant digits at every scale of the unit.
    check(static_cast<double>(bits % 100000000) *
          std::pow(10.0, static_cast<double>(bits >> 59) - 20));
  }
}

}  // namespace
}  // namespace batch
