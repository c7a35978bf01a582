#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/columns.hpp"
#include "batch/csv_reader.hpp"
#include "batch/row.hpp"

namespace batch {

/// ColumnMap: where the header found each column.
struct ColumnMap {
  std::array<int, kInputColumns.size()> position{};  // cell index of each known column, or -1
  std::vector<std::size_t> extra;  // cell indexes of the carried-through columns, in order
  // The name of each header cell: a known column's table name, else the header's name without
  // the blanks around it (empty for a column without a name).
  std::vector<std::string> cellNames;
  // Output-only columns of the index (the figures of an earlier run), as the header names them:
  // dropped, the row's own results take their place.
  std::vector<std::string> replaced;
  // The cell index of the `u_c` column, or -1: an output-only column that a row with a
  // `discharge_coefficient` cell reads as the uncertainty of that C.
  int dischargeUncertaintyCell = -1;
  std::vector<std::size_t> unnamed;  // cell indexes of columns without a name: written nowhere
  std::size_t headerCells = 0;
  bool hasSolveColumn() const { return position[static_cast<std::size_t>(InputIndex::solve)] >= 0; }
};

/// mapHeader: the column map of the header record; or the one-line reason why the index cannot
/// be read ("duplicate column 'dp'", "missing column 'pipe_id'", "unknown column \"dp_units\"
/// (did you mean \"dp_unit\"?)", "line 1: unterminated quoted cell"). Names are compared ASCII
/// case-insensitively without the blanks around them. A column a row needs only for some solves
/// is required here when the index has no `solve` column and `defaultSolve` needs it. A name of
/// an output-only column (kStatusColumns, kResultColumns) is dropped into `replaced`, except
/// `u_c` in a header that also has `discharge_coefficient` (it is then read, see parseRow). Any
/// other name that resembles a known column absent from the header (resemblesColumn) is refused,
/// unless it is one of kAlwaysCarriedColumns or of `keepColumns` (compared by
/// normalColumnName). Blank names (spreadsheets write them after the last column) are not
/// duplicates of each other.
struct HeaderMapping {
  ColumnMap map;
  std::string error;  // empty on success
};
HeaderMapping mapHeader(const CsvRecord& header, Solve defaultSolve,
                        std::span<const std::string> keepColumns = {});

/// replacedColumnsNotice: the one-line notice that names the replaced columns of `map` and
/// why; empty when none was replaced.
std::string replacedColumnsNotice(const ColumnMap& map);

/// parseRow: reads `record` into `row` by `map`. Returns std::nullopt, or the first fault as
/// "line L, column NAME: what" (more cells than the header, whatever they hold; a cell under a
/// column without a name that is not blank; an empty required cell, a number not in C-locale form,
/// a quantity not above zero, a temperature below -273.15 DEG-C, an unknown unit, material, tap or
/// solve name). A number is taken by std::from_chars, so "1,200" is a fault, never 1. A row without
/// a `standard` cell takes `defaultStandard`. A gas row needs `kappa` and `pressure` (an absolute
/// pressure above zero); a flow in Nm3/h is for gas rows only and needs `density_normal`, by which
/// the parser turns it into a mass flow (t/h) in `flowMax` and `flowAvg`. `primary_device`
/// (default orifice) decides the rest: an orifice row needs `taps`, takes `standard` 1991 or 2003
/// and a `discharge_coefficient` only under 2003; another device's row takes the taps of its part
/// (sizing::DeviceEquations::taps; none where its taps are its design's) and a `standard` cell
/// that is empty or its part. A row with a `discharge_coefficient` cell reads its `u_c` cell, when
/// not blank, as that C's uncertainty in percent (a number above zero); any other row leaves its
/// `u_c` cell unread, as the result of an earlier run.
[[nodiscard]] std::optional<std::string> parseRow(const CsvRecord& record, const ColumnMap& map,
                                                  Solve defaultSolve, RowCase& row,
                                                  Standard defaultStandard = Standard::iso1991);

/// standardName: "1991" or "2003".
std::string_view standardName(Standard standard);

/// phaseName: "liquid" or "gas".
std::string_view phaseName(Phase phase);

/// standardName: what a row's `standard` cell is written as: an orifice row's standard, or the
/// part and edition of another device ("5167-4:2003").
std::string_view standardName(const RowCase& row);

/// solveName: "bore", "flow" or "dp".
std::string_view solveName(Solve solve);

}  // namespace batch
