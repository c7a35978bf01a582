#pragma once

#include <cstdint>

namespace sizing {

/// TapType: the pressure-tap arrangement. 1 to 3 use the Stolz equation, 4 the vena contracta
/// equation. The report's tap line names every value other than 1 to 3 as vena contracta taps.
enum class TapType : std::int32_t {
  corner = 1,
  dAndDHalf = 2,
  flange = 3,
  venaContracta = 4,
};

}  // namespace sizing
