#include "batch/restriction_texts.hpp"

#include <array>
#include <charconv>
#include <vector>

#include "batch/row_figures.hpp"
#include "batch/row_quantities.hpp"
#include "checks/cavitation.hpp"
#include "restriction/compressible_flow.hpp"
#include "restriction/stage_sharing.hpp"

namespace batch {
namespace {

using cases::FailureReason;
using restriction::Finding;

std::string significant(double value, int digits) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::general, digits);
  return {text.data(), written.ptr};
}

constexpr int kDigits = 4;

// "stage 2" of a restriction of several stages; "the plate" of one.
std::string stageName(int stage, std::size_t stages) {
  if (stages <= 1) return "the plate";
  return "stage " + std::to_string(stage);
}

std::string_view modelName(restriction::PlateModel model) {
  switch (model) {
    case restriction::PlateModel::iso5167Thin:
      break;
    case restriction::PlateModel::idelchik:
      return "Idelchik's thick-edged orifice (Diagram 4-15)";
  }
  return "ISO 5167-2's thin plate";
}

// Each stage of `figures` that `has`, as "stage 1 (…), stage 3 (…)" with `detail` of each.
template <typename Has, typename Detail>
std::string eachStage(const cases::RestrictionFigures& figures, const Has& has,
                      const Detail& detail) {
  std::string text;
  for (std::size_t k = 0; k < figures.stages.size(); ++k) {
    const restriction::StageFigures& stage = figures.stages[k];
    if (!has(stage)) continue;
    if (!text.empty()) text += ", ";
    text += detail(stage) + " at " + stageName(static_cast<int>(k) + 1, figures.stages.size());
  }
  return text;
}

}  // namespace

std::string_view restrictionFindingCode(Finding finding) {
  switch (finding) {
    case Finding::choked:
      return "choked";
    case Finding::cavitation:
      return "cavitation";
    case Finding::coefficientExtrapolated:
      break;
  }
  return "coefficient-extrapolated";
}

std::string restrictionFindingText(Finding finding, const cases::RestrictionFigures& figures,
                                   const cases::FluidState& fluid) {
  switch (finding) {
    case Finding::choked: {
      const double critical = restriction::criticalPressureRatio(fluid.kappa.value_or(0.0));
      return "choked: p2/p1 = " +
             eachStage(
                 figures, [](const auto& s) { return s.choked; },
                 [](const auto& s) {
                   return significant(s.pressureRatio, kDigits) + ", choked coefficient " +
                          significant(s.c, kDigits);
                 }) +
             ", at or below the critical pressure ratio " + significant(critical, kDigits) +
             " of the gas: the mass flux no longer depends on p2 and the orifice's coefficient "
             "rises above its metering C (c is the first choked stage's)";
    }
    case Finding::cavitation:
      return "cavitation: sigma = (p2 - pv)/(p1 - p2) = " +
             eachStage(
                 figures, [](const auto& s) { return s.cavitates; },
                 [](const auto& s) {
                   return significant(*s.sigma, 3) + ", below " +
                          significant(s.sigmaBound.value_or(0.0), 3);
                 }) +
             ": the liquid cavitates at the plate (stages auto keeps every stage at or above "
             "the incipient cavitation index " +
             significant(checks::kIncipientCavitationIndexOrificePlate, 3) + ")";
    case Finding::coefficientExtrapolated:
      break;
  }
  return "coefficient extrapolated: " +
         eachStage(
             figures, [](const auto& s) { return s.extrapolated; },
             [](const auto& s) {
               return "d = " + significant(s.boreM * 1000.0, kDigits) +
                      " mm, hole Reynolds number " + significant(s.holeReynolds, kDigits);
             }) +
         " outside the published range of " + std::string(modelName(figures.model));
}

std::string restrictionFailureText(const cases::CaseFailure& failure, const RowFacts& facts) {
  const std::string stage = failure.stage > 0 ? "stage " + std::to_string(failure.stage) : "";
  const std::string at = stage.empty() ? std::string() : " at " + stage;
  if (failure.reason == FailureReason::stageFlashing) {
    return "no solution: flashing" + at + ": its recovered pressure (" + kPaAText(failure.value) +
           ") is not above the vapour pressure (" + kPaAText(failure.bound) +
           "): choked two-phase flow, which these equations do not give";
  }
  if (failure.reason == FailureReason::chokedPlateau) {
    return "no solution: choked" + at +
           ": on the choked plateau the flow hardly depends on p2, so flow_max sets no "
           "pressure drop there (the largest flow with p2/p1 above the critical ratio is " +
           valueText(facts.units, failure.value, InRowUnit::flow) + ")";
  }
  if (failure.reason == FailureReason::stageDropAbovePressure) {
    return "no solution: the drop" + at + " at flow_max (" +
           significant(failure.value / 1000.0, 6) +
           " kPa) is not below its inlet pressure: the bore cannot pass the flow";
  }
  if (failure.reason == FailureReason::noStageBore) {
    return "no solution" + at +
           ": no bore whose holes fit the pipe passes flow_max at this drop (the largest, an "
           "equivalent beta of 0.99, passes " +
           valueText(facts.units, failure.value, InRowUnit::flow) + ")";
  }
  if (failure.reason == FailureReason::noRestrictionFlow) {
    return "no solution: no flow through the stages meets the pressure drop";
  }
  if (failure.reason == FailureReason::tooManyStages) {
    return "no solution: auto needs more than " + std::to_string(restriction::kMaxStages) +
           " stages to keep every stage unchoked (a gas) or clear of cavitation (a liquid)";
  }
  if (failure.reason == FailureReason::stagesNeedVapourPressure) {
    return "empty: stages auto of a liquid are chosen by cavitation, which needs the vapour "
           "pressure";
  }
  return "no solution";
}

}  // namespace batch
