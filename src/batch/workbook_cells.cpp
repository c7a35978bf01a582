#include "batch/workbook_cells.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "batch/columns.hpp"
#include "batch/restriction_row.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_texts.hpp"

namespace batch {
namespace {

// The double that a figure is stored as: a single-precision figure as its shortest float
// decimal read back as a double (95.22326, not 95.2232589721679...), as the CSV shows it.
double storedValue(double value, bool single) {
  if (!single) return value;
  std::string text;
  appendShortest(text, value, true);
  double stored = 0;
  std::from_chars(text.data(), text.data() + text.size(), stored);
  return stored;
}

// `text` cut after kMaxTextCharacters UTF-8 characters.
std::string_view withinCellLimit(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++characters > kMaxTextCharacters) return text.substr(0, i);
  }
  return text;
}

// The bytes of the index that a record took, near enough for an estimate: its cells, a
// separator after each and the line end.
std::uint64_t recordBytes(const CsvRecord& record) {
  std::uint64_t bytes = 1;
  for (const std::string_view cell : record.cells) bytes += cell.size() + 1;
  return bytes;
}

// Appends cells of a row, or of a stage row: texts (an empty one gives no cell) and numbers.
struct CellMaker {
  WorkbookCells& out;
  bool stageRow = false;
  void text(std::size_t column, std::string_view cell, CellStyle style = CellStyle::plain) const {
    if (cell.empty()) return;
    WorkbookCell made;
    made.column = static_cast<std::uint32_t>(column);
    made.style = style;
    append(made, withinCellLimit(cell));
  }
  void number(std::size_t column, double value, int decimals, bool solved) const {
    WorkbookCell made;
    made.column = static_cast<std::uint32_t>(column);
    made.number = true;
    made.style = solved ? CellStyle::solved : CellStyle::plain;
    made.decimals = static_cast<std::int8_t>(std::min(decimals, kMaxDecimals));
    made.value = value;
    append(made, {});
  }
  void append(const WorkbookCell& cell, std::string_view cellText) const {
    if (stageRow) {
      out.appendStageCell(cell, cellText);
    } else {
      out.appendCell(cell, cellText);
    }
  }
};

// The places of a figure in `unit`, General for a unit without them.
int placesOf(const QuantityUnit* unit) {
  return unit != nullptr ? unitDecimals(unit->name).value_or(kGeneral) : kGeneral;
}

std::size_t at(StageColumn column) {
  return static_cast<std::size_t>(column);
}

// The stage rows of a restriction orifice row, from its lists (stageList's: the bores, and the
// pressures from p1 through each stage, one more than the bores).
void appendStageRows(std::string_view tag, const RowUnits& units, const std::vector<double>& bores,
                     const std::vector<double>& pressures, WorkbookCells& out) {
  const CellMaker cells{out, true};
  const bool pressed = pressures.size() == bores.size() + 1;
  const int borePlaces = placesOf(units.boreUnit);
  const int pressurePlaces = placesOf(units.pressureUnit);
  for (std::size_t stage = 0; stage < bores.size(); ++stage) {
    cells.text(at(StageColumn::tag), tag);
    cells.number(at(StageColumn::stage), static_cast<double>(stage + 1), 0, false);
    cells.number(at(StageColumn::bore), bores[stage], borePlaces, false);
    cells.text(at(StageColumn::boreUnit), units.boreUnit->name);
    if (pressed) {
      cells.number(at(StageColumn::upstreamPressure), pressures[stage], pressurePlaces, false);
      cells.number(at(StageColumn::downstreamPressure), pressures[stage + 1], pressurePlaces,
                   false);
      cells.text(at(StageColumn::pressureUnit), units.pressureUnit->name);
    }
    out.endStageRow();
  }
}

}  // namespace

std::vector<WorkbookColumn> workbookColumns(const ColumnMap& map) {
  std::vector<WorkbookColumn> columns;
  columns.reserve(kInputColumns.size() + kOutputOnlyColumnCount + map.extra.size());
  const auto add = [&columns](std::string_view name, const ColumnDescription* description) {
    columns.push_back({std::string(name), description ? description : describeColumn(name)});
  };
  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    if (writesInputColumn(map, k)) add(kInputColumns[k].name, nullptr);
  }
  for (std::size_t i = 0; i < kOutputOnlyColumnCount; ++i) add(outputOnlyColumn(i), nullptr);
  for (const std::size_t cell : map.extra) add(map.cellNames[cell], &kCarriedColumn);
  return columns;
}

void WorkbookCells::appendCell(const WorkbookCell& cell, std::string_view cellText) {
  cells.push_back(cell);
  if (cell.number) return;
  cells.back().textAt = text.size();
  cells.back().textBytes = cellText.size();
  text.append(cellText);
}

void WorkbookCells::appendStageCell(const WorkbookCell& cell, std::string_view cellText) {
  stageCells.push_back(cell);
  if (cell.number) return;
  stageCells.back().textAt = text.size();
  stageCells.back().textBytes = cellText.size();
  text.append(cellText);
}

void WorkbookCells::appendStageRowsOf(const WorkbookCells& from, std::size_t row) {
  for (std::size_t s = from.stageRowsBegin(row); s < from.stageRowsEnds[row]; ++s) {
    for (std::size_t k = from.stageRowBegin(s); k < from.stageRowEnds[s]; ++k) {
      const WorkbookCell& cell = from.stageCells[k];
      appendStageCell(cell, cell.number ? std::string_view{} : from.textOf(cell));
    }
    endStageRow();
  }
}

WorkbookRowEncoder::WorkbookRowEncoder(const ColumnMap& map)
    : map_(map), columns_(workbookColumns(map)) {}

OutcomeSpan WorkbookRowEncoder::appendRow(const WrittenRow& row, WorkbookCells& out) const {
  const CellMaker cells{out};
  const std::size_t first = out.cells.size();
  const RowOutcome& outcome = row.outcome;
  const bool single = outcome.result.singlePrecision;
  const auto solved = static_cast<std::size_t>(solvedColumn(row));
  const std::optional<double> solvedValue = solvedCell(outcome);
  std::size_t column = 0;
  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    if (!writesInputColumn(map_, k)) continue;
    const std::string_view cell = cellAt(row.record, map_.position[k]);
    if (k == solved && solvedValue) {
      cells.number(column, storedValue(*solvedValue, single), decimalsOf(column, row), true);
    } else if (const auto applied = appliedCell(k, row)) {
      cells.text(column, *applied);
    } else if (const auto given =
                   kInputColumns[k].kind == CellKind::quantity ? cellNumber(cell) : std::nullopt) {
      cells.number(column, *given, decimalsOf(column, row), false);
    } else {
      cells.text(column, cell);
    }
    ++column;
  }
  OutcomeSpan span;
  span.begin = out.cells.size() - first;
  appendOutcome(outcome, out);
  span.end = out.cells.size() - first;
  column += kStatusColumns.size();
  for (const ResultColumn& result : kResultColumns) {
    if (const std::optional<double> figure = rowFigure(outcome, result.figure)) {
      cells.number(column, storedValue(*figure, single), decimalsOf(column, row), false);
    }
    ++column;
  }
  std::array<std::vector<double>, kListColumns.size()> lists;
  for (std::size_t i = 0; i < kListColumns.size(); ++i) {
    if (outcome.result.restriction) {
      lists[i] = stageList(outcome, kListColumns[i].list);
      cells.text(column, listCell(lists[i]));
    }
    ++column;
  }
  for (const std::size_t cell : map_.extra) {
    cells.text(column++, cellAt(row.record, static_cast<int>(cell)));
  }
  static_assert(kListColumns[0].list == StageList::bores &&
                kListColumns[1].list == StageList::pressures);
  if (!lists[0].empty()) {
    const std::string_view tag =
        cellAt(row.record, map_.position[static_cast<std::size_t>(InputIndex::tag)]);
    appendStageRows(tag, outcome.facts.units, lists[0], lists[1], out);
  }
  out.endRow(recordBytes(row.record));
  return span;
}

void WorkbookRowEncoder::appendOutcome(const RowOutcome& outcome, WorkbookCells& out) const {
  const CellMaker cells{out};
  const std::size_t column = writtenInputColumns(map_);
  cells.text(column, statusName(outcome.status),
             outcome.status == Status::error     ? CellStyle::error
             : outcome.status == Status::warning ? CellStyle::warning
                                                 : CellStyle::plain);
  const RowTexts texts = rowTexts(outcome);
  cells.text(column + 1, texts.warnings);
  cells.text(column + 2, texts.messages);
}

int WorkbookRowEncoder::decimalsOf(std::size_t column, const WrittenRow& row) const {
  const ColumnDescription* description = columns_[column].description;
  if (description == nullptr) return kGeneral;
  if (description->decimals != kUnitDecimals) return description->decimals;
  const InputColumn& unitColumn = kInputColumns[static_cast<std::size_t>(description->unitColumn)];
  const QuantityUnit* unit =
      row.row != nullptr
          ? row.row->*unitColumn.unit
          : findUnit(unitColumn.units,
                     cellAt(row.record,
                            map_.position[static_cast<std::size_t>(description->unitColumn)]));
  if (unit == nullptr) return kGeneral;
  return unitDecimals(unit->name).value_or(kGeneral);
}

}  // namespace batch
