#include "batch/output_cells.hpp"

#include <cmath>
#include <optional>

#include "batch/columns.hpp"
#include "batch/number_text.hpp"
#include "batch/restriction_row.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_texts.hpp"

namespace batch {
namespace {

// As the JSON writer's `number`: a float's figure through the double its shortest text reads as;
// empty where JSON writes null, a figure that is not finite in its precision (never a 0 for NaN).
OutputCell number(std::optional<double> value, bool single) {
  if (!value) return std::monostate{};
  const bool finite = single ? std::isfinite(static_cast<float>(*value)) : std::isfinite(*value);
  if (!finite) return std::monostate{};
  return single ? singleFigureValue(*value) : *value;
}

OutputCell textOrEmpty(std::string_view text) {
  if (text.empty()) return std::monostate{};
  return std::string(text);
}

}  // namespace

std::vector<std::string> outputColumnNames(const ColumnMap& map) {
  std::vector<std::string> names;
  names.reserve(kInputColumns.size() + kOutputOnlyColumnCount + map.extra.size());
  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    if (writesInputColumn(map, k)) names.emplace_back(kInputColumns[k].name);
  }
  for (const std::string_view name : kStatusColumns) names.emplace_back(name);
  for (const ResultColumn& column : kResultColumns) names.emplace_back(column.name);
  for (const ListColumn& column : kListColumns) names.emplace_back(column.name);
  for (const std::size_t cell : map.extra) names.push_back(map.cellNames[cell]);
  return names;
}

void appendOutputCells(const ColumnMap& map, const WrittenRow& row, std::vector<OutputCell>& out) {
  const RowOutcome& outcome = row.outcome;
  const auto solved = static_cast<std::size_t>(solvedColumn(row));
  const std::optional<double> solvedValue = solvedCell(outcome);
  const bool single = outcome.result.singlePrecision;
  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    if (!writesInputColumn(map, k)) continue;
    const std::string_view cell = cellAt(row.record, map.position[k]);
    if (k == solved && solvedValue) {
      out.push_back(number(solvedValue, single));
    } else if (const auto applied = appliedCell(k, row)) {
      out.emplace_back(std::string(*applied));
    } else if (kInputColumns[k].kind == CellKind::quantity) {
      const std::optional<double> value = cellNumber(cell);
      out.push_back(value ? OutputCell(*value) : textOrEmpty(cell));
    } else {
      out.push_back(textOrEmpty(cell));
    }
  }
  RowTexts texts = rowTexts(outcome);
  out.emplace_back(std::string(statusName(outcome.status)));
  out.push_back(texts.warnings.empty() ? OutputCell() : OutputCell(std::move(texts.warnings)));
  out.push_back(texts.messages.empty() ? OutputCell() : OutputCell(std::move(texts.messages)));
  for (const ResultColumn& column : kResultColumns) {
    out.push_back(number(rowFigure(outcome, column.figure), single));
  }
  // A restriction orifice's lists as the CSV writes them, ';'-joined.
  for (const ListColumn& column : kListColumns) {
    const std::vector<double> list = stageList(outcome, column.list);
    out.push_back(list.empty() ? OutputCell() : OutputCell(listCell(list)));
  }
  for (const std::size_t cell : map.extra) {
    out.push_back(textOrEmpty(cellAt(row.record, static_cast<int>(cell))));
  }
}

}  // namespace batch
