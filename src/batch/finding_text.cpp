#include "batch/finding_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "batch/row_quantities.hpp"
#include "checks/published_limits.hpp"
#include "materials/catalogue.hpp"
#include "materials/expansion_table.hpp"
#include "sizing/device_equations.hpp"
#include "sizing/tap_type.hpp"
#include "units/constants.hpp"

namespace batch {
namespace {

using checks::Finding;
using sizing::TapType;

// A limit as the texts write it: the shortest decimal of the figure as it is compared (a float
// for the 1991 limits), powers of ten from a million up as 1E6, 1E7 ...
template <typename Number>
std::string limit(Number value) {
  std::array<char, 32> text{};
  int exponent = 0;
  Number mantissa = value;
  if (value >= Number(1e6)) {
    while (mantissa >= Number(10)) {
      mantissa /= Number(10);
      ++exponent;
    }
  }
  const auto written = std::to_chars(text.data(), text.data() + text.size(), mantissa);
  std::string out(text.data(), written.ptr);
  // Appended piece by piece: g++ 12 in Release builds warns (-Wrestrict, a false positive) on
  // the temporary of "E" + std::to_string(...).
  if (exponent > 0) {
    out += 'E';
    out += std::to_string(exponent);
  }
  return out;
}

template <typename Range>
std::string rangeText(const Range& range) {
  return limit(range.low) + " to " + limit(range.high);
}

std::string text1991(Finding finding, TapType taps) {
  const bool corner = checks::hasCornerLimits(taps);
  const bool vena = sizing::tapFacts(taps).hasVenaContractaEquation;
  const checks::StolzLimits& stolz = corner ? checks::kCornerLimits : checks::kDAndFlangeLimits;
  const checks::VenaContractaLimits& venaLimits = checks::kVenaContractaLimits;
  switch (finding) {
    case Finding::bore:
      return "bore at working temperature below " + limit(stolz.minBoreMm) + " mm";
    case Finding::pipe:
      return "pipe diameter outside " + rangeText(vena ? venaLimits.pipeMm : stolz.pipeMm) + " mm";
    case Finding::beta:
      return "beta outside " + rangeText(vena ? venaLimits.beta : stolz.beta);
    case Finding::reynolds:
      if (vena) return "Reynolds number outside " + rangeText(venaLimits.reynolds);
      if (corner) {
        return "Reynolds number outside " +
               limit(checks::kCornerReynoldsSteps.front().minReynolds) + " (by beta up to " +
               limit(checks::kCornerReynoldsSteps.back().minReynolds) + ") to " +
               limit(stolz.maxReynolds);
      }
      return "Reynolds number outside " + limit(checks::kStolzReynoldsFactor) + "*D*beta^2 to " +
             limit(stolz.maxReynolds);
    case Finding::heightRatio:
    case Finding::reynoldsUnchecked:
    case Finding::pressureRatio:
    case Finding::flowAvgAboveMax:
    case Finding::temperatureOutsideTables:
      break;
  }
  return {};
}

std::string text2003(Finding finding, TapType taps) {
  const checks::Limits2003& l = checks::kLimits2003;
  switch (finding) {
    case Finding::bore:
      return "bore at working temperature below " + limit(l.minBoreMm) + " mm";
    case Finding::pipe:
      return "pipe diameter outside " + rangeText(l.pipeMm) + " mm";
    case Finding::beta:
      return "beta outside " + rangeText(l.beta);
    case Finding::reynolds:
      if (checks::hasReynoldsStep2003(taps)) {
        return "Reynolds number below " + limit(l.minReynolds) + " (beta up to " +
               limit(l.reynoldsStepBeta) + ") or " + limit(l.highBetaReynoldsFactor) +
               " beta^2 (beta above " + limit(l.reynoldsStepBeta) + ")";
      }
      return "Reynolds number below " + limit(l.minReynolds) + " or " +
             limit(l.flangeReynoldsFactor) + " beta^2 D (D in mm)";
    case Finding::heightRatio:
    case Finding::reynoldsUnchecked:
    case Finding::pressureRatio:
    case Finding::flowAvgAboveMax:
    case Finding::temperatureOutsideTables:
      break;
  }
  return {};
}

std::string shortest(double value) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return {text.data(), written.ptr};
}

// A bound of a device's limit: "0.3", "200000", "1.2E7", "200000 beta^2".
std::string boundText(double bound, double betaPower) {
  // A whole bound below a million as its digits (200000, not 2e+05).
  std::string text = bound < 1.0e6 && bound == std::floor(bound)
                         ? std::to_string(static_cast<long long>(bound))
                         : limit(bound);
  if (betaPower == 1.0) text += " beta";
  if (betaPower > 1.0) text += " beta^" + limit(betaPower);
  return text;
}

// The limits of use of a device other than the orifice for `figure`, from its table:
// "pipe diameter outside 50 to 500 mm", one range for each β range the table has.
std::string deviceText(PrimaryDevice device, Finding figure) {
  std::string_view name;
  std::string_view unit;
  switch (figure) {
    case Finding::bore:
      name = "bore at working temperature";
      unit = " mm";
      break;
    case Finding::pipe:
      name = "pipe diameter";
      unit = " mm";
      break;
    case Finding::beta:
      name = "beta";
      break;
    case Finding::heightRatio:
      name = "height ratio h/D";
      break;
    case Finding::reynolds:
    case Finding::reynoldsUnchecked:
      name = "Reynolds number";
      break;
    case Finding::pressureRatio:
      name = "pressure ratio p2/p1";
      break;
    case Finding::flowAvgAboveMax:
    case Finding::temperatureOutsideTables:
      break;  // not limits of a device's table
  }
  std::string text(name);
  bool first = true;
  for (const sizing::DeviceLimit& l : sizing::deviceEquations(device).limits) {
    if (l.figure != figure) continue;
    text += first ? "" : " or";
    first = false;
    const bool lower = std::isfinite(l.lower);
    const bool upper = std::isfinite(l.upper);
    if (lower && upper) {
      text += " outside " + boundText(l.lower, l.lowerBetaPower) + " to " +
              boundText(l.upper, l.upperBetaPower);
    } else if (lower) {
      text += " below " + boundText(l.lower, l.lowerBetaPower);
    } else {
      text += " above " + boundText(l.upper, l.upperBetaPower);
    }
    text += unit;
    if (std::isfinite(l.betaBelow)) text += " (beta below " + limit(l.betaBelow) + ")";
    if (std::isfinite(l.betaFrom)) text += " (beta from " + limit(l.betaFrom) + ")";
  }
  return text;
}

// A device whose part gives its lowest Reynolds number for each β in a table that is not built in:
// only its smallest figure, the table's lower bound, is checked.
std::string uncheckedReynoldsText(PrimaryDevice device) {
  const sizing::DeviceEquations& equations = sizing::deviceEquations(device);
  std::string lowest;
  for (const sizing::DeviceLimit& l : equations.limits) {
    if (l.figure == Finding::reynolds) lowest = boundText(l.lower, l.lowerBetaPower);
  }
  return "Reynolds number not known to be inside the limit: the part gives its lowest for each "
         "beta in a table that is not built in, and only " +
         lowest + ", the smallest, is checked";
}

// "... of SUS304 (-73 to 538 DEG-C)" for each of the row's materials whose table the
// temperature leaves.
std::string temperatureText(const RowFacts& row) {
  std::string text = "temperature outside the expansion table of ";
  bool first = true;
  const std::array<materials::MaterialCode, 2> codes{row.pipeMaterial, row.plateMaterial};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const materials::MaterialCode code = codes[i];
    const materials::TemperatureRange range = materials::expansionTableRange(code);
    const double t = row.temperatureC;
    if ((t >= range.lowest && t <= range.highest) || (i == 1 && code == codes[0])) continue;
    if (!first) text += " and ";
    first = false;
    const materials::MaterialEntry* entry = materials::findMaterial(code);
    if (entry != nullptr) text += entry->designation;
    text += " (" + shortest(range.lowest) + " to " + shortest(range.highest) + " DEG-C)";
  }
  text += ": the diameters take the nearest band";
  return text;
}

// `value` to `digits` significant digits: "0.912", "16.23", "1.234e+10".
std::string significant(double value, int digits) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::general, digits);
  return {text.data(), written.ptr};
}

constexpr int kIndexDigits = 3;
constexpr int kVelocityDigits = 4;

std::string metresPerSecond(double value) {
  return significant(value, kVelocityDigits) + " m/s";
}

}  // namespace

std::string_view findingCode(Finding finding) {
  switch (finding) {
    case Finding::bore:
      return "bore";
    case Finding::pipe:
      return "pipe";
    case Finding::beta:
      return "beta";
    case Finding::heightRatio:
      return "height-ratio";
    case Finding::reynolds:
      return "reynolds";
    case Finding::reynoldsUnchecked:
      return "reynolds-unchecked";
    case Finding::pressureRatio:
      return "pressure-ratio";
    case Finding::flowAvgAboveMax:
      return "flow-avg-above-max";
    case Finding::temperatureOutsideTables:
      break;
  }
  return "temperature-outside-tables";
}

std::string findingText(Finding finding, const RowFacts& row) {
  switch (finding) {
    case Finding::pressureRatio:
      return "pressure ratio p2/p1 below " + limit(checks::kMinPressureRatio);
    case Finding::flowAvgAboveMax:
      return "flow_avg above flow_max: the Reynolds number at the average flow is above that at "
             "the maximum";
    case Finding::temperatureOutsideTables:
      return temperatureText(row);
    case Finding::reynoldsUnchecked:
      return uncheckedReynoldsText(row.device);
    case Finding::bore:
    case Finding::pipe:
    case Finding::beta:
    case Finding::heightRatio:
    case Finding::reynolds:
      break;
  }
  if (row.device != PrimaryDevice::orifice) return deviceText(row.device, finding);
  switch (row.standard) {
    case Standard::iso1991:
      return text1991(finding, row.taps);
    case Standard::iso2003:
      break;
  }
  return text2003(finding, row.taps);
}

std::string_view cavitationCode(const cases::CavitationFinding& found) {
  return found.judgement.verdict == checks::CavitationVerdict::flashing ? "flashing" : "cavitation";
}

std::string cavitationText(const cases::CavitationFinding& found) {
  const checks::CavitationJudgement& judgement = found.judgement;
  const double vapourPa = found.vapourPressurePa;
  if (judgement.verdict == checks::CavitationVerdict::flashing) {
    return "flashing: the recovered pressure p1 - pressure loss (" +
           kPaAText(judgement.recoveredPa) + ") is below the vapour pressure (" +
           kPaAText(vapourPa) + "): not a single phase downstream";
  }
  std::string text =
      "cavitation: sigma = (p2 - pv)/(p1 - p2) = " + significant(judgement.sigma, kIndexDigits) +
      " is below ";
  const bool tap = judgement.tapBelowVapourPressure();
  if (judgement.incipientIndex) {
    text += significant(*judgement.incipientIndex, kIndexDigits) +
            " (the incipient cavitation index of an orifice plate)";
    if (tap) text += " and below ";
  }
  if (tap) {
    text += significant(judgement.tapIndex, kIndexDigits) +
            " (where the pressure at the downstream tap p1 - dp falls to pv)";
  }
  text += " with p2 = p1 - ";
  text += judgement.recoveredByLoss ? "pressure loss = " + kPaAText(judgement.recoveredPa)
                                    : "dp = " + kPaAText(judgement.recoveredPa) +
                                          " (the device's part gives no pressure loss)";
  text += " and pv = " + kPaAText(vapourPa) + ": ";
  text += tap ? "the liquid boils in the element and the measured dp is not the standard's"
              : "the liquid begins to cavitate at the plate";
  return text;
}

std::string velocityText(const cases::VelocityFinding& found) {
  const checks::VelocityJudgement& judgement = found.judgement;
  std::string text = "velocity: the mean pipe velocity at flow_max (" +
                     metresPerSecond(judgement.velocityMPerS) + ") is ";
  if (found.speedOfSoundMPerS) {
    text += "Mach " +
            significant(judgement.velocityMPerS / *found.speedOfSoundMPerS, kIndexDigits) +
            " at the upstream state (speed of sound " + metresPerSecond(*found.speedOfSoundMPerS) +
            "): above Mach " + limit(checks::kGasPipeMachLimit) +
            " and past what line sizing allows for a gas";
  } else {
    text += "above " + metresPerSecond(judgement.limitMPerS) +
            ": past what line sizing allows for a liquid";
  }
  return text;
}

std::string kappaText(const cases::KappaFinding& found) {
  return "kappa outside " + shortest(found.lowest) + " to " + shortest(found.highest) +
         ", the isentropic exponents of real process gases: check the cell";
}

std::string nearSaturationText(double saturationK, Phase phase) {
  std::array<char, 32> text{};
  const auto written =
      std::to_chars(text.data(), text.data() + text.size(), saturationK - units::kZeroCelsiusK,
                    std::chars_format::fixed, 2);
  return "near saturation (Ts = " + std::string(text.data(), written.ptr) +
         " DEG-C at the pressure): the saturated " +
         (phase == Phase::gas ? "vapour's" : "liquid's") + " properties are used";
}

std::string_view viscosityExtrapolatedText() {
  return "viscosity extrapolated: the IAPWS 2008 formulation is fitted up to 900 DEG-C";
}

std::string throatVelocityText(const checks::VelocityJudgement& judgement) {
  return "no solution: the velocity at flow_max in the throat (the device's least open area: "
         "beta^2 of the pipe's) is " +
         metresPerSecond(judgement.velocityMPerS) + ": above " +
         metresPerSecond(judgement.limitMPerS) + " that no liquid reaches without boiling";
}

namespace {

// A figure of a gas range in its quantity's unit: DEG-C, MPa absolute, mol%.
std::string gasRangeFigure(const cases::GasRangeSubject& subject, double value) {
  std::array<char, 32> text{};
  const auto six = [&](double figure) {
    const auto written = std::to_chars(text.data(), text.data() + text.size(), figure,
                                       std::chars_format::general, 6);
    return std::string(text.data(), written.ptr);
  };
  switch (subject.kind) {
    case cases::GasRangeSubject::Kind::temperature:
      return six(value - units::kZeroCelsiusK) + " DEG-C";
    case cases::GasRangeSubject::Kind::pressure:
      return six(value / units::kPascalPerKPa / units::kPascalPerKPa) + " MPaA";
    case cases::GasRangeSubject::Kind::component:
    case cases::GasRangeSubject::Kind::group:
      break;
  }
  return six(value * 100.0) + " mol%";
}

std::string_view componentName(cases::GasComponent component) {
  return kInputColumns[static_cast<std::size_t>(InputIndex::methane) +
                       static_cast<std::size_t>(component)]
      .name;
}

std::string subjectName(const cases::GasRangeSubject& subject) {
  switch (subject.kind) {
    case cases::GasRangeSubject::Kind::temperature:
      return "temperature";
    case cases::GasRangeSubject::Kind::pressure:
      return "pressure";
    case cases::GasRangeSubject::Kind::component:
      return std::string(componentName(subject.component));
    case cases::GasRangeSubject::Kind::group:
      break;
  }
  const cases::GasComponentRun run = cases::membersOf(subject.group);
  std::string_view group = "octanes plus";
  switch (subject.group) {
    case cases::GasComponentGroup::butanes:
      group = "butanes";
      break;
    case cases::GasComponentGroup::pentanes:
      group = "pentanes";
      break;
    case cases::GasComponentGroup::hexanesPlus:
      group = "hexanes plus";
      break;
    case cases::GasComponentGroup::octanesPlus:
      break;
  }
  const bool pair = static_cast<int>(run.last) == static_cast<int>(run.first) + 1;
  return std::string(group) + " (" + std::string(componentName(run.first)) +
         (pair ? " + " : " to ") + std::string(componentName(run.last)) + ")";
}

}  // namespace

std::string gasRangeText(const cases::GasRangeFinding& found, std::string_view publication) {
  const bool detail = publication.find("DETAIL") != std::string_view::npos;
  const std::string_view range = !found.extended ? "normal range"
                                 : detail        ? "range of use"
                                                 : "extended range";
  std::string text = "outside " + std::string(publication) + "'s " + std::string(range) + ": " +
                     subjectName(found.subject) + " " + gasRangeFigure(found.subject, found.value) +
                     (found.belowBound ? " below " : " above ") +
                     gasRangeFigure(found.subject, found.bound);
  std::string notes;
  if (!found.extended) notes = "its published uncertainty does not hold";
  if (!found.boundConfirmed) {
    notes += notes.empty() ? "" : "; ";
    notes += "the bound as transcribed, not confirmed in its publication";
  }
  return notes.empty() ? text : text + " (" + notes + ")";
}

std::string compositionNormalizedText(double sum) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), sum * 100.0,
                                     std::chars_format::general, 8);
  return "composition normalized: its shares sum to " + std::string(text.data(), written.ptr) +
         " mol%, each was divided by the sum";
}

std::string_view viscosityEstimatedText() {
  return "viscosity estimated by Lee, Gonzalez and Eakin (1966) from the gas's density, molar "
         "mass and temperature (give viscosity to use a measured one)";
}

std::string_view gasPhaseCode(cases::GasPhaseCheck check) {
  return check == cases::GasPhaseCheck::twoPhase ? "dew-point" : "dew-point-unchecked";
}

std::string_view gasPhaseText(cases::GasPhaseCheck check) {
  if (check == cases::GasPhaseCheck::twoPhase) {
    return "inside the two-phase envelope: GERG-2008's phase-stability test (Michelsen's tangent "
           "plane) finds a liquid at the upstream pressure and temperature (a hydrocarbon or "
           "water dew point lies above the state): the single-phase figures do not hold";
  }
  return "the phase-stability test did not converge: a dew point above the state is not "
         "excluded";
}

}  // namespace batch
