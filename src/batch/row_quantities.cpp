#include "batch/row_quantities.hpp"

#include <string>

#include "sizing/rating.hpp"

namespace batch {

double flowUnitToBase(const RowCase& row) {
  return row.flowUnit->normal ? row.flowUnit->toBase * row.densityNormal.value
                              : row.flowUnit->toBase;
}

double flowInRowUnit(const RowCase& row, double massFlowKgPerH) {
  const double base =
      row.flowUnit->mass ? massFlowKgPerH / 1000.0 : massFlowKgPerH / row.density.value;
  return base / flowUnitToBase(row);
}

double absolutePressurePa(const RowCase& row) {
  return (row.pressure.value + kAtmosphereKgfCm2) * kKPaPerKgfCm2 * 1000.0;
}

double massFlowOf(const RowCase& row, const Quantity& flow) {
  return row.flowUnit->mass ? flow.value * 1000.0 : flow.value * row.density.value;
}

bool hasTapPositions(sizing::TapType itap) {
  return itap == sizing::TapType::dAndDHalf || itap == sizing::TapType::venaContracta;
}

double areaExpansion(materials::MaterialCode code, double temperature) {
  return 1.0 + 2.0 * sizing::expansionCoefficient(code, temperature) * (temperature - 20.0);
}

sizing::RatingPlate ratingPlateOf(const RowCase& row) {
  const double t = row.temperature.value;
  sizing::RatingPlate plate;
  plate.itap = row.itap;
  plate.pipeDt = sizing::expandedDiameter(row.pipeId.value, row.pipeMaterial, t);
  plate.boreDt = sizing::expandedDiameter(row.bore.value, row.plateMaterial, t);
  plate.gamma = row.density.value;
  plate.viscosity = row.viscosity.value;
  return plate;
}

sizing::SizingInputs sizingInputsOf(const RowCase& row) {
  sizing::SizingInputs s;
  s.itap = row.itap;
  const Quantity& average = row.flowAvg.given ? row.flowAvg : row.flowMax;
  if (row.flowUnit->mass) {
    s.flowUnit = sizing::FlowUnit::mass;
    s.wmax = row.flowMax.single;
    s.wav = average.single;
  } else {
    s.flowUnit = sizing::FlowUnit::volume;
    s.qmax = row.flowMax.single;
    s.qav = average.single;
  }
  s.gamma = row.density.single;
  s.t1 = row.temperature.single;
  s.p1 = row.pressure.single;
  s.viscosity = row.viscosity.single;
  s.pipeMaterial = row.pipeMaterial;
  s.pipeD20 = row.pipeId.single;
  s.orificeMaterial = row.plateMaterial;
  s.dp = row.dp.single;
  return s;
}

void failRow(RowOutcome& outcome, std::size_t line, std::string_view column,
             std::string_view what) {
  outcome.status = Status::error;
  outcome.warnings.clear();
  outcome.messages = "line " + std::to_string(line) + ", column ";
  outcome.messages.append(column);
  outcome.messages.append(": ");
  outcome.messages.append(what);
  outcome.figures.fill(kNotApplicable);
  outcome.solved = kNotApplicable;
}

void addWarning(RowOutcome& outcome, std::string_view code, std::string_view message) {
  if (!outcome.warnings.empty()) outcome.warnings.push_back(';');
  outcome.warnings.append(code);
  addMessage(outcome, message);
  if (outcome.status == Status::ok) outcome.status = Status::warning;
}

void addMessage(RowOutcome& outcome, std::string_view message) {
  if (!outcome.messages.empty()) outcome.messages.append("; ");
  outcome.messages.append(message);
}

}  // namespace batch
