#pragma once

#include "checks/finding.hpp"
#include "sizing/sizing_inputs.hpp"
#include "sizing/sizing_results.hpp"
#include "sizing/tap_type.hpp"

namespace checks {

// The range checks of the two flow-coefficient equations of 1991. Each returns the limits of
// use of the case's equation (Finding::bore, pipe, beta, reynolds), in the order of the checks,
// each evaluated (LimitFigure: its bounds at the case's β and D as floats) and marked left where
// the case is outside it, and changes nothing; the *Applicability forms return those it leaves.
// Bounds are inclusive and compared in single precision. A quantity that is NaN counts as outside
// its range.

/// stolzLimits: the limits of the Stolz equation (tap types 1 to 3), in this order: bore
/// `boreDt` (mm) at least 12.5; pipe `pipeDt` (mm) from 50 to 1000 for corner taps, to 760
/// otherwise; `beta` from 0.23 to 0.8 for corner taps, 0.2 to 0.75 otherwise; Reynolds number
/// `redAv` up to 1E8 and at least 5000, 10000 or 20000 by `beta` for corner taps, at least
/// `pipeDt` * `beta` * `beta` * 1260 otherwise. Every `itap` other than 1 takes the limits of
/// tap types 2 and 3.
LimitFigures stolzLimits(sizing::TapType itap, float pipeDt, float boreDt, float beta, float redAv);
Findings stolzApplicability(sizing::TapType itap, float pipeDt, float boreDt, float beta,
                            float redAv);

/// venaContractaLimits: the limits of the vena contracta equation (tap type 4), in this order:
/// pipe `pipeD20` (mm, as entered) from 50 to 760; `beta` from 0.1 to 0.8; Reynolds number
/// `redAv` from 6000 to 1E7. There is no bore limit.
LimitFigures venaContractaLimits(float pipeD20, float beta, float redAv);
Findings venaContractaApplicability(float pipeD20, float beta, float redAv);

/// limits1991: the limits of the case's tap type: venaContractaLimits for tap type 4 (with the
/// pipe as entered), stolzLimits for every other value (with the pipe and bore at working
/// temperature); applicability: those the case leaves.
LimitFigures limits1991(const sizing::SizingInputs& inputs, const sizing::SizingResults& results);
Findings applicability(const sizing::SizingInputs& inputs, const sizing::SizingResults& results);

}  // namespace checks
