#include "batch/row_parser.hpp"

#include <charconv>
#include <cmath>

#include "sizing/round_to_float.hpp"

namespace batch {
namespace {

constexpr double kAbsoluteZero = -273.15;  // DEG-C

std::string headerName(const ColumnMap& map, std::size_t cell) {
  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    if (map.position[k] == static_cast<int>(cell)) return std::string(kInputColumns[k].name);
  }
  for (std::size_t k = 0; k < map.extra.size(); ++k) {
    if (map.extra[k] == cell) return map.extraNames[k];
  }
  return std::to_string(cell + 1);
}

std::string fault(const CsvRecord& record, std::string_view column, std::string_view what) {
  std::string text = "line " + std::to_string(record.line) + ", column ";
  text.append(column);
  text.append(": ");
  text.append(what);
  return text;
}

std::string quoted(std::string_view what, std::string_view cell) {
  std::string text(what);
  text.append(" \"");
  text.append(cell);
  text.push_back('"');
  return text;
}

bool needed(const InputColumn& column, Solve solve) {
  switch (column.need) {
    case Need::optional:
      return false;
    case Need::always:
      return true;
    case Need::unlessSolved:
      return solve != column.solvedBy;
    case Need::forRating:
      return solve != Solve::bore;
  }
  return false;
}

template <typename T>
bool parseNumber(std::string_view text, T& value) {
  if (text.empty()) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc{} && result.ptr == text.data() + text.size() &&
         std::isfinite(value);
}

}  // namespace

std::string_view solveName(Solve solve) {
  switch (solve) {
    case Solve::flow:
      return "flow";
    case Solve::dp:
      return "dp";
    case Solve::bore:
      break;
  }
  return "bore";
}

HeaderMapping mapHeader(const CsvRecord& header, Solve defaultSolve) {
  HeaderMapping result;
  ColumnMap& map = result.map;
  map.position.fill(-1);
  map.headerCells = header.cells.size();
  if (!header.fault.empty()) {
    result.error = "line " + std::to_string(header.line) + ": " + std::string(header.fault);
    return result;
  }
  for (std::size_t cell = 0; cell < header.cells.size(); ++cell) {
    const std::string_view name = trimBlanks(header.cells[cell]);
    bool known = false;
    for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
      if (!equalsIgnoringCase(kInputColumns[k].name, name)) continue;
      if (map.position[k] >= 0) {
        result.error = "duplicate column '" + std::string(kInputColumns[k].name) + "'";
        return result;
      }
      map.position[k] = static_cast<int>(cell);
      known = true;
    }
    if (!known) {
      for (const std::string& other : map.extraNames) {
        if (!name.empty() && equalsIgnoringCase(other, name)) {
          result.error = "duplicate column '" + std::string(name) + "'";
          return result;
        }
      }
      map.extra.push_back(cell);
      map.extraNames.emplace_back(name);
    }
  }
  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    const InputColumn& column = kInputColumns[k];
    const bool required =
        column.need == Need::always || (!map.hasSolveColumn() && needed(column, defaultSolve));
    if (required && map.position[k] < 0) {
      result.error = "missing column '" + std::string(column.name) + "'";
      return result;
    }
  }
  return result;
}

std::optional<std::string> parseRow(const CsvRecord& record, const ColumnMap& map,
                                    Solve defaultSolve, RowCase& row) {
  if (!record.fault.empty()) {
    return fault(record, headerName(map, record.faultCell), record.fault);
  }
  for (std::size_t cell = map.headerCells; cell < record.cells.size(); ++cell) {
    if (!trimBlanks(record.cells[cell]).empty()) {
      return fault(record, std::to_string(cell + 1), "a cell beyond the header's columns");
    }
  }
  row = RowCase{};
  row.solve = defaultSolve;
  const auto cellOf = [&](std::size_t k) -> std::string_view {
    const int position = map.position[k];
    if (position < 0 || static_cast<std::size_t>(position) >= record.cells.size()) return {};
    return record.cells[static_cast<std::size_t>(position)];
  };

  // Texts, choices and units first: the quantities depend on the solve and their units.
  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    const InputColumn& column = kInputColumns[k];
    const std::string_view cell = cellOf(k);
    switch (column.kind) {
      case CellKind::text:
        row.*column.text = cell;
        break;
      case CellKind::choice: {
        if (trimBlanks(cell).empty()) {
          if (column.need == Need::always) return fault(record, column.name, "empty");
          break;
        }
        const std::int32_t code = findChoice(column.choices, cell);
        if (code < 0) return fault(record, column.name, quoted("unknown name", trimBlanks(cell)));
        column.setCode(row, code);
        break;
      }
      case CellKind::unit: {
        const QuantityUnit* unit = findUnit(column.units, cell);
        if (unit == nullptr) {
          return fault(record, column.name, quoted("unknown unit", trimBlanks(cell)));
        }
        row.*column.unit = unit;
        break;
      }
      case CellKind::quantity:
        break;
    }
  }

  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    const InputColumn& column = kInputColumns[k];
    if (column.kind != CellKind::quantity) continue;
    const std::string_view cell = trimBlanks(cellOf(k));
    Quantity& quantity = row.*column.quantity;
    if (cell.empty()) {
      if (needed(column, row.solve)) return fault(record, column.name, "empty");
      continue;
    }
    double value = 0;
    if (!parseNumber(cell, value)) return fault(record, column.name, quoted("not a number", cell));
    const QuantityUnit* unit = column.units.data();
    if (column.unitColumn >= 0) {
      unit = row.*kInputColumns[static_cast<std::size_t>(column.unitColumn)].unit;
    }
    quantity.given = true;
    if (unit->toBase == 1.0 && unit->offset == 0.0) {
      // As the dialogue reads an answer: the decimal text straight to single precision.
      float single = 0;
      if (!parseNumber(cell, single)) {
        return fault(record, column.name, quoted("out of range:", cell));
      }
      quantity.value = value;
      quantity.single = single;
    } else {
      quantity.value = value * unit->toBase + unit->offset;
      quantity.single = sizing::roundToFloat(quantity.value);
    }
    if (!column.allowsNonPositive && !(quantity.value > 0.0 && quantity.single > 0.0f)) {
      return fault(record, column.name, quoted("not above zero:", cell));
    }
    if (k == static_cast<std::size_t>(InputIndex::temperature) && quantity.value < kAbsoluteZero) {
      return fault(record, column.name, quoted("below -273.15 DEG-C:", cell));
    }
    if (!std::isfinite(quantity.single)) {
      return fault(record, column.name, quoted("too large:", cell));
    }
  }
  return std::nullopt;
}

}  // namespace batch
