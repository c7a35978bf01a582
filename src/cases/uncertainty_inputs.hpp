#pragma once

#include <optional>

namespace cases {

/// UncertaintyInputs: the uncertainties of a case's inputs, expanded (k = 2) as
/// installation/flow_uncertainty.hpp takes them: relative ones in percent, the others in SI. All
/// empty: the case asks for no uncertainty of its flow, and none of its figures or findings is
/// made.
struct UncertaintyInputs {
  std::optional<double> pipeDiameterPercent;  // U(D)/D; none: the default (see flowUncertainty)
  std::optional<double> borePercent;          // U(d)/d; none: the part's tolerance
  std::optional<double> dpPercent;            // U(Δp), of the reading or of `dpSpanPa`
  std::optional<double> dpSpanPa;             // the span that `dpPercent` is of, Pa
  std::optional<double> densityPercent;       // U(ρ1)/ρ1; wins over the two below
  std::optional<double> pressurePa;           // U(p1), Pa
  std::optional<double> temperatureK;         // U(T1), K

  bool given() const {
    return pipeDiameterPercent || borePercent || dpPercent || dpSpanPa || densityPercent ||
           pressurePa || temperatureK;
  }
};

}  // namespace cases
