#include "batch/failure_text.hpp"

#include <array>
#include <charconv>
#include <string_view>

#include "batch/finding_text.hpp"
#include "batch/restriction_texts.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_quantities.hpp"
#include "units/constants.hpp"

namespace batch {
namespace {

using cases::FailureReason;

std::string shortest(double value) {
  std::array<char, 32> text{};
  const auto written =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 6);
  return {text.data(), written.ptr};
}

// A pressure ratio: six digits, more where six would round one below 1 up to 1.
std::string ratioText(double ratio) {
  std::string text = shortest(ratio);
  if (text != "1" || ratio == 1.0) return text;
  std::array<char, 32> precise{};
  const auto written = std::to_chars(precise.data(), precise.data() + precise.size(), ratio,
                                     std::chars_format::general, 12);
  return {precise.data(), written.ptr};
}

// "beta = 0.99", "qcal = 4113.02 m3/h": the failure's figure with its value in the row's unit.
std::string figureText(const RowUnits& units, const cases::CaseFailure& failure) {
  if (!failure.figure) return {};
  return std::string(figureName(*failure.figure)) + " = " +
         valueText(units, failure.value, unitOf(*failure.figure));
}

constexpr std::string_view kOpenArea = "the open area is within 4 % of the pipe's";

std::string celsius(double kelvin) {
  return shortest(kelvin - units::kZeroCelsiusK) + " DEG-C";
}

std::string megapascals(double pa) {
  return shortest(pa / units::kPascalPerKPa / units::kPascalPerKPa) + " MPa";
}

// "outside IAPWS-IF97's range (0 to 800 DEG-C up to 100 MPa, 800 to 2000 DEG-C up to 50 MPa): "
std::string rangeText(const cases::FluidModelEntry& entry) {
  std::string text = "outside " + std::string(entry.publication) + "'s range";
  if (entry.model->range().empty()) return text + ": ";
  text += " (";
  bool first = true;
  for (const cases::RangeSegment& segment : entry.model->range()) {
    if (!first) text += ", ";
    first = false;
    text += shortest(segment.lowestK - units::kZeroCelsiusK) + " to " + celsius(segment.highestK) +
            " up to " + megapascals(segment.highestPa);
  }
  return text + "): ";
}

// IF97's regions as a state's phase is named.
std::string_view regionWord(int region) {
  switch (region) {
    case 1:
      return "liquid water (IF97 region 1)";
    case 2:
      return "steam (IF97 region 2)";
    case 3:
      return "dense steam or supercritical water (IF97 region 3)";
    case 5:
      return "steam (IF97 region 5)";
    default:
      break;
  }
  return "steam";
}

// The fluid's faults (writtenAsGiven): what the row's cells give that its model refuses, or
// cannot use.
std::string fluidText(const cases::CaseFailure& failure, const RowFacts& facts) {
  const cases::FluidModelEntry& entry = *facts.fluidModel;
  const std::string model(entry.name);
  const auto range = [&] { return rangeText(entry); };
  switch (failure.reason) {
    case FailureReason::noGivenCoefficient:
    case FailureReason::noEquation:
    case FailureReason::boreNotBelowPipe:
    case FailureReason::inputsNotUsable:
    case FailureReason::betaNotBelowOne:
    case FailureReason::betaNotBelowMax:
    case FailureReason::noBetaBelowMax:
    case FailureReason::noBetaAboveZero:
    case FailureReason::outsideZeroToOne:
    case FailureReason::notFinite:
    case FailureReason::negativePressureLoss:
    case FailureReason::pressureLossAboveDp:
    case FailureReason::flowCoefficientNoRoot:
    case FailureReason::equationNotFinite:
    case FailureReason::reynoldsCutToZero:
    case FailureReason::noFlowRoot:
    case FailureReason::noRootBelowReynolds:
    case FailureReason::flowAbovePeak:
    case FailureReason::criticalFlow:
    case FailureReason::downstreamTapBelowZero:
    case FailureReason::throatVelocity:
    case FailureReason::stageFlashing:
    case FailureReason::chokedPlateau:
    case FailureReason::stageDropAbovePressure:
    case FailureReason::noStageBore:
    case FailureReason::noRestrictionFlow:
    case FailureReason::tooManyStages:
    case FailureReason::stagesNeedVapourPressure:
      break;
    case FailureReason::propertyComputed:
      return "given with fluid_model " + model + ", which computes it (give one or the other)";
    case FailureReason::propertyMissing:
      if (failure.input == cases::CaseInput::composition) {
        return "no composition (fluid_model " + model +
               " needs the shares of the gas's components, methane to argon)";
      }
      return "empty (fluid_model " + model + " needs it)";
    case FailureReason::temperatureBelowRange:
      return range() + "below " + celsius(failure.bound);
    case FailureReason::temperatureAboveRange:
      return range() + "above " + celsius(failure.bound);
    case FailureReason::pressureNotPositive:
      return range() + "not above zero as an absolute pressure";
    case FailureReason::pressureAboveRange:
      return range() + "above " + megapascals(failure.bound);
    case FailureReason::pressureAboveRangeAbove:
      return range() + "above " + megapascals(failure.bound) + " above " + celsius(failure.value);
    case FailureReason::noModelState:
      return range() + "no state";
    case FailureReason::phaseNeededNearSaturation:
      return "near saturation: give phase gas (dry saturated steam) or liquid";
    case FailureReason::phaseContradictsState:
      return std::string(phaseName(facts.givenPhase)) +
             " contradicts the state: " + std::string(regionWord(static_cast<int>(failure.value)));
    case FailureReason::vapourPressureWithoutPressure:
      return "given without pressure (it is compared with the upstream pressure)";
    case FailureReason::vapourPressureAboveUpstream:
      return "above the upstream pressure p1 (" + kPaAText(failure.value) +
             "): the liquid boils before the element";
    case FailureReason::baseVolumeOfLiquid:
      return std::string(facts.units.flowUnit->name) + " is for gas rows";
    case FailureReason::baseConditionsMissing:
      return "empty (a flow at base conditions needs them)";
    case FailureReason::compositionNotTaken:
      return "a composition is for fluid_model gerg-2008 or aga8-detail, not " + model;
    case FailureReason::compositionNotUsable:
      return "a share of the composition is not a number at or above zero";
    case FailureReason::compositionSumOff:
      return "the composition sums to " + shortest(failure.value * 100.0) +
             " mol%, more than 1 % from 100 % (only a sum within 1 % is normalized)";
    case FailureReason::phaseNotGas:
      return "fluid_model " + model + " is for gases (give phase gas, or none)";
    case FailureReason::outsideGasRange:
      return failure.gasRange ? gasRangeText(*failure.gasRange, entry.publication) : std::string();
    case FailureReason::noGasRoot:
      return "no gas at " + kPaAText(failure.value) + " and " + celsius(failure.bound) + " by " +
             std::string(entry.publication) +
             ": the gas branch ends below the pressure (not a single gas phase)";
    case FailureReason::liquidLikeRoot:
      return "the density at " + kPaAText(failure.value) + " and " + celsius(failure.bound) +
             " by " + std::string(entry.publication) + " is liquid-like (not a single gas phase)";
    case FailureReason::baseStateNotGas:
      return "no gas at the base conditions (" + kPaAText(failure.value) + ", " +
             celsius(failure.bound) + ") by " + std::string(entry.publication);
  }
  return {};
}

}  // namespace

std::string_view failureColumn(const cases::CaseFailure& failure) {
  const auto componentColumn = [](cases::GasComponent component) {
    return kInputColumns[static_cast<std::size_t>(InputIndex::methane) +
                         static_cast<std::size_t>(component)]
        .name;
  };
  if (failure.gasRange) {
    switch (failure.gasRange->subject.kind) {
      case cases::GasRangeSubject::Kind::component:
        return componentColumn(failure.gasRange->subject.component);
      case cases::GasRangeSubject::Kind::group:
        return componentColumn(cases::membersOf(failure.gasRange->subject.group).first);
      case cases::GasRangeSubject::Kind::temperature:
      case cases::GasRangeSubject::Kind::pressure:
        break;
    }
  }
  if (failure.reason == FailureReason::compositionSumOff) return "composition_unit";
  return inputColumn(failure.input);
}

bool writtenAsGiven(const cases::CaseFailure& failure) {
  switch (failure.reason) {
    case FailureReason::propertyComputed:
    case FailureReason::propertyMissing:
    case FailureReason::temperatureBelowRange:
    case FailureReason::temperatureAboveRange:
    case FailureReason::pressureNotPositive:
    case FailureReason::pressureAboveRange:
    case FailureReason::pressureAboveRangeAbove:
    case FailureReason::noModelState:
    case FailureReason::phaseNeededNearSaturation:
    case FailureReason::phaseContradictsState:
    case FailureReason::vapourPressureWithoutPressure:
    case FailureReason::vapourPressureAboveUpstream:
    case FailureReason::baseVolumeOfLiquid:
    case FailureReason::baseConditionsMissing:
    case FailureReason::compositionNotTaken:
    case FailureReason::compositionNotUsable:
    case FailureReason::compositionSumOff:
    case FailureReason::phaseNotGas:
    case FailureReason::outsideGasRange:
    case FailureReason::noGasRoot:
    case FailureReason::liquidLikeRoot:
    case FailureReason::baseStateNotGas:
      return true;
    case FailureReason::noGivenCoefficient:
    case FailureReason::noEquation:
    case FailureReason::boreNotBelowPipe:
    case FailureReason::inputsNotUsable:
    case FailureReason::betaNotBelowOne:
    case FailureReason::betaNotBelowMax:
    case FailureReason::noBetaBelowMax:
    case FailureReason::noBetaAboveZero:
    case FailureReason::outsideZeroToOne:
    case FailureReason::notFinite:
    case FailureReason::negativePressureLoss:
    case FailureReason::pressureLossAboveDp:
    case FailureReason::flowCoefficientNoRoot:
    case FailureReason::equationNotFinite:
    case FailureReason::reynoldsCutToZero:
    case FailureReason::noFlowRoot:
    case FailureReason::noRootBelowReynolds:
    case FailureReason::flowAbovePeak:
    case FailureReason::criticalFlow:
    case FailureReason::downstreamTapBelowZero:
    case FailureReason::throatVelocity:
    case FailureReason::stageFlashing:
    case FailureReason::chokedPlateau:
    case FailureReason::stageDropAbovePressure:
    case FailureReason::noStageBore:
    case FailureReason::noRestrictionFlow:
    case FailureReason::tooManyStages:
    case FailureReason::stagesNeedVapourPressure:
      break;
  }
  return false;
}

std::string failureText(const cases::CaseFailure& failure, const RowFacts& facts) {
  if (writtenAsGiven(failure)) return fluidText(failure, facts);
  const RowUnits& units = facts.units;
  const std::string figure = figureText(units, failure);
  switch (failure.reason) {
    case FailureReason::noGivenCoefficient:
      return "a 1991 orifice row takes no discharge_coefficient";
    case FailureReason::noEquation:
      return "vena contracta taps have no ISO 5167-2:2003 equation (standard 1991 has one)";
    case FailureReason::boreNotBelowPipe:
      return "not below the pipe at working temperature";
    case FailureReason::inputsNotUsable:
      return "no solution: an input of the flow equation is not above zero or not finite";
    case FailureReason::betaNotBelowOne:
      return "no solution: " + figure + " is not inside (0, 1) at working temperature";
    case FailureReason::betaNotBelowMax:
      return "no solution: " + figure + " is not below " + shortest(failure.bound) + ": " +
             std::string(kOpenArea) + ", where no part's equations hold";
    case FailureReason::noBetaBelowMax:
      return "no solution: no bore with beta below " + shortest(failure.bound) +
             " passes flow_max at this dp (beta " + shortest(failure.bound) + " passes " + figure +
             "): the open area would be within 4 % of the pipe's, where no part's equations hold";
    case FailureReason::noBetaAboveZero:
      return "no solution: even beta = " + shortest(failure.bound) + " passes " + figure +
             ", more than flow_max: no bore is small enough";
    case FailureReason::outsideZeroToOne:
      return "no solution: " + figure + " is not inside (0, 1]";
    case FailureReason::notFinite:
      return "no solution: " + figure + " is not finite";
    case FailureReason::negativePressureLoss:
      return "no solution: the pressure loss is negative";
    case FailureReason::pressureLossAboveDp:
      return "no solution: " + figure +
             " is above dp = " + valueText(units, failure.bound, InRowUnit::dp) +
             ": the device's pressure-loss equation does not hold at this beta";
    case FailureReason::equationNotFinite:
      return "no solution: the flow equation is not a number at " + figure;
    case FailureReason::reynoldsCutToZero:
      return "no solution: " + figure +
             ": the 1991 sizing cuts the Reynolds number to a multiple of 10, and C's term "
             "(10^6/Re)^0.75 is infinite at 0";
    case FailureReason::noFlowRoot:
      return "no solution: no flow gives this dp: the flow equation has no root (at the flow of "
             "C = 1, the largest any C allows, " +
             figure + " and the equation gives C = " + shortest(failure.bound) + ")";
    case FailureReason::noRootBelowReynolds:
      return "no solution: no flow gives this dp: even the flow of C = 1, the largest any C "
             "allows, has " +
             figure + ", below the device's Reynolds number limit, where its C does not hold";
    case FailureReason::flowAbovePeak:
      return "no solution: no dp below the upstream pressure passes flow_max: the flow through "
             "this bore peaks at " +
             figure + " (p2/p1 = " + ratioText(failure.bound) + ")";
    case FailureReason::criticalFlow:
      return "no solution: critical flow: p2/p1 = " + ratioText(failure.value) +
             " is at or below the critical pressure ratio " + ratioText(failure.bound) +
             " of the gas: the flow is choked, its expansibility and every figure do not hold";
    case FailureReason::downstreamTapBelowZero:
      return std::string(facts.solve == Solve::dp ? "no solution: " : "") +
             "the downstream tap's p1 - dp (" + kPaAText(failure.value) +
             ") is below zero absolute (p1 = " + kPaAText(failure.bound) +
             "): no liquid flow has this dp at this pressure";
    case FailureReason::throatVelocity:
      return throatVelocityText({failure.value, failure.bound, true});
    case FailureReason::stageFlashing:
    case FailureReason::chokedPlateau:
    case FailureReason::stageDropAbovePressure:
    case FailureReason::noStageBore:
    case FailureReason::noRestrictionFlow:
    case FailureReason::tooManyStages:
    case FailureReason::stagesNeedVapourPressure:
      return restrictionFailureText(failure, facts);
    case FailureReason::flowCoefficientNoRoot:
    case FailureReason::propertyComputed:
    case FailureReason::propertyMissing:
    case FailureReason::temperatureBelowRange:
    case FailureReason::temperatureAboveRange:
    case FailureReason::pressureNotPositive:
    case FailureReason::pressureAboveRange:
    case FailureReason::pressureAboveRangeAbove:
    case FailureReason::noModelState:
    case FailureReason::phaseNeededNearSaturation:
    case FailureReason::phaseContradictsState:
    case FailureReason::vapourPressureWithoutPressure:
    case FailureReason::vapourPressureAboveUpstream:
    case FailureReason::baseVolumeOfLiquid:
    case FailureReason::baseConditionsMissing:
    case FailureReason::compositionNotTaken:
    case FailureReason::compositionNotUsable:
    case FailureReason::compositionSumOff:
    case FailureReason::phaseNotGas:
    case FailureReason::outsideGasRange:
    case FailureReason::noGasRoot:
    case FailureReason::liquidLikeRoot:
    case FailureReason::baseStateNotGas:
      break;
  }
  return "no solution: the vena contracta flow coefficient has no root for the flow";
}

}  // namespace batch
