#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "batch/device_texts.hpp"
#include "batch/figure_columns.hpp"
#include "batch/name_index.hpp"
#include "batch/quantity_units.hpp"
#include "batch/row.hpp"
#include "cases/fluid_models.hpp"
#include "installation/pipe_standard.hpp"
#include "installation/straight_lengths.hpp"
#include "materials/catalogue.hpp"
#include "report/tap_names.hpp"
#include "restriction/stage_sharing.hpp"

namespace batch {

/// Choice: one accepted name of a choice cell and the code it stands for.
struct Choice {
  std::string_view name;  // compared ASCII case-insensitively, blanks around the cell ignored
  std::int32_t code;
};

using ChoiceTable = std::span<const Choice>;

inline constexpr std::array<Choice, 3> kSolveChoices{
    {
     {"bore", static_cast<std::int32_t>(Solve::bore)},
     {"flow", static_cast<std::int32_t>(Solve::flow)},
     {"dp", static_cast<std::int32_t>(Solve::dp)},
     }
};

inline constexpr std::array<Choice, 2> kStandardChoices{
    {
     {"1991", static_cast<std::int32_t>(Standard::iso1991)},
     {"2003", static_cast<std::int32_t>(Standard::iso2003)},
     }
};

/// fluidModelNameCount: the names and aliases of the engine's fluid models.
constexpr std::size_t fluidModelNameCount() {
  std::size_t count = 0;
  // Indices, not a range-for over `aliases`: g++ 12 takes its copies for modifications.
  for (std::size_t i = 0; i < cases::kFluidModels.size(); ++i) {
    ++count;
    for (std::size_t a = 0; a < cases::kFluidModels[i].aliases.size(); ++a) {
      count += cases::kFluidModels[i].aliases[a].empty() ? 0U : 1U;
    }
  }
  return count;
}

/// kFluidModelChoices: the names of the engine's fluid models (cases::kFluidModels), each
/// followed by its aliases, standing for the model's index in the table.
inline constexpr auto kFluidModelChoices = [] {
  std::array<Choice, fluidModelNameCount()> choices{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < cases::kFluidModels.size(); ++i) {
    const auto code = static_cast<std::int32_t>(i);
    choices[at++] = {cases::kFluidModels[i].name, code};
    for (std::size_t a = 0; a < cases::kFluidModels[i].aliases.size(); ++a) {
      // Rebuilt from data and size: g++ 12 takes a copy of the table's view for a modification.
      const std::string_view alias(cases::kFluidModels[i].aliases[a].data(),
                                   cases::kFluidModels[i].aliases[a].size());
      if (!alias.empty()) choices[at++] = {alias, code};
    }
  }
  return choices;
}();

/// kDevicePartCode: the code of a device's part in kStandardCellChoices is this plus the
/// sizing::DevicePart value, below every Standard's code.
inline constexpr std::int32_t kDevicePartCode = 10;
static_assert(kDevicePartCode + 16 < static_cast<std::int32_t>(Standard::iso1991));

/// kStandardCellChoices: what a `standard` cell may hold: an orifice plate's standard, or the
/// part and edition of another device (as a device row writes it: kPartTexts).
inline constexpr auto kStandardCellChoices = [] {
  std::array<Choice, 2 + kPartTexts.size() - 1> choices{
      {
       {"1991", static_cast<std::int32_t>(Standard::iso1991)},
       {"2003", static_cast<std::int32_t>(Standard::iso2003)},
       }
  };
  std::size_t at = 2;
  for (const PartText& part : kPartTexts) {
    if (part.code.empty()) continue;
    choices[at++] = {part.code, kDevicePartCode + static_cast<std::int32_t>(part.part)};
  }
  return choices;
}();

/// kPrimaryDeviceChoices: the codes of the primary devices (kDeviceTexts), one per
/// sizing::PrimaryDevice in its order (the name a row writes).
inline constexpr auto kPrimaryDeviceChoices = [] {
  std::array<Choice, kDeviceTexts.size()> choices{};
  for (std::size_t i = 0; i < kDeviceTexts.size(); ++i) {
    choices[i] = {kDeviceTexts[i].code, static_cast<std::int32_t>(kDeviceTexts[i].device)};
  }
  return choices;
}();

/// kStageChoices: what a restriction orifice's `stages` cell may hold: `auto` (code 0: the least
/// number that keeps every stage clear) or a number of stages, 1 to restriction::kMaxStages.
// clang-format off
inline constexpr std::array<Choice, restriction::kMaxStages + 1> kStageChoices{{
    {"auto", 0},
    {"1",   1}, {"2",   2}, {"3",   3}, {"4",   4}, {"5",   5}, {"6",   6}, {"7",   7}, {"8",   8},
    {"9",   9}, {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15}, {"16", 16},
    {"17", 17}, {"18", 18}, {"19", 19}, {"20", 20}, {"21", 21}, {"22", 22}, {"23", 23}, {"24", 24},
    {"25", 25}, {"26", 26}, {"27", 27}, {"28", 28}, {"29", 29}, {"30", 30}, {"31", 31}, {"32", 32},
}};
// clang-format on

/// kBaseConditionsChoices: the names of the base conditions, one per BaseConditions in its order
/// (the name a row writes).
inline constexpr std::array<Choice, 3> kBaseConditionsChoices{
    {
     {"normal", static_cast<std::int32_t>(BaseConditions::normal)},
     {"iso-15C", static_cast<std::int32_t>(BaseConditions::iso15C)},
     {"us-60F", static_cast<std::int32_t>(BaseConditions::us60F)},
     }
};

/// kPipeStandardChoices: the pipe tables, one per installation::PipeStandard in its order, by
/// the names installation::pipeStandardName gives.
inline constexpr std::array<Choice, installation::kPipeStandardCount> kPipeStandardChoices{
    {
     {"jis-g3452", static_cast<std::int32_t>(installation::PipeStandard::jisG3452)},
     {"jis-g3454", static_cast<std::int32_t>(installation::PipeStandard::jisG3454)},
     {"jis-g3459", static_cast<std::int32_t>(installation::PipeStandard::jisG3459)},
     {"asme-b36.10m", static_cast<std::int32_t>(installation::PipeStandard::asmeB3610M)},
     {"asme-b36.19m", static_cast<std::int32_t>(installation::PipeStandard::asmeB3619M)},
     }
};

/// kFittingChoices: the fittings upstream of a device, one per installation::Fitting in its
/// order, by the names installation::fittingName gives.
inline constexpr auto kFittingChoices = [] {
  constexpr std::array<std::string_view, installation::kFittingCount> kNames{
      "single-bend",
      "s-bends-long",
      "s-bends-short",
      "perpendicular-bends-long",
      "perpendicular-bends-short",
      "tee",
      "bend-45",
      "reducer",
      "expander",
      "full-bore-valve",
      "abrupt-reduction",
      "thermowell",
      "bends-same-plane",
      "bends-different-planes",
      "reducer-3d",
      "expander-0.75d",
  };
  std::array<Choice, installation::kFittingCount> choices{};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    choices[i] = {kNames[i], static_cast<std::int32_t>(i)};
  }
  return choices;
}();

/// kStraightLengthUnitChoices: how `upstream_length` and `downstream_length` are given: in
/// multiples of the pipe's inner diameter (`D`, the default) or in mm.
inline constexpr std::array<Choice, 2> kStraightLengthUnitChoices{
    {
     {"D", static_cast<std::int32_t>(StraightLengthUnit::diameters)},
     {"mm", static_cast<std::int32_t>(StraightLengthUnit::millimetres)},
     }
};

/// kDpBasisChoices: what `u_dp` is a percentage of: the reading (the default) or the span
/// (`dp_span`).
inline constexpr std::array<Choice, 2> kDpBasisChoices{
    {
     {"reading", static_cast<std::int32_t>(DpBasis::reading)},
     {"span", static_cast<std::int32_t>(DpBasis::span)},
     }
};

inline constexpr std::array<Choice, 2> kPhaseChoices{
    {
     {"liquid", static_cast<std::int32_t>(Phase::liquid)},
     {"gas", static_cast<std::int32_t>(Phase::gas)},
     }
};

/// kTapChoices: the names, the dialogue's codes 1 to 4 and the dialogue's own tap names
/// (report::kTapNames, UTF-8), the corner taps also with the prolonged sound mark that a
/// keyboard types in place of the full-width hyphen.
inline constexpr std::array<Choice, 13> kTapChoices{
    {
     {"corner", 1},
     {"d-and-d/2", 2},
     {"flange", 3},
     {"vena-contracta", 4},
     {"1", 1},
     {"2", 2},
     {"3", 3},
     {"4", 4},
     {report::kTapNames[0].utf8, 1},
     {"コーナータップ", 1},
     {report::kTapNames[1].utf8, 2},
     {report::kTapNames[2].utf8, 3},
     {report::kTapNames[3].utf8, 4},
     }
};

/// kMaterialChoices: catalogue codes 1 to 9, then the catalogue's designations.
inline constexpr auto kMaterialChoices = [] {
  constexpr std::size_t kCount = materials::kMaterialCatalogue.size();
  constexpr std::string_view kDigits = "123456789";
  static_assert(kDigits.size() == kCount, "one digit per material");
  std::array<Choice, 2 * kCount> choices{};
  for (std::size_t i = 0; i < kCount; ++i) {
    const auto code = static_cast<std::int32_t>(materials::kMaterialCatalogue[i].code);
    choices[i] = {kDigits.substr(i, 1), code};
    choices[kCount + i] = {materials::kMaterialCatalogue[i].designation, code};
  }
  return choices;
}();

/// kChoiceNames: the names of a table of choices as a NameIndex, each standing for its code.
template <const auto& kChoices>
inline constexpr auto kChoiceNames = [] {
  std::array<IndexedName, kChoices.size()> names{};
  for (std::size_t i = 0; i < kChoices.size(); ++i) names[i] = {kChoices[i].name, kChoices[i].code};
  return sortedNames(names);
}();

/// unitNameCount: the names and aliases of a table of units.
template <std::size_t M>
constexpr std::size_t unitNameCount(const std::array<QuantityUnit, M>& units) {
  std::size_t count = 0;
  // Indices, not a range-for over `aliases`: g++ 12 takes its copies for modifications.
  for (const QuantityUnit& unit : units) {
    ++count;
    for (std::size_t a = 0; a < unit.aliases.size(); ++a) {
      count += unit.aliases[a].empty() ? 0U : 1U;
    }
  }
  return count;
}

/// unitNames: the `N` (unitNameCount) names and aliases of `units`, each standing for the
/// unit's place in the table, as a NameIndex.
template <std::size_t N, std::size_t M>
constexpr std::array<FoldedName, N> unitNames(const std::array<QuantityUnit, M>& units) {
  std::array<IndexedName, N> names{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    names[at++] = {units[i].name, static_cast<std::int32_t>(i)};
    for (std::size_t a = 0; a < units[i].aliases.size(); ++a) {
      // Rebuilt from data and size: g++ 12 takes a copy of the table's view for a modification.
      const std::string_view alias(units[i].aliases[a].data(), units[i].aliases[a].size());
      if (!alias.empty()) names[at++] = {alias, static_cast<std::int32_t>(i)};
    }
  }
  return sortedNames(names);
}

/// kUnitNames: the NameIndex of a table of units.
template <const auto& kUnits>
inline constexpr auto kUnitNames = unitNames<unitNameCount(kUnits)>(kUnits);

/// CellKind: how a column's cells are read.
enum class CellKind : std::uint8_t {
  text,      // carried as given (identification)
  choice,    // one name of `choices`
  quantity,  // a number above zero (a temperature above absolute zero), in `unitColumn`'s unit
  unit,      // the unit of the quantity column that names it
};

/// Need: whether a row must have the cell.
enum class Need : std::uint8_t {
  optional,
  always,        // every row
  unlessSolved,  // every row that does not solve for it (`solvedBy`)
  forRating,     // flow and dp rows
  givenModel,    // rows of fluid_model `given` (the default)
};

/// InputColumn: one known column of the index. Adding a column means adding a row here (and
/// the RowCase field it fills); the reader, the parser, the checks of the header and the output
/// all follow this table.
struct InputColumn {
  std::string_view name;
  CellKind kind;
  Need need;
  std::string_view RowCase::*text = nullptr;  // text
  ChoiceTable choices{};                      // choice
  NameIndex names{};  // choice: the choices' names, unit: the units' names and aliases
  void (*setCode)(RowCase&, std::int32_t) = nullptr;  // choice: stores the code
  Quantity RowCase::*quantity = nullptr;              // quantity
  UnitTable units = kNoUnits;                         // quantity and unit
  const QuantityUnit* RowCase::*unit = nullptr;       // unit
  std::int8_t unitColumn = -1;                        // quantity: index of its unit column
  Solve solvedBy = Solve::bore;                       // unlessSolved
  bool allowsNonPositive = false;                     // quantity: temperatures
};

/// InputIndex: positions in kInputColumns, for the parser and the writers; `count` last.
enum class InputIndex : std::uint8_t {
  tag,
  job,
  fluid,
  solve,
  taps,
  flowMax,
  flowAvg,
  flowUnit,
  density,
  densityUnit,
  temperature,
  temperatureUnit,
  pressure,
  pressureUnit,
  viscosity,
  viscosityUnit,
  pipeMaterial,
  plateMaterial,
  pipeId,
  pipeIdUnit,
  pipeSize,
  schedule,
  pipeStandard,
  upstreamFitting,
  upstreamLength,
  downstreamLength,
  straightLengthUnit,
  uPipeId,
  uBore,
  uDp,
  uDpBasis,
  dpSpan,
  uDensity,
  uPressure,
  uTemperature,
  dp,
  dpUnit,
  bore,
  boreUnit,
  standard,
  phase,
  kappa,
  densityBase,
  densityBaseUnit,
  baseConditions,
  fluidModel,
  vapourPressure,
  vapourPressureUnit,
  primaryDevice,
  dischargeCoefficient,
  methane,
  nitrogen,
  carbonDioxide,
  ethane,
  propane,
  isobutane,
  nButane,
  isopentane,
  nPentane,
  nHexane,
  nHeptane,
  nOctane,
  nNonane,
  nDecane,
  hydrogen,
  oxygen,
  carbonMonoxide,
  water,
  hydrogenSulfide,
  helium,
  argon,
  compositionUnit,
  pressureDrop,
  pressureDropUnit,
  plateThickness,
  stages,
  holes,
  count,
};

/// kInputColumns: the known columns in output order (see the README's table), one for each
/// InputIndex (columns.cpp checks at compile time that each stands at its index).
extern const std::array<InputColumn, static_cast<std::size_t>(InputIndex::count)> kInputColumns;

/// kStatusColumns: the three status columns that open the results.
inline constexpr std::array<std::string_view, 3> kStatusColumns{"status", "warnings", "messages"};

/// StageList: a list of a restriction orifice's stages (RowOutcome::stageBores, stagePressures).
enum class StageList : std::uint8_t { bores, pressures };

/// ListColumn: a result column that holds a list of figures, after kResultColumns: ';'-joined in
/// CSV, an array in JSON, a text cell in the workbook (whose sheet `stages` holds the figures as
/// numbers, workbook_cells.hpp); empty (null) for a row without one.
struct ListColumn {
  std::string_view name;
  StageList list;
};

/// kListColumns: the lists of a restriction orifice's stages.
inline constexpr std::array<ListColumn, 2> kListColumns{
    {
     {"stage_bores", StageList::bores},
     {"stage_pressures", StageList::pressures},
     }
};

/// kOutputOnlyColumnCount: the columns that are results only, never read from an index:
/// kStatusColumns, then kResultColumns, then kListColumns.
inline constexpr std::size_t kOutputOnlyColumnCount =
    kStatusColumns.size() + kResultColumns.size() + kListColumns.size();

/// outputOnlyColumn: the name of output-only column `i` (below kOutputOnlyColumnCount), in
/// output order.
constexpr std::string_view outputOnlyColumn(std::size_t i) {
  if (i < kStatusColumns.size()) return kStatusColumns[i];
  i -= kStatusColumns.size();
  return i < kResultColumns.size() ? kResultColumns[i].name
                                   : kListColumns[i - kResultColumns.size()].name;
}

/// ColumnAlias: another name of a known column, matched as the column's own name is.
struct ColumnAlias {
  std::string_view name;
  InputIndex column;
};

/// kColumnAliases: `density_normal`, the name of `density_base` at normal conditions (its rows
/// take base_conditions normal; see parseRow), and of its unit column; the formulas and short
/// names of a natural gas's components (CH4, C1, i-C4H10, iC4, nC4, H2S, He, Ar ...).
inline constexpr std::array<ColumnAlias, 37> kColumnAliases{
    {
     {"density_normal", InputIndex::densityBase},
     {"density_normal_unit", InputIndex::densityBaseUnit},
     {"CH4", InputIndex::methane},
     {"C1", InputIndex::methane},
     {"N2", InputIndex::nitrogen},
     {"CO2", InputIndex::carbonDioxide},
     {"C2H6", InputIndex::ethane},
     {"C2", InputIndex::ethane},
     {"C3H8", InputIndex::propane},
     {"C3", InputIndex::propane},
     {"i-C4H10", InputIndex::isobutane},
     {"iC4", InputIndex::isobutane},
     {"i-butane", InputIndex::isobutane},
     {"n-C4H10", InputIndex::nButane},
     {"nC4", InputIndex::nButane},
     {"i-C5H12", InputIndex::isopentane},
     {"iC5", InputIndex::isopentane},
     {"i-pentane", InputIndex::isopentane},
     {"n-C5H12", InputIndex::nPentane},
     {"nC5", InputIndex::nPentane},
     {"n-C6H14", InputIndex::nHexane},
     {"nC6", InputIndex::nHexane},
     {"n-C7H16", InputIndex::nHeptane},
     {"nC7", InputIndex::nHeptane},
     {"n-C8H18", InputIndex::nOctane},
     {"nC8", InputIndex::nOctane},
     {"n-C9H20", InputIndex::nNonane},
     {"nC9", InputIndex::nNonane},
     {"n-C10H22", InputIndex::nDecane},
     {"nC10", InputIndex::nDecane},
     {"H2", InputIndex::hydrogen},
     {"O2", InputIndex::oxygen},
     {"CO", InputIndex::carbonMonoxide},
     {"H2O", InputIndex::water},
     {"H2S", InputIndex::hydrogenSulfide},
     {"He", InputIndex::helium},
     {"Ar", InputIndex::argon},
     }
};

/// KnownColumn: what a header name stands for: input column `index` of kInputColumns (`alias`:
/// by its name in kColumnAliases), output-only column `index`, or neither.
struct KnownColumn {
  enum class Kind : std::uint8_t { none, input, outputOnly };
  Kind kind = Kind::none;
  std::size_t index = 0;
  bool alias = false;
};

/// findKnownColumn: the known column that header name `name` is by its key (headerColumnKey:
/// case, blanks, `-`, `_`, `.` and full-width forms folded, a last word `units` or `uom` read as
/// `unit`). No two known names have one key (checked while compiling).
KnownColumn findKnownColumn(std::string_view name);

/// findOutputOnlyColumn: the index of the output-only column that `name` is (as
/// findKnownColumn matches names), or -1.
int findOutputOnlyColumn(std::string_view name);

/// primaryDeviceName: the name of `device` in kPrimaryDeviceChoices.
std::string_view primaryDeviceName(PrimaryDevice device);

/// baseConditionsName: the name of `conditions` in kBaseConditionsChoices ("iso-15C").
std::string_view baseConditionsName(BaseConditions conditions);

/// devicePartName: the name of `part` in kStandardCellChoices ("5167-4:2003").
std::string_view devicePartName(DevicePart part);

/// findChoice: the code of `name` in `choices` (ASCII case-insensitive, blanks ignored wherever
/// they stand, half-width or full-width: "縮流タップ" and "縮 流　タップ" are "縮　流タップ";
/// a name not found as it is is looked for again with its full-width forms read as ASCII:
/// "ＳＳ４１Ｐ" is SS41P), or -1.
std::int32_t findChoice(ChoiceTable choices, std::string_view name);

/// findChoice: the code of the cell `trimmed` (without blanks around it) in a choice column,
/// as findChoice above finds it in the column's choices, but through the column's NameIndex.
std::int32_t findChoice(const InputColumn& column, std::string_view trimmed);

/// findUnit: the unit of the cell `trimmed` (without blanks around it) in a unit column, as
/// findUnit(column.units, trimmed) finds it, but through the column's NameIndex.
const QuantityUnit* findUnit(const InputColumn& column, std::string_view trimmed);

/// trimBlanks: `text` without the blanks and tabs around it.
constexpr std::string_view trimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t first = 0;
  while (first < text.size() && blank(text[first])) ++first;
  std::size_t last = text.size();
  while (last > first && blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

/// equalsIgnoringCase: ASCII case-insensitive equality.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace batch
