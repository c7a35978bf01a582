// orifice/columns.hpp: the columns of `orifice batch`, its inputs and its outputs, as data.
// (Failure policy: orifice/case.hpp.)
//
// Example (examples/api/columns.cpp, run as a test):
//
//   for (const orifice::Column& column : orifice::columns()) {
//     if (column.role != orifice::ColumnRole::output) continue;
//     std::printf("%s [%s]: %s\n", std::string(column.name).c_str(),
//                 std::string(column.defaultUnit).c_str(),
//                 std::string(column.description).c_str());

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orifice {

/// ColumnRole: a column read from the input (`input`), written as a result (`output`), or both
/// (read, and written as the row applied or solved it).
enum class ColumnRole : std::uint8_t { input, output, both };

/// Column: one column, as `orifice batch --columns` describes it. `unit`: the column's one
/// unit ("" for a column without a unit or whose unit a row names in `unitColumn`);
/// `unitColumn`: the column that names the row's unit ("flow_unit"), or ""; `defaultUnit`: the
/// unit of a row that names none (the one unit where `unitColumn` is ""); `description`:
/// English.
struct Column {
  std::string_view name;
  ColumnRole role;
  std::string_view unit;
  std::string_view unitColumn;
  std::string_view defaultUnit;
  std::string_view description;
};

/// columns: every known column in output order: the inputs, `status`, `warnings`, `messages`,
/// then the results. The views are of static storage.
std::span<const Column> columns();

}  // namespace orifice
