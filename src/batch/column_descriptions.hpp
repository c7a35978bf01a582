#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "batch/columns.hpp"

namespace batch {

/// ColumnRole: whether a column is read from the index, written as a result, or both (read, and
/// written as the row applied or solved it).
enum class ColumnRole : std::uint8_t { input, result, both };

/// ColumnDescription: what `orifice batch --columns`, the workbook's `columns` sheet and its
/// units row say of an output column, and how the workbook shows its numbers.
/// `unit`: the column's one unit ("" for none), or, where `unitColumn` names a unit column, its
/// default. `decimals`: the places the workbook shows of a number in `unit`; kUnitDecimals
/// where the places follow the unit of each row (unitDecimals), kGeneral for Excel's General.
struct ColumnDescription {
  std::string_view name;
  ColumnRole role;
  std::string_view unit;
  InputIndex unitColumn;  // InputIndex::count: the unit does not vary by row
  std::int8_t decimals;
  std::string_view meaning;
};

/// columnDescriptions: every input column, status column and result column. A column added to
/// kInputColumns or kStatusColumns gets its line in this table too (a test checks that every
/// output column has one); a result column's comes from its row of kFigureColumns.
std::span<const ColumnDescription> columnDescriptions();

/// kCarriedColumn: the description of a column of the index that the program does not know.
extern const ColumnDescription kCarriedColumn;

/// describeColumn: the description of output column `name` (as spelled in the tables), or
/// nullptr.
const ColumnDescription* describeColumn(std::string_view name);

/// unitText: the unit as the workbook's units row and --columns show it: `unit`, or "see
/// flow_unit" for a unit that varies by row.
std::string unitText(const ColumnDescription& column);

/// roleName: "input", "result" or "both".
std::string_view roleName(ColumnRole role);

/// unitDecimals: the places the workbook shows of a flow, pressure, ΔP or viscosity in the unit
/// named `unit` (a name of the unit tables); nullopt for a name it does not know.
std::optional<int> unitDecimals(std::string_view unit);

/// columnTable: the text of `orifice batch --columns`: a line of headings, then one line per
/// output column in output order (name, role, unit, meaning), in aligned columns.
std::string columnTable();

}  // namespace batch
