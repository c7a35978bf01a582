// Fuzz target: the index reader, the row parser and the writers on any bytes. The first byte
// picks the read block size (so records are cut at every position), the default solve and the
// output format; the second the encoding asked for (bits 0-1: guess, utf-8, cp932, guess) and
// the cap on a record (bits 2-7: 0 for the default, else that many times 8 bytes); the rest is
// the index. Checks: every record the reader gives has at least one cell, a line number that
// never goes back, cells of valid UTF-8 whatever the input bytes (what does not decode is
// U+FFFD and the record says so) and no more bytes than the cap allows; a record of empty
// cells only is never given; a reading that stops names the line where its record began, at or
// after the last record given; a row that parses has finite quantities, the ones it needs above
// zero; an outcome is either an error without figures or a solved row with a finite solved
// cell; and the CSV written for the whole index reads back with the same number of records,
// each with exactly as many cells as the written header (quoting is sound), a header that holds
// no name twice.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "batch/byte_source.hpp"
#include "batch/csv_reader.hpp"
#include "batch/report_output.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_solver.hpp"
#include "batch/row_writer.hpp"
#include "require.hpp"
#include "utf8.hpp"

namespace {

using fuzz::require;

std::size_t countCells(std::string_view csv, std::size_t& records) {
  batch::StringSource source(csv);
  batch::CsvReader reader(source);
  batch::CsvRecord record;
  std::size_t width = 0;
  records = 0;
  while (reader.readRecord(record)) {
    if (records == 0) {
      width = record.cells.size();
      std::set<std::string, std::less<>> names;
      for (const std::string_view name : record.cells) {
        require(names.emplace(name).second, "no name is written twice");
      }
    } else {
      require(record.cells.size() == width, "a written row has as many cells as the header");
    }
    ++records;
  }
  return width;
}

// What the reader must hold for every record it gives: cells of valid UTF-8, at most `cap`
// bytes of input (a CP932 byte may become three of UTF-8, an undecodable one U+FFFD), and not
// every cell empty.
void checkRecord(const batch::CsvRecord& record, std::size_t cap) {
  require(!record.cells.empty(), "a record has a cell");
  std::size_t bytes = 0;
  bool anyByte = false;
  for (const std::string_view cell : record.cells) {
    require(fuzz::isUtf8(cell), "every cell is valid UTF-8");
    bytes += cell.size();
    anyByte = anyByte || !cell.empty();
  }
  require(bytes <= 3 * cap, "a record holds no more than the cap");
  require(anyByte || !record.fault.empty(), "a record of empty cells only is skipped");
}

// A reading that stopped says so as "line L: why", L at or after the last record's line.
void checkStop(const batch::CsvReader& reader, std::size_t lastLine) {
  const std::string& stop = reader.stopFault();
  if (stop.empty()) return;
  require(stop.rfind("line ", 0) == 0, "a stop names its line");
  require(std::stoul(stop.substr(5)) >= lastLine, "a stop is at or after the last record");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t control = data[0];
  const std::uint8_t reading = data[1];
  const std::string_view index(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::size_t blockSize = 1 + (control & 0x0F);
  const auto solve = static_cast<batch::Solve>(1 + (control >> 4) % 3);
  const bool json = (control & 0x80) != 0;
  constexpr std::array<batch::InputEncoding, 4> kEncodings{
      batch::InputEncoding::guess, batch::InputEncoding::utf8, batch::InputEncoding::cp932,
      batch::InputEncoding::guess};
  const std::size_t cap =
      (reading >> 2) == 0 ? batch::kDefaultMaxRecordBytes : std::size_t{8} * (reading >> 2);

  batch::StringSource source(index, blockSize);
  batch::CsvReader reader(source, {kEncodings[reading & 3], cap});
  batch::CsvRecord record;
  if (!reader.readRecord(record)) {
    checkStop(reader, 0);
    return 0;
  }
  checkRecord(record, cap);
  const batch::HeaderMapping header = batch::mapHeader(record, solve);
  if (!header.error.empty()) return 0;

  const auto csvWriter =
      batch::makeRowWriter(batch::OutputFormat::csv, batch::OutputEncoding::utf8, ',');
  const auto jsonWriter =
      batch::makeRowWriter(batch::OutputFormat::json, batch::OutputEncoding::utf8, ',');
  std::string csv;
  std::string jsonLines;
  csvWriter->writeHeader(header.map, csv);
  std::size_t rows = 0;
  std::size_t line = record.line;
  bool reported = false;
  batch::RowCase row;
  while (reader.readRecord(record)) {
    checkRecord(record, cap);
    require(record.line > line, "line numbers grow");
    line = record.line;
    ++rows;
    batch::RowOutcome outcome;
    const auto fault = batch::parseRow(record, header.map, solve, row);
    if (fault) {
      require(fault->rfind("line " + std::to_string(record.line) + ", column ", 0) == 0,
              "a row fault names its line and column");
      outcome.status = batch::Status::error;
      outcome.fault = *fault;
    } else {
      for (const batch::Quantity* q : {&row.flowMax, &row.density, &row.viscosity, &row.pipeId}) {
        require(!q->given || (std::isfinite(q->value) && q->value > 0 && q->single > 0),
                "a quantity read is finite and above zero");
      }
      outcome = batch::solveRow(row, record.line);
      if (outcome.status != batch::Status::error) {
        const std::optional<double> solvedValue = batch::solvedCell(outcome);
        require(solvedValue && std::isfinite(*solvedValue), "a solved row has its solved cell");
        for (const batch::ResultColumn& column : batch::kResultColumns) {
          const std::optional<double> figure = batch::rowFigure(outcome, column.figure);
          require(!figure || std::isfinite(*figure), "a figure that applies is finite");
        }
        if (!reported) {
          reported = true;
          require(!batch::reportJob(row, outcome).bytes.empty(), "a solved row has a report");
        }
      }
    }
    const batch::WrittenRow written{record, fault ? nullptr : &row, fault ? solve : row.solve,
                                    outcome};
    csvWriter->writeRow(header.map, written, csv);
    if (json) jsonWriter->writeRow(header.map, written, jsonLines);
  }
  checkStop(reader, line);
  std::size_t records = 0;
  const std::size_t width = countCells(csv, records);
  require(records == rows + 1, "one written record per row, after the header");
  require(width == batch::writtenInputColumns(header.map) + batch::kOutputOnlyColumnCount +
                       header.map.extra.size(),
          "the written header has every column");
  return 0;
}
