#pragma once

namespace sizing {

/// downstreamTapRatio: the distance of the downstream tap of vena contracta taps from the plate,
/// as a fraction of the pipe diameter, for the diameter ratio `beta`. Linear interpolation in a
/// table of 16 rows from β 0.10 (0.84) to 0.85 (0.28), limits compared in single precision; a
/// β on a row gives that row's ratio. Below 0.10 and above 0.85 the first and last segments
/// are extrapolated (0.05 gives 0.86, 0.90 gives 0.22). NaN gives NaN.
float downstreamTapRatio(float beta);

}  // namespace sizing
