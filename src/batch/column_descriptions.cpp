#include "batch/column_descriptions.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace batch {
namespace {

using enum ColumnRole;
constexpr InputIndex kFixed = InputIndex::count;

// The columns read from the index and the status columns; the result columns follow from
// kFigureColumns (resultDescriptions).
// clang-format off
constexpr std::array kReadDescriptions{
    ColumnDescription{"tag",                  input,  "",         kFixed,                         kGeneral,      "identification (TAG), carried as given"},
    ColumnDescription{"job",                  input,  "",         kFixed,                         kGeneral,      "identification (job), carried as given"},
    ColumnDescription{"fluid",                input,  "",         kFixed,                         kGeneral,      "identification (fluid or service), carried as given"},
    ColumnDescription{"solve",                both,   "",         kFixed,                         kGeneral,      "what the row solves for: bore, flow or dp (empty: --solve)"},
    ColumnDescription{"taps",                 input,  "",         kFixed,                         kGeneral,      "pressure taps: corner, d-and-d/2, flange, vena-contracta or 1 to 4"},
    ColumnDescription{"flow_max",             both,   "m3/h",     InputIndex::flowUnit,           kUnitDecimals, "maximum flow (solved by flow rows)"},
    ColumnDescription{"flow_avg",             input,  "m3/h",     InputIndex::flowUnit,           kUnitDecimals, "average flow (empty: the maximum flow)"},
    ColumnDescription{"flow_unit",            both,   "",         kFixed,                         kGeneral,      "unit of the flows, as applied: m3/h, l/min, m3/s, US gpm, ft3/h, t/h, kg/h, kg/s, lb/h, or at base conditions Nm3/h, Sm3/h, SCFH (empty: m3/h)"},
    ColumnDescription{"density",              input,  "kg/m3",    InputIndex::densityUnit,        kUnitDecimals, "density at flowing conditions"},
    ColumnDescription{"density_unit",         both,   "",         kFixed,                         kGeneral,      "unit of the density, as applied: kg/m3, g/cm3 or lb/ft3 (empty: kg/m3)"},
    ColumnDescription{"temperature",          input,  "DEG-C",    InputIndex::temperatureUnit,    kUnitDecimals, "temperature of the fluid"},
    ColumnDescription{"temperature_unit",     both,   "",         kFixed,                         kGeneral,      "unit of the temperature, as applied: DEG-C, K or degF (empty: DEG-C)"},
    ColumnDescription{"pressure",             input,  "kgf/cm2G", InputIndex::pressureUnit,       kUnitDecimals, "upstream pressure (a gas row's p1)"},
    ColumnDescription{"pressure_unit",        both,   "",         kFixed,                         kGeneral,      "unit of the pressures, as applied: kgf/cm2G, kPaG, MPaG, barG, psig, or absolute kPaA, MPaA, barA, psia (empty: kgf/cm2G)"},
    ColumnDescription{"viscosity",            input,  "cP",       InputIndex::viscosityUnit,      kUnitDecimals, "dynamic viscosity"},
    ColumnDescription{"viscosity_unit",       both,   "",         kFixed,                         kGeneral,      "unit of the viscosities, as applied: cP, mPa.s or Pa.s (empty: cP)"},
    ColumnDescription{"pipe_material",        input,  "",         kFixed,                         kGeneral,      "pipe material: catalogue code 1 to 9 or designation"},
    ColumnDescription{"plate_material",       input,  "",         kFixed,                         kGeneral,      "plate material: catalogue code 1 to 9 or designation"},
    ColumnDescription{"pipe_id",              input,  "mm",       InputIndex::pipeIdUnit,         kUnitDecimals, "pipe inner diameter at 20 DEG-C"},
    ColumnDescription{"pipe_id_unit",         both,   "",         kFixed,                         kGeneral,      "unit of the pipe diameter, as applied: mm, m or in (empty: mm)"},
    ColumnDescription{"pipe_size",            input,  "",         kFixed,                         kGeneral,      "nominal pipe size, in place of pipe_id: 150A, 6\", 6in, NPS 6, DN150"},
    ColumnDescription{"schedule",             input,  "",         kFixed,                         kGeneral,      "wall of the nominal size: 40, 80, STD, XS, XXS, 10S, 40S, SGP ... (empty: the one wall of jis-g3452)"},
    ColumnDescription{"pipe_standard",        both,   "",         kFixed,                         kGeneral,      "pipe table of the size, as applied: jis-g3452, jis-g3454, jis-g3459, asme-b36.10m, asme-b36.19m (empty: implied by the size and schedule; a DN size needs it)"},
    ColumnDescription{"upstream_fitting",     input,  "",         kFixed,                         kGeneral,      "fitting upstream: single-bend, s-bends-long, s-bends-short, perpendicular-bends-long, perpendicular-bends-short, tee, bend-45, reducer, expander, full-bore-valve, abrupt-reduction, thermowell; Venturi tubes also bends-same-plane, bends-different-planes, reducer-3d, expander-0.75d"},
    ColumnDescription{"upstream_length",      input,  "D",        kFixed,                         kGeneral,      "straight length between upstream_fitting and the device (in mm with straight_length_unit mm)"},
    ColumnDescription{"downstream_length",    input,  "D",        kFixed,                         kGeneral,      "straight length after the device (in mm with straight_length_unit mm)"},
    ColumnDescription{"straight_length_unit", input,  "",         kFixed,                         kGeneral,      "unit of the straight lengths: D (multiples of the pipe's inner diameter) or mm (empty: D)"},
    ColumnDescription{"u_pipe_id",            input,  "%",        kFixed,                         2,             "uncertainty (k = 2) of the pipe's inner diameter (empty: 0.346 %, or a table's wall tolerance for pipe_size)"},
    ColumnDescription{"u_bore",               input,  "%",        kFixed,                         3,             "uncertainty (k = 2) of the bore (empty: 0.0577 %)"},
    ColumnDescription{"u_dp",                 input,  "%",        kFixed,                         3,             "uncertainty (k = 2) of the differential pressure, of the reading or of dp_span"},
    ColumnDescription{"u_dp_basis",           input,  "",         kFixed,                         kGeneral,      "what u_dp is of: reading or span (empty: span with a dp_span, else reading)"},
    ColumnDescription{"dp_span",              input,  "mmH2O",    InputIndex::dpUnit,             kUnitDecimals, "span of the differential-pressure transmitter, for u_dp of the span"},
    ColumnDescription{"u_density",            input,  "%",        kFixed,                         3,             "uncertainty (k = 2) of the density at flowing conditions"},
    ColumnDescription{"u_pressure",           input,  "kgf/cm2",  kFixed,                         kGeneral,      "uncertainty (k = 2) of the upstream pressure, in the row's pressure unit (a difference), with u_temperature in place of u_density"},
    ColumnDescription{"u_temperature",        input,  "DEG-C",    kFixed,                         kGeneral,      "uncertainty (k = 2) of the temperature, in the row's temperature unit (a difference)"},
    ColumnDescription{"dp",                   both,   "mmH2O",    InputIndex::dpUnit,             kUnitDecimals, "differential pressure at maximum flow (solved by dp rows)"},
    ColumnDescription{"dp_unit",              both,   "",         kFixed,                         kGeneral,      "unit of the differential pressures, as applied: mmH2O, Pa, kPa, mbar, bar, kgf/cm2, inH2O (4 DEG-C), inH2O@60F, psi (empty: mmH2O)"},
    ColumnDescription{"bore",                 both,   "mm",       InputIndex::boreUnit,           kUnitDecimals, "bore (a device's throat, a cone's diameter or a wedge's segment height) at 20 DEG-C (solved by bore rows)"},
    ColumnDescription{"bore_unit",            both,   "",         kFixed,                         kGeneral,      "unit of the bore, as applied: mm, m or in (empty: mm)"},
    ColumnDescription{"standard",             both,   "",         kFixed,                         kGeneral,      "ISO 5167 equations as applied: 1991 or 2003 for an orifice plate, the part (5167-3:2003 ...) for a device (empty: --standard, or the device's part)"},
    ColumnDescription{"phase",                both,   "",         kFixed,                         kGeneral,      "liquid or gas, as applied (empty: liquid)"},
    ColumnDescription{"kappa",                input,  "",         kFixed,                         4,             "isentropic exponent of a gas"},
    ColumnDescription{"density_base",         input,  "kg/m3",    InputIndex::densityBaseUnit,    kUnitDecimals, "density at base conditions, for a flow in Nm3/h, Sm3/h or SCFH (also read as density_normal)"},
    ColumnDescription{"density_base_unit",    both,   "",         kFixed,                         kGeneral,      "unit of the base density, as applied: kg/m3 or lb/ft3 (empty: kg/m3)"},
    ColumnDescription{"base_conditions",      both,   "",         kFixed,                         kGeneral,      "base conditions of a base volume flow, as applied: normal (0 DEG-C, 101.325 kPa), iso-15C (15 DEG-C, 101.325 kPa) or us-60F (60 degF, 14.696 psia) (empty: the flow unit's)"},
    ColumnDescription{"fluid_model",          both,   "",         kFixed,                         kGeneral,      "given, iapws-if97 (water and steam), gerg-2008 or aga8-detail (natural gas from its composition), as applied (empty: given)"},
    ColumnDescription{"vapour_pressure",      input,  "kPaA",     InputIndex::vapourPressureUnit, kUnitDecimals, "vapour pressure of a liquid, for the cavitation and flashing checks"},
    ColumnDescription{"vapour_pressure_unit", both,   "",         kFixed,                         kGeneral,      "unit of the vapour pressure, as applied: kPaA, PaA, MPaA, barA, kgf/cm2A, psia (empty: kPaA)"},
    ColumnDescription{"primary_device",       both,   "",         kFixed,                         kGeneral,      "orifice (empty), a nozzle, venturi, cone, wedge or another orifice, or restriction-orifice, as applied"},
    ColumnDescription{"discharge_coefficient", input, "",         kFixed,                         5,             "a calibrated C in place of the device's own (not for 1991 orifice rows)"},
    ColumnDescription{"methane",              input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of methane in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"nitrogen",             input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of nitrogen in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"carbon_dioxide",       input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of carbon dioxide in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"ethane",               input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of ethane in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"propane",              input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of propane in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"isobutane",            input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of isobutane in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"n_butane",             input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of n-butane in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"isopentane",           input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of isopentane in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"n_pentane",            input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of n-pentane in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"n_hexane",             input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of n-hexane in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"n_heptane",            input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of n-heptane in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"n_octane",             input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of n-octane in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"n_nonane",             input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of n-nonane in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"n_decane",             input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of n-decane in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"hydrogen",             input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of hydrogen in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"oxygen",               input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of oxygen in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"carbon_monoxide",      input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of carbon monoxide in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"water",                input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of water in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"hydrogen_sulfide",     input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of hydrogen sulfide in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"helium",               input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of helium in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"argon",                input,  "mol%",     InputIndex::compositionUnit,    kUnitDecimals, "share of argon in a natural gas (gerg-2008, aga8-detail rows; empty: 0)"},
    ColumnDescription{"composition_unit",     both,   "",         kFixed,                         kGeneral,      "unit of the composition, as applied: mol% or mole-fraction (empty: mol%)"},
    ColumnDescription{"pressure_drop",        both,   "mmH2O",    InputIndex::pressureDropUnit,   kUnitDecimals, "restriction orifice: the permanent pressure drop p1 - p2, p2 recovered downstream (solved by dp rows)"},
    ColumnDescription{"pressure_drop_unit",   both,   "",         kFixed,                         kGeneral,      "unit of the pressure drop, as applied: mmH2O, Pa, kPa, mbar, bar, kgf/cm2, inH2O (4 DEG-C), inH2O@60F, psi (empty: mmH2O)"},
    ColumnDescription{"plate_thickness",      input,  "mm",       kFixed,                         3,             "restriction orifice: the plate's thickness, the length of each hole"},
    ColumnDescription{"stages",               input,  "",         kFixed,                         kGeneral,      "restriction orifice: plates in series, 1 to 32, or auto (bore rows: the fewest with no stage choked or cavitating) (empty: 1)"},
    ColumnDescription{"holes",                input,  "",         kFixed,                         0,             "restriction orifice: equal holes in each plate (empty: 1)"},
    ColumnDescription{"status",               result, "",         kFixed,                         kGeneral,      "ok, warning or error"},
    ColumnDescription{"warnings",             result, "",         kFixed,                         kGeneral,      "codes of the warnings, ';'-separated"},
    ColumnDescription{"messages",             result, "",         kFixed,                         kGeneral,      "the warnings in words, or the error"},
};

// The list columns (kListColumns), after the figures'.
constexpr std::array kListDescriptions{
    ColumnDescription{"stage_bores",          result, "mm",       InputIndex::boreUnit,           kGeneral,      "restriction orifice: each stage's bore at 20 DEG-C, in flow order (';'-joined; a list in JSON)"},
    ColumnDescription{"stage_pressures",      result, "kgf/cm2G", InputIndex::pressureUnit,       kGeneral,      "restriction orifice: p1, the pressure after each stage, p2 (';'-joined; a list in JSON)"},
};
static_assert(kListDescriptions.size() == kListColumns.size());

// The places shown of a number in each unit of the unit tables, about the same resolution in
// every unit of a quantity.
struct UnitPlaces {
  std::string_view unit;
  int decimals;
};

constexpr std::array<UnitPlaces, 46> kUnitPlaces{{
    {"m3/h",     3}, {"l/min",   2}, {"m3/s",    6}, {"t/h",     3}, {"kg/h",    1},
    {"kg/s",     4}, {"Nm3/h",   1}, {"lb/h",    1}, {"US gpm",  2}, {"ft3/h",   1},
    {"Sm3/h",    1}, {"SCFH",    0},
    {"kgf/cm2G", 4}, {"kPaG",    1}, {"MPaG",    4}, {"barG",    3}, {"kPaA",    1},
    {"MPaA",     4}, {"barA",    3}, {"PaA",     0}, {"kgf/cm2A", 4}, {"psig",   2},
    {"psia",     2},
    {"cP",       4}, {"mPa.s",   4}, {"Pa.s",    7},
    {"mmH2O",    1}, {"Pa",      0}, {"kPa",     3}, {"mbar",    2}, {"bar",     5},
    {"kgf/cm2",  5}, {"inH2O",   2}, {"inH2O@60F", 2}, {"psi",   4},
    {"kg/m3",    3}, {"g/cm3",   6}, {"lb/ft3",  4},
    {"DEG-C",    2}, {"K",       2}, {"degF",    2},
    {"mm",       3}, {"m",       6}, {"in",      4},
    {"mol%",     4}, {"mole-fraction", 6},
}};
// clang-format on

// The column that gives the unit of a result column shown in `unit` in each row, or kFixed.
constexpr InputIndex unitColumnOf(InRowUnit unit) {
  switch (unit) {
    case InRowUnit::none:
    case InRowUnit::percent:
    case InRowUnit::length:
    case InRowUnit::molarMass:
    case InRowUnit::diameter:
    case InRowUnit::energyPerVolume:
      return kFixed;
    case InRowUnit::baseDensity:
      return InputIndex::densityBaseUnit;
    case InRowUnit::dp:
      return InputIndex::dpUnit;
    case InRowUnit::flow:
      return InputIndex::flowUnit;
    case InRowUnit::density:
      return InputIndex::densityUnit;
    case InRowUnit::viscosity:
      return InputIndex::viscosityUnit;
    case InRowUnit::pressure:
      break;
  }
  return InputIndex::pressureUnit;
}

// The unit of a result column shown in `unit`: its one unit, or the default of its unit column.
constexpr std::string_view unitNameOf(InRowUnit unit) {
  switch (unit) {
    case InRowUnit::none:
      return "";
    case InRowUnit::percent:
      return "%";
    case InRowUnit::length:
    case InRowUnit::diameter:
      return kLengthUnits.front().name;
    case InRowUnit::dp:
      return kDpUnits.front().name;
    case InRowUnit::flow:
      return kFlowUnits.front().name;
    case InRowUnit::density:
      return kDensityUnits.front().name;
    case InRowUnit::viscosity:
      return kViscosityUnits.front().name;
    case InRowUnit::molarMass:
      return "g/mol";
    case InRowUnit::energyPerVolume:
      return "MJ/m3";
    case InRowUnit::baseDensity:
      return kBaseDensityUnits.front().name;
    case InRowUnit::pressure:
      break;
  }
  return kPressureUnits.front().name;
}

constexpr auto kDescriptions = [] {
  std::array<ColumnDescription,
             kReadDescriptions.size() + kResultColumns.size() + kListDescriptions.size()>
      all{};
  std::size_t at = 0;
  for (const ColumnDescription& read : kReadDescriptions) all[at++] = read;
  for (const FigureColumn& figure : kFigureColumns) {
    if (figure.shown != Shown::resultColumn) continue;
    all[at++] = {figure.name,     result,        unitNameOf(figure.unit), unitColumnOf(figure.unit),
                 figure.decimals, figure.meaning};
  }
  for (const ColumnDescription& list : kListDescriptions) all[at++] = list;
  return all;
}();

}  // namespace

const ColumnDescription kCarriedColumn{
    "", input, "", kFixed, kGeneral, "a column of the index, carried through as given"};

std::span<const ColumnDescription> columnDescriptions() {
  return kDescriptions;
}

const ColumnDescription* describeColumn(std::string_view name) {
  const auto* found = std::find_if(kDescriptions.begin(), kDescriptions.end(),
                                   [&](const ColumnDescription& c) { return c.name == name; });
  return found == kDescriptions.end() ? nullptr : &*found;
}

std::string unitText(const ColumnDescription& column) {
  if (column.unitColumn == kFixed) return std::string(column.unit);
  return "see " + std::string(kInputColumns[static_cast<std::size_t>(column.unitColumn)].name);
}

std::string_view roleName(ColumnRole role) {
  switch (role) {
    case input:
      return "input";
    case result:
      return "result";
    case both:
      break;
  }
  return "both";
}

std::optional<int> unitDecimals(std::string_view unit) {
  for (const UnitPlaces& places : kUnitPlaces) {
    if (places.unit == unit) return places.decimals;
  }
  return std::nullopt;
}

std::string columnTable() {
  struct Line {
    std::string_view name, role;
    std::string unit;
    std::string_view meaning;
  };
  std::vector<Line> lines{
      {"name", "role", "unit", "meaning"}
  };
  const auto add = [&](std::string_view name) {
    const ColumnDescription* column = describeColumn(name);
    if (column == nullptr) {
      lines.push_back({name, "", "", ""});
    } else {
      lines.push_back({name, roleName(column->role), unitText(*column), column->meaning});
    }
  };
  for (const InputColumn& column : kInputColumns) add(column.name);
  for (std::size_t i = 0; i < kOutputOnlyColumnCount; ++i) add(outputOnlyColumn(i));
  // Widths with room to spare, so that a column added to the tables adds its own line only.
  std::size_t nameWidth = 24;
  std::size_t roleWidth = 6;
  std::size_t unitWidth = 26;
  for (const Line& line : lines) {
    nameWidth = std::max(nameWidth, line.name.size());
    roleWidth = std::max(roleWidth, line.role.size());
    unitWidth = std::max(unitWidth, line.unit.size());
  }
  std::string text;
  const auto pad = [&](std::string_view cell, std::size_t width) {
    text.append(cell);
    text.append(width - cell.size() + 2, ' ');
  };
  for (const Line& line : lines) {
    pad(line.name, nameWidth);
    pad(line.role, roleWidth);
    pad(line.unit, unitWidth);
    text.append(line.meaning);
    text.push_back('\n');
  }
  return text;
}

}  // namespace batch
