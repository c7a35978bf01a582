#include "cases/input_findings.hpp"

#include "materials/expansion_table.hpp"

namespace cases {
namespace {

bool outsideTable(materials::MaterialCode code, double temperature) {
  const materials::TemperatureRange range = materials::expansionTableRange(code);
  return !(temperature >= range.lowest && temperature <= range.highest);
}

}  // namespace

void addInputFindings(const Case& kase, const CaseFigures& figures, checks::Findings& findings) {
  const std::optional<double> flowMax =
      kase.solve == Solve::flow ? figures.flowMax : std::optional<double>(kase.flowMax.value);
  if (kase.flowAvg && flowMax && kase.flowAvg->value > *flowMax) {
    findings.add(checks::Finding::flowAvgAboveMax);
  }
  const double t = kase.temperatureC.value;
  if (outsideTable(kase.pipeMaterial, t) || outsideTable(kase.plateMaterial, t)) {
    findings.add(checks::Finding::temperatureOutsideTables);
  }
}

}  // namespace cases
