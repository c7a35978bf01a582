#pragma once

#include <array>
#include <cstdint>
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
  // The cell index of the `stage_bores` column, or -1: an output-only column that a restriction
  // orifice's flow or dp row reads as the bores of its stages (a bore row's output fed back).
  int stageBoresCell = -1;
  std::vector<std::size_t> unnamed;  // cell indexes of columns without a name: written nowhere
  // The known columns a row reads, in kInputColumns order, by kind: the text, choice and unit
  // columns (`primary_device` aside, read first), then the quantities; each when the header
  // has it or a row may need it. An optional column that the header lacks is never looked at.
  std::vector<std::uint8_t> namedColumns;
  std::vector<std::uint8_t> quantityColumns;
  // The header names `density_base` by its other name `density_normal`: its rows are at normal
  // conditions unless their `base_conditions` cell says otherwise (then they are refused).
  bool densityBaseIsNormal = false;
  // The header names a column of a natural gas's composition (a component or
  // `composition_unit`): only then are those columns written (writesInputColumn).
  bool hasComposition = false;
  std::size_t headerCells = 0;
  bool hasSolveColumn() const { return position[static_cast<std::size_t>(InputIndex::solve)] >= 0; }
};

/// isCompositionColumn: whether input column `k` is one of a natural gas's composition (the
/// components methane to argon and `composition_unit`).
constexpr bool isCompositionColumn(std::size_t k) {
  return k >= static_cast<std::size_t>(InputIndex::methane) &&
         k <= static_cast<std::size_t>(InputIndex::compositionUnit);
}

/// writesInputColumn: whether the output of an index of `map` has input column `k`: every known
/// column, but the composition's only for an index that names one of them, so that an index of
/// no natural gas is written without 22 empty columns.
inline bool writesInputColumn(const ColumnMap& map, std::size_t k) {
  return map.hasComposition || !isCompositionColumn(k);
}

/// writtenInputColumns: how many input columns the output of an index of `map` has.
inline std::size_t writtenInputColumns(const ColumnMap& map) {
  std::size_t count = 0;
  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    if (writesInputColumn(map, k)) ++count;
  }
  return count;
}

/// mapHeader: the column map of the header record; or the one-line reason why the index cannot
/// be read ("duplicate column 'dp'", "missing column 'pipe_id'", "unknown columns \"dp_unti\"
/// (did you mean \"dp_unit\"?), \"kappa_unit\" (kappa has no unit)", "line 1: unterminated
/// quoted cell"). A name is a known column (or its alias, kColumnAliases) by its key
/// (findKnownColumn: case, blanks, `-`, `_`, `.`, full-width forms and a last word `units` or
/// `uom` folded), so that "Flow Max" and "Pipe I.D." are `flow_max` and `pipe_id`; two names of
/// one column are a duplicate. A column a row needs only for some solves is required here when
/// the index has no `solve` column and `defaultSolve` needs it. A name of an output-only column
/// (kStatusColumns, kResultColumns) is dropped into `replaced`, except `u_c` in a header that
/// also has `discharge_coefficient` (it is then read, see parseRow). Every other name that
/// unknownColumnHint refuses (a unit column that nothing reads, `kinematic_viscosity`, a
/// resemblance of a known column absent from the header) is named in the one message, unless
/// it is one of `keepColumns` (compared by normalColumnName), which also carries a name that is
/// a known column by its key alone ("DP Units"), never one equal to the column's own name but
/// for case. Blank names (spreadsheets write them after the last column) are not duplicates of
/// each other.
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
/// "line L, column NAME: what" (more or fewer cells than the header, whatever they hold; a cell
/// under a column without a name that is not blank; an empty required cell, a number not in
/// C-locale form, a quantity not above zero, a temperature below absolute zero in its unit, an
/// unknown unit, material, tap or solve name). A number is taken by std::from_chars, so "1,200"
/// is a fault, never 1. Choice, unit and number cells not read as they are are read again with
/// their full-width forms as ASCII (encoding::foldWidth: "ＳＳ４１Ｐ", "ｍ３/ｈ", "１２０",
/// "－４０" is -40); a cell of full-width blanks is empty; text cells are kept as typed. A cell
/// in its column's default unit is read straight to single precision; any other is converted by
/// toDefaultUnit and rounded. A row without a `standard` cell takes `defaultStandard`. A row of
/// given properties (`fluid_model` given) that is a gas needs `kappa` and `pressure` (an
/// absolute pressure above zero) and takes no `vapour_pressure`, and a liquid takes no `kappa`; a
/// fluid model's row is judged by its model when it is solved (the properties it computes, the
/// pressure it needs, its range and the phase: cases::PropertyModel). A base volume flow (Nm3/h,
/// Sm3/h, SCFH) is for gas rows only (a fluid model's row: its state's phase, judged when it is
/// solved) and needs `density_base`, by which the parser turns it into a mass flow (t/h) in
/// `flowMax` and
/// `flowAvg`, at the base conditions that its unit, the `base_conditions` cell or the column's
/// name `density_normal` give (any two that differ are a fault); a `density_base` or
/// `base_conditions` cell beside another flow is a fault. A row whose model computes the base
/// density (gerg-2008, aga8-detail) keeps its base volume flows as they are for the engine to make
/// mass flows, leaves a `density_base` cell to its model to refuse, and takes a `base_conditions`
/// cell beside any flow (the base density is then figured at them). `primary_device` (default
/// orifice) decides the rest: an orifice row needs `taps`, takes `standard` 1991 or 2003 and a
/// `discharge_coefficient` only under 2003; another device's row takes the taps of its part
/// (sizing::DeviceEquations::taps; none where its taps are its design's) and a `standard` cell
/// that is empty or its part. A row with a `discharge_coefficient` cell reads its `u_c` cell, when
/// not blank, as that C's uncertainty in percent (a number above zero); any other row leaves its
/// `u_c` cell unread, as the result of an earlier run.
[[nodiscard]] std::optional<std::string> parseRow(const CsvRecord& record, const ColumnMap& map,
                                                  Solve defaultSolve, RowCase& row,
                                                  Standard defaultStandard = Standard::iso1991);

/// cellNumber: the number that a quantity cell holds as parseRow reads it (blanks around it
/// ignored, C-locale form, full-width forms read as ASCII: "１２０" is 120), in the cell's own
/// unit; nullopt for an empty cell, text that is no finite number, or one out of range.
std::optional<double> cellNumber(std::string_view cell);

/// standardName: "1991" or "2003".
std::string_view standardName(Standard standard);

/// phaseName: "liquid" or "gas".
std::string_view phaseName(Phase phase);

/// standardName: what a row's `standard` cell is written as: an orifice row's standard, or the
/// part and edition of another device ("5167-4:2003"); empty for a restriction orifice.
std::string_view standardName(const RowCase& row);

/// solveName: "bore", "flow" or "dp".
std::string_view solveName(Solve solve);

}  // namespace batch
