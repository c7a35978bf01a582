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
  RowCase row;      // its text views point into a reader that parse() has destroyed
  std::string tag;  // the row's TAG, kept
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
  parsed.tag = parsed.row.tag;
  parsed.row.tag = parsed.row.job = parsed.row.fluid = {};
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
  // 1 inH2O (60 degF) = 248.84 Pa, 1 atm = 101.325 kPa = 1.033227453 kgf/cm2, 1 bar =
  // 10197.16213 mmH2O = 1.019716213 kgf/cm2; 1 in = 25.4 mm, 1 lb = 0.45359237 kg, 1 ft =
  // 0.3048 m, 1 US gal = 3.785411784 L, 1 psi = 0.45359237 kg · 9.80665 m/s2 / (0.0254 m)2 =
  // 6894.757293168361 Pa = 0.0703069579639 kgf/cm2 = 703.069579639 mmH2O.
  const std::string header =
      std::string(kHeader) +
      ",flow_unit,pressure,pressure_unit,viscosity_unit,dp_unit,density_unit,"
      "temperature_unit,pipe_id_unit";
  enum class Column { flow, pressure, viscosity, dp, density, temperature, pipe };
  struct Case {
    Column column;
    const char* unit;
    const char* cell;
    double expected;  // in the column's default unit: m3/h or t/h, kgf/cm2 G, cP, mmH2O
  };
  const Case kCases[] = {
      {Column::flow,        "",          "120",                120.0                            },
      {Column::flow,        "m3/h",      "120",                120.0                            },
      {Column::flow,        "l/min",     "120",                7.2                              },
      {Column::flow,        " M3/S ",    "0.5",                1800.0                           },
      {Column::flow,        "t/h",       "120",                120.0                            },
      {Column::flow,        "kg/h",      "120",                0.12                             },
      {Column::flow,        "kg/s",      "120",                432.0                            },
      {Column::pressure,    "",          "5",                  5.0                              },
      {Column::pressure,    "kgf/cm2G",  "5",                  5.0                              },
      {Column::pressure,    "kPaG",      "98.0665",            1.0                              },
      {Column::pressure,    "mpag",      "0.1",                1.019716213                      },
      {Column::pressure,    "MPaG",      "1",                  10.19716213                      },
      {Column::pressure,    "barG",      "1",                  1.019716213                      },
      {Column::pressure,    "kPaA",      "199.3915",           1.0                              },
      {Column::pressure,    "kPaA",      "1",                  -1.023030291                     },
      {Column::pressure,    "MPaA",      "1.08199",            10.0                             },
      {Column::pressure,    "barA",      "1.993915",           1.0                              },
      {Column::pressure,    "barA",      "1.01325",            0.0                              },
      {Column::viscosity,   "",          "0.8",                0.8                              },
      {Column::viscosity,   " CP ",      "0.8",                0.8                              },
      {Column::viscosity,   "mPa.s",     "0.8",                0.8                              },
      {Column::viscosity,   "Pa.s",      "0.0008",             0.8                              },
      {Column::dp,          "",          "2500",               2500.0                           },
      {Column::dp,          "mmH2O",     "2500",               2500.0                           },
      {Column::dp,          "Pa",        "9.80665",            1.0                              },
      {Column::dp,          "kPa",       "1",                  101.9716213                      },
      {Column::dp,          "MBAR",      "1",                  10.19716213                      },
      {Column::dp,          "bar",       "1",                  10197.16213                      },
      {Column::dp,          "kgf/cm2",   "0.25",               2500.0                           },
      {Column::dp,          "inH2O",     "1",                  25.39929538                      },
 // Spellings in common use.
      {Column::flow,        "m3/hr",     "120",                120.0                            },
      {Column::flow,        "m³/h",     "120",                120.0                            },
      {Column::pressure,    "kg/cm2G",   "5",                  5.0                              },
      {Column::pressure,    "kgf/cm2 G", "5",                  5.0                              },
      {Column::pressure,    "kPa A",     "199.3915",           1.0                              },
      {Column::dp,          "mmAq",      "2500",               2500.0                           },
      {Column::dp,          "kg/cm2",    "0.25",               2500.0                           },
 // US customary units, and the others of density, temperature and length.
      {Column::flow,        "lb/h",      "1000",               0.45359237                       },
      {Column::flow,        "US gpm",    "100",                22.712470704                     },
      {Column::flow,        "gpm",       "100",                22.712470704                     },
      {Column::flow,        "ft3/h",     "1000",               28.316846592                     },
      {Column::pressure,    "psig",      "100",                7.03069579639                    },
      {Column::pressure,    "psia",      "14.695948775513449", 0.0                              }, // 101.325 kPa
      {Column::pressure,    "psia",      "100",                7.03069579639 - 1.033227452799886},
      {Column::dp,          "inH2O@60F", "1",                  25.37461824374                   },
      {Column::dp,          "psi",       "1",                  703.0695796392                   },
      {Column::density,     "",          "990",                990.0                            },
      {Column::density,     "g/cm3",     "0.99",               990.0                            },
      {Column::density,     "lb/ft3",    "1",                  16.01846337396014                },
      {Column::density,     "lb/ft3",    "61.8",               989.941036510737                 },
      {Column::temperature, "",          "80",                 80.0                             },
      {Column::temperature, "K",         "353.15",             80.0                             },
      {Column::temperature, "degF",      "176",                80.0                             },
      {Column::temperature, "°F",       "-40",                -40.0                            },
      {Column::temperature, "C",         "80",                 80.0                             },
      {Column::pipe,        "",          "150",                150.0                            },
      {Column::pipe,        "m",         "0.15",               150.0                            },
      {Column::pipe,        "in",        "6.065",              154.051                          },
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.cell << " " << c.unit);
    std::string flow = "120", viscosity = "0.8", dp = "2500", pressure, density = "990";
    std::string temperature = "80", pipe = "150";
    std::string flowUnit, pressureUnit, viscosityUnit, dpUnit, densityUnit, temperatureUnit;
    std::string pipeUnit;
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
      case Column::density:
        density = c.cell, densityUnit = c.unit;
        break;
      case Column::temperature:
        temperature = c.cell, temperatureUnit = c.unit;
        break;
      case Column::pipe:
        pipe = c.cell, pipeUnit = c.unit;
        break;
    }
    std::string line = "1";
    for (const std::string& cell :
         {flow, density, temperature, viscosity, std::string("1"), pipe, std::string("6"), dp,
          flowUnit, pressure, pressureUnit, viscosityUnit, dpUnit, densityUnit, temperatureUnit,
          pipeUnit}) {
      line += ',';
      line += cell;
    }
    const ParsedRow parsed = parse(header, line);
    ASSERT_FALSE(parsed.fault.has_value()) << *parsed.fault;
    const RowCase& row = parsed.row;
    const double actual = c.column == Column::flow          ? row.flowMax.value
                          : c.column == Column::pressure    ? row.pressure.value
                          : c.column == Column::viscosity   ? row.viscosity.value
                          : c.column == Column::density     ? row.density.value
                          : c.column == Column::temperature ? row.temperature.value
                          : c.column == Column::pipe        ? row.pipeId.value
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
      {base + ",dp_unti",                                                                      {},           R"(unknown column "dp_unti" (did you mean "dp_unit"?))",          {},                                                            {}                          },
      {base + ", Flow Average ",
       {},
       R"(unknown column "Flow Average" (did you mean "flow_avg"?))",                                                                                                          {},
       {}                                                                                                                                                                                                                                                                 },
 // `taps` is required of an index of orifice rows only; with `primary_device` each row that
  // needs taps has them.
      {"flow_max,density,temperature,viscosity,pipe_material,pipe_id,plate_material,dp",
       {},
       "missing column 'taps'",                                                                                                                                                {},
       {}                                                                                                                                                                                                                                                                 },
      {"primary_device,flow_max,density,temperature,viscosity,pipe_material,pipe_id,"
       "plate_material,dp",                                                             {},
       "",                                                                                                                                                                     {},
       {}                                                                                                                                                                                                                                                                 },
 // A misspelt required column is named as such, not as missing.
      {"taps,flow_max,density,temperature,viscosity,pipe_material,pipe_idd,plate_material,dp",
       {},
       R"(unknown column "pipe_idd" (did you mean "pipe_id"?))",                                                                                                               {},
       {}                                                                                                                                                                                                                                                                 },
      {base + ",avg_flow",                                                                     {},           R"(unknown column "avg_flow" (did you mean "flow_avg"?))",        {},                                                            {}                          },
      {base + ",Cd",                                                                           {},           R"(unknown column "Cd" (did you mean "discharge_coefficient"?))", {},                                                            {}                          },
      {base + ",flow_avg,avg_flow",                                                            {},           "",                                                               {"avg_flow"},                                                  {}                          },
 // Spelt out, the known names are the columns; twice, a duplicate.
      {"Taps,Flow Max,DENSITY,Temperature,Viscosity,Pipe Material,Pipe I.D.,Plate Material,DP,"
       "DP Units,flow-avg,FLOW UNIT,pipe_id_uom,ｐｒｅｓｓｕｒｅ,Re Max",       {},
       "",                                                                                                                                                                     {},
       {"Re Max"}                                                                                                                                                                                                                                                         },
      {base + ",dp_unit,dp-units",                                                             {},           "duplicate column 'dp_unit'",                                     {},                                                            {}                          },
      {base + ",Flow Max",                                                                     {},           "duplicate column 'flow_max'",                                    {},                                                            {}                          },
      {base + ",DP Units",                                                                     {"dp units"}, "",                                                               {"DP Units"},                                                  {}                          },
      {base + ",dp_unti",                                                                      {"DP Unti"},  "",                                                               {"dp_unti"},                                                   {}                          },
 // Every unknown column of the header in one message; unit columns that no quantity reads.
      {base + ",dp_unti,flow_avg_unit,kappa_unit,qcal_unit,kinematic viscosity,service",
       {},
       R"(unknown columns "dp_unti" (did you mean "dp_unit"?), "flow_avg_unit" (did you mean )"
       R"("flow_unit"?), "kappa_unit" (kappa has no unit), "qcal_unit" (qcal is a result, written )"
       R"(in the row's units), "kinematic viscosity" (the viscosity read is the dynamic one: give )"
       R"(it in "viscosity", in cP, mPa.s or Pa.s))",                                                                                                                          {},
       {}                                                                                                                                                                                                                                                                 },
 // A unit in brackets after a known name would leave the column unread.
      {base + ",Flow Avg (m3/h),kappa [-],Pressure(barG)",
       {},
       R"x(unknown columns "Flow Avg (m3/h)" (a unit does not stand in the name: name the )x"
       R"x(column "flow_avg" and give the unit in "flow_unit"), "kappa [-]" (a unit does not )x"
       R"x(stand in the name: name the column "kappa", which has no unit), "Pressure(barG)" (a )x"
       R"x(unit does not stand in the name: name the column "pressure" and give the unit in )x"
       R"x("pressure_unit"))x",                                                                                                                                                {},
       {}                                                                                                                                                                                                                                                                 },
      {base + ",Remarks (site),area [m2]",                                                     {},           "",                                                               {"Remarks (site)", "area [m2]"},                               {}                          },
      {base + ",Units",
       {},
       R"(unknown column "Units" (name the quantity: flow_unit, density_unit, temperature_unit, )"
       R"(pressure_unit, viscosity_unit, pipe_id_unit, dp_unit, bore_unit, density_base_unit, )"
       R"(vapour_pressure_unit, composition_unit, pressure_drop_unit; --keep-column carries a column of your own))",
       {},
       {}                                                                                                                                                                                                                                                                 },
      {base + ",pipe_od,service,Line No,notes,remarks,area",
       {},
       "",                                                                                                                                                                     {"pipe_od", "service", "Line No", "notes", "remarks", "area"},
       {}                                                                                                                                                                                                                                                                 },
      {base + ",status, QCAL ,service,re_max",                                                 {},           "",                                                               {"service"},                                                   {"status", "QCAL", "re_max"}},
      {base + ",status,Status",                                                                {},           "duplicate column 'status'",                                      {},                                                            {}                          },
      {base + ",service,SERVICE",                                                              {},           "duplicate column 'SERVICE'",                                     {},                                                            {}                          },
      {base + ",service,,, ",                                                                  {},           "",                                                               {"service"},                                                   {}                          },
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

TEST(MapHeader, ASpeltOutNameIsTheColumnAndWrittenAsItsTableName) {
  const HeaderMapping mapping = mapHeaderOf(
      "Taps,Flow Max,Density,Temperature,Viscosity,Pipe Material,Pipe I.D.,"
      "Plate Material,DP,DP Unit,ｆｌｏｗ＿ｕｎｉｔ,Density Normal,Density_Normal_UOM");
  ASSERT_EQ(mapping.error, "");
  const ColumnMap& map = mapping.map;
  const std::vector<std::string> names{
      "taps",          "flow_max",     "density",          "temperature", "viscosity",
      "pipe_material", "pipe_id",      "plate_material",   "dp",          "dp_unit",
      "flow_unit",     "density_base", "density_base_unit"};
  EXPECT_EQ(map.cellNames, names);
  EXPECT_EQ(map.position[static_cast<std::size_t>(InputIndex::pipeId)], 6);
  EXPECT_EQ(map.position[static_cast<std::size_t>(InputIndex::flowUnit)], 10);
  EXPECT_TRUE(map.densityBaseIsNormal);
  EXPECT_FALSE(mapHeaderOf(std::string(kHeader) + ",density_base").map.densityBaseIsNormal);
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

TEST(RowParser, ACellCountNotTheHeadersOrACellUnderNoNameFailsTheRow) {
  // The header ends in two blank names, as spreadsheets save it: 12 cells.
  const std::string header = std::string(kHeader) + ",service,,";
  const std::string cells = "1,120,990,80,0.8,1,150,6,2500";
  struct Case {
    std::string line;
    std::string fault;  // empty: the row is read
  };
  const Case kCases[] = {
      {cells + ",cooling,,",                 ""                                                       },
      {cells + ",cooling,, ",                ""                                                       },
      {cells + ",cooling,,,",                "line 2, column 13: 13 cells, but the header has 12"     },
      {"1,1,200,990,80,0.8,1,150,6,2500,,,", "line 2, column 13: 13 cells, but the header has 12"     },
 // Fewer cells: the same shift in a row that leaves its last cells out.
      {cells,                                "line 2, column service: 9 cells, but the header has 12" },
      {"1,1,200,990,80,0.8,1,150,6,2500",    "line 2, column 11: 10 cells, but the header has 12"     },
      {cells + ",cooling,",                  "line 2, column 12: 11 cells, but the header has 12"     },
      {cells + ",cooling,x,",                "line 2, column 11: a cell under a column without a name"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    const ParsedRow parsed = parse(header, c.line);
    EXPECT_EQ(parsed.fault.value_or(""), c.fault);
  }
}

TEST(RowParser, OffsetTemperaturesAreExactAndAbsoluteZeroIsInTheCellsUnit) {
  const std::string header = std::string(kHeader) + ",temperature_unit";
  struct Case {
    const char* unit;
    const char* cell;
    double celsius;     // exactly
    const char* fault;  // or this
  };
  const Case kCases[] = {
      {"degF",  "212",     100.0,   ""                                                         },
      {"degF",  "32",      0.0,     ""                                                         },
      {"degF",  "-40",     -40.0,   ""                                                         },
      {"°F",   "-459.67", 0.0,     ""                                                         },
      {"K",     "273.15",  0.0,     ""                                                         },
      {"K",     "0",       -273.15, ""                                                         },
      {"",      "-273.15", -273.15, ""                                                         },
      {"DEG-C", "-300",    0.0,     "line 2, column temperature: below -273.15 DEG-C: \"-300\""},
      {"K",     "-1",      0.0,     "line 2, column temperature: below 0 K: \"-1\""            },
      {"degF",  "-460",    0.0,     "line 2, column temperature: below -459.67 degF: \"-460\"" },
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.cell << " " << c.unit);
    const ParsedRow parsed =
        parse(header, "1,120,990," + std::string(c.cell) + ",0.8,1,150,6,2500," + c.unit);
    EXPECT_EQ(parsed.fault.value_or(""), c.fault);
    if (*c.fault == 0 && std::string_view(c.cell) != "-459.67") {
      EXPECT_EQ(parsed.row.temperature.value, c.celsius);
    }
  }
}

TEST(RowParser, ABaseVolumeFlowTakesOneBaseConditionsAndItsDensity) {
  const std::string gas =
      "taps,flow_max,density,temperature,viscosity,pipe_material,pipe_id,"
      "plate_material,dp,phase,kappa,pressure,pressure_unit,flow_unit,";
  const std::string cells = "1,1000,30,15,0.012,1,150,6,2500,gas,1.3,40,barA,";
  constexpr double kFt3 = 0.028316846592;                       // m3
  constexpr double kPoundPerFt3 = 0.45359237 / 0.028316846592;  // kg/m3
  struct Case {
    const char* base;   // header name of the base density
    const char* cells;  // flow_unit, base density, its unit, base_conditions
    const char* fault;
    BaseConditions conditions = BaseConditions::normal;
    double tonnesPerHour = 0;
  };
  const Case kCases[] = {
      {"density_base",              "Nm3/h,0.78,,",                     "",                                                    BaseConditions::normal, 0.78},
      {"density_base",                       "Nm3/h,0.78,,normal",                                                         "",                                                                                                 BaseConditions::normal, 0.78},
      {"density_base",                         "Sm3/h,0.74,,","",BaseConditions::iso15C, 0.74},
      {"density_base",              "Sm3/h,0.74,,us-60F",          "",                                                                                 BaseConditions::us60F, 0.74},
      {"density_base",                       "SCFH,0.046,lb/ft3,",                                                         "",                                                                                                 BaseConditions::us60F,
       kFt3 * 0.046 * kPoundPerFt3},
      {"density_base",                         "scf/h,0.737,kg/Sm3,us-60F",                             "",BaseConditions::us60F, kFt3 * 0.737},
      {"density_normal",              "Nm3/h,0.78,,",      "", BaseConditions::normal, 0.78},
      {"density_normal", "Sm3/h,0.78,,",                                   "",                                                                           BaseConditions::normal, 0.78},
      {"density_base",                         "Nm3/h,0.78,,iso-15C",
       "line 2, column flow_unit: Nm3/h is at normal (0 DEG-C, 101.325 kPa), not at "
       "base_conditions iso-15C"                                                     },
      {"density_base",            "SCFH,0.78,,normal",
       "line 2, column flow_unit: SCFH is at us-60F (60 degF, 14.696 psia), not at base_conditions "
       "normal"                                                                },
      {"density_normal",                       "SCFH,0.78,,",
       "line 2, column flow_unit: SCFH is at us-60F (60 degF, 14.696 psia), not at the normal "
       "conditions of density_normal"                                                                                              },
      {"density_normal",                         "Sm3/h,0.78,,iso-15C",
       "line 2, column base_conditions: iso-15C contradicts the column density_normal, the density "
       "at normal conditions (name it density_base)"},
      {"density_base",              "Sm3/h,,,",   "line 2, column density_base: empty (a flow in Sm3/h needs it)"                                                                                             },
      {"density_base",              "kg/h,0.78,,",
       "line 2, column density_base: not taken: the flow is in kg/h, not a volume at base "
       "conditions (Nm3/h, Sm3/h, SCFH)"                                                                                                              },
      {"density_base",            "m3/h,,,normal",
       "line 2, column base_conditions: not taken: the flow is in m3/h, not a volume at base "
       "conditions (Nm3/h, Sm3/h, SCFH)"                                                                                        },
      {"density_base",            "Nm3/h,0.78,,15C",
       "line 2, column base_conditions: unknown name \"15C\" (accepted: normal, iso-15C, us-60F)"                                                                         },
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.base << " " << c.cells);
    const std::string header = gas + c.base + "," + c.base + "_unit,base_conditions";
    const ParsedRow parsed = parse(header, std::string(cells) + c.cells);
    EXPECT_EQ(parsed.fault.value_or(""), c.fault);
    if (*c.fault != 0) continue;
    EXPECT_EQ(parsed.row.baseConditions, c.conditions);
    EXPECT_NEAR(parsed.row.flowMax.value, c.tonnesPerHour, 1e-12 * c.tonnesPerHour);
  }
  const ParsedRow liquid = parse(std::string(kHeader) + ",flow_unit,density_base",
                                 "1,120,990,80,0.8,1,150,6,2500,Sm3/h,0.78");
  EXPECT_EQ(liquid.fault.value_or(""), "line 2, column flow_unit: Sm3/h is for gas rows");
}

TEST(RowParser, APhaseTakesOnlyItsOwnFluidInputs) {
  const std::string header = std::string(kHeader) + ",phase,kappa,pressure,vapour_pressure";
  EXPECT_EQ(parse(header, "1,120,30,15,0.012,1,150,6,2500,gas,1.3,5,2").fault.value_or(""),
            "line 2, column vapour_pressure: not taken for a gas row (a liquid's, for the "
            "cavitation and flashing checks)");
  EXPECT_EQ(parse(header, "1,120,990,15,0.8,1,150,6,2500,liquid,1.3,5,").fault.value_or(""),
            "line 2, column kappa: not taken for a liquid row (a gas's isentropic exponent, for "
            "its expansibility)");
  EXPECT_EQ(parse(header, "1,120,990,15,0.8,1,150,6,2500,liquid,,5,2").fault.value_or(""), "");
}

TEST(RowParser, FullWidthNamesUnitsAndNumbersAreReadAsAscii) {
  const std::string header = "tag," + std::string(kHeader) + ",flow_avg,flow_unit,dp_unit,pressure";
  const ParsedRow ascii = parse(header, "FT-1,3,120,990,80,0.8,1,150,6,2500,,m3/h,mmH2O,-0.5");
  ASSERT_FALSE(ascii.fault.has_value()) << *ascii.fault;
  struct Case {
    const char* line;
    const char* fault;  // empty: read as the ASCII row is
  };
  // clang-format off
  const Case kCases[] = {
      {"FT-1,３,１２０,９９０,８０,０．８,１,１５０,６,２５００,,ｍ３/ｈ,㎜H2O,－０．５", ""},
      {"FT-1,フランジタップ,　１２０　,990,80,0.8,ＳＳ４１Ｐ,150,ＳＵＳ３０４,2500,　,ｍ３／ｈ,"
       "ｍｍＨ２Ｏ,-0.5", ""},
      {"FT-1,3,120,990,80,0.8,1,150,6,2500,,　,　,-0.5", ""},
      // U+2212 MINUS SIGN is no minus; a comma stays no decimal point.
      {"FT-1,3,120,990,80,0.8,1,150,6,2500,,m3/h,mmH2O,−0.5",
       "line 2, column pressure: not a number \"−0.5\""},
      {"FT-1,3,１，２００,990,80,0.8,1,150,6,2500,,m3/h,mmH2O,-0.5",
       "line 2, column flow_max: not a number \"１，２００\""},
      {"FT-1,3,120,990,80,0.8,1,150,6,2500,,ｍ３/ｓｅｃ,mmH2O,-0.5",
       "line 2, column flow_unit: unknown unit \"ｍ３/ｓｅｃ\" (accepted: m3/h, l/min, m3/s, "
       "US gpm, ft3/h, t/h, kg/h, kg/s, lb/h, Nm3/h, Sm3/h, SCFH)"},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    const ParsedRow parsed = parse(header, c.line);
    EXPECT_EQ(parsed.fault.value_or(""), c.fault);
    if (*c.fault != 0) continue;
    const RowCase& row = parsed.row;
    EXPECT_EQ(row.flowMax.single, ascii.row.flowMax.single);
    EXPECT_EQ(row.flowMax.value, ascii.row.flowMax.value);
    EXPECT_EQ(row.viscosity.single, ascii.row.viscosity.single);
    EXPECT_EQ(row.pressure.value, ascii.row.pressure.value);
    EXPECT_EQ(row.itap, ascii.row.itap);
    EXPECT_EQ(row.pipeMaterial, ascii.row.pipeMaterial);
    EXPECT_EQ(row.plateMaterial, ascii.row.plateMaterial);
    EXPECT_EQ(row.flowUnit, ascii.row.flowUnit);
    EXPECT_EQ(row.dpUnit, ascii.row.dpUnit);
    EXPECT_FALSE(row.flowAvg.given);
  }
  // Text cells stay as typed.
  const ParsedRow tag = parse(header, "ＦＴ－１０１,3,120,990,80,0.8,1,150,6,2500,,,,");
  EXPECT_EQ(tag.tag, "ＦＴ－１０１");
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
      {"1,1e400,990,80,0.8,1,150,6,2500,,",    "line 2, column flow_max: out of range: \"1e400\""},
      {"1,120,1e-400,80,0.8,1,150,6,2500,,",   "line 2, column density: out of range: \"1e-400\""},
      {"1,1e39,990,80,0.8,1,150,6,2500,,",     "line 2, column flow_max: out of range: \"1e39\"" },
      {"1,1x,990,80,0.8,1,150,6,2500,,",       "line 2, column flow_max: not a number \"1x\""    },
      {"1,120,990,80,0.8,1,150,6,2500,bbl/d,",
       "line 2, column flow_unit: unknown unit \"bbl/d\" (accepted: m3/h, l/min, m3/s, US gpm, "
       "ft3/h, t/h, kg/h, kg/s, lb/h, Nm3/h, Sm3/h, SCFH)"                                       },
      {"1,120,990,80,0.8,1,150,6,2500,,size",
       "line 2, column solve: unknown name \"size\" (accepted: bore, flow, dp)"                  },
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
