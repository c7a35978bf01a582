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
  values.push_back(inRowUnit(units, r.stages.front().inletPa, InRowUnit::pressure, false));
  for (const restriction::StageFigures& stage : r.stages) {
    values.push_back(inRowUnit(units, stage.outletPa, InRowUnit::pressure, false));
  }
  return values;
}

}  // namespace batch
