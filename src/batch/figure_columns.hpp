#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cases/case_figures.hpp"

namespace batch {

// How the batch shows each figure of the engine's case (cases::kFigureFields): one row per
// figure, keyed by cases::Figure in its order, from which the result columns (kResultColumns,
// their order, names and JSON names), their units and the workbook's places (`--columns`, the
// workbook's units row and `columns` sheet) and the names and units of a failure's figure are
// made. A figure added to the engine fails to compile here until it has its row; a result column
// is then that row (and the figure's computation in the engine).

/// InRowUnit: how a row shows a figure of the engine (SI): as it is, as a percentage, a length in
/// mm, a diameter given or taken from a table in mm to 1e-6 mm (the decimal it was, which the
/// round trip through m would leave an ulp off), or in the row's unit of its column: the dp unit (a
/// differential pressure), the flow unit, the density unit, the viscosity unit, the pressure unit
/// (an absolute pressure shown as the `pressure` column is).
enum class InRowUnit : std::uint8_t {
  none,
  percent,
  length,
  diameter,
  dp,
  flow,
  density,
  viscosity,
  pressure,
  molarMass,        // g/mol
  baseDensity,      // the row's density_base unit
  energyPerVolume,  // MJ/m3
};

/// Shown: where a figure stands in a row: a result column of its own, the input column that
/// the row solves for (the unknown of a case), or on the row's data sheet only.
enum class Shown : std::uint8_t { resultColumn, solvedColumn, dataSheet };

/// kGeneral, kUnitDecimals: the workbook's places of a column where a number is not written with
/// a fixed number of decimals: Excel's General, or the places of the row's unit (unitDecimals).
inline constexpr std::int8_t kGeneral = -1;
inline constexpr std::int8_t kUnitDecimals = -2;

/// FigureColumn: how the batch shows one figure: its column's name (an unknown's: the input
/// column it fills), where it stands, its unit in the row and, for a result column, the
/// workbook's places of a number in a fixed unit (kUnitDecimals where the unit is the row's) and
/// what `--columns` says it means (an unknown's column is described as an input column).
struct FigureColumn {
  cases::Figure figure;
  std::string_view name;
  Shown shown;
  InRowUnit unit;
  std::int8_t decimals;
  std::string_view meaning;
};

/// kFigureColumns: one row per cases::Figure, in its order.
inline constexpr auto kFigureColumns = [] {
  using enum Shown;
  using enum InRowUnit;
  using F = cases::Figure;
  // clang-format off
  return std::array<FigureColumn, cases::kFigureCount>{{
      {F::pipeDt,                   "pipe_dt",        resultColumn, length,    3,             "pipe inner diameter at working temperature"},
      {F::boreDt,                   "bore_dt",        resultColumn, length,    3,             "bore at working temperature"},
      {F::beta,                     "beta",           resultColumn, none,      5,             "diameter ratio d/D at working temperature"},
      {F::m,                        "m",              resultColumn, none,      5,             "area ratio, beta squared"},
      {F::c,                        "c",              resultColumn, none,      5,             "discharge coefficient C"},
      {F::e,                        "e",              resultColumn, none,      5,             "velocity of approach factor 1/sqrt(1 - beta^4)"},
      {F::alpha,                    "alpha",          resultColumn, none,      5,             "flow coefficient, C times e"},
      {F::reynoldsMax,              "re_max",         resultColumn, none,      0,             "pipe Reynolds number at maximum flow"},
      {F::reynoldsAverage,          "re_avg",         resultColumn, none,      0,             "pipe Reynolds number at average flow"},
      {F::upstreamTap,              "xu",             resultColumn, length,    3,             "upstream tap distance (D and D/2, vena contracta taps, long radius nozzle)"},
      {F::downstreamTap,            "xd",             resultColumn, length,    3,             "downstream tap distance (D and D/2, vena contracta taps, long radius nozzle)"},
      {F::pressureLoss,             "pressure_loss",  resultColumn, dp,        kUnitDecimals, "pressure loss at maximum flow"},
      {F::pipeAreaExpansion,        "e1",             resultColumn, none,      6,             "area expansion factor of the pipe at working temperature"},
      {F::plateAreaExpansion,       "e2",             resultColumn, none,      6,             "area expansion factor of the plate at working temperature"},
      {F::calculatedFlow,           "qcal",           resultColumn, flow,      kUnitDecimals, "flow calculated back through the bore at dp"},
      {F::epsilon,                  "epsilon",        resultColumn, none,      5,             "expansibility factor (1 for a liquid)"},
      {F::dischargeUncertainty,     "u_c",            resultColumn, percent,   2,             "relative uncertainty of C (2003 rows, devices), or the one given with discharge_coefficient"},
      {F::expansibilityUncertainty, "u_epsilon",      resultColumn, percent,   2,             "relative uncertainty of epsilon (2003 rows, devices)"},
      {F::pressureRatio,            "pressure_ratio", dataSheet,    none,      kGeneral,      ""},
      {F::density,                  "density_used",   resultColumn, density,   kUnitDecimals, "density the row was computed with, given or computed"},
      {F::viscosity,                "viscosity_used", resultColumn, viscosity, kUnitDecimals, "viscosity the row was computed with, given or computed"},
      {F::kappa,                    "kappa_used",     resultColumn, none,      4,             "isentropic exponent the row was computed with (gas rows)"},
      {F::region,                   "if97_region",    resultColumn, none,      0,             "IAPWS-IF97 region of the state (iapws-if97 rows)"},
      {F::saturationPressure,       "p_sat",          resultColumn, pressure,  kUnitDecimals, "saturation pressure at the temperature (iapws-if97 rows)"},
      {F::compressibility,          "z_used",         resultColumn, none,      6,             "compressibility factor Z at upstream conditions (gerg-2008, aga8-detail rows)"},
      {F::molarMass,                "molar_mass_used", resultColumn, molarMass, 4,            "molar mass of the gas (gerg-2008, aga8-detail rows)"},
      {F::baseDensity,              "density_base_used", resultColumn, baseDensity, kUnitDecimals, "density at the row's base conditions that the row was computed with, given or computed"},
      {F::superiorCalorificValue,   "superior_calorific_value", resultColumn, energyPerVolume, 4, "superior (gross) calorific value of the real gas per m3 at the row's base conditions, ISO 6976:2016 (gerg-2008, aga8-detail rows with base conditions)"},
      {F::wobbeIndex,               "wobbe_index",    resultColumn, energyPerVolume, 4, "superior Wobbe index at the row's base conditions, ISO 6976:2016 (gerg-2008, aga8-detail rows with base conditions)"},
      {F::pipeD20,                  "pipe_id_used",   resultColumn, diameter,  3,             "pipe inner diameter at 20 DEG-C the row was computed with: pipe_id, or the table's for pipe_size"},
      {F::pipeOutside,              "pipe_od_used",   resultColumn, diameter,  3,             "outside diameter of the pipe_size in its table"},
      {F::pipeWall,                 "pipe_wall_used", resultColumn, diameter,  3,             "wall thickness of the pipe_size and schedule in its table"},
      {F::upstreamLengthA,          "upstream_length_a", resultColumn, none,   1,             "straight length (D) upstream that the device's table asks after upstream_fitting for no additional uncertainty (A)"},
      {F::upstreamLengthB,          "upstream_length_b", resultColumn, none,   1,             "straight length (D) upstream that the table asks for 0.5 % additional uncertainty (B)"},
      {F::downstreamLengthA,        "downstream_length_a", resultColumn, none, 1,             "straight length (D) downstream of a plate that the table asks (A)"},
      {F::downstreamLengthB,        "downstream_length_b", resultColumn, none, 1,             "straight length (D) downstream of a plate for 0.5 % additional uncertainty (B)"},
      {F::flowUncertainty,          "u_flow",         resultColumn, percent,   3,             "relative uncertainty of the flow (k = 2) as ISO 5167-1 combines its parts (rows that give an input's uncertainty)"},
      {F::flowUncertaintyFromC,     "u_flow_c",       resultColumn, percent,   3,             "part of u_flow from C: u_c (straight lengths' 0.5 % included)"},
      {F::flowUncertaintyFromEpsilon, "u_flow_epsilon", resultColumn, percent, 3,             "part of u_flow from epsilon: u_epsilon"},
      {F::flowUncertaintyFromPipe,  "u_flow_pipe_id", resultColumn, percent,   3,             "part of u_flow from D: 2 beta^4/(1 - beta^4) times u_pipe_id"},
      {F::flowUncertaintyFromBore,  "u_flow_bore",    resultColumn, percent,   3,             "part of u_flow from d: 2/(1 - beta^4) times u_bore"},
      {F::flowUncertaintyFromDp,    "u_flow_dp",      resultColumn, percent,   3,             "part of u_flow from dp: half of u_dp (of the reading)"},
      {F::flowUncertaintyFromDensity, "u_flow_density", resultColumn, percent, 3,             "part of u_flow from the density at flowing conditions: half of its uncertainty"},
      {F::flowUncertaintyFromBaseDensity, "u_flow_density_base", resultColumn, percent, 3,    "part of u_flow from the density at base conditions (base volume flows): its uncertainty"},
      // The unknowns, described as their input columns are.
      {F::boreD20,                  "bore",           solvedColumn, length,    kGeneral,      ""},
      {F::flowMax,                  "flow_max",       solvedColumn, flow,      kGeneral,      ""},
      {F::dp,                       "dp",             solvedColumn, dp,        kGeneral,      ""},
  }};
  // clang-format on
}();

/// figureColumn: the row of kFigureColumns of `figure`.
constexpr const FigureColumn& figureColumn(cases::Figure figure) {
  return kFigureColumns[static_cast<std::size_t>(figure)];
}

/// unitVaries: whether a figure shown in `unit` is in the row's unit of a unit column.
constexpr bool unitVaries(InRowUnit unit) {
  switch (unit) {
    case InRowUnit::none:
    case InRowUnit::percent:
    case InRowUnit::length:
    case InRowUnit::molarMass:
    case InRowUnit::diameter:
    case InRowUnit::energyPerVolume:
      return false;
    case InRowUnit::dp:
    case InRowUnit::flow:
    case InRowUnit::density:
    case InRowUnit::viscosity:
    case InRowUnit::pressure:
    case InRowUnit::baseDensity:
      break;
  }
  return true;
}

/// showsKind: whether `unit` shows a figure of the engine's kind `kind`.
constexpr bool showsKind(InRowUnit unit, cases::FigureKind kind) {
  using K = cases::FigureKind;
  switch (unit) {
    case InRowUnit::none:
      return kind == K::dimensionless;
    case InRowUnit::percent:
      return kind == K::percent;
    case InRowUnit::length:
    case InRowUnit::diameter:
      return kind == K::length;
    case InRowUnit::dp:
      return kind == K::pressureDifference;
    case InRowUnit::flow:
      return kind == K::massFlow;
    case InRowUnit::density:
      return kind == K::density;
    case InRowUnit::viscosity:
      return kind == K::viscosity;
    case InRowUnit::molarMass:
      return kind == K::molarMass;
    case InRowUnit::baseDensity:
      return kind == K::density;
    case InRowUnit::energyPerVolume:
      return kind == K::energyPerVolume;
    case InRowUnit::pressure:
      break;
  }
  return kind == K::absolutePressure;
}

namespace detail {

constexpr bool figureColumnsAgreeWithTheEngine() {
  for (std::size_t i = 0; i < kFigureColumns.size(); ++i) {
    const FigureColumn& column = kFigureColumns[i];
    if (column.figure != static_cast<cases::Figure>(i)) return false;
    if (!showsKind(column.unit, cases::kFigureFields[i].kind)) return false;
    if (column.name.empty()) return false;
    if (column.shown == Shown::resultColumn &&
        (column.meaning.empty() || (column.decimals == kUnitDecimals) != unitVaries(column.unit))) {
      return false;
    }
    for (std::size_t k = 0; k < i; ++k) {
      if (kFigureColumns[k].name == column.name) return false;
    }
  }
  return true;
}

constexpr std::size_t resultColumnCount() {
  std::size_t count = 0;
  for (const FigureColumn& column : kFigureColumns) {
    count += column.shown == Shown::resultColumn ? 1 : 0;
  }
  return count;
}

}  // namespace detail

static_assert(
    detail::figureColumnsAgreeWithTheEngine(),
    "kFigureColumns holds one row per cases::Figure, in its order, in a unit of the "
    "figure's kind, with a name of its own; a result column with its places (kUnitDecimals "
    "exactly where its unit is the row's) and a meaning");

/// ResultColumn: one column of results, after the status columns: its name and the figure that
/// fills it.
struct ResultColumn {
  std::string_view name;
  cases::Figure figure;
};

/// kResultColumns: the figures of kFigureColumns that have a result column, in its order.
inline constexpr auto kResultColumns = [] {
  std::array<ResultColumn, detail::resultColumnCount()> columns{};
  std::size_t at = 0;
  for (const FigureColumn& column : kFigureColumns) {
    if (column.shown == Shown::resultColumn) columns[at++] = {column.name, column.figure};
  }
  return columns;
}();

}  // namespace batch
