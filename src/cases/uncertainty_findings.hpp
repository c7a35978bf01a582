#pragma once

#include "installation/flow_uncertainty.hpp"

namespace cases {

/// UncertaintyFindings: why a case that asks for its flow's uncertainty has none: what is
/// missing (the ΔP's or ρ1's uncertainty, or ρ_b's for a flow at base conditions), no
/// uncertainty of C (a 1991 orifice case, or a straight length below B), a fluid model that
/// states no uncertainty of its density (or gave no slopes) where ρ1's uncertainty is to come
/// from p and T, or an input out of its range (`invalid`).
struct UncertaintyFindings {
  installation::MissingUncertainty missing;
  bool noDischargeUncertainty = false;
  bool noModelUncertainty = false;
  bool invalid = false;
  bool any() const {
    return missing.any() || noDischargeUncertainty || noModelUncertainty || invalid;
  }
};

}  // namespace cases
