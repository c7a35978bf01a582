#include "batch/row_parser.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "batch/column_names.hpp"
#include "batch/row_quantities.hpp"
#include "batch/water_model.hpp"
#include "sizing/device_equations.hpp"
#include "sizing/round_to_float.hpp"

namespace batch {
namespace {

constexpr double kAbsoluteZero = -273.15;  // DEG-C

std::string headerName(const ColumnMap& map, std::size_t cell) {
  if (cell < map.cellNames.size() && !map.cellNames[cell].empty()) return map.cellNames[cell];
  return std::to_string(cell + 1);
}

std::string lowerCase(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return lowered;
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

bool needed(const InputColumn& column, Solve solve, FluidModel model) {
  switch (column.need) {
    case Need::givenModel:
      return model == FluidModel::given;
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

// Clinger's fast path: a decimal of at most 15 digits without exponent is an integer below
// 2^53 divided by a power of ten up to 10^22, both exact in double, so the one division rounds
// correctly, as std::from_chars would. Anything else is left to std::from_chars.
bool parseShortDecimal(std::string_view text, double& value) {
  static constexpr std::array<double, 23> kPowers{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  // The digits before the point, then those after it: a test of each byte, no state.
  std::uint64_t digits = 0;  // wraps beyond 19 digits, which are refused below
  const auto readDigits = [&] {
    const std::size_t start = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    return i - start;
  };
  std::size_t count = readDigits();
  std::size_t decimals = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    decimals = readDigits();
    count += decimals;
  }
  if (i != text.size() || count == 0 || count > 15) return false;
  const double magnitude = static_cast<double>(digits) / kPowers[decimals];
  value = negative ? -magnitude : magnitude;
  return true;
}

enum class Number : std::uint8_t { read, notANumber, outOfRange };

// A decimal in C-locale form; one that std::from_chars reads whole but that lies beyond the
// type's range (1e400, and 1e-400 below it) is out of range, not "not a number".
template <typename T>
Number parseNumber(std::string_view text, T& value) {
  if constexpr (std::is_same_v<T, double>) {
    if (parseShortDecimal(text, value)) return Number::read;
  }
  if (text.empty()) return Number::notANumber;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ptr != text.data() + text.size()) return Number::notANumber;
  if (result.ec == std::errc::result_out_of_range) return Number::outOfRange;
  return result.ec == std::errc{} && std::isfinite(value) ? Number::read : Number::notANumber;
}

// ", accepted: m3/h, l/min, ..." for the message of an unknown unit or name.
std::string accepted(UnitTable units) {
  std::string text = " (accepted: ";
  for (std::size_t k = 0; k < units.size(); ++k) {
    if (k > 0) text += ", ";
    text += units[k].name;
  }
  return text + ")";
}

std::string accepted(ChoiceTable choices) {
  std::string text = " (accepted: ";
  for (std::size_t k = 0; k < choices.size(); ++k) {
    if (k > 0) text += ", ";
    text += choices[k].name;
  }
  return text + ")";
}

// Rounding the decimal to double and then to float gives the float nearest the decimal except
// when the double falls exactly halfway between two floats (the first rounding made the tie);
// only then is the text read again straight to float. Also true outside the float range.
bool mayRoundTwice(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  constexpr std::uint64_t kDroppedBits = (std::uint64_t{1} << 29) - 1;  // 52 - 23 fraction bits
  constexpr std::uint64_t kHalfway = std::uint64_t{1} << 28;
  const bool tie = (bits & kDroppedBits) == kHalfway;
  const double magnitude = std::fabs(value);
  return tie || magnitude > 3.4e38 || (magnitude < 1.2e-38 && magnitude != 0.0);
}

// What a gas row needs, a pressure that is one (of a liquid too), and the normal volume flow
// turned into a mass flow.
std::optional<std::string> checkPhase(const CsvRecord& record, RowCase& row) {
  const bool gas = row.phase == Phase::gas;
  if (gas && !row.kappa.given) return fault(record, "kappa", "empty (a gas row needs it)");
  if (gas && !row.pressure.given) return fault(record, "pressure", "empty (a gas row needs it)");
  if (row.pressure.given && !(absolutePressurePa(row) > 0.0)) {
    return fault(record, "pressure", "not above zero as an absolute pressure");
  }
  if (!row.flowUnit->normal) return std::nullopt;
  if (!gas) return fault(record, "flow_unit", "Nm3/h is for gas rows");
  if (!row.densityNormal.given) {
    return fault(record, "density_normal", "empty (a flow in Nm3/h needs it)");
  }
  for (Quantity* flow : {&row.flowMax, &row.flowAvg}) {
    if (!flow->given) continue;
    flow->value *= row.densityNormal.value;
    flow->single = sizing::roundToFloat(flow->value);
  }
  return std::nullopt;
}

// The device's rules for the `taps`, `standard` and `discharge_coefficient` cells (`taps`: the
// cell trimmed): an orifice plate needs taps and takes 1991 or 2003; every other device is of one
// part, and takes the taps its part accepts (or none, when they are part of its design).
std::optional<std::string> checkDevice(const CsvRecord& record, const RowCase& row,
                                       std::string_view taps) {
  const bool tapsGiven = !taps.empty();
  if (row.device == PrimaryDevice::orifice) {
    if (!tapsGiven) return fault(record, "taps", "empty");
    if (row.standardPart) {
      return fault(
          record, "standard",
          quoted("an orifice row is 1991 or 2003, not", devicePartName(*row.standardPart)));
    }
    if (row.dischargeCoefficient.given && row.standard == Standard::iso1991) {
      return fault(record, "discharge_coefficient",
                   "not taken for a 1991 orifice row (the 1991 sizing computes C in its own "
                   "passes; give standard 2003 for a calibrated C)");
    }
    return std::nullopt;
  }
  const sizing::DeviceEquations& equations = sizing::deviceEquations(row.device);
  const std::string device(primaryDeviceName(row.device));
  if (equations.taps.empty() && tapsGiven) {
    return fault(record, "taps", "not taken for " + device + " (its taps are its design's)");
  }
  if (!equations.taps.empty()) {
    if (!tapsGiven) return fault(record, "taps", "empty");
    bool accepted = false;
    for (const sizing::TapType kind : equations.taps) accepted = accepted || kind == row.itap;
    if (!accepted) {
      return fault(record, "taps", quoted(device + " takes corner or flange taps, not", taps));
    }
  }
  if (row.standardGiven || (row.standardPart && *row.standardPart != equations.part)) {
    return fault(record, "standard",
                 device + " is of " + std::string(devicePartName(equations.part)) +
                     " (leave the cell empty or give that)");
  }
  return std::nullopt;
}

// The `u_c` cell of a row with a given C: that C's uncertainty. Without a given C the cell is an
// earlier run's result (an output row fed back), so it is not read at all.
std::optional<std::string> readDischargeUncertainty(const CsvRecord& record, const ColumnMap& map,
                                                    RowCase& row) {
  const auto cell = static_cast<std::size_t>(map.dischargeUncertaintyCell);
  if (!row.dischargeCoefficient.given || map.dischargeUncertaintyCell < 0 ||
      cell >= record.cells.size()) {
    return std::nullopt;
  }
  const std::string_view text = trimBlanks(record.cells[cell]);
  if (text.empty()) return std::nullopt;
  double percent = 0;
  switch (parseNumber(text, percent)) {
    case Number::read:
      break;
    case Number::notANumber:
      return fault(record, "u_c", quoted("not a number", text));
    case Number::outOfRange:
      return fault(record, "u_c", quoted("out of range:", text));
  }
  if (!(percent > 0.0)) return fault(record, "u_c", quoted("not above zero:", text));
  row.dischargeUncertaintyPercent = percent;
  return std::nullopt;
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

HeaderMapping mapHeader(const CsvRecord& header, Solve defaultSolve,
                        std::span<const std::string> keepColumns) {
  HeaderMapping result;
  ColumnMap& map = result.map;
  map.position.fill(-1);
  map.headerCells = header.cells.size();
  if (!header.fault.empty()) {
    result.error = "line " + std::to_string(header.line) + ": " + std::string(header.fault);
    return result;
  }
  const auto duplicate = [&](std::string_view name) {
    result.error = "duplicate column '" + std::string(name) + "'";
    return result;
  };
  std::array<bool, kOutputOnlyColumnCount> outputOnlySeen{};
  std::unordered_set<std::string> extraNames;  // lower case: a name twice is found at once
  map.cellNames.reserve(header.cells.size());
  for (std::size_t cell = 0; cell < header.cells.size(); ++cell) {
    const std::string_view name = trimBlanks(header.cells[cell]);
    map.cellNames.emplace_back(name);
    if (name.empty()) {
      map.unnamed.push_back(cell);
      continue;
    }
    bool known = false;
    for (std::size_t k = 0; k < kInputColumns.size() && !known; ++k) {
      if (!equalsIgnoringCase(kInputColumns[k].name, name)) continue;
      if (map.position[k] >= 0) return duplicate(kInputColumns[k].name);
      map.position[k] = static_cast<int>(cell);
      map.cellNames.back() = kInputColumns[k].name;
      known = true;
    }
    if (known) continue;
    if (const int output = findOutputOnlyColumn(name); output >= 0) {
      if (outputOnlySeen[static_cast<std::size_t>(output)]) {
        return duplicate(outputOnlyColumn(static_cast<std::size_t>(output)));
      }
      outputOnlySeen[static_cast<std::size_t>(output)] = true;
      map.replaced.emplace_back(name);
      if (outputOnlyColumn(static_cast<std::size_t>(output)) == "u_c") {
        map.dischargeUncertaintyCell = static_cast<int>(cell);
      }
      continue;
    }
    if (!extraNames.insert(lowerCase(name)).second) return duplicate(name);
    map.extra.push_back(cell);
  }

  // Beside a `discharge_coefficient` column, `u_c` is read as the uncertainty of a given C, so it
  // is an input of those rows, not only a replaced result.
  if (map.dischargeUncertaintyCell >= 0 &&
      map.position[static_cast<std::size_t>(InputIndex::dischargeCoefficient)] >= 0) {
    std::erase_if(map.replaced,
                  [](const std::string& name) { return equalsIgnoringCase(name, "u_c"); });
  }

  // A misspelt known column would be carried through and its cells never read: refuse it while
  // the column it resembles is absent.
  std::vector<std::string> carried;
  carried.reserve(kAlwaysCarriedColumns.size() + keepColumns.size());
  for (const std::string_view name : kAlwaysCarriedColumns) {
    carried.push_back(normalColumnName(name));
  }
  for (const std::string& name : keepColumns) carried.push_back(normalColumnName(name));
  std::vector<std::pair<std::size_t, std::string>> absent;
  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    if (map.position[k] < 0) absent.emplace_back(k, normalColumnName(kInputColumns[k].name));
  }
  for (const std::size_t cell : map.extra) {
    const std::string& name = map.cellNames[cell];
    const std::string normal = normalColumnName(name);
    if (std::find(carried.begin(), carried.end(), normal) != carried.end()) continue;
    for (const auto& [k, column] : absent) {
      if (!normalNamesResemble(normal, column)) continue;
      result.error = "unknown column \"" + name + "\" (did you mean \"" +
                     std::string(kInputColumns[k].name) + "\"?)";
      return result;
    }
  }

  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    const InputColumn& column = kInputColumns[k];
    // Without a `fluid_model` column every row gives its properties.
    const bool hasFluidModel = map.position[static_cast<std::size_t>(InputIndex::fluidModel)] >= 0;
    // With a `primary_device` column a row may be a device whose taps are its design's: the
    // rows that need taps say so each (an empty cell, as for a missing column).
    const bool tapsPerRow = k == static_cast<std::size_t>(InputIndex::taps) &&
                            map.position[static_cast<std::size_t>(InputIndex::primaryDevice)] >= 0;
    const bool required =
        !tapsPerRow &&
        (column.need == Need::always ||
         (column.need == Need::givenModel
              ? !hasFluidModel
              : !map.hasSolveColumn() && needed(column, defaultSolve, FluidModel::given)));
    if (required && map.position[k] < 0) {
      result.error = "missing column '" + std::string(column.name) + "'";
      return result;
    }
  }
  return result;
}

std::string replacedColumnsNotice(const ColumnMap& map) {
  if (map.replaced.empty()) return {};
  std::string text = map.replaced.size() == 1 ? "column " : "columns ";
  for (std::size_t i = 0; i < map.replaced.size(); ++i) {
    if (i > 0) text.append(", ");
    text.append("\"" + map.replaced[i] + "\"");
  }
  text.append(
      " replaced by this run's results (a column named like a result is never carried through; "
      "rename a column of your own to keep it)");
  return text;
}

std::string_view standardName(Standard standard) {
  return standard == Standard::iso2003 ? "2003" : "1991";
}

std::string_view phaseName(Phase phase) {
  switch (phase) {
    case Phase::gas:
      return "gas";
    case Phase::liquid:
      break;
  }
  return "liquid";
}

std::string_view standardName(const RowCase& row) {
  if (row.device == PrimaryDevice::orifice) return standardName(row.standard);
  return devicePartName(sizing::deviceEquations(row.device).part);
}

std::optional<std::string> parseRow(const CsvRecord& record, const ColumnMap& map,
                                    Solve defaultSolve, RowCase& row, Standard defaultStandard) {
  if (!record.fault.empty()) {
    return fault(record, headerName(map, record.faultCell), record.fault);
  }
  if (record.cells.size() > map.headerCells) {
    // Whatever they hold: an unquoted "1,200" moves every later cell one column on.
    return fault(record, std::to_string(map.headerCells + 1),
                 std::to_string(record.cells.size()) + " cells, but the header has " +
                     std::to_string(map.headerCells));
  }
  for (const std::size_t cell : map.unnamed) {
    if (cell < record.cells.size() && !trimBlanks(record.cells[cell]).empty()) {
      return fault(record, std::to_string(cell + 1), "a cell under a column without a name");
    }
  }
  row = RowCase{};
  row.solve = defaultSolve;
  row.standard = defaultStandard;
  const auto cellOf = [&](std::size_t k) -> std::string_view {
    const int position = map.position[k];
    if (position < 0 || static_cast<std::size_t>(position) >= record.cells.size()) return {};
    return record.cells[static_cast<std::size_t>(position)];
  };

  // Texts, choices and units first: the quantities depend on the solve and their units. The
  // device comes before them all, since the taps it takes depend on it.
  constexpr auto kDevice = static_cast<std::size_t>(InputIndex::primaryDevice);
  constexpr auto kTaps = static_cast<std::size_t>(InputIndex::taps);
  // Each cell is trimmed once, where it is read; the taps are kept for checkDevice.
  if (const std::string_view device = trimBlanks(cellOf(kDevice)); !device.empty()) {
    const std::int32_t code = findChoice(kInputColumns[kDevice], device);
    if (code < 0) return fault(record, kInputColumns[kDevice].name, quoted("unknown name", device));
    row.device = static_cast<PrimaryDevice>(code);
  }
  std::string_view taps;
  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    const InputColumn& column = kInputColumns[k];
    if (column.kind == CellKind::text) {
      row.*column.text = cellOf(k);
      continue;
    }
    if (column.kind == CellKind::quantity || k == kDevice) continue;
    const std::string_view cell = trimBlanks(cellOf(k));
    if (k == kTaps) taps = cell;
    switch (column.kind) {
      case CellKind::text:
        break;
      case CellKind::choice: {
        if (cell.empty()) {
          const bool tapsOfADevice = k == kTaps && row.device != PrimaryDevice::orifice;
          if (column.need == Need::always && !tapsOfADevice) {
            return fault(record, column.name, "empty");
          }
          break;
        }
        const std::int32_t code = findChoice(column, cell);
        if (code < 0) {
          return fault(record, column.name,
                       quoted("unknown name", cell) + accepted(column.choices));
        }
        column.setCode(row, code);
        break;
      }
      case CellKind::unit: {
        const QuantityUnit* unit = findUnit(column, cell);
        if (unit == nullptr) {
          return fault(record, column.name, quoted("unknown unit", cell) + accepted(column.units));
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
      if (needed(column, row.solve, row.fluidModel)) return fault(record, column.name, "empty");
      continue;
    }
    double value = 0;
    switch (parseNumber(cell, value)) {
      case Number::read:
        break;
      case Number::notANumber:
        return fault(record, column.name, quoted("not a number", cell));
      case Number::outOfRange:
        return fault(record, column.name, quoted("out of range:", cell));
    }
    const QuantityUnit* unit = column.units.data();
    if (column.unitColumn >= 0) {
      unit = row.*kInputColumns[static_cast<std::uint8_t>(column.unitColumn)].unit;
    }
    quantity.given = true;
    if (unit->toBase == 1.0 && unit->offset == 0.0) {
      // As the dialogue reads an answer: the decimal text straight to single precision.
      quantity.value = value;
      quantity.single = static_cast<float>(value);
      if (mayRoundTwice(value)) {
        float single = 0;
        if (parseNumber(cell, single) != Number::read) {
          return fault(record, column.name, quoted("out of range:", cell));
        }
        quantity.single = single;
      }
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
  if (std::optional<std::string> uncertainty = readDischargeUncertainty(record, map, row)) {
    return uncertainty;
  }
  if (const std::optional<ModelFault> model = applyFluidModel(row)) {
    return fault(record, model->column, model->what);
  }
  if (std::optional<std::string> device = checkDevice(record, row, taps)) return device;
  return checkPhase(record, row);
}

}  // namespace batch
