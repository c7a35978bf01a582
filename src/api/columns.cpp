#include "orifice/columns.hpp"

#include <vector>

#include "batch/column_descriptions.hpp"
#include "batch/columns.hpp"

namespace orifice {
namespace {

ColumnRole roleOf(batch::ColumnRole role) {
  switch (role) {
    case batch::ColumnRole::input:
      return ColumnRole::input;
    case batch::ColumnRole::result:
      return ColumnRole::output;
    case batch::ColumnRole::both:
      break;
  }
  return ColumnRole::both;
}

std::vector<Column> makeColumns() {
  std::vector<Column> columns;
  for (const batch::ColumnDescription& d : batch::columnDescriptions()) {
    Column column{d.name, roleOf(d.role), d.unit, {}, d.unit, d.meaning};
    if (d.unitColumn != batch::InputIndex::count) {
      column.unit = {};
      column.unitColumn = batch::kInputColumns[static_cast<std::size_t>(d.unitColumn)].name;
    }
    columns.push_back(column);
  }
  return columns;
}

}  // namespace

std::span<const Column> columns() {
  // Made once, on the first call (thread-safe), and never changed: views of the batch's tables.
  static const std::vector<Column> kColumns = makeColumns();
  return kColumns;
}

}  // namespace orifice
