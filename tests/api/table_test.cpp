#include "orifice/table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/byte_source.hpp"
#include "batch/csv_reader.hpp"
#include "batch/row_parser.hpp"
#include "batch/run_batch.hpp"
#include "orifice/columns.hpp"
#include "platform/buffer_devices.hpp"

namespace orifice {
namespace {

// A header of the columns that a liquid bore row needs, in the order of the rows below.
const std::vector<std::string> columns{
    "tag",       "taps",    "flow_max",      "density",        "temperature",
    "viscosity", "pipe_id", "pipe_material", "plate_material", "dp"};

// An index as the API takes it: the header's names and each record's cells as texts.
struct Index {
  std::vector<std::string> columns;
  std::vector<std::vector<Cell>> rows;
  bool lineByLine = true;  // one record per line, none skipped: the API numbers lines so too
};

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Index readIndex(const std::string& bytes) {
  batch::StringSource source(bytes);
  batch::CsvReader reader(source);
  batch::CsvRecord record;
  Index index;
  std::size_t line = 0;
  while (reader.readRecord(record)) {
    index.lineByLine = index.lineByLine && record.line == ++line && record.fault.empty();
    std::vector<Cell> cells;
    for (const std::string_view cell : record.cells) cells.emplace_back(std::string(cell));
    if (index.columns.empty() && line == 1) {
      for (const Cell& cell : cells) index.columns.push_back(std::get<std::string>(cell));
    } else {
      index.rows.push_back(std::move(cells));
    }
  }
  index.lineByLine = index.lineByLine && reader.stopFault().empty();
  return index;
}

// Batch's JSON Lines of the index at `path`, one object per row.
std::vector<nlohmann::ordered_json> batchJson(const std::filesystem::path& path) {
  batch::BatchOptions options;
  options.input = path.string();
  options.format = batch::OutputFormat::json;
  options.jobs = 1;
  platform::BufferDevices buffers("");
  const platform::Devices devices = buffers.devices();
  (void)batch::runBatch(options, {0, devices.screen, devices.errors, devices.spooler});
  std::vector<nlohmann::ordered_json> objects;
  std::istringstream lines(buffers.screen());
  for (std::string line; std::getline(lines, line);) {
    objects.push_back(nlohmann::ordered_json::parse(line));
  }
  return objects;
}

// `cell` is what batch's JSON writes for it: the same double to the bit, the same text, null;
// `warnings` the codes joined by ';', and a list (a restriction orifice's stages) its numbers
// joined by ';' as the CSV writes them, each reading back to the JSON's double.
void expectSameCell(const Cell& cell, const nlohmann::ordered_json& json, const std::string& name,
                    const std::string& where) {
  SCOPED_TRACE(where + ", column " + name);
  if (name == "warnings") {
    std::string codes;
    for (const auto& code : json) codes += (codes.empty() ? "" : ";") + code.get<std::string>();
    if (codes.empty()) {
      EXPECT_TRUE(std::holds_alternative<std::monostate>(cell));
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(cell));
      EXPECT_EQ(std::get<std::string>(cell), codes);
    }
  } else if (json.is_array()) {
    ASSERT_TRUE(std::holds_alternative<std::string>(cell));
    std::string_view text = std::get<std::string>(cell);
    for (const auto& number : json) {
      const std::size_t end = std::min(text.find(';'), text.size());
      double read = 0;
      std::from_chars(text.data(), text.data() + end, read);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(read),
                std::bit_cast<std::uint64_t>(number.get<double>()));
      text.remove_prefix(std::min(end + 1, text.size()));
    }
    EXPECT_TRUE(text.empty());
  } else if (json.is_null()) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(cell));
  } else if (json.is_number()) {
    ASSERT_TRUE(std::holds_alternative<double>(cell));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(std::get<double>(cell)),
              std::bit_cast<std::uint64_t>(json.get<double>()))
        << std::get<double>(cell) << " against " << json.dump();
  } else {
    ASSERT_TRUE(std::holds_alternative<std::string>(cell));
    EXPECT_EQ(std::get<std::string>(cell), json.get<std::string>());
  }
}

// Every example index and every batch case's input that reads line by line: the table's cells
// are batch's JSON, bit for bit, at one job and at four.
TEST(SolveTable, EveryCellIsBatchsJsonValue) {
  std::vector<std::filesystem::path> indexes;
  for (const auto& entry : std::filesystem::directory_iterator(ORIFICE_EXAMPLES_DIR)) {
    if (entry.path().extension() == ".csv") indexes.push_back(entry.path());
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ORIFICE_BATCH_CASES_DIR)) {
    if (entry.path().extension() == ".csv" && entry.path().parent_path().filename() == "in") {
      indexes.push_back(entry.path());
    }
  }
  std::size_t compared = 0;
  for (const std::filesystem::path& path : indexes) {
    const Index index = readIndex(fileText(path));
    if (!index.lineByLine || index.columns.empty()) continue;
    const std::vector<nlohmann::ordered_json> expected = batchJson(path);
    for (const std::size_t jobs : {1U, 4U}) {
      TableOptions options;
      options.jobs = jobs;
      const TableResult table = solveTable(index.columns, index.rows, options);
      if (!table.error.empty()) {
        EXPECT_TRUE(expected.empty()) << path;
        continue;
      }
      ASSERT_EQ(table.rows.size(), expected.size()) << path;
      for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const nlohmann::ordered_json& object = expected[r];
        ASSERT_EQ(table.rows[r].size(), object.size()) << path << " row " << r;
        std::size_t k = 0;
        for (const auto& [name, value] : object.items()) {
          EXPECT_EQ(table.columns[k], name);
          expectSameCell(table.rows[r][k], value, name,
                         path.filename().string() + " row " + std::to_string(r));
          ++k;
        }
      }
      ++compared;
    }
  }
  EXPECT_GE(compared, 8U);  // the examples' four indexes at least, twice
}

TEST(SolveTable, NumberCellsReadAsTheirShortestText) {
  const std::vector<std::vector<Cell>> asText{
      {"FT-1", "flange", "120", "990", "80", "0.8", "150", "1", "6", "2500"}
  };
  const std::vector<std::vector<Cell>> asNumbers{
      {"FT-1", "flange", 120.0, 990.0, 80.0, 0.8, 150.0, "1", "6", 2500.0}
  };
  const TableResult text = solveTable(columns, asText);
  const TableResult numbers = solveTable(columns, asNumbers);
  ASSERT_TRUE(text.error.empty()) << text.error;
  EXPECT_EQ(text.rows, numbers.rows);
  EXPECT_EQ(numbers.exitStatus, 0);
}

TEST(SolveTable, HeaderFaultsAndBadRowsAreBatchs) {
  const TableResult missing = solveTable(std::vector<std::string>{"tag", "taps"}, {});
  EXPECT_EQ(missing.exitStatus, 2);
  EXPECT_NE(missing.error.find("missing column"), std::string::npos) << missing.error;
  EXPECT_TRUE(missing.columns.empty());

  TableOptions badSolve;
  badSolve.solve = "bores";
  EXPECT_EQ(solveTable(std::vector<std::string>{"tag"}, {}, badSolve).exitStatus, 2);

  const std::vector<std::vector<Cell>> rows{
      {"SHORT", "flange"},
      { "FT-2",              "flange", 120.0, 990.0, 80.0, 0.8, -150.0, "1", "6", 2500.0},
      {      std::string("\xFF"), "flange", 120.0, 990.0, 80.0, 0.8, 150.0,  "1", "6", 2500.0},
      {      "FT-4",              "flange", 120.0, 990.0, 80.0, 0.8, 150.0,  "1", "6", 2500.0}
  };
  const TableResult table = solveTable(columns, rows);
  EXPECT_EQ(table.exitStatus, 1);
  EXPECT_EQ(table.failedRows, 3U);
  ASSERT_EQ(table.rows.size(), 4U);
  std::size_t messages = 0;
  while (table.columns[messages] != "messages") ++messages;
  const auto message = [&](std::size_t r) {
    return std::get<std::string>(table.rows[r][messages]);
  };
  EXPECT_EQ(message(0).rfind("line 2, column ", 0), 0U) << message(0);
  EXPECT_EQ(message(1).rfind("line 3, column pipe_id", 0), 0U) << message(1);
  EXPECT_EQ(message(2).rfind("line 4, column tag: not valid UTF-8", 0), 0U) << message(2);
  EXPECT_EQ(std::get<std::string>(table.rows[3][messages - 2]), "ok");
}

TEST(SolveTable, ARowWithoutASolutionHasItsFailure) {
  const std::vector<std::vector<Cell>> rows{
      {"OK",   "flange", 120.0,   990.0, 80.0, 0.8, 150.0, "1", "6", 2500.0},
      {"WIDE", "flange", 50000.0, 990.0, 80.0, 0.8, 150.0, "1", "6", 2500.0},
      {"TEXT", "flange", "abc",   990.0, 80.0, 0.8, 150.0, "1", "6", 2500.0}
  };
  const TableResult table = solveTable(columns, rows);
  ASSERT_EQ(table.failures.size(), 3U);
  EXPECT_FALSE(table.failures[0].has_value());
  ASSERT_TRUE(table.failures[1].has_value());
  EXPECT_EQ(table.failures[1]->reason, "beta-not-below-max");
  EXPECT_EQ(table.failures[1]->input, "bore");
  EXPECT_EQ(table.failures[1]->figure, "beta");
  std::size_t messages = 0;
  while (table.columns[messages] != "messages") ++messages;
  // The row's message is the failure's, after its place.
  EXPECT_EQ(std::get<std::string>(table.rows[1][messages]),
            "line 3, column bore: " + table.failures[1]->message);
  EXPECT_FALSE(table.failures[2].has_value());  // a cell that cannot be read: its message alone
}

TEST(Columns, EveryOutputColumnOfATableIsDescribed) {
  const TableResult table = solveTable(columns, {});
  ASSERT_TRUE(table.error.empty());
  for (const std::string& name : table.columns) {
    bool found = false;
    for (const Column& column : orifice::columns()) {
      if (column.name != name) continue;
      found = true;
      EXPECT_FALSE(column.description.empty()) << name;
      // A unit that varies by row has its unit column and a default; a fixed one is both.
      if (column.unitColumn.empty()) {
        EXPECT_EQ(column.unit, column.defaultUnit) << name;
      } else {
        EXPECT_TRUE(column.unit.empty()) << name;
      }
    }
    EXPECT_TRUE(found) << name;
  }
}

}  // namespace
}  // namespace orifice
