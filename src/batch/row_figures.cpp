#include "batch/row_figures.hpp"

#include <charconv>

#include "batch/columns.hpp"
#include "batch/restriction_row.hpp"
#include "batch/row_quantities.hpp"
#include "cases/case_quantities.hpp"
#include "sizing/round_to_float.hpp"
#include "units/constants.hpp"

namespace batch {
namespace {

std::string shortest(double value) {
  std::array<char, 32> text{};
  const auto written =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 6);
  return {text.data(), written.ptr};
}

}  // namespace

RowUnits rowUnits(const RowCase& row, const cases::Case& kase, const cases::FluidState& fluid) {
  RowUnits units{row.dpUnit,        row.flowUnit,         flowUnitToBase(row, fluid),
                 kase.flowKind,     fluid.densityKgPerM3, row.densityUnit,
                 row.viscosityUnit, row.pressureUnit,     row.boreUnit,
                 std::nullopt};
  if (cases::isGivenModel(row.fluidModel)) units.givenViscosityCp = row.viscosity.value;
  units.baseDensityUnit = row.densityBaseUnit;
  units.pressureDropUnit = row.pressureDropUnit;
  return units;
}

double flowInRowUnit(const RowUnits& units, double kgPerS) {
  // Per hour, then through the density or the tonne: the case's m3/h or t/h (as
  // cases::flowInCaseUnit makes them), then the row's unit.
  const double kgPerH = kgPerS * units::kSecondsPerHour;
  const double inCaseUnit = units.flowKind == cases::FlowKind::volume
                                ? kgPerH / units.densityKgPerM3
                                : kgPerH / units::kKgPerTonne;
  return inCaseUnit / units.flowUnitToBase;
}

double inRowUnit(const RowUnits& units, double value, InRowUnit unit, bool single) {
  double converted = value;
  switch (unit) {
    case InRowUnit::none:
    case InRowUnit::percent:
      return value;
    case InRowUnit::length:
      converted = value * units::kMmPerMetre;
      break;
    case InRowUnit::diameter:
      return diameterInMm(value);
    case InRowUnit::dp:
      converted = value / units::kPascalPerMmH2O / units.dpUnit->toBase;
      break;
    case InRowUnit::flow:
      converted = flowInRowUnit(units, value);
      break;
    case InRowUnit::density:
      converted = fromDefaultUnit(*units.densityUnit, value);
      break;
    case InRowUnit::viscosity:
      converted = units.givenViscosityCp.value_or(value * units::kCentipoisePerPascalSecond) /
                  units.viscosityUnit->toBase;
      break;
    case InRowUnit::pressure:
      converted = (cases::gaugePressureKgfCm2(value) - units.pressureUnit->offset) /
                  units.pressureUnit->toBase;
      break;
    case InRowUnit::molarMass:
      converted = value * 1000.0;  // g/mol
      break;
    case InRowUnit::energyPerVolume:
      converted = value / 1e6;  // MJ/m3
      break;
    case InRowUnit::baseDensity:
      converted = fromDefaultUnit(*units.baseDensityUnit, value);
      break;
  }
  return single ? sizing::roundToFloat(converted) : converted;
}

std::optional<double> solvedCell(const RowOutcome& outcome) {
  const cases::CaseResult& solved = outcome.result;
  const cases::CaseFigures& f = solved.figures;
  const RowUnits& units = outcome.facts.units;
  switch (outcome.facts.solve) {
    case Solve::bore: {
      if (!f.boreD20M) return std::nullopt;
      // In the row's bore unit; mm, the default, leaves the figure as it is.
      const double mm = inRowUnit(units, *f.boreD20M, InRowUnit::length, solved.singlePrecision);
      const double inUnit =
          isDefaultUnit(*units.boreUnit) ? mm : fromDefaultUnit(*units.boreUnit, mm);
      return solved.singlePrecision ? sizing::roundToFloat(inUnit) : inUnit;
    }
    case Solve::flow:
      if (!f.flowMaxKgPerS) return std::nullopt;
      return inRowUnit(units, *f.flowMaxKgPerS, InRowUnit::flow, false);
    case Solve::dp:
      break;
  }
  if (solved.restriction) return restrictionDrop(units, *solved.restriction);
  if (!f.dpPa) return std::nullopt;
  return inRowUnit(units, *f.dpPa, InRowUnit::dp, false);
}

UsedFluid usedFluid(const RowCase& row, const cases::FluidState& fluid) {
  const bool given = cases::isGivenModel(row.fluidModel);
  UsedFluid used;
  used.phase = fluid.phase;
  used.densityKgPerM3 = given ? row.density.value : fluid.densityKgPerM3;
  used.viscosityCp =
      given ? row.viscosity.value : fluid.viscosityPaS * units::kCentipoisePerPascalSecond;
  if (fluid.phase == Phase::gas) used.kappa = fluid.kappa;
  return used;
}

std::string_view inputColumn(cases::CaseInput input) {
  switch (input) {
    case cases::CaseInput::device:
      return "primary_device";
    case cases::CaseInput::taps:
      return "taps";
    case cases::CaseInput::bore:
      return "bore";
    case cases::CaseInput::flowMax:
      return "flow_max";
    case cases::CaseInput::dp:
      return "dp";
    case cases::CaseInput::temperature:
      return "temperature";
    case cases::CaseInput::pressure:
      return "pressure";
    case cases::CaseInput::phase:
      return "phase";
    case cases::CaseInput::density:
      return "density";
    case cases::CaseInput::viscosity:
      return "viscosity";
    case cases::CaseInput::kappa:
      return "kappa";
    case cases::CaseInput::vapourPressure:
      return "vapour_pressure";
    case cases::CaseInput::densityBase:
      return "density_base";
    case cases::CaseInput::baseConditions:
      return "base_conditions";
    case cases::CaseInput::composition:
      return kInputColumns[static_cast<std::size_t>(InputIndex::methane)].name;
    case cases::CaseInput::pressureDrop:
      return "pressure_drop";
    case cases::CaseInput::stages:
      return "stages";
    case cases::CaseInput::flowKind:
      break;
  }
  return "flow_unit";
}

std::string valueText(const RowUnits& units, double value, InRowUnit unit) {
  std::string number = shortest(inRowUnit(units, value, unit, false));
  const QuantityUnit* unitOfRow = nullptr;
  switch (unit) {
    case InRowUnit::none:
    case InRowUnit::length:
    case InRowUnit::diameter:
      return number;
    case InRowUnit::percent:
      return number + " %";
    case InRowUnit::molarMass:
      return number + " g/mol";
    case InRowUnit::energyPerVolume:
      return number + " MJ/m3";
    case InRowUnit::baseDensity:
      unitOfRow = units.baseDensityUnit;
      break;
    case InRowUnit::dp:
      unitOfRow = units.dpUnit;
      break;
    case InRowUnit::flow:
      unitOfRow = units.flowUnit;
      break;
    case InRowUnit::density:
      unitOfRow = units.densityUnit;
      break;
    case InRowUnit::viscosity:
      unitOfRow = units.viscosityUnit;
      break;
    case InRowUnit::pressure:
      unitOfRow = units.pressureUnit;
      break;
  }
  return number + " " + std::string(unitOfRow->name);
}

}  // namespace batch
