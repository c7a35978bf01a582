#pragma once

namespace sizing {

/// pressureLoss1991: the pressure loss of the 1991 equations across an orifice plate,
///   ΔP·(1 − α·m)/(1 + α·m),
/// for the flow term `flowTerm` = α·m (the flow coefficient times β², 0 ≤ α·m < 1) and the
/// differential pressure `dp`, in the unit of `dp`, in double. NaN in, NaN out. (sizeOrifice
/// keeps its own single-precision evaluation, the figure of the dialogue's report.)
double pressureLoss1991(double flowTerm, double dp);

/// pressureLoss2003: the pressure loss Δϖ of ISO 5167-2:2003 across an orifice plate, the
/// difference between the static pressure upstream of the plate and the pressure downstream once
/// the flow has recovered:
///   Δϖ = (√(1 − β⁴(1 − C²)) − Cβ²) / (√(1 − β⁴(1 − C²)) + Cβ²) · Δp,
/// for the diameter ratio `beta` (0 < β < 1), the discharge coefficient `c` and the differential
/// pressure `dp`, in the unit of `dp`. β = 0 gives Δp. NaN in, NaN out.
double pressureLoss2003(double beta, double c, double dp);

}  // namespace sizing
