#include "textio/answer_fields.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace textio {
namespace {

using std::string_view_literals::operator""sv;

constexpr ErrorNumber kOk = ErrorNumber::none;
constexpr ErrorNumber k6101 = ErrorNumber::integerDigit;
constexpr ErrorNumber k6102 = ErrorNumber::secondPoint;
constexpr ErrorNumber k6103 = ErrorNumber::leftOverBytes;
constexpr ErrorNumber k6104 = ErrorNumber::realOverflow;
constexpr ErrorNumber k6302 = ErrorNumber::secondRadixMark;
constexpr ErrorNumber k6303 = ErrorNumber::badRadix;

// Full-width digits one and two (CP932 82 50, 82 51) and a full-width point (81 44).
constexpr std::string_view kFullWidthOne = "\x82\x50"sv;
constexpr std::string_view kFullWidthTwelve = "\x82\x50\x82\x51"sv;
constexpr std::string_view kFullWidthOnePointFive = "\x82\x50\x81\x44\x82\x54"sv;

struct IntegerCase {
  const char* name;
  std::string_view line;
  int width;
  std::int32_t value;  // when error is kOk
  ErrorNumber error;
};

// clang-format off
const IntegerCase kIntegerCases[] = {
    // name                               line                 w   value        error
    {"digit",                             "2",                 2,  2,           kOk},
    {"blank before",                      " 2",                2,  2,           kOk},
    {"blank after",                       "2 ",                2,  2,           kOk},
    {"only two bytes count",              "12345",             2,  12,          kOk},
    {"blank counts among the width",      "1 5",               2,  1,           kOk},
    {"minus",                             "-1",                2,  -1,          kOk},
    {"empty",                             "",                  2,  0,           kOk},
    {"letter",                            "a",                 2,  0,           k6101},
    {"digit and letter",                  "1a",                2,  0,           k6101},
    {"point",                             "1.",                2,  0,           k6101},
    {"hexadecimal digit",                 "#A",                2,  10,          kOk},
    {"lower-case hexadecimal digit",      "#f",                2,  15,          kOk},
    {"tab dropped",                       "\t3",               2,  3,           kOk},
    {"leading zero",                      "03",                2,  3,           kOk},
    {"zeros only",                        "00",                2,  0,           kOk},
    {"zeros use up the width",            "0005",              2,  0,           kOk},
    {"blanks use up the width",           "  5",               2,  0,           kOk},
    {"minus zero",                        "-0",                2,  0,           kOk},
    {"sign alone",                        "+",                 2,  0,           kOk},
    {"minus alone",                       "-",                 2,  0,           kOk},
    {"comma ends the field",              "1,5",               2,  1,           kOk},
    {"comma first",                       ",5",                2,  0,           kOk},
    {"two signs",                         "+-",                2,  0,           k6101},
    {"sign after a digit",                "1-",                2,  0,           k6101},
    {"full-width digit",                  kFullWidthOne,       2,  0,           k6101},
    {"full-width digit after a digit",    "1\x82\x50"sv,       2,  0,           k6101},
    {"full-width beyond the width",       "12\x82\x50"sv,      2,  12,          kOk},
    {"not a hexadecimal digit",           "#G",                2,  0,           k6101},
    {"second radix mark",                 "##",                2,  0,           k6302},
    {"radix one",                         "1#",                2,  0,           k6303},
    {"radix mark without digits",         "#",                 2,  0,           kOk},
    {"zero before the mark dropped",      "0#1",               3,  1,           kOk},
    {"zeros before the mark dropped",     "00#1",              4,  1,           kOk},
    {"binary",                            "2#101",             5,  5,           kOk},
    {"sign before the radix",             "-2#101",            6,  -5,          kOk},
    {"sign before a bare mark",           "-#1F",              4,  -31,         kOk},
    {"radix 36",                          "36#Zz",             5,  35 * 36 + 35, kOk},
    {"radix 37",                          "37#1",              4,  0,           k6303},
    {"second mark after digits",          "10#1#",             5,  0,           k6302},
    {"digit not below the radix",         "2#2",               3,  0,           k6101},
    {"sign after the mark",               "16#-1",             5,  0,           k6101},
    {"long radix does not wrap",          "4294967298#1",      12, 0,           k6303},
    {"largest",                           "2147483647",        10, 2147483647,  kOk},
    {"wraps to the smallest",             "2147483648",        10, std::numeric_limits<std::int32_t>::min(), kOk},
    {"wraps past 32 bits",                "4294967297",        10, 1,           kOk},
};
// clang-format on

TEST(ReadIntegerField, GivesTheValueOrErrorNumberOfEachLine) {
  for (const IntegerCase& c : kIntegerCases) {
    const FieldRead<std::int32_t> read = readIntegerField(c.line, c.width);
    EXPECT_EQ(read.error, c.error) << c.name;
    EXPECT_EQ(read.ok(), c.error == kOk) << c.name;
    if (c.error == kOk) {
      EXPECT_EQ(read.value, c.value) << c.name;
    }
  }
}

struct RealCase {
  const char* name;
  std::string_view line;
  int width;
  float value;  // when error is kOk; compared bit for bit, so +0 and -0 differ
  ErrorNumber error;
};

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kSmallestSubnormal = std::numeric_limits<float>::denorm_min();

// clang-format off
const RealCase kRealCases[] = {
    // name                               line                 w   value           error
    {"whole number",                      "12",                10, 12.0f,          kOk},
    {"blank inside dropped",              "1 000",             10, 1000.0f,        kOk},
    {"exponent E",                        "1.5E3",             10, 1500.0f,        kOk},
    {"exponent e",                        "1.5e3",             10, 1500.0f,        kOk},
    {"exponent D",                        "1.5D3",             10, 1500.0f,        kOk},
    {"exponent d",                        "1.5d3",             10, 1500.0f,        kOk},
    {"exponent sign alone",               "1.5+3",             10, 1500.0f,        kOk},
    {"negative exponent sign alone",      "1-2",               10, 0.01f,          kOk},
    {"exponent with plus",                "1.5E+3",            10, 1500.0f,        kOk},
    {"exponent with minus",               "1.5E-3",            10, 0.0015f,        kOk},
    {"blanks around the mark",            "1.5 E 3",           10, 1500.0f,        kOk},
    {"point first",                       ".5",                10, 0.5f,           kOk},
    {"comma ends the field",              "12,5",              10, 12.0f,          kOk},
    {"comma after the mantissa",          "1.5,E3",            10, 1.5f,           kOk},
    {"comma first",                       ",5",                10, 0.0f,           kOk},
    {"only ten bytes count",              "100000000005",      10, 1e9f,           kOk},
    {"ten digits rounded",                "1234567890123",     10, 1234567890.0f,  kOk},
    {"empty",                             "",                  10, 0.0f,           kOk},
    {"point alone",                       ".",                 10, 0.0f,           kOk},
    {"minus alone",                       "-",                 10, 0.0f,           kOk},
    {"plus",                              "+7",                10, 7.0f,           kOk},
    {"negative",                          "-7.25",             10, -7.25f,         kOk},
    {"tab inside dropped",                "1\t5",              10, 15.0f,          kOk},
    {"zero before the point dropped",     "0.5",               10, 0.5f,           kOk},
    {"zeros before the point dropped",    "00.5",              10, 0.5f,           kOk},
    {"minus zero has no sign",            "-0",                10, 0.0f,           kOk},
    {"minus zero with exponent",          "-0.0E5",            10, 0.0f,           kOk},
    {"mark without mantissa",             "E5",                10, 0.0f,           kOk},
    {"signed mark without mantissa",      "-E5",               10, 0.0f,           kOk},
    {"zero with a huge exponent",         "0E99",              10, 0.0f,           kOk},
    {"zero before a sign dropped",        "0-1",               10, -1.0f,          kOk},
    {"second point",                      "1.2.3",             10, 0.0f,           k6103},
    {"second point after the decimals",   ".5.",               10, 0.0f,           k6103},
    {"letters",                           "abc",               10, 0.0f,           k6103},
    {"mark alone after digits",           "1E",                10, 0.0f,           k6103},
    {"mark alone",                        "E",                 10, 0.0f,           k6103},
    {"mark and sign without digits",      "1E+",               10, 0.0f,           k6103},
    {"sign alone after digits",           "1+",                10, 0.0f,           k6103},
    {"two exponent signs",                "1E+-3",             10, 0.0f,           k6103},
    {"two marks",                         "1EE3",              10, 0.0f,           k6103},
    {"point in the exponent",             "1E3.5",             10, 0.0f,           k6103},
    {"second exponent",                   "1E3E3",             10, 0.0f,           k6103},
    {"width cuts the exponent digits",    "      1.5E3",       10, 0.0f,           k6103},
    {"exponent inside the width",         "     1.5E3",        10, 1500.0f,       kOk},
    {"two points before a digit",         "..5",               10, 0.0f,           k6102},
    {"signed two points",                 "-..5",              10, 0.0f,           k6102},
    {"zero dropped before two points",    "0..5",              10, 0.0f,           k6102},
    {"digit before two points",           "1..5",              10, 0.0f,           k6103},
    {"above the largest",                 "4E38",              10, 0.0f,           k6104},
    {"negative above the largest",        "-4E38",             10, 0.0f,           k6104},
    {"huge exponent",                     "1E99999999",        10, 0.0f,           k6104},
    {"the largest as written",            "3.4028235E38",      12, kLargest,       kOk},
    {"the largest as a whole number",     "340282350E30",      12, kLargest,       kOk},
    {"just above the largest",            "3.40282351E38",     13, 0.0f,           k6104},
    {"underflow to zero",                 "1E-50",             10, 0.0f,           kOk},
    {"negative underflow has no sign",    "-1E-50",            10, 0.0f,           kOk},
    {"below half the smallest",           "7E-46",             10, 0.0f,           kOk},
    {"rounds to the smallest subnormal",  "8E-46",             10, kSmallestSubnormal, kOk},
    {"tiny exponent",                     "1E-9999999",        10, 0.0f,           kOk},
    {"smallest normal range",             "1.2E-38",           10, 1.2e-38f,       kOk},
    {"one tenth",                         "0.1",               10, 0.1f,           kOk},
    {"tie rounds to even, down",          "16777217",          10, 16777216.0f,    kOk},
    {"tie rounds to even, up",            "16777219",          10, 16777220.0f,    kOk},
    {"full-width digits",                 kFullWidthTwelve,    10, 0.0f,           k6103},
    {"full-width number",                 kFullWidthOnePointFive, 10, 0.0f,        k6103},
    {"full-width beyond the width",       "1234567890\x82\x50"sv, 10, 1234567890.0f, kOk},
};
// clang-format on

TEST(ReadRealField, GivesTheValueOrErrorNumberOfEachLine) {
  for (const RealCase& c : kRealCases) {
    const FieldRead<float> read = readRealField(c.line, c.width);
    EXPECT_EQ(read.error, c.error) << c.name;
    EXPECT_EQ(read.ok(), c.error == kOk) << c.name;
    if (c.error == kOk) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(read.value), std::bit_cast<std::uint32_t>(c.value))
          << c.name << ": got " << read.value << ", want " << c.value;
    }
  }
}

struct TextCase {
  const char* name;
  std::string_view line;
  std::string_view text;  // 20 bytes
};

// 表 is 95 5C in CP932: its trail byte is a backslash.
// clang-format off
const TextCase kTextCases[] = {
    // name                       line                                 text
    {"three letters",             "ABC",                               "ABC                 "},
    {"empty",                     "",                                  "                    "},
    {"leading blanks stay",       "  X",                               "  X                 "},
    {"tab stays",                 "A\tB",                              "A\tB                 "},
    {"exactly twenty",            "12345678901234567890",              "12345678901234567890"},
    {"twenty-five bytes",         "1234567890123456789012345",         "12345678901234567890"},
    {"double-byte character fits", "123456789012345678\x95\x5C"sv,     "123456789012345678\x95\x5C"sv},
    {"double-byte character cut", "1234567890123456789\x95\x5C"sv,     "1234567890123456789\x95"sv},
    {"short double-byte text",    "\x95\x5C"sv,                        "\x95\x5C                  "sv},
};
// clang-format on

TEST(TakeTextField, KeepsTwentyBytesPaddedWithBlanks) {
  for (const TextCase& c : kTextCases) {
    EXPECT_EQ(view(takeTextField(c.line)), c.text) << c.name;
  }
}

}  // namespace
}  // namespace textio
