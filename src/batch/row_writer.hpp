#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/columns.hpp"
#include "batch/csv_reader.hpp"
#include "batch/row.hpp"
#include "batch/row_parser.hpp"

namespace batch {

/// OutputFormat: CSV, JSON Lines (one object per row), or an Excel workbook (workbook_writer.hpp).
enum class OutputFormat : std::uint8_t { csv, json, xlsx };

/// OutputEncoding: how CSV is written. `utf8`: UTF-8, LF. `utf8Bom` and `cp932`: UTF-8 with a
/// byte-order mark, or CP932 (a character CP932 lacks becomes "?"), each with CR LF: the two
/// forms that Excel opens with the Japanese intact. JSON Lines are always UTF-8 with LF.
enum class OutputEncoding : std::uint8_t { utf8, utf8Bom, cp932 };

/// WrittenRow: one row to write: the record as read, the row as parsed (nullptr when parsing
/// failed, and for an outcome written with its cells as given: RowOutcome::writtenAsGiven), the
/// solve that applied and the outcome.
struct WrittenRow {
  WrittenRow(const CsvRecord& read, const RowCase* parsed, Solve applied, const RowOutcome& solved)
      : record(read),
        row(solved.writtenAsGiven ? nullptr : parsed),
        solve(applied),
        outcome(solved) {}

  const CsvRecord& record;
  const RowCase* row;
  Solve solve;
  const RowOutcome& outcome;
};

/// OutcomeSpan: where the outcome cells (`status`, `warnings`, `messages`) of a row stand in its
/// output, from the row's start: [begin, end), in bytes, or in cells of a workbook row.
struct OutcomeSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};

/// RowWriter: turns rows into output bytes appended to a buffer that the caller drains. Columns:
/// the known columns in kInputColumns order (the cells as given, `solve` and `standard` as
/// applied, the solved cell filled in), kStatusColumns, kResultColumns, then the other columns
/// of the index.
/// Numbers are the shortest decimal that reads back to the same value (single precision for
/// the figures of bore rows); a figure that does not apply is an empty cell or JSON null.
class RowWriter {
 public:
  virtual ~RowWriter() = default;
  virtual void writeHeader(const ColumnMap& map, std::string& out) = 0;
  virtual void writeRow(const ColumnMap& map, const WrittenRow& row, std::string& out) = 0;
  /// finish: completes an output that is not a stream of bytes (a workbook) after the last row;
  /// why it could not be written, or nullopt.
  [[nodiscard]] virtual std::optional<std::string> finish() { return std::nullopt; }
};

/// TextRowWriter: a RowWriter of text (CSV, JSON Lines) whose rows' outcome cells can be put
/// anew: a row whose outcome may still change (its report is yet to be written) is written with
/// writeMarkedRow, and should it change, the cells of writeOutcome take the span's place.
class TextRowWriter : public RowWriter {
 public:
  /// writeMarkedRow: writeRow's bytes, and where the row's outcome cells stand in them.
  virtual OutcomeSpan writeMarkedRow(const ColumnMap& map, const WrittenRow& row,
                                     std::string& out) = 0;
  /// writeOutcome: the outcome cells of `outcome` alone, the bytes that writeMarkedRow's span
  /// holds for a row with that outcome.
  virtual void writeOutcome(const RowOutcome& outcome, std::string& out) = 0;
};

/// cellAt: the cell at `position` of `record`; empty for a position it lacks (or -1).
std::string_view cellAt(const CsvRecord& record, int position);

/// statusName: "ok", "warning" or "error".
std::string_view statusName(Status status);

/// kAppliedColumns: per InputIndex, whether appliedCell gives the column's cell for a row that
/// parsed (a writer asks it for those columns alone).
extern const std::array<bool, kInputColumns.size()> kAppliedColumns;

/// appliedCell: the cell that the row applied for input column `k`, for the columns whose cell
/// may be empty or spelled otherwise: `solve`, `standard`, `phase`, `fluid_model`, the unit
/// columns and the `base_conditions` of a base volume flow; nullopt for the other columns (and
/// `base_conditions` of any other flow) or a row that did not parse.
std::optional<std::string_view> appliedCell(std::size_t k, const WrittenRow& row);

/// givenUncertaintyCell: the `u_c` cell of a row with a `discharge_coefficient` cell, as given
/// (empty for any other row): the CSV writes it where the row has no `u_c` figure (a failed row),
/// so that the row fed back after a correction still has it.
std::string_view givenUncertaintyCell(const ColumnMap& map, const CsvRecord& record);

/// makeRowWriter: the CSV or JSON writer of `format`; `separator` is the CSV separator (the index's
/// own).
std::unique_ptr<TextRowWriter> makeRowWriter(OutputFormat format, OutputEncoding encoding,
                                             char separator);

/// appendShortest: the shortest decimal of `value` that reads back to it (as a float when
/// `single`), whole numbers below 10^15 as integers; nothing for NaN (number_text.hpp).
void appendShortest(std::string& out, double value, bool single);

/// solvedColumn: the index of the column that `solve` fills in.
InputIndex solvedColumn(Solve solve);

/// solvedColumn: the index of the column that `row`'s solve fills in: a restriction orifice's
/// dp row solves `pressure_drop`.
InputIndex solvedColumn(const WrittenRow& row);

/// listCell: the numbers of a list as the CSV cell of a list column, each the shortest decimal,
/// ';'-joined.
std::string listCell(const std::vector<double>& values);

}  // namespace batch
