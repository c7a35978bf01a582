#include "batch/columns.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "batch/column_names.hpp"
#include "encoding/utf8.hpp"
#include "encoding/width_fold.hpp"

namespace batch {
namespace {

constexpr std::int8_t index(InputIndex i) {
  return static_cast<std::int8_t>(i);
}

constexpr InputColumn text(std::string_view name, std::string_view RowCase::*field) {
  InputColumn c{name, CellKind::text, Need::optional};
  c.text = field;
  return c;
}

template <const auto& kChoices>
constexpr InputColumn choice(std::string_view name, Need need,
                             void (*setCode)(RowCase&, std::int32_t)) {
  static_assert(unambiguous(kChoiceNames<kChoices>), "a name that stands for two choices");
  InputColumn c{name, CellKind::choice, need};
  c.choices = kChoices;
  c.names = kChoiceNames<kChoices>;
  c.setCode = setCode;
  return c;
}

constexpr InputColumn quantity(std::string_view name, Need need, Quantity RowCase::*field,
                               UnitTable units = kNoUnits,
                               InputIndex unitColumn = InputIndex::tag) {
  InputColumn c{name, CellKind::quantity, need};
  c.quantity = field;
  c.units = units;
  c.unitColumn = units.size() > 1 ? index(unitColumn) : std::int8_t{-1};
  return c;
}

template <const auto& kUnits>
constexpr InputColumn unit(std::string_view name, const QuantityUnit* RowCase::*field) {
  static_assert(unambiguous(kUnitNames<kUnits>), "a name that stands for two units");
  InputColumn c{name, CellKind::unit, Need::optional};
  c.units = kUnits;
  c.names = kUnitNames<kUnits>;
  c.unit = field;
  return c;
}

constexpr InputColumn unlessSolved(InputColumn c, Solve solve) {
  c.need = Need::unlessSolved;
  c.solvedBy = solve;
  return c;
}

constexpr InputColumn anyTemperature(InputColumn c) {
  c.allowsNonPositive = true;
  return c;
}

// A natural gas's component: zero is a share (an empty cell too), below zero its unit refuses.
constexpr InputColumn component(std::string_view name, Quantity RowCase::*field) {
  InputColumn c =
      quantity(name, Need::optional, field, kCompositionUnits, InputIndex::compositionUnit);
  c.allowsNonPositive = true;
  return c;
}

// A straight length: zero is a length (a fitting right at the device), which the tables judge.
constexpr InputColumn straightLength(InputColumn c) {
  c.allowsNonPositive = true;
  return c;
}

}  // namespace

// clang-format off
constexpr std::array<InputColumn, static_cast<std::size_t>(InputIndex::count)> kInputColumns{
    text("tag", &RowCase::tag),
    text("job", &RowCase::job),
    text("fluid", &RowCase::fluid),
    choice<kSolveChoices>("solve", Need::optional,
           [](RowCase& r, std::int32_t code) { r.solve = static_cast<Solve>(code); }),
    choice<kTapChoices>("taps", Need::always,
           [](RowCase& r, std::int32_t code) { r.itap = static_cast<sizing::TapType>(code); }),
    unlessSolved(quantity("flow_max", Need::always, &RowCase::flowMax, kFlowUnits,
                          InputIndex::flowUnit), Solve::flow),
    quantity("flow_avg", Need::optional, &RowCase::flowAvg, kFlowUnits, InputIndex::flowUnit),
    unit<kFlowUnits>("flow_unit", &RowCase::flowUnit),
    quantity("density", Need::givenModel, &RowCase::density, kDensityUnits,
             InputIndex::densityUnit),
    unit<kDensityUnits>("density_unit", &RowCase::densityUnit),
    anyTemperature(quantity("temperature", Need::always, &RowCase::temperature, kTemperatureUnits,
                            InputIndex::temperatureUnit)),
    unit<kTemperatureUnits>("temperature_unit", &RowCase::temperatureUnit),
    anyTemperature(quantity("pressure", Need::optional, &RowCase::pressure, kPressureUnits,
                            InputIndex::pressureUnit)),
    unit<kPressureUnits>("pressure_unit", &RowCase::pressureUnit),
    quantity("viscosity", Need::givenModel, &RowCase::viscosity, kViscosityUnits,
             InputIndex::viscosityUnit),
    unit<kViscosityUnits>("viscosity_unit", &RowCase::viscosityUnit),
    choice<kMaterialChoices>("pipe_material", Need::always,
           [](RowCase& r, std::int32_t code) {
             r.pipeMaterial = static_cast<materials::MaterialCode>(code);
           }),
    choice<kMaterialChoices>("plate_material", Need::always,
           [](RowCase& r, std::int32_t code) {
             r.plateMaterial = static_cast<materials::MaterialCode>(code);
           }),
    quantity("pipe_id", Need::always, &RowCase::pipeId, kLengthUnits, InputIndex::pipeIdUnit),
    unit<kLengthUnits>("pipe_id_unit", &RowCase::pipeIdUnit),
    text("pipe_size", &RowCase::pipeSize),
    text("schedule", &RowCase::schedule),
    choice<kPipeStandardChoices>("pipe_standard", Need::optional,
           [](RowCase& r, std::int32_t code) {
             r.pipeStandard = static_cast<installation::PipeStandard>(code);
           }),
    choice<kFittingChoices>("upstream_fitting", Need::optional,
           [](RowCase& r, std::int32_t code) {
             r.upstreamFitting = static_cast<installation::Fitting>(code);
           }),
    straightLength(quantity("upstream_length", Need::optional, &RowCase::upstreamLength)),
    straightLength(quantity("downstream_length", Need::optional, &RowCase::downstreamLength)),
    choice<kStraightLengthUnitChoices>("straight_length_unit", Need::optional,
           [](RowCase& r, std::int32_t code) {
             r.straightLengthUnit = static_cast<StraightLengthUnit>(code);
           }),
    quantity("u_pipe_id", Need::optional, &RowCase::uPipeId),
    quantity("u_bore", Need::optional, &RowCase::uBore),
    quantity("u_dp", Need::optional, &RowCase::uDp),
    choice<kDpBasisChoices>("u_dp_basis", Need::optional,
           [](RowCase& r, std::int32_t code) {
             r.dpBasis = static_cast<DpBasis>(code);
             r.dpBasisGiven = true;
           }),
    quantity("dp_span", Need::optional, &RowCase::dpSpan, kDpUnits, InputIndex::dpUnit),
    quantity("u_density", Need::optional, &RowCase::uDensity),
    quantity("u_pressure", Need::optional, &RowCase::uPressure),
    quantity("u_temperature", Need::optional, &RowCase::uTemperature),
    unlessSolved(quantity("dp", Need::always, &RowCase::dp, kDpUnits, InputIndex::dpUnit),
                 Solve::dp),
    unit<kDpUnits>("dp_unit", &RowCase::dpUnit),
    quantity("bore", Need::forRating, &RowCase::bore, kLengthUnits, InputIndex::boreUnit),
    unit<kLengthUnits>("bore_unit", &RowCase::boreUnit),
    choice<kStandardCellChoices>("standard", Need::optional,
           [](RowCase& r, std::int32_t code) {
             if (code < static_cast<std::int32_t>(Standard::iso1991)) {
               r.standardPart = static_cast<DevicePart>(code - kDevicePartCode);
             } else {
               r.standard = static_cast<Standard>(code);
               r.standardGiven = true;
             }
           }),
    choice<kPhaseChoices>("phase", Need::optional,
           [](RowCase& r, std::int32_t code) {
             r.phase = static_cast<Phase>(code);
             r.phaseGiven = true;
           }),
    quantity("kappa", Need::optional, &RowCase::kappa),
    quantity("density_base", Need::optional, &RowCase::densityBase, kBaseDensityUnits,
             InputIndex::densityBaseUnit),
    unit<kBaseDensityUnits>("density_base_unit", &RowCase::densityBaseUnit),
    choice<kBaseConditionsChoices>("base_conditions", Need::optional,
           [](RowCase& r, std::int32_t code) {
             r.baseConditionsGiven = static_cast<BaseConditions>(code);
           }),
    choice<kFluidModelChoices>("fluid_model", Need::optional,
           [](RowCase& r, std::int32_t code) {
             r.fluidModel = &cases::kFluidModels[static_cast<std::size_t>(code)];
           }),
    quantity("vapour_pressure", Need::optional, &RowCase::vapourPressure, kVapourPressureUnits,
             InputIndex::vapourPressureUnit),
    unit<kVapourPressureUnits>("vapour_pressure_unit", &RowCase::vapourPressureUnit),
    choice<kPrimaryDeviceChoices>("primary_device", Need::optional,
           [](RowCase& r, std::int32_t code) { r.device = static_cast<PrimaryDevice>(code); }),
    quantity("discharge_coefficient", Need::optional, &RowCase::dischargeCoefficient),
    component("methane", &RowCase::methane),
    component("nitrogen", &RowCase::nitrogen),
    component("carbon_dioxide", &RowCase::carbonDioxide),
    component("ethane", &RowCase::ethane),
    component("propane", &RowCase::propane),
    component("isobutane", &RowCase::isobutane),
    component("n_butane", &RowCase::nButane),
    component("isopentane", &RowCase::isopentane),
    component("n_pentane", &RowCase::nPentane),
    component("n_hexane", &RowCase::nHexane),
    component("n_heptane", &RowCase::nHeptane),
    component("n_octane", &RowCase::nOctane),
    component("n_nonane", &RowCase::nNonane),
    component("n_decane", &RowCase::nDecane),
    component("hydrogen", &RowCase::hydrogen),
    component("oxygen", &RowCase::oxygen),
    component("carbon_monoxide", &RowCase::carbonMonoxide),
    component("water", &RowCase::water),
    component("hydrogen_sulfide", &RowCase::hydrogenSulfide),
    component("helium", &RowCase::helium),
    component("argon", &RowCase::argon),
    unit<kCompositionUnits>("composition_unit", &RowCase::compositionUnit),
    quantity("pressure_drop", Need::optional, &RowCase::pressureDrop, kDpUnits,
             InputIndex::pressureDropUnit),
    unit<kDpUnits>("pressure_drop_unit", &RowCase::pressureDropUnit),
    quantity("plate_thickness", Need::optional, &RowCase::plateThickness),
    choice<kStageChoices>("stages", Need::optional,
           [](RowCase& r, std::int32_t code) {
             r.stages = code == 0 ? restriction::StageCount{true, 1} : restriction::StageCount{false, code};
             r.stagesGiven = true;
           }),
    quantity("holes", Need::optional, &RowCase::holes),
};
// clang-format on

// Every column has its name and stands at its InputIndex (a column added to the table but not to
// InputIndex, or the other way round, fails here).
constexpr bool columnsInPlace() {
  constexpr std::array<std::pair<InputIndex, std::string_view>, 77> kPlaces{
      {
       {InputIndex::tag, "tag"},
       {InputIndex::job, "job"},
       {InputIndex::fluid, "fluid"},
       {InputIndex::solve, "solve"},
       {InputIndex::taps, "taps"},
       {InputIndex::flowMax, "flow_max"},
       {InputIndex::flowAvg, "flow_avg"},
       {InputIndex::flowUnit, "flow_unit"},
       {InputIndex::density, "density"},
       {InputIndex::densityUnit, "density_unit"},
       {InputIndex::temperature, "temperature"},
       {InputIndex::temperatureUnit, "temperature_unit"},
       {InputIndex::pressure, "pressure"},
       {InputIndex::pressureUnit, "pressure_unit"},
       {InputIndex::viscosity, "viscosity"},
       {InputIndex::viscosityUnit, "viscosity_unit"},
       {InputIndex::pipeMaterial, "pipe_material"},
       {InputIndex::plateMaterial, "plate_material"},
       {InputIndex::pipeId, "pipe_id"},
       {InputIndex::pipeIdUnit, "pipe_id_unit"},
       {InputIndex::pipeSize, "pipe_size"},
       {InputIndex::schedule, "schedule"},
       {InputIndex::pipeStandard, "pipe_standard"},
       {InputIndex::upstreamFitting, "upstream_fitting"},
       {InputIndex::upstreamLength, "upstream_length"},
       {InputIndex::downstreamLength, "downstream_length"},
       {InputIndex::straightLengthUnit, "straight_length_unit"},
       {InputIndex::uPipeId, "u_pipe_id"},
       {InputIndex::uBore, "u_bore"},
       {InputIndex::uDp, "u_dp"},
       {InputIndex::uDpBasis, "u_dp_basis"},
       {InputIndex::dpSpan, "dp_span"},
       {InputIndex::uDensity, "u_density"},
       {InputIndex::uPressure, "u_pressure"},
       {InputIndex::uTemperature, "u_temperature"},
       {InputIndex::dp, "dp"},
       {InputIndex::dpUnit, "dp_unit"},
       {InputIndex::bore, "bore"},
       {InputIndex::boreUnit, "bore_unit"},
       {InputIndex::standard, "standard"},
       {InputIndex::phase, "phase"},
       {InputIndex::kappa, "kappa"},
       {InputIndex::densityBase, "density_base"},
       {InputIndex::densityBaseUnit, "density_base_unit"},
       {InputIndex::baseConditions, "base_conditions"},
       {InputIndex::fluidModel, "fluid_model"},
       {InputIndex::vapourPressure, "vapour_pressure"},
       {InputIndex::vapourPressureUnit, "vapour_pressure_unit"},
       {InputIndex::primaryDevice, "primary_device"},
       {InputIndex::dischargeCoefficient, "discharge_coefficient"},
       {InputIndex::methane, "methane"},
       {InputIndex::nitrogen, "nitrogen"},
       {InputIndex::carbonDioxide, "carbon_dioxide"},
       {InputIndex::ethane, "ethane"},
       {InputIndex::propane, "propane"},
       {InputIndex::isobutane, "isobutane"},
       {InputIndex::nButane, "n_butane"},
       {InputIndex::isopentane, "isopentane"},
       {InputIndex::nPentane, "n_pentane"},
       {InputIndex::nHexane, "n_hexane"},
       {InputIndex::nHeptane, "n_heptane"},
       {InputIndex::nOctane, "n_octane"},
       {InputIndex::nNonane, "n_nonane"},
       {InputIndex::nDecane, "n_decane"},
       {InputIndex::hydrogen, "hydrogen"},
       {InputIndex::oxygen, "oxygen"},
       {InputIndex::carbonMonoxide, "carbon_monoxide"},
       {InputIndex::water, "water"},
       {InputIndex::hydrogenSulfide, "hydrogen_sulfide"},
       {InputIndex::helium, "helium"},
       {InputIndex::argon, "argon"},
       {InputIndex::compositionUnit, "composition_unit"},
       {InputIndex::pressureDrop, "pressure_drop"},
       {InputIndex::pressureDropUnit, "pressure_drop_unit"},
       {InputIndex::plateThickness, "plate_thickness"},
       {InputIndex::stages, "stages"},
       {InputIndex::holes, "holes"},
       }
  };
  for (const InputColumn& column : kInputColumns) {
    if (column.name.empty()) return false;
  }
  for (const auto& [at, name] : kPlaces) {
    if (kInputColumns[static_cast<std::size_t>(at)].name != name) return false;
  }
  return true;
}
static_assert(columnsInPlace());

std::string_view primaryDeviceName(PrimaryDevice device) {
  return deviceText(device).code;
}

constexpr bool baseConditionsInOrder() {
  for (std::size_t i = 0; i < kBaseConditionsChoices.size(); ++i) {
    if (kBaseConditionsChoices[i].code != static_cast<std::int32_t>(i) + 1) return false;
  }
  return true;
}
static_assert(baseConditionsInOrder(), "kBaseConditionsChoices names each base once, in order");

std::string_view baseConditionsName(BaseConditions conditions) {
  return kBaseConditionsChoices[static_cast<std::size_t>(conditions) - 1].name;
}

std::string_view devicePartName(DevicePart part) {
  // The orifice plate's part has no code of its own: its rows write their standard, 2003.
  const std::string_view code = partText(part).code;
  return code.empty() ? "5167-2:2003" : code;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

namespace {

// A cell with a byte above 0x7F read again with its full-width forms as ASCII, trimmed; nullopt
// when folding changes nothing (the cell was not found as it is, and would not be now) or
// leaves nothing (a cell of full-width blanks is no name).
std::optional<std::string> foldedCell(std::string_view cell) {
  std::string folded;
  if (!encoding::hasNonAscii(cell) || !encoding::foldWidth(cell, folded)) return std::nullopt;
  const std::string_view trimmed = trimBlanks(folded);
  if (trimmed.empty()) return std::nullopt;
  return std::string(trimmed);
}

// The length of the blank at `text[at]`: an ASCII blank or tab, or the full-width blank U+3000.
std::size_t blankAt(std::string_view text, std::size_t at) {
  if (text[at] == ' ' || text[at] == '\t') return 1;
  return text.substr(at, 3) == "\xE3\x80\x80" ? 3 : 0;
}

// Equality ASCII case-insensitively with every blank, half-width or full-width, left out.
bool equalsIgnoringCaseAndBlanks(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    while (i < a.size() && blankAt(a, i) > 0) i += blankAt(a, i);
    while (j < b.size() && blankAt(b, j) > 0) j += blankAt(b, j);
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    if (lower(a[i++]) != lower(b[j++])) return false;
  }
}

// The third way findChoice matches, after the exact and the case-insensitive ones.
std::int32_t findChoiceIgnoringBlanks(ChoiceTable choices, std::string_view name) {
  for (const Choice& c : choices) {
    if (equalsIgnoringCaseAndBlanks(c.name, name)) return c.code;
  }
  return -1;
}

}  // namespace

std::int32_t findChoice(ChoiceTable choices, std::string_view name) {
  name = trimBlanks(name);
  // Most cells are written exactly as the table writes them; compare that first.
  for (const Choice& c : choices) {
    if (c.name == name) return c.code;
  }
  for (const Choice& c : choices) {
    if (equalsIgnoringCase(c.name, name)) return c.code;
  }
  const std::int32_t code = findChoiceIgnoringBlanks(choices, name);
  if (code >= 0) return code;
  // The tap names are full-width themselves: a cell is matched as it is before it is folded.
  const std::optional<std::string> folded = foldedCell(name);
  return folded ? findChoice(choices, *folded) : -1;
}

std::int32_t findChoice(const InputColumn& column, std::string_view trimmed) {
  // No two names of a column equal case-insensitively stand for two codes (checked where the
  // column is built), so the index finds what the two first loops of the scan find.
  std::int32_t code = lookUpName(column.names, trimmed);
  if (code < 0) code = findChoiceIgnoringBlanks(column.choices, trimmed);
  if (code >= 0) return code;
  const std::optional<std::string> folded = foldedCell(trimmed);
  return folded ? findChoice(column, *folded) : -1;
}

namespace {

// Every known name, its key and what it stands for.
constexpr std::size_t kKnownNameCount =
    kInputColumns.size() + kColumnAliases.size() + kOutputOnlyColumnCount;

struct KnownName {
  ColumnKey key;
  KnownColumn column;
};

constexpr std::array<KnownName, kKnownNameCount> kKnownNames = [] {
  std::array<KnownName, kKnownNameCount> names{};
  std::size_t at = 0;
  for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
    names[at++] = {
        columnKey(kInputColumns[k].name), {KnownColumn::Kind::input, k, false}
    };
  }
  for (const ColumnAlias& alias : kColumnAliases) {
    names[at++] = {
        columnKey(alias.name),
        {KnownColumn::Kind::input, static_cast<std::size_t>(alias.column), true}
    };
  }
  for (std::size_t i = 0; i < kOutputOnlyColumnCount; ++i) {
    names[at++] = {
        columnKey(outputOnlyColumn(i)), {KnownColumn::Kind::outputOnly, i, false}
    };
  }
  return names;
}();

// A header name stands for one column at most: no two known names may fold to one key.
constexpr bool keysDistinct() {
  for (std::size_t i = 0; i < kKnownNames.size(); ++i) {
    if (kKnownNames[i].key.size == 0 || kKnownNames[i].key.tooLong) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kKnownNames[i].key == kKnownNames[j].key) return false;
    }
  }
  return true;
}
static_assert(keysDistinct(), "two known column names fold to one key");

}  // namespace

KnownColumn findKnownColumn(std::string_view name) {
  const ColumnKey key = headerColumnKey(name);
  for (const KnownName& known : kKnownNames) {
    if (known.key == key) return known.column;
  }
  return {};
}

int findOutputOnlyColumn(std::string_view name) {
  const KnownColumn known = findKnownColumn(name);
  return known.kind == KnownColumn::Kind::outputOnly ? static_cast<int>(known.index) : -1;
}

const QuantityUnit* findUnit(UnitTable table, std::string_view name) {
  name = trimBlanks(name);
  if (name.empty()) return table.data();
  for (const QuantityUnit& u : table) {
    if (equalsIgnoringCase(u.name, name)) return &u;
  }
  for (const QuantityUnit& u : table) {
    for (const std::string_view alias : u.aliases) {
      if (!alias.empty() && equalsIgnoringCase(alias, name)) return &u;
    }
  }
  // Units with a character above ASCII (m³/h, ℃) are matched before the cell is folded.
  const std::optional<std::string> folded = foldedCell(name);
  return folded ? findUnit(table, *folded) : nullptr;
}

const QuantityUnit* findUnit(const InputColumn& column, std::string_view trimmed) {
  if (trimmed.empty()) return column.units.data();
  const std::int32_t at = lookUpName(column.names, trimmed);
  if (at >= 0) return &column.units[static_cast<std::size_t>(at)];
  const std::optional<std::string> folded = foldedCell(trimmed);
  return folded ? findUnit(column, *folded) : nullptr;
}

}  // namespace batch
