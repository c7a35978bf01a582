#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "batch/figure_columns.hpp"
#include "batch/row.hpp"
#include "cases/case.hpp"
#include "cases/case_result.hpp"
#include "cases/fluid_state.hpp"
#include "sizing/round_to_float.hpp"
#include "units/constants.hpp"

namespace batch {

/// rowUnits: the RowUnits of `row`, whose case `kase` has the fluid's state `fluid`.
RowUnits rowUnits(const RowCase& row, const cases::Case& kase, const cases::FluidState& fluid);

/// flowInRowUnit: the SI mass flow `kgPerS` (kg/s) in the row's flow unit.
double flowInRowUnit(const RowUnits& units, double kgPerS);

/// inRowUnit: the SI figure `value` of kind `unit` in the row's unit (lengths in mm, an absolute
/// pressure as the row's `pressure` column shows it, a viscosity of a row that gives it as its
/// cell); with `single`, rounded to single precision (a figure without a unit as it is).
double inRowUnit(const RowUnits& units, double value, InRowUnit unit, bool single);

/// diameterInMm: a diameter given or taken from a table, `metres` (m), in mm to 1e-6 mm: the
/// decimal in mm that it was converted from (none has more places), not one an ulp off.
inline double diameterInMm(double metres) {
  constexpr double kSteps = 1e6;  // per mm
  return std::round(metres * units::kMmPerMetre * kSteps) / kSteps;
}

/// figureInRowUnit: the outcome's SI figure `value` of `figure` in the row's unit, as rowFigure
/// gives it. A plain double: a writer that tests the figure itself and converts it here builds
/// no std::optional per cell (whose bytes, stored apart and loaded as one, stall every cell).
inline double figureInRowUnit(const RowOutcome& outcome, cases::Figure figure, double value) {
  const InRowUnit unit = figureColumn(figure).unit;
  if (unit == InRowUnit::none || unit == InRowUnit::percent) return value;
  if (unit == InRowUnit::length) {
    const double mm = value * units::kMmPerMetre;
    return outcome.result.singlePrecision ? sizing::roundToFloat(mm) : mm;
  }
  if (unit == InRowUnit::diameter) return diameterInMm(value);
  return inRowUnit(outcome.facts.units, value, unit, outcome.result.singlePrecision);
}

/// solvedFigure: the SI figure `figure` of the outcome's case, null where it does not apply.
inline const std::optional<double>& solvedFigure(const RowOutcome& outcome, cases::Figure figure) {
  return outcome.result.figures.*cases::figureField(figure).field;
}

/// rowFigure: `figure` of the outcome's case in the row's unit (kFigureColumns), converted as
/// inRowUnit converts it; nullopt where it does not apply. Inline: a writer asks for every figure
/// of every row, most of them without a unit or in mm.
inline std::optional<double> rowFigure(const RowOutcome& outcome, cases::Figure figure) {
  const std::optional<double>& value = solvedFigure(outcome, figure);
  if (!value) return std::nullopt;
  return figureInRowUnit(outcome, figure, *value);
}

/// solvedCell: the figure that the row's case solved for in the row's unit of its column (the
/// bore in its bore unit), as the solved cell shows it; nullopt for a row without a solution.
std::optional<double> solvedCell(const RowOutcome& outcome);

/// UsedFluid: the properties that a row was solved with, in the columns' default units (kg/m3,
/// cP): its own cells for given properties, its fluid model's state otherwise; κ for a gas.
struct UsedFluid {
  Phase phase = Phase::liquid;
  double densityKgPerM3 = 0;
  double viscosityCp = 0;
  std::optional<double> kappa;
};

/// usedFluid: the UsedFluid of `row` solved with the fluid's state `fluid`.
UsedFluid usedFluid(const RowCase& row, const cases::FluidState& fluid);

/// inputColumn: the column that names a failure's input ("bore", "dp", "vapour_pressure").
std::string_view inputColumn(cases::CaseInput input);

/// figureName: the column that shows `figure`: its result column, or the solved input column.
constexpr std::string_view figureName(cases::Figure figure) {
  return figureColumn(figure).name;
}

/// unitOf: how the row shows `figure`.
constexpr InRowUnit unitOf(cases::Figure figure) {
  return figureColumn(figure).unit;
}

/// valueText: "0.5 kPa", "120 m3/h" or "0.98": the SI figure `value` of kind `unit` in the row's
/// unit to six significant digits, with its unit's name.
std::string valueText(const RowUnits& units, double value, InRowUnit unit);

}  // namespace batch
