#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "materials/expansion_table.hpp"

namespace materials {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Lookup {
  const char* name;
  int code;
  float temperature;  // DEG-C
  float coefficient;  // 1/DEG-C
};

const float kJustAbove20 = std::nextafter(20.0f, kInf);
const float kJustAbove0 = std::nextafter(0.0f, kInf);

// clang-format off
const Lookup kLookups[] = {
    {"SS41P on the limit 20 takes the band below", 1, 20.0f,        1.096E-5f},
    {"SS41P just above 20",                        1, kJustAbove20, 1.11E-5f},
    {"SS41P at 80",                                1, 80.0f,        1.136E-5f},
    {"SS41P on the limit 340",                     1, 340.0f,       1.328E-5f},
    {"SS41P at 341",                               1, 341.0f,       1.39E-5f},
    {"SS41P at 500",                               1, 500.0f,       1.43E-5f},
    {"SS41P above its data",                       1, 1000.0f,      1.47E-5f},
    {"SS41P below its data",                       1, -40.0f,       1.08E-5f},
    {"SCPH2 above 340 keeps the 340 value",        2, 1000.0f,      1.419E-5f},
    {"SUS304 on -17.8",                            6, -17.8f,       1.48E-5f},
    {"SUS304 on 21",                               6, 21.0f,        1.57E-5f},
    {"SUS304 at 22",                               6, 22.0f,        1.73E-5f},
    {"SUS304 at 80",                               6, 80.0f,        1.73E-5f},
    {"SUS304 on -73",                              6, -73.0f,       1.33E-5f},
    {"SUS304 at -100",                             6, -100.0f,      1.33E-5f},
    {"SUS304 at -300",                             6, -300.0f,      1.33E-5f},
    {"SUS316 on 0 takes the band below",           7, 0.0f,         1.58E-5f},
    {"SUS316 on -0",                               7, -0.0f,        1.58E-5f},
    {"SUS316 just above 0",                        7, kJustAbove0,  1.6E-5f},
    {"SUS316 above its data",                      7, 1000.0f,      2E-5f},
    {"HC at 0",                                    8, 0.0f,         1.13E-5f},
    {"HC at -10",                                  8, -10.0f,       1.13E-5f},
    {"HC on 100",                                  8, 100.0f,       1.13E-5f},
    {"TITAN far below",                            9, -200.0f,      8.4E-6f},
    {"TITAN at 20",                                9, 20.0f,        8.4E-6f},
    {"TITAN far above",                            9, 5000.0f,      8.4E-6f},
    {"infinitely cold takes the first band",       3, -kInf,        9.8E-6f},
    {"infinitely hot takes the last band",         5, kInf,         1.528E-5f},
    {"NaN takes the last band",                    1, std::numeric_limits<float>::quiet_NaN(), 1.47E-5f},
};
// clang-format on

TEST(ExpansionCoefficient, LooksUpTheBandOfTheTemperature) {
  for (const Lookup& x : kLookups) {
    SCOPED_TRACE(x.name);
    const std::optional<float> k =
        expansionCoefficient(static_cast<MaterialCode>(x.code), x.temperature);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(*k, x.coefficient);
  }
}

TEST(ExpansionCoefficient, CodesOneToFiveEachReadTheirOwnColumn) {
  struct Column {
    int code;
    float first;  // T <= 0
    float at330;  // 320 < T <= 340
    float above;  // T > 500
  };
  constexpr Column kColumns[] = {
      {1, 1.08E-5f,  1.328E-5f, 1.47E-5f },
      {2, 1.24E-5f,  1.419E-5f, 1.419E-5f},
      {3, 9.8E-6f,   1.178E-5f, 1.178E-5f},
      {4, 9.55E-6f,  1.132E-5f, 1.132E-5f},
      {5, 1.355E-5f, 1.528E-5f, 1.528E-5f},
  };
  for (const Column& col : kColumns) {
    SCOPED_TRACE(col.code);
    const auto code = static_cast<MaterialCode>(col.code);
    EXPECT_EQ(expansionCoefficient(code, -1.0f), col.first);
    EXPECT_EQ(expansionCoefficient(code, 330.0f), col.at330);
    EXPECT_EQ(expansionCoefficient(code, 600.0f), col.above);
  }
}

TEST(ExpansionCoefficient, EveryLimitBelongsToTheBandBelowIt) {
  for (int code = 1; code <= 9; ++code) {
    const ExpansionTable table = expansionTable(static_cast<MaterialCode>(code));
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.back().upperLimit, kInf);
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "code " << code << " limit " << table[i].upperLimit);
      EXPECT_LT(table[i].upperLimit, table[i + 1].upperLimit);
      const float limit = table[i].upperLimit;
      EXPECT_EQ(expansionCoefficient(static_cast<MaterialCode>(code), limit),
                static_cast<float>(table[i].coefficient));
      EXPECT_EQ(expansionCoefficient(static_cast<MaterialCode>(code), std::nextafter(limit, kInf)),
                static_cast<float>(table[i + 1].coefficient));
    }
  }
}

TEST(ExpansionCoefficient, CodeOutsideTheCatalogueGivesNoValue) {
  for (const int code : {0, 10, -1, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(expansionCoefficient(static_cast<MaterialCode>(code), 20.0f), std::nullopt);
    EXPECT_TRUE(expansionTable(static_cast<MaterialCode>(code)).empty());
  }
}

TEST(ExpansionCoefficient, TheDecimalIsTheShortestTextOfTheFloatTheSizingTakes) {
  // Rating takes the double of the float's shortest decimal: the band's own decimal.
  for (int code = 1; code <= 9; ++code) {
    const auto material = static_cast<MaterialCode>(code);
    for (const ExpansionBand& band : expansionTable(material)) {
      SCOPED_TRACE(::testing::Message() << "code " << code << " band " << band.upperLimit);
      const float single = *expansionCoefficient(material, band.upperLimit);
      std::array<char, 32> text{};
      const auto written = std::to_chars(text.data(), text.data() + text.size(), single);
      double shortest = 0;
      std::from_chars(text.data(), written.ptr, shortest);
      EXPECT_EQ(expansionCoefficientDecimal(material, band.upperLimit), shortest);
      EXPECT_EQ(single, static_cast<float>(band.coefficient));
    }
  }
}

}  // namespace
}  // namespace materials
