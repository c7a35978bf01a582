#pragma once

namespace sizing {

/// pressureLoss2003: the pressure loss Δϖ of ISO 5167-2:2003 across an orifice plate, the
/// difference between the static pressure upstream of the plate and the pressure downstream once
/// the flow has recovered:
///   Δϖ = (√(1 − β⁴(1 − C²)) − Cβ²) / (√(1 − β⁴(1 − C²)) + Cβ²) · Δp,
/// for the diameter ratio `beta` (0 < β < 1), the discharge coefficient `c` and the differential
/// pressure `dp`, in the unit of `dp`. β = 0 gives Δp. NaN in, NaN out.
double pressureLoss2003(double beta, double c, double dp);

}  // namespace sizing
