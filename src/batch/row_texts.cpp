#include "batch/row_texts.hpp"

#include <array>
#include <string>

#include "batch/device_texts.hpp"
#include "batch/failure_text.hpp"
#include "batch/finding_text.hpp"
#include "batch/restriction_texts.hpp"
#include "batch/row_figures.hpp"
#include "batch/straight_run_text.hpp"
#include "batch/uncertainty_text.hpp"

namespace batch {
namespace {

// Hands each code (empty for a note) and the maker of its text to `put`, in the order of the
// cells: a text is made only where `put` asks for it.
template <typename Put>
void eachText(const RowOutcome& outcome, const Put& put) {
  const RowFacts& facts = outcome.facts;
  if (!outcome.fault.empty()) {
    put(std::string_view{}, [&] { return outcome.fault; });
    return;
  }
  const cases::CaseResult& result = outcome.result;
  if (result.failure) {
    put(std::string_view{}, [&] {
      return "line " + std::to_string(facts.line) + ", column " +
             std::string(failureColumn(*result.failure)) + ": " +
             failureText(*result.failure, facts);
    });
    return;
  }
  for (const checks::Finding finding : result.findings) {
    put(findingCode(finding), [&] { return findingText(finding, facts); });
  }
  if (result.restriction) {
    constexpr std::array kRestrictionFindings{restriction::Finding::choked,
                                              restriction::Finding::cavitation,
                                              restriction::Finding::coefficientExtrapolated};
    for (const restriction::Finding finding : kRestrictionFindings) {
      if (!result.restriction->findings.contains(finding)) continue;
      put(restrictionFindingCode(finding), [&] {
        return restrictionFindingText(finding, *result.restriction,
                                      result.fluid.value_or(cases::FluidState{}));
      });
    }
  }
  const cases::StateFindings& found = result.stateFindings;
  if (found.kappa) put(std::string_view("kappa"), [&] { return kappaText(*found.kappa); });
  if (found.nearSaturationK) {
    put(std::string_view("near-saturation"), [&] {
      return nearSaturationText(*found.nearSaturationK,
                                result.fluid ? result.fluid->phase : facts.givenPhase);
    });
  }
  if (found.viscosityExtrapolated) {
    put(std::string_view("viscosity-extrapolated"),
        [] { return std::string(viscosityExtrapolatedText()); });
  }
  if (found.compositionNormalizedFromSum) {
    put(std::string_view("composition-normalized"),
        [&] { return compositionNormalizedText(*found.compositionNormalizedFromSum); });
  }
  for (const cases::GasRangeFinding& range : found.outsideNormalRange) {
    put(std::string_view("eos-range"),
        [&] { return gasRangeText(range, facts.fluidModel->publication); });
  }
  if (found.gasPhase) {
    put(gasPhaseCode(*found.gasPhase), [&] { return std::string(gasPhaseText(*found.gasPhase)); });
  }
  if (found.cavitation) {
    put(cavitationCode(*found.cavitation), [&] { return cavitationText(*found.cavitation); });
  }
  if (found.pipeVelocity) {
    put(std::string_view("velocity"), [&] { return velocityText(*found.pipeVelocity); });
  }
  if (result.straightRun) {
    const std::string_view code = straightRunCode(*result.straightRun);
    std::string text = straightRunText(*result.straightRun, facts);
    if (!text.empty()) put(code, [&] { return text; });
  }
  if (result.uncertainty) {
    put(std::string_view{}, [&] { return uncertaintyText(*result.uncertainty, facts); });
  }
  if (result.fluid && result.fluid->viscosityEstimated) {
    put(std::string_view{}, [] { return std::string(viscosityEstimatedText()); });
  }
  if (outcome.uncalibrated) {
    put(std::string_view{}, [&] { return std::string(deviceText(facts.device).uncalibratedNote); });
  }
  if (outcome.noReportNoted) {
    put(std::string_view{}, [&] { return std::string(noReportText(outcome.noReport)); });
  }
  for (const std::string& failure : outcome.reportFailures) {
    put(std::string_view{}, [&] { return "line " + std::to_string(facts.line) + ": " + failure; });
  }
}

}  // namespace

RowTexts rowTexts(const RowOutcome& outcome) {
  RowTexts texts;
  eachText(outcome, [&](std::string_view code, const auto& text) {
    if (!code.empty()) {
      if (!texts.warnings.empty()) texts.warnings.push_back(';');
      texts.warnings.append(code);
    }
    if (!texts.messages.empty()) texts.messages.append("; ");
    texts.messages.append(text());
  });
  return texts;
}

std::vector<std::string> rowMessages(const RowOutcome& outcome) {
  std::vector<std::string> messages;
  eachText(outcome, [&](std::string_view, const auto& text) { messages.push_back(text()); });
  return messages;
}

std::vector<std::string_view> rowWarningCodes(const RowOutcome& outcome) {
  std::vector<std::string_view> codes;
  eachText(outcome, [&](std::string_view code, const auto&) {
    if (!code.empty()) codes.push_back(code);
  });
  return codes;
}

std::string_view noReportText(NoReport reason) {
  switch (reason) {
    case NoReport::gas:
      return "no report: the dialogue's report is for liquids, not for a gas row";
    case NoReport::standard2003:
      return "no report: the dialogue's report holds the 1991 equations";
    case NoReport::device:
    case NoReport::restriction:
      return "no report: the dialogue's report is for orifice plates";
    case NoReport::none:
      break;
  }
  return {};
}

bool hasWarnings(const cases::CaseResult& result) {
  const cases::StateFindings& found = result.stateFindings;
  const bool restrictionFindings = result.restriction && !result.restriction->findings.empty();
  return !result.findings.empty() || restrictionFindings || found.kappa || found.nearSaturationK ||
         found.viscosityExtrapolated || found.cavitation || found.pipeVelocity ||
         found.compositionNormalizedFromSum || !found.outsideNormalRange.empty() ||
         found.gasPhase || (result.straightRun && !straightRunCode(*result.straightRun).empty());
}

}  // namespace batch
