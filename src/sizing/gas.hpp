#pragma once

namespace sizing {

/// Gas: what a gas adds to the orifice equation of either standard: the isentropic exponent κ
/// (> 0) and the absolute upstream pressure p1 in Pa (> 0), at which the density is taken.
struct Gas {
  double kappa;
  double upstreamPressurePa;
};

}  // namespace sizing
