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
#include "batch/row_pipe.hpp"
#include "batch/row_quantities.hpp"
#include "encoding/utf8.hpp"
#include "encoding/width_fold.hpp"
#include "sizing/device_equations.hpp"
#include "sizing/round_to_float.hpp"

namespace batch {
namespace {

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

bool needed(const InputColumn& column, Solve solve, const cases::FluidModelEntry* model) {
  switch (column.need) {
    case Need::givenModel:
      return cases::isGivenModel(model);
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

// Whether a cell is made of full-width blanks alone: an empty cell.
bool onlyBlanks(std::string_view cell) {
  return encoding::hasNonAscii(cell) && trimBlanks(encoding::widthFolded(cell)).empty();
}

// A cell that is no number as it is, read again with its full-width forms as ASCII ("１２０",
// "－４０"): `cell` becomes the folded text, trimmed, in `folded`; false when folding changes
// nothing. Only a cell that failed comes here, so ASCII cells cost nothing.
bool foldedNumber(std::string_view& cell, std::string& folded) {
  if (!encoding::hasNonAscii(cell)) return false;
  folded.clear();
  if (!encoding::foldWidth(cell, folded)) return false;
  cell = trimBlanks(folded);
  return true;
}

std::string shortest(double value) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return {text.data(), written.ptr};
}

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

std::string_view baseConditionsState(BaseConditions conditions) {
  switch (conditions) {
    case BaseConditions::iso15C:
      return "15 DEG-C, 101.325 kPa";
    case BaseConditions::us60F:
      return "60 degF, 14.696 psia";
    case BaseConditions::normal:
      break;
  }
  return "0 DEG-C, 101.325 kPa";
}

// The base conditions that a flow unit is of, or none where the row chooses them (Sm3/h).
std::optional<BaseConditions> unitBase(FlowBase base) {
  switch (base) {
    case FlowBase::normal:
      return BaseConditions::normal;
    case FlowBase::us60F:
      return BaseConditions::us60F;
    case FlowBase::none:
    case FlowBase::chosen:
      break;
  }
  return std::nullopt;
}

// A base volume flow's base conditions and density (the flows turned into mass flows), or the
// fault of a `density_base` or `base_conditions` cell that does not apply, or contradicts the
// unit. The column keeps the header's name in messages: `density_normal` in an index that
// names it so.
std::optional<std::string> checkFlowBase(const CsvRecord& record, const ColumnMap& map,
                                         RowCase& row) {
  const std::string_view density = map.densityBaseIsNormal ? "density_normal" : "density_base";
  const QuantityUnit& unit = *row.flowUnit;
  // A model that computes the base density (from a composition) takes base conditions on any
  // row, for the density at them, and makes a base volume flow a mass flow itself.
  const bool computed = row.fluidModel->model->computesBaseDensity();
  if (unit.base == FlowBase::none) {
    if (computed && !row.densityBase.given && row.baseConditionsGiven) {
      row.baseConditions = *row.baseConditionsGiven;
      return std::nullopt;
    }
    if (!row.densityBase.given && !row.baseConditionsGiven) return std::nullopt;
    return fault(record, row.densityBase.given ? density : "base_conditions",
                 "not taken: the flow is in " + std::string(unit.name) +
                     ", not a volume at base conditions (Nm3/h, Sm3/h, SCFH)");
  }
  // A fluid model's row has the phase of the model's state, which the engine judges.
  if (cases::isGivenModel(row.fluidModel) && row.phase != Phase::gas) {
    return fault(record, "flow_unit", std::string(unit.name) + " is for gas rows");
  }
  if (map.densityBaseIsNormal && row.baseConditionsGiven &&
      *row.baseConditionsGiven != BaseConditions::normal) {
    return fault(record, "base_conditions",
                 std::string(baseConditionsName(*row.baseConditionsGiven)) +
                     " contradicts the column density_normal, the density at normal conditions "
                     "(name it density_base)");
  }
  std::optional<BaseConditions> asked = row.baseConditionsGiven;
  if (!asked && map.densityBaseIsNormal) asked = BaseConditions::normal;
  const std::optional<BaseConditions> own = unitBase(unit.base);
  if (own && asked && *own != *asked) {
    const std::string given = row.baseConditionsGiven
                                  ? "base_conditions " + std::string(baseConditionsName(*asked))
                                  : std::string("the normal conditions of density_normal");
    return fault(record, "flow_unit",
                 std::string(unit.name) + " is at " + std::string(baseConditionsName(*own)) + " (" +
                     std::string(baseConditionsState(*own)) + "), not at " + given);
  }
  row.baseConditions = own.value_or(asked.value_or(BaseConditions::iso15C));
  if (computed) return std::nullopt;  // a density_base cell is the model's to refuse
  if (!row.densityBase.given) {
    return fault(record, density, "empty (a flow in " + std::string(unit.name) + " needs it)");
  }
  for (Quantity* flow : {&row.flowMax, &row.flowAvg}) {
    if (!flow->given) continue;
    flow->value *= row.densityBase.value;
    flow->single = sizing::roundToFloat(flow->value);
  }
  return std::nullopt;
}

// What a gas row of given properties needs and does not take, a pressure that is one (of a
// liquid too), and the base volume flow turned into a mass flow. A fluid model's row is judged by
// its model (the phase, the properties it computes and the pressure it needs), in the engine.
std::optional<std::string> checkPhase(const CsvRecord& record, const ColumnMap& map, RowCase& row) {
  if (!cases::isGivenModel(row.fluidModel)) return checkFlowBase(record, map, row);
  const bool gas = row.phase == Phase::gas;
  if (gas && !row.kappa.given) return fault(record, "kappa", "empty (a gas row needs it)");
  if (gas && !row.pressure.given) return fault(record, "pressure", "empty (a gas row needs it)");
  if (gas && row.vapourPressure.given) {
    return fault(record, "vapour_pressure",
                 "not taken for a gas row (a liquid's, for the cavitation and flashing checks)");
  }
  if (!gas && row.kappa.given) {
    return fault(record, "kappa",
                 "not taken for a liquid row (a gas's isentropic exponent, for its expansibility)");
  }
  if (row.pressure.given && !(absolutePressurePa(row) > 0.0)) {
    return fault(record, "pressure", "not above zero as an absolute pressure");
  }
  return checkFlowBase(record, map, row);
}

// The device's rules for the `taps`, `standard` and `discharge_coefficient` cells (`taps`: the
// cell trimmed): an orifice plate needs taps and takes 1991 or 2003; every other device is of one
// part, and takes the taps its part accepts (or none, when they are part of its design).
// The `stage_bores` cell of a restriction orifice's flow or dp row: its stages' bores, ';'-joined
// in the bore unit, as a bore row writes them; the row's `bore` is the first of them. A bore
// row's cell is an earlier run's result, and not read.
std::optional<std::string> readStageBores(const CsvRecord& record, const ColumnMap& map,
                                          RowCase& row) {
  const auto cell = static_cast<std::size_t>(map.stageBoresCell);
  if (row.device != PrimaryDevice::restrictionOrifice || row.solve == Solve::bore ||
      map.stageBoresCell < 0 || cell >= record.cells.size()) {
    return std::nullopt;
  }
  const std::string_view text = trimBlanks(record.cells[cell]);
  if (text.empty()) return std::nullopt;
  std::string_view rest = text;
  while (true) {
    const std::size_t end = std::min(rest.find(';'), rest.size());
    const std::string_view item = trimBlanks(rest.substr(0, end));
    double value = 0;
    if (item.empty() || parseNumber(item, value) != Number::read || !(value > 0.0) ||
        !std::isfinite(value) || row.stageBores.size() == restriction::kMaxStages) {
      return fault(record, "stage_bores",
                   quoted("not 1 to " + std::to_string(restriction::kMaxStages) +
                              " bores above zero, ';'-joined:",
                          text));
    }
    row.stageBores.push_back(toDefaultUnit(*row.boreUnit, value));
    if (end == rest.size()) break;
    rest.remove_prefix(end + 1);
  }
  // `auto`, as a bore row that chose them wrote it, is the number the list has.
  if (row.stagesGiven && !row.stages.automatic &&
      static_cast<std::size_t>(row.stages.count) != row.stageBores.size()) {
    return fault(record, "stages",
                 "not the " + std::to_string(row.stageBores.size()) + " stages of stage_bores");
  }
  row.stages = {false, static_cast<int>(row.stageBores.size())};
  if (row.bore.given && row.bore.value != row.stageBores.front()) {
    return fault(record, "bore", "not the first stage's bore of stage_bores");
  }
  return std::nullopt;
}

// The most holes of a restriction orifice's plate that a row may give.
constexpr double kMaxRestrictionHoles = 10000.0;

// The cells of a restriction orifice's row: its own are needed and the flow element's refused;
// any other row refuses its own.
std::optional<std::string> checkRestriction(const CsvRecord& record, const RowCase& row,
                                            bool tapsGiven) {
  if (row.device != PrimaryDevice::restrictionOrifice) {
    const std::array<std::pair<std::string_view, bool>, 4> own{
        {{"pressure_drop", row.pressureDrop.given},
         {"plate_thickness", row.plateThickness.given},
         {"stages", row.stagesGiven},
         {"holes", row.holes.given}}
    };
    for (const auto& [name, given] : own) {
      if (given) return fault(record, name, "only for restriction-orifice rows");
    }
    return std::nullopt;
  }
  const std::string_view device = "not taken for restriction-orifice";
  if (tapsGiven) return fault(record, "taps", std::string(device) + " (it has no taps)");
  if (row.standardGiven || row.standardPart) {
    return fault(record, "standard",
                 std::string(device) + " (its coefficients are its plate's: leave it empty)");
  }
  if (row.dp.given) {
    return fault(record, "dp",
                 std::string(device) + ": its drop is the permanent one, pressure_drop");
  }
  if (row.dischargeCoefficient.given) {
    return fault(record, "discharge_coefficient",
                 std::string(device) + " (its coefficients are its plate's)");
  }
  // Its stages choke at the critical pressure ratio (2/(kappa + 1))^(kappa/(kappa - 1)), which
  // has no value at kappa 1 and below.
  if (row.kappa.given && !(row.kappa.value > 1.0)) {
    return fault(record, "kappa", "not above 1 (a restriction orifice's stages choke by it)");
  }
  if (!row.pressure.given) return fault(record, "pressure", "empty");
  if (!row.pressureDrop.given && row.solve != Solve::dp) {
    return fault(record, "pressure_drop", "empty");
  }
  if (!row.plateThickness.given) return fault(record, "plate_thickness", "empty");
  if (row.holes.given && !(row.holes.value == std::floor(row.holes.value) &&
                           row.holes.value <= kMaxRestrictionHoles)) {
    return fault(record, "holes",
                 "not a whole number of holes from 1 to " +
                     std::to_string(static_cast<int>(kMaxRestrictionHoles)));
  }
  if (row.stages.automatic && row.solve != Solve::bore) {
    return fault(record, "stages",
                 "auto only for bore rows (a rated row's stages are a number, each of the bore)");
  }
  return std::nullopt;
}

std::optional<std::string> checkDevice(const CsvRecord& record, const RowCase& row,
                                       std::string_view taps) {
  const bool tapsGiven = !taps.empty();
  if (std::optional<std::string> restriction = checkRestriction(record, row, tapsGiven)) {
    return restriction;
  }
  if (row.device == PrimaryDevice::restrictionOrifice) return std::nullopt;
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
  std::string_view number = text;
  std::string folded;
  double percent = 0;
  Number read = number.empty() ? Number::notANumber : parseNumber(number, percent);
  if (read == Number::notANumber && foldedNumber(number, folded)) {
    read = parseNumber(number, percent);
  }
  if (number.empty()) return std::nullopt;
  switch (read) {
    case Number::read:
      break;
    case Number::notANumber:
      return fault(record, "u_c", quoted("not a number", text));
    case Number::outOfRange:
      return fault(record, "u_c", quoted("out of range:", text));
  }
  if (!(percent > 0.0)) return fault(record, "u_c", quoted("not above zero:", text));
  // A relative uncertainty above 100 % says nothing about C: a slip of the unit, most likely.
  if (percent > 100.0) return fault(record, "u_c", quoted("above 100 %:", text));
  row.dischargeUncertaintyPercent = percent;
  return std::nullopt;
}

}  // namespace

std::optional<double> cellNumber(std::string_view cell) {
  cell = trimBlanks(cell);
  std::string folded;
  double value = 0;
  Number read = cell.empty() ? Number::notANumber : parseNumber(cell, value);
  if (read == Number::notANumber && foldedNumber(cell, folded)) read = parseNumber(cell, value);
  if (read != Number::read) return std::nullopt;
  return value;
}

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
  // Names carried on purpose, compared as resemblances are judged.
  std::vector<std::string> kept;
  kept.reserve(keepColumns.size());
  for (const std::string& name : keepColumns) {
    kept.push_back(normalColumnName(encoding::widthFolded(name)));
  }
  const auto isKept = [&](std::string_view name) {
    return std::find(kept.begin(), kept.end(), normalColumnName(encoding::widthFolded(name))) !=
           kept.end();
  };
  std::array<bool, kOutputOnlyColumnCount> outputOnlySeen{};
  std::unordered_set<std::string> extraNames;  // lower case: a name twice is found at once
  std::vector<std::size_t> chosen;             // carried through by --keep-column
  map.cellNames.reserve(header.cells.size());
  for (std::size_t cell = 0; cell < header.cells.size(); ++cell) {
    const std::string_view name = trimBlanks(header.cells[cell]);
    map.cellNames.emplace_back(name);
    if (name.empty()) {
      map.unnamed.push_back(cell);
      continue;
    }
    KnownColumn known = findKnownColumn(name);
    // --keep-column carries a name that is a known column only once folded ("DP Units"), never
    // one that is the column's own name.
    const std::string_view own = known.kind == KnownColumn::Kind::input
                                     ? kInputColumns[known.index].name
                                     : outputOnlyColumn(known.index);
    const bool keep = isKept(name);
    if (known.kind != KnownColumn::Kind::none && keep && !equalsIgnoringCase(own, name)) {
      known = {};
    }
    switch (known.kind) {
      case KnownColumn::Kind::input:
        if (map.position[known.index] >= 0) return duplicate(kInputColumns[known.index].name);
        map.position[known.index] = static_cast<int>(cell);
        map.hasComposition = map.hasComposition || isCompositionColumn(known.index);
        map.cellNames.back() = kInputColumns[known.index].name;
        map.densityBaseIsNormal =
            map.densityBaseIsNormal ||
            (known.alias && known.index == static_cast<std::size_t>(InputIndex::densityBase));
        continue;
      case KnownColumn::Kind::outputOnly:
        if (outputOnlySeen[known.index]) return duplicate(outputOnlyColumn(known.index));
        outputOnlySeen[known.index] = true;
        map.replaced.emplace_back(name);
        if (outputOnlyColumn(known.index) == "u_c") {
          map.dischargeUncertaintyCell = static_cast<int>(cell);
        }
        if (outputOnlyColumn(known.index) == "stage_bores") {
          map.stageBoresCell = static_cast<int>(cell);
        }
        continue;
      case KnownColumn::Kind::none:
        break;
    }
    if (!extraNames.insert(lowerCase(name)).second) return duplicate(name);
    map.extra.push_back(cell);
    if (keep) chosen.push_back(cell);
  }

  // Beside a `discharge_coefficient` column, `u_c` is read as the uncertainty of a given C, so it
  // is an input of those rows, not only a replaced result.
  if (map.dischargeUncertaintyCell >= 0 &&
      map.position[static_cast<std::size_t>(InputIndex::dischargeCoefficient)] >= 0) {
    const std::string& name = map.cellNames[static_cast<std::size_t>(map.dischargeUncertaintyCell)];
    std::erase(map.replaced, name);
  }

  // Beside a `primary_device` column, `stage_bores` is read as a restriction orifice's stages by
  // its flow and dp rows: an input of those rows too.
  if (map.stageBoresCell >= 0 &&
      map.position[static_cast<std::size_t>(InputIndex::primaryDevice)] >= 0) {
    std::erase(map.replaced, map.cellNames[static_cast<std::size_t>(map.stageBoresCell)]);
  }

  // A misspelt known column, or a unit column that no quantity reads, would be carried through
  // and its cells never read: every such name of the header is refused in one message.
  std::array<bool, kInputColumns.size()> absent{};
  for (std::size_t k = 0; k < kInputColumns.size(); ++k) absent[k] = map.position[k] < 0;
  std::vector<std::string> unknown;
  for (const std::size_t cell : map.extra) {
    if (std::find(chosen.begin(), chosen.end(), cell) != chosen.end()) continue;
    const std::string& name = map.cellNames[cell];
    if (std::optional<std::string> hint = unknownColumnHint(name, absent)) {
      unknown.push_back("\"" + name + "\" (" + *hint + ")");
    }
  }
  if (!unknown.empty()) {
    result.error = unknown.size() == 1 ? "unknown column " : "unknown columns ";
    for (std::size_t i = 0; i < unknown.size(); ++i) {
      if (i > 0) result.error += ", ";
      result.error += unknown[i];
    }
    return result;
  }

  constexpr auto kDevice = static_cast<std::size_t>(InputIndex::primaryDevice);
  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    if (map.position[k] < 0 && kInputColumns[k].need == Need::optional) continue;
    const bool quantity = kInputColumns[k].kind == CellKind::quantity;
    if (k == kDevice) continue;
    (quantity ? map.quantityColumns : map.namedColumns).push_back(static_cast<std::uint8_t>(k));
  }

  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    const InputColumn& column = kInputColumns[k];
    // Without a `fluid_model` column every row gives its properties.
    const bool hasFluidModel = map.position[static_cast<std::size_t>(InputIndex::fluidModel)] >= 0;
    // With a `primary_device` column a row may be a device whose taps are its design's: the
    // rows that need taps say so each (an empty cell, as for a missing column).
    // So may a restriction orifice, which has no taps' dp.
    const bool tapsPerRow = (k == static_cast<std::size_t>(InputIndex::taps) ||
                             k == static_cast<std::size_t>(InputIndex::dp)) &&
                            map.position[static_cast<std::size_t>(InputIndex::primaryDevice)] >= 0;
    // With a `pipe_size` column a row may give its pipe by its nominal size.
    const bool pipeBySize = k == static_cast<std::size_t>(InputIndex::pipeId) &&
                            map.position[static_cast<std::size_t>(InputIndex::pipeSize)] >= 0;
    const bool required =
        !tapsPerRow && !pipeBySize &&
        (column.need == Need::always ||
         (column.need == Need::givenModel
              ? !hasFluidModel
              : !map.hasSolveColumn() && needed(column, defaultSolve, cases::kGivenFluidModel)));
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
  // A restriction orifice's coefficients are its plate's, of no standard's part.
  if (row.device == PrimaryDevice::restrictionOrifice) return {};
  return devicePartName(sizing::deviceEquations(row.device).part);
}

std::optional<std::string> parseRow(const CsvRecord& record, const ColumnMap& map,
                                    Solve defaultSolve, RowCase& row, Standard defaultStandard) {
  if (!record.fault.empty()) {
    return fault(record, headerName(map, record.faultCell), record.fault);
  }
  if (record.cells.size() != map.headerCells) {
    // More cells, whatever they hold: an unquoted "1,200" moves every later cell one column on.
    // Fewer: the same shift in a row that leaves out its last cells, which no spreadsheet does
    // (they write a cell, empty or not, under every column).
    const std::size_t first = std::min(record.cells.size(), map.headerCells);
    return fault(record, headerName(map, first),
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
    if (code >= 0) {
      row.device = static_cast<PrimaryDevice>(code);
    } else if (!onlyBlanks(device)) {
      return fault(record, kInputColumns[kDevice].name, quoted("unknown name", device));
    }
  }
  std::string_view taps;
  for (const std::size_t k : map.namedColumns) {
    const InputColumn& column = kInputColumns[k];
    if (column.kind == CellKind::text) {
      row.*column.text = cellOf(k);
      continue;
    }
    const std::string_view cell = trimBlanks(cellOf(k));
    if (k == kTaps) taps = cell;
    switch (column.kind) {
      case CellKind::text:
        break;
      case CellKind::choice: {
        // A cell of full-width blanks is empty: looked at only when no name is found.
        const std::int32_t code = cell.empty() ? -1 : findChoice(column, cell);
        if (code >= 0) {
          column.setCode(row, code);
          break;
        }
        if (!cell.empty() && !onlyBlanks(cell)) {
          return fault(record, column.name,
                       quoted("unknown name", cell) + accepted(column.choices));
        }
        const bool tapsOfADevice = k == kTaps && row.device != PrimaryDevice::orifice;
        if (column.need == Need::always && !tapsOfADevice) {
          return fault(record, column.name, "empty");
        }
        break;
      }
      case CellKind::unit: {
        if (cell.empty()) break;  // the row's default unit
        const QuantityUnit* unit = findUnit(column, cell);
        if (unit == nullptr && onlyBlanks(cell)) unit = column.units.data();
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

  std::string folded;  // a cell of full-width forms read as ASCII
  constexpr auto kPipeId = static_cast<std::size_t>(InputIndex::pipeId);
  for (const std::size_t k : map.quantityColumns) {
    const InputColumn& column = kInputColumns[k];
    const std::string_view typed = trimBlanks(cellOf(k));
    std::string_view cell = typed;
    Quantity& quantity = row.*column.quantity;
    double value = 0;
    Number number = cell.empty() ? Number::notANumber : parseNumber(cell, value);
    if (number == Number::notANumber && !cell.empty() && foldedNumber(cell, folded)) {
      number = parseNumber(cell, value);
    }
    if (cell.empty()) {
      const bool bySize = k == kPipeId && !trimBlanks(row.pipeSize).empty();
      // A restriction orifice has no taps' dp (checkRestriction asks for its own cells).
      const bool tapsDp = k == static_cast<std::size_t>(InputIndex::dp) &&
                          row.device == PrimaryDevice::restrictionOrifice;
      if (!bySize && !tapsDp && needed(column, row.solve, row.fluidModel)) {
        return fault(record, column.name, "empty");
      }
      continue;
    }
    switch (number) {
      case Number::read:
        break;
      case Number::notANumber:
        return fault(record, column.name, quoted("not a number", typed));
      case Number::outOfRange:
        return fault(record, column.name, quoted("out of range:", typed));
    }
    const QuantityUnit* unit = column.units.data();
    if (column.unitColumn >= 0) {
      unit = row.*kInputColumns[static_cast<std::uint8_t>(column.unitColumn)].unit;
    }
    quantity.given = true;
    quantity.inCellUnit = value;
    if (isDefaultUnit(*unit)) {
      // As the dialogue reads an answer: the decimal text straight to single precision.
      quantity.value = value;
      quantity.single = static_cast<float>(value);
      if (mayRoundTwice(value)) {
        float single = 0;
        if (parseNumber(cell, single) != Number::read) {
          return fault(record, column.name, quoted("out of range:", typed));
        }
        quantity.single = single;
      }
    } else {
      quantity.value = toDefaultUnit(*unit, value);
      quantity.single = sizing::roundToFloat(quantity.value);
    }
    if (!column.allowsNonPositive && !(quantity.value > 0.0 && quantity.single > 0.0f)) {
      return fault(record, column.name, quoted("not above zero:", typed));
    }
    // Absolute zero in the cell's own unit: -273.15 DEG-C, 0 K, -459.67 degF.
    if (value < unit->lowest) {
      return fault(
          record, column.name,
          quoted("below " + shortest(unit->lowest) + " " + std::string(unit->name) + ":", typed));
    }
    if (!std::isfinite(quantity.single)) {
      return fault(record, column.name, quoted("too large:", typed));
    }
  }
  if (const std::optional<CellFault> pipe = resolvePipe(row)) {
    return fault(record, pipe->column, pipe->what);
  }
  // u_dp of the span needs the span; a span beside u_dp of the reading is one of them too many.
  if (row.dpBasis == DpBasis::span && !row.dpSpan.given) {
    return fault(record, "dp_span", "empty: u_dp_basis span needs the span");
  }
  if (row.dpBasisGiven && row.dpBasis == DpBasis::reading && row.dpSpan.given) {
    return fault(record, "dp_span", "given with u_dp_basis reading: u_dp is of the reading");
  }
  // A transmitter's span reaches the dp it measures; a smaller span would make u_dp of it
  // smaller than of the reading.
  if (row.dpSpan.given && row.dp.given && row.dpSpan.value < row.dp.value) {
    return fault(record, "dp_span", "below dp: a span reaches the dp it measures");
  }
  // As for u_c: a relative uncertainty above 100 % says nothing of its input (a slip of the unit,
  // most likely), and the flow's combination of it would be a figure without meaning.
  for (const auto& [name, percent] : {
           std::pair<std::string_view, const Quantity&>{"u_pipe_id", row.uPipeId },
           {"u_bore",    row.uBore   },
           {"u_dp",      row.uDp     },
           {"u_density", row.uDensity}
  }) {
    if (percent.given && percent.value > 100.0) {
      return fault(record, name, "above 100 %: an uncertainty of more than its figure");
    }
  }
  // Zero is a length (a fitting right at the device); below it is none.
  for (const auto& [name, length] : {
           std::pair<std::string_view, const Quantity&>{"upstream_length",   row.upstreamLength  },
           {"downstream_length", row.downstreamLength}
  }) {
    if (length.given && !(length.value >= 0.0)) {
      return fault(record, name, "below zero (a fitting right at the device is 0)");
    }
  }
  // The tables ask an upstream length of a fitting: a length without one could not be judged.
  if (row.upstreamLength.given && !row.upstreamFitting) {
    return fault(record, "upstream_length",
                 "given without upstream_fitting: the length asked "
                 "depends on the fitting");
  }
  if (std::optional<std::string> uncertainty = readDischargeUncertainty(record, map, row)) {
    return uncertainty;
  }
  if (std::optional<std::string> stages = readStageBores(record, map, row)) return stages;
  if (std::optional<std::string> device = checkDevice(record, row, taps)) return device;
  return checkPhase(record, map, row);
}

}  // namespace batch
