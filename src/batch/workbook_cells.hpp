#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/column_descriptions.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_writer.hpp"

namespace batch {

/// kMaxDecimals: the most places the workbook shows of a number.
inline constexpr int kMaxDecimals = 10;

/// kMaxTextCharacters: Excel's limit on the characters of a cell's text; a longer text is cut
/// there.
inline constexpr std::size_t kMaxTextCharacters = 32767;

/// WorkbookColumn: an output column of the workbook: its name and its description (nullptr for
/// a column without one).
struct WorkbookColumn {
  std::string name;
  const ColumnDescription* description;
};

/// workbookColumns: the workbook's columns for an index with `map`, in output order: the known
/// input columns, kStatusColumns, kResultColumns, then the index's other columns (described as
/// kCarriedColumn).
std::vector<WorkbookColumn> workbookColumns(const ColumnMap& map);

/// CellStyle: how the workbook shows a cell beside its number format: as text or figures
/// (plain), the `status` of a warning or an error row (amber, red), the solved cell (shaded,
/// bold).
enum class CellStyle : std::uint8_t { plain, warning, error, solved };

/// WorkbookCell: one cell of a results row: a number with its places (kGeneral for Excel's
/// General, else 0 to kMaxDecimals), or a text of WorkbookCells::text (never empty, within
/// kMaxTextCharacters).
struct WorkbookCell {
  std::uint32_t column = 0;
  bool number = false;
  CellStyle style = CellStyle::plain;
  std::int8_t decimals = kGeneral;
  double value = 0;
  std::size_t textAt = 0;
  std::size_t textBytes = 0;
};

/// StageColumn: the columns of sheet `stages`, one row for each stage of a restriction orifice
/// row: its TAG, the row's number (from 1, as its report file is named: row N stands in row N + 2
/// of sheet `results`), the stage's number in flow order (from 1), its bore at 20 DEG-C, its
/// upstream and downstream pressures (the recovered pressure after the stage before it, p1 for
/// the first; after it, p2 for the last), each in the row's own unit, named beside it.
enum class StageColumn : std::uint8_t {
  tag,
  row,
  stage,
  bore,
  boreUnit,
  upstreamPressure,
  downstreamPressure,
  pressureUnit,
  count,
};

/// StageSheetColumn: a column of sheet `stages`: its name, its role, the text of its units row
/// and its meaning, as sheet `columns` gives them (its name there `stages!` and the name).
struct StageSheetColumn {
  std::string_view name;
  ColumnRole role;
  std::string_view unit;
  std::string_view meaning;
};

/// kStageColumns: the columns of sheet `stages`, one for each StageColumn, in its order.
inline constexpr std::array<StageSheetColumn, static_cast<std::size_t>(StageColumn::count)>
    kStageColumns{
        {
         {"tag", ColumnRole::input, "", "the row's TAG"},
         {"row", ColumnRole::result, "",
             "the row's number, from 1: row N stands in row N + 2 of results"},
         {"stage", ColumnRole::result, "", "the stage's number in flow order, from 1"},
         {"bore", ColumnRole::result, "see bore_unit", "the stage's bore at 20 DEG-C"},
         {"bore_unit", ColumnRole::result, "", "the unit of bore: the row's bore unit"},
         {"upstream_pressure", ColumnRole::result, "see pressure_unit",
             "the pressure before the stage: p1 for the first, else that recovered after the stage "
             "before it"},
         {"downstream_pressure", ColumnRole::result, "see pressure_unit",
             "the pressure recovered after the stage: p2 for the last"},
         {"pressure_unit", ColumnRole::result, "",
             "the unit of the pressures: the row's pressure unit, gauge or absolute as its "
             "pressure"},
         }
};

/// WorkbookCells: results rows as typed cells, in order: what a worker hands the one thread
/// that writes the workbook (libxlsxwriter takes its calls from one thread), so that nothing is
/// parsed or formatted there. Each row's cells end at its `rowEnds` entry; `inputBytes` is the
/// share of the index each row took (its cells, a separator after each, the line end), for the
/// workbook's estimate of the room it needs. The rows of sheet `stages` that a results row
/// brings (one for each stage of a restriction orifice; none for any other row) follow in
/// `stageCells` (their texts in `text`, their `column` a StageColumn; the `row` cell is the
/// writer's, which alone knows the row's number), each stage row ending at its `stageRowEnds`
/// entry, and those of results row r at `stageRowsEnds[r]`.
struct WorkbookCells {
  std::vector<WorkbookCell> cells;
  std::string text;
  std::vector<std::size_t> rowEnds;
  std::vector<std::uint64_t> inputBytes;
  std::vector<WorkbookCell> stageCells;
  std::vector<std::size_t> stageRowEnds;
  std::vector<std::size_t> stageRowsEnds;

  std::size_t rows() const { return rowEnds.size(); }
  std::size_t rowBegin(std::size_t row) const { return row == 0 ? 0 : rowEnds[row - 1]; }
  /// stageRowsBegin: the first of results row `row`'s stage rows (its stage rows end at
  /// stageRowsEnds[row]); stageRowBegin: the first cell of stage row `stageRow`.
  std::size_t stageRowsBegin(std::size_t row) const {
    return row == 0 ? 0 : stageRowsEnds[row - 1];
  }
  std::size_t stageRowBegin(std::size_t stageRow) const {
    return stageRow == 0 ? 0 : stageRowEnds[stageRow - 1];
  }
  std::string_view textOf(const WorkbookCell& cell) const {
    return std::string_view(text).substr(cell.textAt, cell.textBytes);
  }
  /// appendCell: appends `cell` (a text one with its text, whatever its textAt) to the row being
  /// made.
  void appendCell(const WorkbookCell& cell, std::string_view cellText = {});
  /// appendStageCell, endStageRow: the same for a stage row of the row being made.
  void appendStageCell(const WorkbookCell& cell, std::string_view cellText = {});
  void endStageRow() { stageRowEnds.push_back(stageCells.size()); }
  /// appendStageRowsOf: appends the stage rows of row `row` of `from` to the row being made.
  void appendStageRowsOf(const WorkbookCells& from, std::size_t row);
  /// endRow: ends the row being made, which took `bytes` of the index.
  void endRow(std::uint64_t bytes) {
    rowEnds.push_back(cells.size());
    inputBytes.push_back(bytes);
    stageRowsEnds.push_back(stageRowEnds.size());
  }
  void clear() {
    cells.clear();
    text.clear();
    rowEnds.clear();
    inputBytes.clear();
    stageCells.clear();
    stageRowEnds.clear();
    stageRowsEnds.clear();
  }
};

/// WorkbookRowEncoder: the cells of results rows as the workbook shows them, for an index with
/// `map`: the known input columns (the cells as given, a number of a quantity column as a
/// number, `solve`, `standard` and the unit columns as applied, the solved cell as its figure,
/// shaded), `status` (amber for a warning, red for an error), `warnings`, `messages`, the
/// figures, then the index's other columns as text. Numbers keep their whole value (a bore
/// row's figures as the double of their shortest float, as the CSV shows them) with the places
/// of their column (ColumnDescription::decimals, or those of the row's unit, at most
/// kMaxDecimals); an empty cell or figure gives no cell; a text over kMaxTextCharacters is cut
/// there. A restriction orifice row's stages are also its stage rows (StageColumn), each stage's
/// bore and pressures numbers with the places of the row's bore and pressure units, the units
/// and the TAG as text. Pure: any thread may use one, each its own.
class WorkbookRowEncoder {
 public:
  explicit WorkbookRowEncoder(const ColumnMap& map);

  /// appendRow: appends the cells of `row` and ends the row; returns where its outcome cells
  /// (status, warnings, messages) stand among them, in cells from the row's first.
  OutcomeSpan appendRow(const WrittenRow& row, WorkbookCells& out) const;

  /// appendOutcome: appends the outcome cells of `outcome` alone, as appendRow makes them (the
  /// cells an OutcomeSpan holds), without ending a row.
  void appendOutcome(const RowOutcome& outcome, WorkbookCells& out) const;

 private:
  int decimalsOf(std::size_t column, const WrittenRow& row) const;

  const ColumnMap& map_;
  std::vector<WorkbookColumn> columns_;
};

}  // namespace batch
