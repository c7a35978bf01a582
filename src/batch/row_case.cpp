#include "batch/row_case.hpp"

#include "batch/row_quantities.hpp"
#include "units/constants.hpp"

namespace batch {
namespace {

constexpr double kMetresPerMm = 1.0 / units::kMmPerMetre;
constexpr double kHoursPerSecond = 1.0 / units::kSecondsPerHour;

std::optional<double> given(const Quantity& q) {
  return q.given ? std::optional<double>(q.value) : std::nullopt;
}

}  // namespace

cases::BaseState baseStateOf(BaseConditions conditions) {
  constexpr double kAtmospherePa = units::kStandardAtmosphereKPa * units::kPascalPerKPa;
  switch (conditions) {
    case BaseConditions::iso15C:
      return {units::kZeroCelsiusK + 15.0, kAtmospherePa};
    case BaseConditions::us60F:
      // 60 degF and 14.696 psia, as the unit tables convert them.
      return {toDefaultUnit(kTemperatureUnits[2], 60.0) + units::kZeroCelsiusK,
              14.696 * units::kPascalPerPsi};
    case BaseConditions::normal:
      break;
  }
  return {units::kZeroCelsiusK, kAtmospherePa};
}

cases::Case caseOf(const RowCase& row) {
  cases::Case kase;
  kase.device = row.device;
  kase.taps = row.itap;
  kase.standard = row.standard;
  kase.solve = row.solve;
  kase.pipeMaterial = row.pipeMaterial;
  kase.plateMaterial = row.plateMaterial;
  // The lengths and the flows, which the equations take as entered, are scaled by the
  // reciprocal of their factor: a multiplication, within an ulp of the quotient.
  kase.pipeD20M = row.pipeId.value * kMetresPerMm;
  kase.nominalPipe = row.pipe;
  kase.run.upstreamFitting = row.upstreamFitting;
  const auto inDiameters = [&](const Quantity& length) -> std::optional<double> {
    if (!length.given) return std::nullopt;
    if (row.straightLengthUnit == StraightLengthUnit::diameters) return length.value;
    return installation::lengthInDiameters(length.value, row.pipeId.value);
  };
  kase.run.upstreamLengthD = inDiameters(row.upstreamLength);
  kase.run.downstreamLengthD = inDiameters(row.downstreamLength);

  // The inputs' uncertainties; those of p1 and T1 as differences in their units (a gauge
  // pressure's offset and a temperature's zero do not apply to a difference).
  cases::UncertaintyInputs& u = kase.uncertainty;
  u.pipeDiameterPercent = given(row.uPipeId);
  u.borePercent = given(row.uBore);
  u.dpPercent = given(row.uDp);
  // A span makes `u_dp` a percentage of it (u_dp_basis span, or empty beside a dp_span).
  if (row.dpSpan.given) u.dpSpanPa = row.dpSpan.value * units::kPascalPerMmH2O;
  u.densityPercent = given(row.uDensity);
  if (row.uPressure.given) {
    u.pressurePa = row.uPressure.value * row.pressureUnit->toBase * units::kKPaPerKgfCm2 *
                   units::kPascalPerKPa;
  }
  if (row.uTemperature.given) {
    u.temperatureK =
        row.uTemperature.value * row.temperatureUnit->toBase / row.temperatureUnit->divisor;
  }
  kase.boreD20M = row.bore.value * kMetresPerMm;
  kase.temperatureK = row.temperature.value + units::kZeroCelsiusK;
  if (row.pressure.given) kase.pressurePa = absolutePressurePa(row);

  cases::FluidSpec& fluid = kase.fluid;
  fluid.model = row.fluidModel;
  if (row.phaseGiven) fluid.phase = row.phase;
  fluid.densityKgPerM3 = given(row.density);
  if (row.viscosity.given) {
    fluid.viscosityPaS = row.viscosity.value / units::kCentipoisePerPascalSecond;
  }
  fluid.kappa = given(row.kappa);
  if (row.vapourPressure.given) {
    fluid.vapourPressurePa = row.vapourPressure.value * units::kPascalPerKPa;
  }
  // The base conditions of a base volume flow (and, for a model that computes the base density,
  // of a base_conditions cell) and the row's base density: a model that computes it refuses it
  // given; a given one has made the flows mass flows already.
  const bool computed = row.fluidModel->model->computesBaseDensity();
  if (row.flowUnit->base != FlowBase::none || (computed && row.baseConditionsGiven)) {
    kase.base = baseStateOf(row.baseConditions);
  }
  fluid.baseDensityKgPerM3 = given(row.densityBase);
  if (hasComposition(row)) {
    cases::MoleFractions& x = fluid.composition.emplace();
    for (std::size_t i = 0; i < x.size(); ++i) {
      x[i] = (row.*kCompositionFields[i]).value / 100.0;  // mol% to mole fraction
    }
  }

  // The flows in m3/h or t/h (a base volume flow already made a mass by the parser).
  kase.flowKind = row.flowUnit->base != FlowBase::none ? cases::FlowKind::baseVolume
                  : row.flowUnit->mass                 ? cases::FlowKind::mass
                                                       : cases::FlowKind::volume;
  const auto perSecond = [&](double flow) {
    return kase.flowKind == cases::FlowKind::volume ? flow * kHoursPerSecond
                                                    : flow * (units::kKgPerTonne * kHoursPerSecond);
  };
  kase.flowMax = perSecond(row.flowMax.value);
  if (row.flowAvg.given) kase.flowAvg = perSecond(row.flowAvg.value);
  kase.dpPa = row.dp.value * units::kPascalPerMmH2O;
  if (row.dischargeCoefficient.given) kase.dischargeCoefficient = row.dischargeCoefficient.value;
  kase.dischargeUncertaintyPercent = row.dischargeUncertaintyPercent;
  if (row.device == PrimaryDevice::restrictionOrifice) {
    cases::RestrictionSpec& asked = kase.restriction;
    asked.plateThicknessM = row.plateThickness.value * kMetresPerMm;
    asked.holes = row.holes.given ? static_cast<int>(row.holes.value) : 1;
    asked.stages = row.stages;
    asked.pressureDropPa = row.pressureDrop.value * units::kPascalPerMmH2O;
    for (const double mm : row.stageBores) asked.stageBoresD20M.push_back(mm * kMetresPerMm);
  }

  // As entered, in the columns' default units (the dialogue's).
  const auto entered = [](const Quantity& q) { return cases::Entered{q.value, q.single}; };
  cases::EnteredQuantities& e = kase.entered.emplace();
  e.pipeD20Mm = entered(row.pipeId);
  e.boreD20Mm = entered(row.bore);
  e.temperatureC = entered(row.temperature);
  e.pressureKgfCm2G = entered(row.pressure);
  e.densityKgPerM3 = entered(row.density);
  e.viscosityCp = entered(row.viscosity);
  e.flowMax = entered(row.flowMax);
  if (row.flowAvg.given) e.flowAvg = entered(row.flowAvg);
  e.dpMmH2O = entered(row.dp);
  return kase;
}

}  // namespace batch
