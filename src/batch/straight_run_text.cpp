#include "batch/straight_run_text.hpp"

#include <array>
#include <charconv>

#include "batch/columns.hpp"

namespace batch {
namespace {

using installation::LengthVerdict;
using installation::StraightLengthFailure;

std::string figure(double value) {
  std::array<char, 32> text{};
  const auto written =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 4);
  return {text.data(), written.ptr};
}

// The document whose table judged the lengths.
std::string_view tableOf(PrimaryDevice device) {
  switch (device) {
    case PrimaryDevice::orifice:
      return "ISO 5167-2:2003 Table 3";
    case PrimaryDevice::isa1932Nozzle:
    case PrimaryDevice::longRadiusNozzle:
    case PrimaryDevice::venturiNozzle:
      return "ISO 5167-3:2003 Table 3";
    case PrimaryDevice::venturiAsCast:
    case PrimaryDevice::venturiMachined:
    case PrimaryDevice::venturiRoughWelded:
      return "ISO 5167-4:2003 Table 1";
    case PrimaryDevice::cone:
    case PrimaryDevice::wedge:
    case PrimaryDevice::eccentricOrifice:
    case PrimaryDevice::quarterCircleOrifice:
    case PrimaryDevice::conicalEntranceOrifice:
    case PrimaryDevice::restrictionOrifice:
      break;
  }
  return "its document";
}

// "upstream 20 D below A (44 D)" for each length that falls short of `verdict`'s bound.
void appendShort(std::string& text, std::string_view side, const std::optional<double>& given,
                 const std::optional<LengthVerdict>& verdict,
                 const std::optional<installation::RequiredLength>& asked) {
  if (!verdict || !given || !asked || *verdict == LengthVerdict::zeroAdditional) return;
  if (!text.empty()) text += ", ";
  text += std::string(side) + " " + figure(*given) + " D below ";
  if (*verdict == LengthVerdict::belowB) {
    text += "B (" + figure(asked->b) + " D)";
  } else {
    text += "A (" + (asked->a ? figure(*asked->a) : std::string("none")) + " D)";
  }
}

bool lengthsGiven(const cases::StraightRunFindings& run) {
  return run.upstreamLengthD || run.downstreamLengthD;
}

}  // namespace

std::string_view straightRunCode(const cases::StraightRunFindings& run) {
  const installation::StraightLengths& lengths = run.lengths;
  switch (lengths.failure) {
    case StraightLengthFailure::none:
      break;
    case StraightLengthFailure::notApplicable:
      return {};
    case StraightLengthFailure::tableNotCarried:
    case StraightLengthFailure::fittingNotInTable:
    case StraightLengthFailure::betaOutsideTable:
      return lengthsGiven(run) ? "straight-length-unknown" : "";
  }
  if (lengths.belowB) return "straight-length-short";
  if (run.halfPercentAdded()) return "straight-length";
  return {};
}

std::string straightRunText(const cases::StraightRunFindings& run, const RowFacts& facts) {
  const installation::StraightLengths& lengths = run.lengths;
  const std::string table(tableOf(facts.device));
  const std::string fitting =
      run.upstreamFitting
          ? std::string(kFittingChoices[static_cast<std::size_t>(*run.upstreamFitting)].name)
          : std::string("no fitting");
  switch (lengths.failure) {
    case StraightLengthFailure::none:
      break;
    case StraightLengthFailure::notApplicable:
      return "straight lengths: ISO 5167 gives no table of them for a " +
             std::string(primaryDeviceName(facts.device)) + " (the length columns stay empty)";
    case StraightLengthFailure::tableNotCarried:
      return "straight lengths: the table of " + table +
             " is not built in: the lengths are not judged";
    case StraightLengthFailure::fittingNotInTable:
      return "straight lengths: " + table + " has no column for " + fitting +
             ": the lengths are not judged";
    case StraightLengthFailure::betaOutsideTable:
      return "straight lengths: beta " + figure(run.beta) + " is outside " + table +
             ": the lengths are not judged";
  }
  std::string shortOf;
  appendShort(shortOf, "upstream", run.upstreamLengthD, lengths.upstreamVerdict, lengths.upstream);
  appendShort(shortOf, "downstream", run.downstreamLengthD, lengths.downstreamVerdict,
              lengths.downstream);
  if (shortOf.empty()) return {};
  std::string text = "straight lengths: " + shortOf + " after " + fitting + " at beta " +
                     figure(run.beta) + " (" + table + ")";
  if (lengths.belowB) {
    return text + (run.hadDischargeUncertainty ? ": outside the standard, no u_c"
                                               : ": outside the standard");
  }
  return text + (run.hadDischargeUncertainty ? ": 0.5 % added to u_c (6.2.4)"
                                             : ": 0.5 % to add to the uncertainty of C (6.2.4)");
}

}  // namespace batch
