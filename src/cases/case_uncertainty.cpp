#include "cases/case_uncertainty.hpp"

#include <string_view>

namespace cases {
namespace {

struct StatedRange {
  std::string_view model;
  double lowestK;
  double highestK;
  double highestPa;
  double percent;
};

// The uncertainty of density that each model's publication states, with the range it is stated
// for (statedDensityUncertaintyPercent names the sources).
// clang-format off
constexpr StatedRange kStated[] = {
    {"gerg-2008",   250.0, 450.0, 35.0e6, 0.1},
    {"aga8-detail", 265.0, 335.0, 12.0e6, 0.1},
};
// clang-format on

installation::FlowQuantity quantityOf(FlowKind kind) {
  switch (kind) {
    case FlowKind::volume:
      return installation::FlowQuantity::volume;
    case FlowKind::baseVolume:
      return installation::FlowQuantity::baseVolume;
    case FlowKind::mass:
      break;
  }
  return installation::FlowQuantity::mass;
}

// Each term's contribution into its figure.
void setBudget(const installation::FlowUncertainty& flow, CaseFigures& figures) {
  using installation::UncertaintySource;
  figures.flowUncertaintyPercent = flow.flowPercent;
  for (std::size_t i = 0; i < flow.termCount; ++i) {
    const installation::UncertaintyTerm& term = flow.terms[i];
    std::optional<double>* field = nullptr;
    switch (term.source) {
      case UncertaintySource::dischargeCoefficient:
        field = &figures.flowUncertaintyFromC;
        break;
      case UncertaintySource::expansibility:
        field = &figures.flowUncertaintyFromEpsilon;
        break;
      case UncertaintySource::pipeDiameter:
        field = &figures.flowUncertaintyFromPipe;
        break;
      case UncertaintySource::bore:
        field = &figures.flowUncertaintyFromBore;
        break;
      case UncertaintySource::differentialPressure:
        field = &figures.flowUncertaintyFromDp;
        break;
      case UncertaintySource::density:
        field = &figures.flowUncertaintyFromDensity;
        break;
      case UncertaintySource::baseDensity:
        field = &figures.flowUncertaintyFromBaseDensity;
        break;
    }
    *field = term.contributionPercent;
  }
}

}  // namespace

std::optional<double> statedDensityUncertaintyPercent(const FluidModelEntry* model,
                                                      double temperatureK, double pressurePa) {
  if (model == nullptr) return std::nullopt;
  for (const StatedRange& stated : kStated) {
    if (model->name != stated.model) continue;
    if (temperatureK < stated.lowestK || temperatureK > stated.highestK ||
        !(pressurePa <= stated.highestPa)) {
      return std::nullopt;
    }
    return stated.percent;
  }
  return std::nullopt;
}

FlowUncertaintyOutcome addFlowUncertainty(const Case& kase, const FluidState& fluid,
                                          const std::optional<DensitySlopes>& slopes,
                                          CaseFigures& figures) {
  FlowUncertaintyOutcome outcome;
  UncertaintyFindings& found = outcome.findings;
  const UncertaintyInputs& inputs = kase.uncertainty;
  if (!figures.dischargeUncertaintyPercent) found.noDischargeUncertainty = true;

  installation::FlowUncertaintyRequest request;
  request.quantity = quantityOf(kase.flowKind);
  request.beta = figures.beta.value_or(0.0);
  request.dischargePercent = figures.dischargeUncertaintyPercent.value_or(0.0);
  request.expansibilityPercent = figures.expansibilityUncertaintyPercent.value_or(0.0);
  request.pipeDiameterPercent = inputs.pipeDiameterPercent;
  if (!request.pipeDiameterPercent && kase.nominalPipe) {
    request.pipeDiameterPercent = installation::nominalInsideUncertaintyPercent(*kase.nominalPipe);
  }
  request.borePercent = inputs.borePercent;
  request.dpPercent = inputs.dpPercent;
  request.dpSpanPa = inputs.dpSpanPa;
  request.dpPa = kase.solve == Solve::dp ? figures.dpPa.value_or(0.0) : kase.dpPa;

  installation::DensityUncertainty& density = request.density;
  density.percent = inputs.densityPercent;
  density.densityKgM3 = fluid.densityKgPerM3;
  if (!inputs.densityPercent && inputs.pressurePa && inputs.temperatureK) {
    const std::optional<double> stated = statedDensityUncertaintyPercent(
        kase.fluid.model, kase.temperatureK, kase.pressurePa.value_or(0.0));
    if (!slopes || !stated) {
      found.noModelUncertainty = true;
    } else {
      density.pressurePa = inputs.pressurePa;
      density.temperatureK = inputs.temperatureK;
      density.dDensityDPressure = slopes->perPa;
      density.dDensityDTemperature = slopes->perK;
      density.modelPercent = *stated;
    }
  }
  if (kase.flowKind == FlowKind::baseVolume && kase.base) {
    request.baseDensityPercent = statedDensityUncertaintyPercent(
        kase.fluid.model, kase.base->temperatureK, kase.base->pressurePa);
  }

  const installation::FlowUncertaintyResult result = installation::flowUncertainty(request);
  found.missing = result.missing;
  // Where ρ1's uncertainty was to come from p and T, the model is what lacks, not the input.
  if (found.noModelUncertainty) found.missing.density = false;
  found.invalid = result.invalid;
  if (found.any() || !result.uncertainty) return outcome;
  setBudget(*result.uncertainty, figures);
  outcome.budget = result.uncertainty;
  return outcome;
}

}  // namespace cases
