#include "batch/row_parser.hpp"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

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
    if (random() % 4 == 0) {
      const char* const signs[] = {"e", "e+", "E-", "e0"};
      text += signs[random() % 4] + std::to_string(random() % 30);
    }
    float expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    if (!(expected > 0.0f)) continue;
    double expectedDouble = 0;
    std::from_chars(text.data(), text.data() + text.size(), expectedDouble);
    const ParsedRow parsed = parse(header, "1," + text + ",990,80,0.8,1,150,6,2500");
    ASSERT_FALSE(parsed.fault.has_value()) << text << ": " << *parsed.fault;
    EXPECT_EQ(parsed.row.flowMax.single, expected) << text;
    EXPECT_EQ(parsed.row.flowMax.value, expectedDouble) << text;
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
  // Expected figures from the units' definitions, not from the program's table: 1 mmH2O =
  // 9.80665 Pa, 1 kgf/cm2 = 98.0665 kPa = 10000 mmH2O, 1 inH2O (4 DEG-C) = 249.082 Pa,
  // 1 atm = 101.325 kPa = 1.033227453 kgf/cm2, 1 bar = 10197.16213 mmH2O = 1.019716213 kgf/cm2.
  const std::string header =
      std::string(kHeader) + ",flow_unit,pressure,pressure_unit,viscosity_unit,dp_unit";
  enum class Column { flow, pressure, viscosity, dp };
  struct Case {
    Column column;
    const char* unit;
    const char* cell;
    double expected;  // in the column's default unit: m3/h or t/h, kgf/cm2 G, cP, mmH2O
  };
  const Case kCases[] = {
      {Column::flow,      "",          "120",      120.0       },
      {Column::flow,      "m3/h",      "120",      120.0       },
      {Column::flow,      "l/min",     "120",      7.2         },
      {Column::flow,      " M3/S ",    "0.5",      1800.0      },
      {Column::flow,      "t/h",       "120",      120.0       },
      {Column::flow,      "kg/h",      "120",      0.12        },
      {Column::flow,      "kg/s",      "120",      432.0       },
      {Column::pressure,  "",          "5",        5.0         },
      {Column::pressure,  "kgf/cm2G",  "5",        5.0         },
      {Column::pressure,  "kPaG",      "98.0665",  1.0         },
      {Column::pressure,  "mpag",      "0.1",      1.019716213 },
      {Column::pressure,  "MPaG",      "1",        10.19716213 },
      {Column::pressure,  "barG",      "1",        1.019716213 },
      {Column::pressure,  "kPaA",      "199.3915", 1.0         },
      {Column::pressure,  "kPaA",      "1",        -1.023030291},
      {Column::pressure,  "MPaA",      "1.08199",  10.0        },
      {Column::pressure,  "barA",      "1.993915", 1.0         },
      {Column::pressure,  "barA",      "1.01325",  0.0         },
      {Column::viscosity, "",          "0.8",      0.8         },
      {Column::viscosity, " CP ",      "0.8",      0.8         },
      {Column::viscosity, "mPa.s",     "0.8",      0.8         },
      {Column::viscosity, "Pa.s",      "0.0008",   0.8         },
      {Column::dp,        "",          "2500",     2500.0      },
      {Column::dp,        "mmH2O",     "2500",     2500.0      },
      {Column::dp,        "Pa",        "9.80665",  1.0         },
      {Column::dp,        "kPa",       "1",        101.9716213 },
      {Column::dp,        "MBAR",      "1",        10.19716213 },
      {Column::dp,        "bar",       "1",        10197.16213 },
      {Column::dp,        "kgf/cm2",   "0.25",     2500.0      },
      {Column::dp,        "inH2O",     "1",        25.39929538 },
 // Spellings in common use.
      {Column::flow,      "m3/hr",     "120",      120.0       },
      {Column::flow,      "m³/h",     "120",      120.0       },
      {Column::pressure,  "kg/cm2G",   "5",        5.0         },
      {Column::pressure,  "kgf/cm2 G", "5",        5.0         },
      {Column::pressure,  "kPa A",     "199.3915", 1.0         },
      {Column::dp,        "mmAq",      "2500",     2500.0      },
      {Column::dp,        "kg/cm2",    "0.25",     2500.0      },
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.cell << " " << c.unit);
    std::string flow = "120", viscosity = "0.8", dp = "2500", pressure;
    std::string flowUnit, pressureUnit, viscosityUnit, dpUnit;
    switch (c.column) {
      case Column::flow:
        flow = c.cell, flowUnit = c.unit;
        break;
      case Column::pressure:
        pressure = c.cell, pressureUnit = c.unit;
        break;
      case Column::viscosity:
        viscosity = c.cell, viscosityUnit = c.unit;
        break;
      case Column::dp:
        dp = c.cell, dpUnit = c.unit;
        break;
    }
    std::string line = "1";
    for (const std::string& cell : {flow, std::string("990"), std::string("80"), viscosity,
                                    std::string("1"), std::string("150"), std::string("6"), dp,
                                    flowUnit, pressure, pressureUnit, viscosityUnit, dpUnit}) {
      line += ',';
      line += cell;
    }
    const ParsedRow parsed = parse(header, line);
    ASSERT_FALSE(parsed.fault.has_value()) << *parsed.fault;
    const RowCase& row = parsed.row;
    const double actual = c.column == Column::flow        ? row.flowMax.value
                          : c.column == Column::pressure  ? row.pressure.value
                          : c.column == Column::viscosity ? row.viscosity.value
                                                          : row.dp.value;
    EXPECT_NEAR(actual, c.expected, 1e-9 * std::fmax(1.0, std::fabs(c.expected)));
  }
}

HeaderMapping mapHeaderOf(const std::string& header,
                          const std::vector<std::string>& keepColumns = {}) {
  const std::string index = header + "\n";
  StringSource source(index);
  CsvReader reader(source);
  CsvRecord record;
  EXPECT_TRUE(reader.readRecord(record));
  return mapHeader(record, Solve::bore, keepColumns);
}

std::vector<std::string> carriedNames(const ColumnMap& map) {
  std::vector<std::string> names;
  for (const std::size_t cell : map.extra) names.push_back(map.cellNames[cell]);
  return names;
}

TEST(MapHeader, SortsCarriedReplacedAndMisspeltColumns) {
  const std::string base(kHeader);
  struct Case {
    std::string header;
    std::vector<std::string> keep;
    std::string error;
    std::vector<std::string> carried;
    std::vector<std::string> replaced;
  };
  const Case kCases[] = {
      {base + ",dp_units",                                                                    {},           R"(unknown column "dp_units" (did you mean "dp_unit"?))",         {},                                                            {}                          },
      {base + ", Flow Average ",
       {},
       R"(unknown column "Flow Average" (did you mean "flow_avg"?))",                                                                                                         {},
       {}                                                                                                                                                                                                                                                                },
 // `taps` is required of an index of orifice rows only; with `primary_device` each row that
  // needs taps has them.
      {"flow_max,density,temperature,viscosity,pipe_material,pipe_id,plate_material,dp",
       {},
       "missing column 'taps'",                                                                                                                                               {},
       {}                                                                                                                                                                                                                                                                },
      {"primary_device,flow_max,density,temperature,viscosity,pipe_material,pipe_id,"
       "plate_material,dp",                                                            {},
       "",                                                                                                                                                                    {},
       {}                                                                                                                                                                                                                                                                },
 // A misspelt required column is named as such, not as missing.
      {"taps,flow_max,density,temperature,viscosity,pipe_material,pipe-id,plate_material,dp",
       {},
       R"(unknown column "pipe-id" (did you mean "pipe_id"?))",                                                                                                               {},
       {}                                                                                                                                                                                                                                                                },
      {base + ",avg_flow",                                                                    {},           R"(unknown column "avg_flow" (did you mean "flow_avg"?))",        {},                                                            {}                          },
      {base + ",Cd",                                                                          {},           R"(unknown column "Cd" (did you mean "discharge_coefficient"?))", {},                                                            {}                          },
      {base + ",flow_avg,avg_flow",                                                           {},           "",                                                               {"avg_flow"},                                                  {}                          },
      {base + ",dp_unit,dp-units",                                                            {},           "",                                                               {"dp-units"},                                                  {}                          },
      {base + ",dp_units",                                                                    {"DP Units"}, "",                                                               {"dp_units"},                                                  {}                          },
      {base + ",pipe_od,service,Line No,notes,remarks,area",
       {},
       "",                                                                                                                                                                    {"pipe_od", "service", "Line No", "notes", "remarks", "area"},
       {}                                                                                                                                                                                                                                                                },
      {base + ",status, QCAL ,service,re_max",                                                {},           "",                                                               {"service"},                                                   {"status", "QCAL", "re_max"}},
      {base + ",status,Status",                                                               {},           "duplicate column 'status'",                                      {},                                                            {}                          },
      {base + ",service,SERVICE",                                                             {},           "duplicate column 'SERVICE'",                                     {},                                                            {}                          },
      {base + ",service,,, ",                                                                 {},           "",                                                               {"service"},                                                   {}                          },
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.header);
    const HeaderMapping mapping = mapHeaderOf(c.header, c.keep);
    EXPECT_EQ(mapping.error, c.error);
    if (!c.error.empty()) continue;
    EXPECT_EQ(carriedNames(mapping.map), c.carried);
    EXPECT_EQ(mapping.map.replaced, c.replaced);
  }
}

TEST(MapHeader, EveryOutputOnlyColumnOfTheIndexIsReplaced) {
  for (std::size_t i = 0; i < kOutputOnlyColumnCount; ++i) {
    const std::string name(outputOnlyColumn(i));
    const HeaderMapping mapping = mapHeaderOf(std::string(kHeader) + "," + name + ",service");
    EXPECT_EQ(mapping.error, "") << name;
    EXPECT_EQ(carriedNames(mapping.map), std::vector<std::string>{"service"}) << name;
    EXPECT_EQ(mapping.map.replaced, std::vector<std::string>{name});
  }
  const HeaderMapping two = mapHeaderOf(std::string(kHeader) + ",qcal,Status");
  EXPECT_EQ(replacedColumnsNotice(two.map),
            R"(columns "qcal", "Status" replaced by this run's results (a column named like a )"
            "result is never carried through; rename a column of your own to keep it)");
  EXPECT_EQ(replacedColumnsNotice(mapHeaderOf(std::string(kHeader)).map), "");
}

TEST(RowParser, ACellBeyondTheHeaderOrUnderNoNameFailsTheRow) {
  // The header ends in two blank names, as spreadsheets save it: 12 cells.
  const std::string header = std::string(kHeader) + ",service,,";
  const std::string cells = "1,120,990,80,0.8,1,150,6,2500";
  struct Case {
    std::string line;
    std::string fault;  // empty: the row is read
  };
  const Case kCases[] = {
      {cells + ",cooling,,",                 ""                                                       },
      {cells,                                ""                                                       },
      {cells + ",cooling,,,",                "line 2, column 13: 13 cells, but the header has 12"     },
      {"1,1,200,990,80,0.8,1,150,6,2500,,,", "line 2, column 13: 13 cells, but the header has 12"     },
      {cells + ",cooling,x,",                "line 2, column 11: a cell under a column without a name"},
      {cells + ",cooling,, ",                ""                                                       },
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    const ParsedRow parsed = parse(header, c.line);
    EXPECT_EQ(parsed.fault.value_or(""), c.fault);
  }
}

TEST(RowParser, TapNamesMayHaveBlanksOfEitherWidthAnywhere) {
  const std::string header(kHeader);
  for (const char* taps :
       {"縮流タップ", "縮　流　タップ", "縮 流タップ", " 縮　流タップ　", "vena-contracta", "4"}) {
    const ParsedRow parsed = parse(header, std::string(taps) + ",120,990,80,0.8,1,150,6,2500");
    ASSERT_FALSE(parsed.fault.has_value()) << taps << ": " << *parsed.fault;
    EXPECT_EQ(parsed.row.itap, sizing::TapType{4}) << taps;
  }
}

TEST(RowParser, FaultsSayWhatIsWrongAndWhatIsAccepted) {
  const std::string header = std::string(kHeader) + ",flow_unit,solve";
  struct Case {
    const char* line;
    const char* fault;
  };
  const Case kCases[] = {
      {"1,1e400,990,80,0.8,1,150,6,2500,,",      "line 2, column flow_max: out of range: \"1e400\""},
      {"1,120,1e-400,80,0.8,1,150,6,2500,,",     "line 2, column density: out of range: \"1e-400\""},
      {"1,1e39,990,80,0.8,1,150,6,2500,,",       "line 2, column flow_max: out of range: \"1e39\"" },
      {"1,1x,990,80,0.8,1,150,6,2500,,",         "line 2, column flow_max: not a number \"1x\""    },
      {"1,120,990,80,0.8,1,150,6,2500,gal/min,",
       "line 2, column flow_unit: unknown unit \"gal/min\" (accepted: m3/h, l/min, m3/s, t/h, "
       "kg/h, kg/s, Nm3/h)"                                                                        },
      {"1,120,990,80,0.8,1,150,6,2500,,size",
       "line 2, column solve: unknown name \"size\" (accepted: bore, flow, dp)"                    },
  };
  for (const Case& c : kCases) {
    const ParsedRow parsed = parse(header, c.line);
    ASSERT_TRUE(parsed.fault.has_value()) << c.line;
    EXPECT_EQ(*parsed.fault, c.fault);
  }
}

TEST(RowParser, AUCCellIsReadOnlyAsTheUncertaintyOfAGivenC) {
  const std::string header = std::string(kHeader) + ",standard,discharge_coefficient,U_C";
  const std::string cells = "1,120,990,80,0.8,1,150,6,2500,";
  const std::string k1991Fault =
      "line 2, column discharge_coefficient: not taken for a 1991 orifice row (the 1991 sizing "
      "computes C in its own passes; give standard 2003 for a calibrated C)";
  struct Case {
    std::string cells;  // standard, discharge_coefficient, u_c
    std::string fault;
    std::optional<double> uncertainty;
  };
  const Case kCases[] = {
      {"2003,0.6,0.4", "",                                           0.4         },
      {"2003,0.6, ",   "",                                           std::nullopt},
 // Without a given C the cell is an earlier run's result, whatever it holds.
      {"2003,,0.4",    "",                                           std::nullopt},
      {"2003,,n/a",    "",                                           std::nullopt},
      {"2003,0.6,n/a", R"(line 2, column u_c: not a number "n/a")",  std::nullopt},
      {"2003,0.6,0",   R"(line 2, column u_c: not above zero: "0")", std::nullopt},
      {"1991,0.6,0.4", k1991Fault,                                   std::nullopt},
      {",0.6,",        k1991Fault,                                   std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.cells);
    const ParsedRow parsed = parse(header, cells + c.cells);
    EXPECT_EQ(parsed.fault.value_or(""), c.fault);
    if (c.fault.empty()) {
      EXPECT_EQ(parsed.row.dischargeUncertaintyPercent, c.uncertainty);
    }
  }
  // Beside a discharge_coefficient column u_c is an input; alone it is a replaced result.
  EXPECT_EQ(mapHeaderOf(header).map.replaced, std::vector<std::string>{});
  EXPECT_EQ(mapHeaderOf(std::string(kHeader) + ",u_c").map.replaced,
            std::vector<std::string>{"u_c"});
}

}  // namespace
}  // namespace batch
