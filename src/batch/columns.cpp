#include "batch/columns.hpp"

#include <algorithm>
#include <utility>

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

constexpr InputColumn choice(std::string_view name, Need need, ChoiceTable choices,
                             void (*setCode)(RowCase&, std::int32_t)) {
  InputColumn c{name, CellKind::choice, need};
  c.choices = choices;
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

constexpr InputColumn unit(std::string_view name, UnitTable units,
                           const QuantityUnit* RowCase::*field) {
  InputColumn c{name, CellKind::unit, Need::optional};
  c.units = units;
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

}  // namespace

// clang-format off
constexpr std::array<InputColumn, static_cast<std::size_t>(InputIndex::count)> kInputColumns{
    text("tag", &RowCase::tag),
    text("job", &RowCase::job),
    text("fluid", &RowCase::fluid),
    choice("solve", Need::optional, kSolveChoices,
           [](RowCase& r, std::int32_t code) { r.solve = static_cast<Solve>(code); }),
    choice("taps", Need::always, kTapChoices,
           [](RowCase& r, std::int32_t code) { r.itap = static_cast<sizing::TapType>(code); }),
    unlessSolved(quantity("flow_max", Need::always, &RowCase::flowMax, kFlowUnits,
                          InputIndex::flowUnit), Solve::flow),
    quantity("flow_avg", Need::optional, &RowCase::flowAvg, kFlowUnits, InputIndex::flowUnit),
    unit("flow_unit", kFlowUnits, &RowCase::flowUnit),
    quantity("density", Need::givenModel, &RowCase::density),
    anyTemperature(quantity("temperature", Need::always, &RowCase::temperature)),
    anyTemperature(quantity("pressure", Need::optional, &RowCase::pressure, kPressureUnits,
                            InputIndex::pressureUnit)),
    unit("pressure_unit", kPressureUnits, &RowCase::pressureUnit),
    quantity("viscosity", Need::givenModel, &RowCase::viscosity, kViscosityUnits,
             InputIndex::viscosityUnit),
    unit("viscosity_unit", kViscosityUnits, &RowCase::viscosityUnit),
    choice("pipe_material", Need::always, kMaterialChoices,
           [](RowCase& r, std::int32_t code) {
             r.pipeMaterial = static_cast<materials::MaterialCode>(code);
           }),
    choice("plate_material", Need::always, kMaterialChoices,
           [](RowCase& r, std::int32_t code) {
             r.plateMaterial = static_cast<materials::MaterialCode>(code);
           }),
    quantity("pipe_id", Need::always, &RowCase::pipeId),
    unlessSolved(quantity("dp", Need::always, &RowCase::dp, kDpUnits, InputIndex::dpUnit),
                 Solve::dp),
    unit("dp_unit", kDpUnits, &RowCase::dpUnit),
    quantity("bore", Need::forRating, &RowCase::bore),
    choice("standard", Need::optional, kStandardCellChoices,
           [](RowCase& r, std::int32_t code) {
             if (code < static_cast<std::int32_t>(Standard::iso1991)) {
               r.standardPart = static_cast<DevicePart>(code - kDevicePartCode);
             } else {
               r.standard = static_cast<Standard>(code);
               r.standardGiven = true;
             }
           }),
    choice("phase", Need::optional, kPhaseChoices,
           [](RowCase& r, std::int32_t code) {
             r.phase = static_cast<Phase>(code);
             r.phaseGiven = true;
           }),
    quantity("kappa", Need::optional, &RowCase::kappa),
    quantity("density_normal", Need::optional, &RowCase::densityNormal),
    choice("fluid_model", Need::optional, kFluidModelChoices,
           [](RowCase& r, std::int32_t code) { r.fluidModel = static_cast<FluidModel>(code); }),
    quantity("vapour_pressure", Need::optional, &RowCase::vapourPressure, kVapourPressureUnits,
             InputIndex::vapourPressureUnit),
    unit("vapour_pressure_unit", kVapourPressureUnits, &RowCase::vapourPressureUnit),
    choice("primary_device", Need::optional, kPrimaryDeviceChoices,
           [](RowCase& r, std::int32_t code) { r.device = static_cast<PrimaryDevice>(code); }),
    quantity("discharge_coefficient", Need::optional, &RowCase::dischargeCoefficient),
};
// clang-format on

// Every column has its name and stands at its InputIndex (a column added to the table but not to
// InputIndex, or the other way round, fails here).
constexpr bool columnsInPlace() {
  constexpr std::array<std::pair<InputIndex, std::string_view>, 29> kPlaces{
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
       {InputIndex::temperature, "temperature"},
       {InputIndex::pressure, "pressure"},
       {InputIndex::pressureUnit, "pressure_unit"},
       {InputIndex::viscosity, "viscosity"},
       {InputIndex::viscosityUnit, "viscosity_unit"},
       {InputIndex::pipeMaterial, "pipe_material"},
       {InputIndex::plateMaterial, "plate_material"},
       {InputIndex::pipeId, "pipe_id"},
       {InputIndex::dp, "dp"},
       {InputIndex::dpUnit, "dp_unit"},
       {InputIndex::bore, "bore"},
       {InputIndex::standard, "standard"},
       {InputIndex::phase, "phase"},
       {InputIndex::kappa, "kappa"},
       {InputIndex::densityNormal, "density_normal"},
       {InputIndex::fluidModel, "fluid_model"},
       {InputIndex::vapourPressure, "vapour_pressure"},
       {InputIndex::vapourPressureUnit, "vapour_pressure_unit"},
       {InputIndex::primaryDevice, "primary_device"},
       {InputIndex::dischargeCoefficient, "discharge_coefficient"},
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

constexpr bool devicesInOrder() {
  for (std::size_t i = 0; i < kPrimaryDeviceChoices.size(); ++i) {
    if (kPrimaryDeviceChoices[i].code != static_cast<std::int32_t>(i)) return false;
  }
  return true;
}
static_assert(devicesInOrder(), "kPrimaryDeviceChoices names each device once, in its order");

std::string_view primaryDeviceName(PrimaryDevice device) {
  return kPrimaryDeviceChoices[static_cast<std::size_t>(device)].name;
}

std::string_view devicePartName(DevicePart part) {
  for (const Choice& c : kStandardCellChoices) {
    if (c.code == kDevicePartCode + static_cast<std::int32_t>(part)) return c.name;
  }
  return "5167-2:2003";
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

namespace {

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
  for (const Choice& c : choices) {
    if (equalsIgnoringCaseAndBlanks(c.name, name)) return c.code;
  }
  return -1;
}

int findOutputOnlyColumn(std::string_view name) {
  name = trimBlanks(name);
  for (std::size_t i = 0; i < kOutputOnlyColumnCount; ++i) {
    if (equalsIgnoringCase(outputOnlyColumn(i), name)) return static_cast<int>(i);
  }
  return -1;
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
  return nullptr;
}

}  // namespace batch
