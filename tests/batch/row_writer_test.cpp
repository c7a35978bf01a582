#include "batch/row_writer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "batch/byte_source.hpp"
#include "batch/columns.hpp"
#include "batch/csv_reader.hpp"
#include "batch/number_text.hpp"
#include "batch/output_cells.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_solver.hpp"
#include "batch/row_texts.hpp"

namespace batch {
namespace {

constexpr std::string_view kHeader =
    "taps,flow_max,density,temperature,viscosity,pipe_material,pipe_id,plate_material,dp";

// An index whose header holds every output-only column once (as an earlier run writes them)
// and a column of its own, and its one row, mapped and parsed.
struct Index {
  std::string text;
  CsvRecord header;
  CsvRecord record;  // its cells view `cells`
  std::vector<std::string> cells;
  HeaderMapping mapping;
};

void readIndex(Index& index, const std::string& row) {
  std::string header(kHeader);
  std::string cells = row;
  for (std::size_t i = 0; i < kOutputOnlyColumnCount; ++i) {
    header += "," + std::string(outputOnlyColumn(i));
    cells += ",ok";  // the earlier run's cells, here all "ok"
  }
  index.text = header + ",service\n" + cells + ",cooling\n";
  StringSource source(index.text);
  CsvReader reader(source);
  ASSERT_TRUE(reader.readRecord(index.header));
  index.mapping = mapHeader(index.header, Solve::bore);
  ASSERT_EQ(index.mapping.error, "");
  ASSERT_TRUE(reader.readRecord(index.record));
  // The record's views point into the reader's buffer, which goes with the reader.
  index.cells.assign(index.record.cells.begin(), index.record.cells.end());
  index.record.cells.assign(index.cells.begin(), index.cells.end());
}

std::vector<std::string> csvHeaderNames(const std::string& csv) {
  StringSource source(csv);
  CsvReader reader(source);
  CsvRecord record;
  EXPECT_TRUE(reader.readRecord(record));
  return {record.cells.begin(), record.cells.end()};
}

// The column that a row of `solve` fills in.
std::string_view solvedColumnName(const std::string& solve) {
  return solve == "flow" ? "flow_max" : solve == "dp" ? "dp" : "bore";
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(RowWriter, NoOutputHoldsANameTwiceAndTheRowsOwnStatusIsWritten) {
  Index index;
  readIndex(index, "flange,120,990,80,0.8,1,150,6,-5");
  RowOutcome outcome;
  outcome.status = Status::error;
  outcome.fault = "line 2, column dp: not above zero: \"-5\"";
  const WrittenRow row{index.record, nullptr, Solve::bore, outcome};

  std::string csv;
  const auto csvWriter = makeRowWriter(OutputFormat::csv, OutputEncoding::utf8, ',');
  csvWriter->writeHeader(index.mapping.map, csv);
  csvWriter->writeRow(index.mapping.map, row, csv);
  const std::vector<std::string> names = csvHeaderNames(csv);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  EXPECT_EQ(names.back(), "service");
  EXPECT_EQ(occurrences(csv, ",error,"), 1U);
  EXPECT_EQ(occurrences(csv, ",ok"), 0U);

  std::string json;
  const auto jsonWriter = makeRowWriter(OutputFormat::json, OutputEncoding::utf8, ',');
  jsonWriter->writeHeader(index.mapping.map, json);
  jsonWriter->writeRow(index.mapping.map, row, json);
  for (const std::string& name : names) EXPECT_EQ(occurrences(json, '"' + name + "\":"), 1U);
  EXPECT_EQ(occurrences(json, R"("status":"error")"), 1U);
  EXPECT_EQ(occurrences(json, R"("warnings":[])"), 1U);
  EXPECT_EQ(occurrences(json, R"("service":"cooling")"), 1U);
}

TEST(RowWriter, JsonWritesWarningsAsCodesAndNoMessagesAsNull) {
  Index index;
  readIndex(index, "flange,120,990,80,0.8,1,150,6,2500");
  using checks::Finding;
  struct Case {
    std::vector<Finding> findings;
    std::string expected;
  };
  const Case kCases[] = {
      {{},                                            R"("warnings":[],"messages":null)"                            },
      {{Finding::beta},                               R"("warnings":["beta"],"messages":"beta outside 0.23 to 0.8")"},
      {{Finding::bore, Finding::pipe, Finding::beta},
       R"("warnings":["bore","pipe","beta"],"messages":"bore at working temperature below 12.5 )"
       R"(mm; pipe diameter outside 50 to 1000 mm; beta outside 0.23 to 0.8")"                                      },
  };
  for (const Case& c : kCases) {
    RowOutcome outcome;
    outcome.status = c.findings.empty() ? Status::ok : Status::warning;
    for (const Finding finding : c.findings) outcome.result.findings.add(finding);
    std::string json;
    makeRowWriter(OutputFormat::json, OutputEncoding::utf8, ',')
        ->writeRow(index.mapping.map, {index.record, nullptr, Solve::bore, outcome}, json);
    EXPECT_EQ(occurrences(json, c.expected), 1U) << json;
  }
}

TEST(RowWriter, JsonStringsAreEscapedAsAJsonLibraryWritesThem) {
  // The carried column's name and cell, and the row's message, hold each byte that JSON escapes
  // (or that a word test could take for one) at every place of texts up to three words long;
  // each is written as nlohmann-json writes that string, and the line reads back to them.
  Index index;
  readIndex(index, "flange,120,990,80,0.8,1,150,6,-5");
  ColumnMap map = index.mapping.map;
  const std::size_t carried = map.extra.back();
  const std::string_view kBytes("\"\\\b\f\n\r\t\x01\x1f\x7f /!#]\0", 16);
  std::vector<std::string> texts{"流量計 \"FT-101\"", "\xE2\x80\xA8", "tab\tand\\n"};
  for (const char filler : {'x', '7'}) {
    for (std::size_t size = 1; size <= 24; ++size) {
      for (std::size_t at = 0; at < size; ++at) {
        for (const char byte : kBytes) {
          texts.emplace_back(size, filler);
          texts.back()[at] = byte;
        }
      }
    }
  }
  const auto writer = makeRowWriter(OutputFormat::json, OutputEncoding::utf8, ',');
  for (const std::string& text : texts) {
    map.cellNames[carried] = text;
    index.cells.back() = text;
    CsvRecord record;
    record.cells.assign(index.cells.begin(), index.cells.end());
    RowOutcome outcome;
    outcome.status = Status::error;
    outcome.fault = text;
    std::string json;
    writer->writeRow(map, {record, nullptr, Solve::bore, outcome}, json);
    const std::string quoted = nlohmann::json(text).dump();
    const std::string member = std::string(",").append(quoted).append(":").append(quoted);
    ASSERT_EQ(occurrences(json, member + "}\n"), 1U) << quoted << "\n" << json;
    ASSERT_EQ(occurrences(json, "\"messages\":" + quoted + ","), 1U) << quoted;
    const nlohmann::json back = nlohmann::json::parse(json);
    EXPECT_EQ(back.at(text), text);
    EXPECT_EQ(back.at("messages"), text);
  }
}

TEST(RowWriter, JsonWritesAQuantityCellAsTheCsvsTextOfItsNumber) {
  // Decimals of every form in the `density` cell: up to 17 digits before and after the point,
  // leading and trailing zeros, a sign, exponents, blanks, full-width digits and text. Each is
  // the text that appendNumberText gives cellNumber's double, a string where it holds no number.
  Index index;
  readIndex(index, "flange,120,990,80,0.8,1,150,6,2500");
  std::vector<std::string> cells{"0",
                                 "-0",
                                 "0.0",
                                 "00",
                                 "1.",
                                 ".5",
                                 "1e3",
                                 "1E-5",
                                 " 12",
                                 "12 ",
                                 "0.0001",
                                 "0.001",
                                 "１２０",
                                 "-.5",
                                 "abc",
                                 "1e400",
                                 "+5",
                                 "0x10",
                                 "999999999999999",
                                 "1000000000000000",
                                 "0.100000000000001"};
  std::mt19937 random(5167);
  const auto digits = [&](std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string cell = random() % 5 == 0 ? "-" : "";
    cell += digits(random() % 18);
    if (random() % 3 != 0) cell += "." + digits(random() % 18);
    if (random() % 4 == 0) cell += "0";
    cells.push_back(cell);
  }
  const auto writer = makeRowWriter(OutputFormat::json, OutputEncoding::utf8, ',');
  RowOutcome outcome;
  for (const std::string& cell : cells) {
    index.cells[2] = cell;
    CsvRecord record;
    record.cells.assign(index.cells.begin(), index.cells.end());
    std::string json;
    writer->writeRow(index.mapping.map, {record, nullptr, Solve::bore, outcome}, json);
    std::string expected;
    if (const std::optional<double> value = cellNumber(cell)) {
      appendNumberText(expected, *value, false);
    } else {
      expected = cell.empty() ? "null" : nlohmann::json(cell).dump();
    }
    ASSERT_EQ(occurrences(json, "\"density\":" + expected + ","), 1U) << cell << "\n" << json;
  }
}

TEST(RowWriter, AFigureThatIsNotFiniteIsNullInJsonAndAnEmptyCellOfTheTable) {
  // A NaN, an infinity, and a double beyond a float's range on a single-precision row: JSON
  // writes null, and the table's typed cell is empty, never a number (a NaN once became 0).
  const std::string index =
      "tag,solve,taps,flow_max,flow_unit,density,temperature,viscosity,pipe_material,"
      "plate_material,pipe_id,dp,dp_unit,bore,standard,phase\n"
      "L-2,flow,flange,,m3/h,998.2,20,1.0,SS41P,SUS304,150,25,kPa,90,2003,liquid\n"
      "L-1,bore,flange,120.0,m3/h,990,80,0.8,SS41P,SUS304,150,2500,mmH2O,,1991,liquid\n";
  StringSource source(index);
  CsvReader reader(source);
  CsvRecord header;
  ASSERT_TRUE(reader.readRecord(header));
  const HeaderMapping mapping = mapHeader(header, Solve::bore);
  ASSERT_EQ(mapping.error, "");
  const std::vector<std::string> names = outputColumnNames(mapping.map);
  const auto at = std::find(names.begin(), names.end(), "c") - names.begin();
  ASSERT_LT(static_cast<std::size_t>(at), names.size());
  const auto jsonWriter = makeRowWriter(OutputFormat::json, OutputEncoding::utf8, ',');
  CsvRecord record;
  RowCase row;
  const double kFar = 1e300;  // finite as a double, not as a float
  while (reader.readRecord(record)) {
    ASSERT_FALSE(parseRow(record, mapping.map, Solve::bore, row).has_value()) << record.line;
    const RowOutcome solved = solveRow(row, record.line);
    ASSERT_NE(solved.status, Status::error) << rowTexts(solved).messages;
    std::vector<double> values{std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()};
    if (solved.result.singlePrecision) values.push_back(kFar);
    for (const double value : values) {
      SCOPED_TRACE("line " + std::to_string(record.line) + ": c = " + std::to_string(value));
      RowOutcome outcome = solved;
      outcome.result.figures.c = value;
      const WrittenRow written{record, &row, row.solve, outcome};
      std::string json;
      jsonWriter->writeRow(mapping.map, written, json);
      EXPECT_TRUE(nlohmann::json::parse(json).at("c").is_null()) << json;
      std::vector<OutputCell> cells;
      appendOutputCells(mapping.map, written, cells);
      ASSERT_EQ(cells.size(), names.size());
      EXPECT_TRUE(std::holds_alternative<std::monostate>(cells[static_cast<std::size_t>(at)]));
    }
  }
}

TEST(RowWriter, JsonNumbersAreTheCsvsTextOfEachFigure) {
  // Solved rows of both standards and phases and each solve: every figure and the solved cell
  // stand in the JSON object as the CSV's text of them, and read back as the same double; a
  // figure without a CSV cell is null, and a quantity cell is its number.
  const std::string index =
      "tag,solve,taps,flow_max,flow_unit,density,temperature,pressure,pressure_unit,viscosity,"
      "pipe_material,plate_material,pipe_id,dp,dp_unit,bore,standard,phase,kappa\n"
      "L-1,bore,flange,120.0,m3/h,990,80,,,0.8,SS41P,SUS304,150,2500,mmH2O,,1991,liquid,\n"
      "L-2,flow,flange,,m3/h,998.2,20,,,1.0,SS41P,SUS304,150,25,kPa,90,2003,liquid,\n"
      "L-3,dp,corner,0.0001,m3/s,998.2,20,,,1.0,SS41P,SUS304,50,,kPa,20,2003,liquid,\n"
      "G-1,bore,corner,5000,kg/h,12,20,10,kgf/"
      "cm2G,0.018,SS41P,SUS304,150,2500,mmH2O,,2003,gas,1.4\n"
      "G-2,dp,flange,5000,kg/h,12,20,10,kgf/cm2G,0.018,SS41P,SUS304,150,,mmH2O,90,1991,gas,1.4\n";
  StringSource source(index);
  CsvReader reader(source);
  CsvRecord header;
  ASSERT_TRUE(reader.readRecord(header));
  const HeaderMapping mapping = mapHeader(header, Solve::bore);
  ASSERT_EQ(mapping.error, "");
  const auto csvWriter = makeRowWriter(OutputFormat::csv, OutputEncoding::utf8, ',');
  const auto jsonWriter = makeRowWriter(OutputFormat::json, OutputEncoding::utf8, ',');
  std::string csv;
  csvWriter->writeHeader(mapping.map, csv);
  std::vector<std::string> jsonLines;
  CsvRecord record;
  RowCase row;
  while (reader.readRecord(record)) {
    ASSERT_FALSE(parseRow(record, mapping.map, Solve::bore, row).has_value()) << record.line;
    const RowOutcome outcome = solveRow(row, record.line);
    ASSERT_NE(outcome.status, Status::error) << rowTexts(outcome).messages;
    const WrittenRow written{record, &row, row.solve, outcome};
    csvWriter->writeRow(mapping.map, written, csv);
    jsonLines.emplace_back();
    jsonWriter->writeRow(mapping.map, written, jsonLines.back());
  }
  StringSource back(csv);
  CsvReader csvBack(back);
  CsvRecord names;
  ASSERT_TRUE(csvBack.readRecord(names));
  const std::vector<std::string> nameList(names.cells.begin(), names.cells.end());
  const std::set<std::string> figureNames = [] {
    std::set<std::string> figures;
    for (const ResultColumn& column : kResultColumns) figures.emplace(column.name);
    return figures;
  }();
  std::size_t figures = 0;
  for (const std::string& json : jsonLines) {
    CsvRecord cells;
    ASSERT_TRUE(csvBack.readRecord(cells));
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(json);
    const std::string solved(solvedColumnName(object.at("solve").get<std::string>()));
    for (std::size_t i = 0; i < nameList.size(); ++i) {
      const std::string& name = nameList[i];
      const std::string cell(cells.cells[i]);
      const nlohmann::ordered_json& value = object.at(name);
      if (figureNames.count(name) == 0 && name != solved) {
        const InputColumn* column = nullptr;
        for (const InputColumn& c : kInputColumns) {
          if (c.name == name) column = &c;
        }
        if (column != nullptr && column->kind == CellKind::quantity && !cell.empty()) {
          ASSERT_TRUE(value.is_number()) << name;
          EXPECT_EQ(value.get<double>(), std::strtod(cell.c_str(), nullptr)) << name;
        }
        continue;
      }
      if (cell.empty() && name != "u_c") {
        EXPECT_TRUE(value.is_null()) << name << "\n" << json;
        continue;
      }
      if (value.is_null()) continue;
      ++figures;
      const std::string member = std::string("\"").append(name).append("\":").append(cell);
      EXPECT_EQ(occurrences(json, member + ","), 1U) << name << "\n" << json;
      EXPECT_EQ(value.get<double>(), std::strtod(cell.c_str(), nullptr)) << name;
    }
  }
  EXPECT_GT(figures, 5 * 15U);
}

TEST(RowWriter, WritesTheUnitsAndPhaseThatTheRowApplied) {
  // Given in another case, or not given: written as the unit table spells them.
  const std::string index = std::string(kHeader) +
                            ",flow_unit,dp_unit,phase,pressure_unit\n"
                            "flange,120,990,80,0.8,1,150,6,2500, M3/S ,KPA,,\n";
  StringSource source(index);
  CsvReader reader(source);
  CsvRecord header;
  ASSERT_TRUE(reader.readRecord(header));
  const HeaderMapping mapping = mapHeader(header, Solve::bore);
  ASSERT_EQ(mapping.error, "");
  CsvRecord record;
  ASSERT_TRUE(reader.readRecord(record));
  RowCase row;
  ASSERT_FALSE(parseRow(record, mapping.map, Solve::bore, row).has_value());
  RowOutcome outcome;
  std::string csv;
  const auto writer = makeRowWriter(OutputFormat::csv, OutputEncoding::utf8, ',');
  writer->writeHeader(mapping.map, csv);
  writer->writeRow(mapping.map, {record, &row, Solve::bore, outcome}, csv);
  StringSource written(csv);
  CsvReader back(written);
  CsvRecord names;
  CsvRecord cells;
  ASSERT_TRUE(back.readRecord(names));
  const std::vector<std::string> nameList(names.cells.begin(), names.cells.end());
  ASSERT_TRUE(back.readRecord(cells));
  std::map<std::string, std::string> cellOf;
  for (std::size_t i = 0; i < nameList.size(); ++i) cellOf[nameList[i]] = cells.cells[i];
  const std::map<std::string, std::string> expected{
      {"solve",          "bore"    },
      {"standard",       "1991"    },
      {"phase",          "liquid"  },
      {"flow_unit",      "m3/s"    },
      {"dp_unit",        "kPa"     },
      {"pressure_unit",  "kgf/cm2G"},
      {"viscosity_unit", "cP"      },
  };
  for (const auto& [name, cell] : expected) EXPECT_EQ(cellOf[name], cell) << name;
}

TEST(RowWriter, QuotesExactlyTheCellsThatHoldASeparatorAQuoteOrALineEnd) {
  // Every length up to three words, each byte of the cell in turn replaced by a byte that must
  // be quoted or one that looks like it to a word test (blanks, '+', bytes above 0x7F), with
  // fillers of letters, digits and UTF-8 lead bytes; the cell is the row's `tag`.
  const std::vector<std::string_view> headerCells{
      "tag",       "taps",          "flow_max", "density",        "temperature",
      "viscosity", "pipe_material", "pipe_id",  "plate_material", "dp"};
  CsvRecord header;
  header.cells = headerCells;
  const HeaderMapping mapping = mapHeader(header, Solve::bore);
  ASSERT_EQ(mapping.error, "");
  // A zero byte too: the word test pads short cells with none of it.
  const std::string_view kBytes(",;\t\"\r\n +-\x7F\x80\xE3\xFF\0", 14);
  RowOutcome outcome;
  for (const char separator : {',', ';', '\t'}) {
    const auto writer = makeRowWriter(OutputFormat::csv, OutputEncoding::utf8, separator);
    const std::string special = std::string(1, separator) + "\"\r\n";
    for (const char filler : {'x', '7', '\xE3'}) {
      for (std::size_t size = 0; size <= 24; ++size) {
        for (std::size_t at = 0; at < std::max<std::size_t>(size, 1); ++at) {
          for (const char byte : kBytes) {
            std::string cell(size, filler);
            if (size > 0) cell[at] = byte;
            CsvRecord record;
            record.cells = {cell, "flange", "120", "990", "80", "0.8", "1", "150", "6", "2500"};
            std::string csv;
            writer->writeRow(mapping.map, {record, nullptr, Solve::bore, outcome}, csv);
            std::string expected = cell;
            if (cell.find_first_of(special) != std::string::npos) {
              expected = "\"";
              for (const char c : cell) {
                if (c == '"') expected += '"';
                expected += c;
              }
              expected += '"';
            }
            ASSERT_EQ(csv.substr(0, expected.size() + 1), expected + separator)
                << "separator " << int{separator} << ", size " << size << ", byte " << int{byte}
                << " at " << at;
          }
        }
      }
    }
  }
}

TEST(RowWriter, AMarkedRowIsTheRowAndItsOutcomeCellsCanBeWrittenAnew) {
  // A row whose report fails after it was written: its outcome cells (a status, codes, and
  // messages with a separator, a quote and a TAG in Japanese) put in the span's place must give
  // the bytes of the row written with the new outcome, in every form the rows take.
  Index index;
  readIndex(index, "flange,120,990,80,0.8,1,150,6,2500");
  RowOutcome before;
  before.status = Status::warning;
  before.facts.line = 2;
  before.result.findings.add(checks::Finding::pipe);
  before.result.findings.add(checks::Finding::beta);
  before.reportFailures.push_back("the \"note\", 流量");
  RowOutcome after = before;
  after.status = Status::error;
  after.reportFailures.push_back(
      "report 000001-流量計,1.pdf not written: the name is held by a FIFO");
  struct Case {
    const char* name;
    OutputFormat format;
    OutputEncoding encoding;
    char separator;
  };
  const Case kCases[] = {
      {"CSV",           OutputFormat::csv,  OutputEncoding::utf8,    ',' },
      {"CSV with BOM",  OutputFormat::csv,  OutputEncoding::utf8Bom, ';' },
      {"CSV in CP932",  OutputFormat::csv,  OutputEncoding::cp932,   ',' },
      {"CSV with tabs", OutputFormat::csv,  OutputEncoding::cp932,   '\t'},
      {"JSON Lines",    OutputFormat::json, OutputEncoding::utf8,    ',' },
  };
  for (const Case& c : kCases) {
    const auto writer = makeRowWriter(c.format, c.encoding, c.separator);
    const ColumnMap& map = index.mapping.map;
    std::string plain;
    writer->writeRow(map, {index.record, nullptr, Solve::bore, before}, plain);
    std::string marked = "earlier rows\n";
    const std::size_t start = marked.size();
    const OutcomeSpan span =
        writer->writeMarkedRow(map, {index.record, nullptr, Solve::bore, before}, marked);
    marked.erase(0, start);
    EXPECT_EQ(marked, plain) << c.name;
    std::string cells;
    writer->writeOutcome(before, cells);
    ASSERT_LE(span.end, marked.size()) << c.name;
    EXPECT_EQ(marked.substr(span.begin, span.end - span.begin), cells) << c.name;

    std::string rewritten = marked.substr(0, span.begin);
    writer->writeOutcome(after, rewritten);
    rewritten += marked.substr(span.end);
    std::string expected;
    writer->writeRow(map, {index.record, nullptr, Solve::bore, after}, expected);
    EXPECT_EQ(rewritten, expected) << c.name;
  }
}

}  // namespace
}  // namespace batch
