#include "batch/restriction_row.hpp"

#include "batch/row_figures.hpp"
#include "units/constants.hpp"

namespace batch {

double restrictionDrop(const RowUnits& units, const cases::RestrictionFigures& figures) {
  return fromDefaultUnit(*units.pressureDropUnit, figures.pressureDropPa / units::kPascalPerMmH2O);
}

std::vector<double> stageList(const RowOutcome& outcome, StageList list) {
  std::vector<double> values;
  if (!outcome.result.restriction || outcome.result.failure) return values;
  const cases::RestrictionFigures& r = *outcome.result.restriction;
  const RowUnits& units = outcome.facts.units;
  switch (list) {
    case StageList::bores:
      for (const double boreM : r.stageBoresD20M) {
        values.push_back(fromDefaultUnit(*units.boreUnit, boreM * units::kMmPerMetre));
      }
      return values;
    case StageList::pressures:
      break;
  }
  if (r.stages.empty()) return values;
  // Each pressure is the row's own, as read in its unit, less the drop to it: p1 is the cell's
  // figure, not that figure taken to an absolute pressure in Pa and back.
  const double inletPa = r.stages.front().inletPa;
  const auto inUnit = [&](double pa) {
    const double dropKgfCm2 = (inletPa - pa) / (units::kKPaPerKgfCm2 * units::kPascalPerKPa);
    return outcome.facts.pressureInRowUnit - dropKgfCm2 / units.pressureUnit->toBase;
  };
  values.push_back(inUnit(inletPa));
  for (const restriction::StageFigures& stage : r.stages) values.push_back(inUnit(stage.outletPa));
  return values;
}

}  // namespace batch
