#include "batch/row_parser.hpp"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <random>
#include <string>

#include "batch/byte_source.hpp"
#include "batch/csv_reader.hpp"

namespace batch {
namespace {

// A header and one row, read as the batch reads them.
struct ParsedRow {
  std::optional<std::string> fault;
  RowCase row;
};

ParsedRow parse(const std::string& header, const std::string& line) {
  const std::string index = header + "\n" + line + "\n";
  StringSource source(index);
  CsvReader reader(source);
  CsvRecord record;
  EXPECT_TRUE(reader.readRecord(record));
  const HeaderMapping mapping = mapHeader(record, Solve::bore);
  EXPECT_EQ(mapping.error, "");
  EXPECT_TRUE(reader.readRecord(record));
  ParsedRow parsed;
  parsed.fault = parseRow(record, mapping.map, Solve::bore, parsed.row);
  return parsed;
}

constexpr std::string_view kHeader =
    "taps,flow_max,density,temperature,viscosity,pipe_material,pipe_id,plate_material,dp";

TEST(RowParser, DefaultUnitsReadStraightToSinglePrecision) {
  // Every text of a default-unit cell gives the float that std::from_chars gives, as the
  // dialogue reads its answers: the fast double path and the tie rule must never differ.
  std::mt19937_64 random(13);
  const std::string header(kHeader);
  for (int n = 0; n < 20000; ++n) {
    const int digits = 1 + static_cast<int>(random() % 17);
    std::string text;
    for (int d = 0; d < digits; ++d) text.push_back(static_cast<char>('0' + random() % 10));
    text.insert(random() % (text.size() + 1), ".");
    if (text.front() == '.') text.insert(0, "1");
    if (random() % 8 == 0) text += "e" + std::to_string(static_cast<int>(random() % 20) - 10);
    float expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    if (!(expected > 0.0f)) continue;
    const ParsedRow parsed = parse(header, "1," + text + ",990,80,0.8,1,150,6,2500");
    ASSERT_FALSE(parsed.fault.has_value()) << text << ": " << *parsed.fault;
    EXPECT_EQ(parsed.row.flowMax.single, expected) << text;
  }
  // A decimal exactly halfway between two floats once rounded to double: 1 + 2^-24.
  const ParsedRow tie = parse(header, "1,1.000000059604644775390625,990,80,0.8,1,150,6,2500");
  EXPECT_EQ(tie.row.flowMax.single, 1.0f);
  const ParsedRow above = parse(header, "1,1.0000000596046448,990,80,0.8,1,150,6,2500");
  float expected = 0;
  const std::string text = "1.0000000596046448";
  std::from_chars(text.data(), text.data() + text.size(), expected);
  EXPECT_EQ(above.row.flowMax.single, expected);
}

TEST(RowParser, UnitsConvertToTheDefaultUnits) {
  const std::string header =
      std::string(kHeader) + ",flow_unit,pressure,pressure_unit,viscosity_unit,dp_unit";
  struct Case {
    const char* name;
    std::string cells;  // flow_unit, pressure, pressure_unit, viscosity_unit, dp_unit
    double flow, pressure, viscosity, dp;
  };
  const std::array<Case, 4> cases{
      {
       {"defaults", ",,,,", 120.0, 0.0, 0.8, 2500.0},
       {"l/min, kPaG, mPa.s, kPa", "l/min,98.0665,kPaG,mPa.s,kPa", 7.2, 1.0, 0.8,
           2500 * 1000 / 9.80665},
       {"kg/s, barA, Pa.s, inH2O", "kg/s,1.01325,barA,Pa.s,inH2O", 432.0, 0.0, 800.0,
           2500 * 249.082 / 9.80665},
       {"blank and case", " M3/S ,0.1,mpag, CP ,MBAR", 432000.0, 100 / 98.0665, 0.8,
           250000 / 9.80665},
       }
  };
  for (const Case& c : cases) {
    const ParsedRow parsed = parse(header, "1,120,990,80,0.8,1,150,6,2500," + c.cells);
    ASSERT_FALSE(parsed.fault.has_value()) << c.name << ": " << *parsed.fault;
    EXPECT_NEAR(parsed.row.flowMax.value, c.flow, 1e-9 * c.flow) << c.name;
    EXPECT_NEAR(parsed.row.pressure.value, c.pressure, 1e-12) << c.name;
    EXPECT_NEAR(parsed.row.viscosity.value, c.viscosity, 1e-12) << c.name;
    EXPECT_NEAR(parsed.row.dp.value, c.dp, 1e-9 * c.dp) << c.name;
  }
}

}  // namespace
}  // namespace batch
