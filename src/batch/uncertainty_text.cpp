#include "batch/uncertainty_text.hpp"

#include <string_view>

namespace batch {

std::string uncertaintyText(const cases::UncertaintyFindings& found, const RowFacts& facts) {
  std::string text = "no u_flow";
  bool first = true;
  const auto add = [&](std::string_view why) {
    text += first ? ": " : "; ";
    text += why;
    first = false;
  };
  if (found.invalid) add("an uncertainty or the span is not a usable number");
  if (found.noDischargeUncertainty && facts.device == PrimaryDevice::restrictionOrifice) {
    add("C has no uncertainty (a restriction orifice's plate coefficients state none)");
  } else if (found.noDischargeUncertainty) {
    add("C has no uncertainty (a 1991 orifice row, or a straight length below B)");
  }
  if (found.missing.differentialPressure) add("no u_dp");
  if (found.missing.density) add("no u_density (or u_pressure and u_temperature)");
  if (found.noModelUncertainty) {
    if (cases::isGivenModel(facts.fluidModel)) {
      add("u_pressure and u_temperature need a fluid model's density: give u_density");
    } else {
      add(std::string(facts.fluidModel->publication) +
          ": no stated uncertainty of its density at this state is built in: give u_density");
    }
  }
  if (found.missing.baseDensity) {
    add("the density at base conditions has no stated uncertainty (given properties, or a state "
        "outside its model's stated range)");
  }
  return text;
}

}  // namespace batch
