#include "batch/finding_text.hpp"

#include <array>
#include <charconv>

#include "batch/row_quantities.hpp"
#include "materials/catalogue.hpp"
#include "materials/expansion_table.hpp"

namespace batch {
namespace {

using checks::Finding;
using sizing::TapType;

std::string_view text1991(Finding finding, TapType taps) {
  const bool corner = taps == TapType::corner;
  const bool vena = taps == TapType::venaContracta;
  switch (finding) {
    case Finding::bore:
      return "bore at working temperature below 12.5 mm";
    case Finding::pipe:
      return corner ? "pipe diameter outside 50 to 1000 mm" : "pipe diameter outside 50 to 760 mm";
    case Finding::beta:
      if (corner) return "beta outside 0.23 to 0.8";
      return vena ? "beta outside 0.1 to 0.8" : "beta outside 0.2 to 0.75";
    case Finding::reynolds:
      if (corner) return "Reynolds number outside 5000 (by beta up to 20000) to 1E8";
      return vena ? "Reynolds number outside 6000 to 1E7"
                  : "Reynolds number outside 1260*D*beta^2 to 1E8";
    case Finding::pressureRatio:
    case Finding::flowAvgAboveMax:
    case Finding::temperatureOutsideTables:
      break;
  }
  return {};
}

std::string_view text2003(Finding finding, TapType taps) {
  switch (finding) {
    case Finding::bore:
      return "bore at working temperature below 12.5 mm";
    case Finding::pipe:
      return "pipe diameter outside 50 to 1000 mm";
    case Finding::beta:
      return "beta outside 0.1 to 0.75";
    case Finding::reynolds:
      if (taps == TapType::corner || taps == TapType::dAndDHalf) {
        return "Reynolds number below 5000 (beta up to 0.56) or 16000 beta^2 (beta above 0.56)";
      }
      return "Reynolds number below 5000 or 170 beta^2 D (D in mm)";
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

// "... of SUS304 (-73 to 538 DEG-C)" for each of the row's materials whose table the
// temperature leaves.
std::string temperatureText(const RowCase& row) {
  std::string text = "temperature outside the expansion table of ";
  bool first = true;
  const std::array<materials::MaterialCode, 2> codes{row.pipeMaterial, row.plateMaterial};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const materials::MaterialCode code = codes[i];
    const materials::TemperatureRange range = materials::expansionTableRange(code);
    const double t = row.temperature.value;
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

}  // namespace

std::string_view findingCode(Finding finding) {
  switch (finding) {
    case Finding::bore:
      return "bore";
    case Finding::pipe:
      return "pipe";
    case Finding::beta:
      return "beta";
    case Finding::reynolds:
      return "reynolds";
    case Finding::pressureRatio:
      return "pressure-ratio";
    case Finding::flowAvgAboveMax:
      return "flow-avg-above-max";
    case Finding::temperatureOutsideTables:
      break;
  }
  return "temperature-outside-tables";
}

void addFinding(RowOutcome& outcome, Finding finding, const RowCase& row) {
  std::string_view text;
  switch (finding) {
    case Finding::pressureRatio:
      text = "pressure ratio p2/p1 below 0.75";
      break;
    case Finding::flowAvgAboveMax:
      text =
          "flow_avg above flow_max: the Reynolds number at the average flow is above that at the "
          "maximum";
      break;
    case Finding::temperatureOutsideTables:
      addWarning(outcome, findingCode(finding), temperatureText(row));
      return;
    case Finding::bore:
    case Finding::pipe:
    case Finding::beta:
    case Finding::reynolds:
      switch (row.standard) {
        case Standard::iso1991:
          text = text1991(finding, row.itap);
          break;
        case Standard::iso2003:
          text = text2003(finding, row.itap);
          break;
      }
      break;
  }
  addWarning(outcome, findingCode(finding), text);
}

}  // namespace batch
