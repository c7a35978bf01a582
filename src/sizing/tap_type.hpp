#pragma once

#include <array>
#include <cassert>
#include <cstddef>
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

/// TapFacts: what follows from the tap arrangement alone.
struct TapFacts {
  TapType taps;
  bool hasTapPositions;           // the tap positions xu and xd apply (measured from the plate)
  bool has2003Equation;           // ISO 5167-2:2003 gives a discharge coefficient for them
  bool hasVenaContractaEquation;  // 1991: the vena contracta equation (α, with its limits)
};

/// kTapFacts: one row per TapType, in the order of tapIndex.
inline constexpr std::array<TapFacts, 4> kTapFacts{
    {
     {TapType::corner, false, true, false},
     {TapType::dAndDHalf, true, true, false},
     {TapType::flange, false, true, false},
     {TapType::venaContracta, true, false, true},
     }
};

/// tapIndex: the row of `taps` in kTapFacts; kTapFacts.size() for a value outside the enum.
constexpr std::size_t tapIndex(TapType taps) {
  switch (taps) {
    case TapType::corner:
      return 0;
    case TapType::dAndDHalf:
      return 1;
    case TapType::flange:
      return 2;
    case TapType::venaContracta:
      return 3;
  }
  return kTapFacts.size();
}

constexpr bool tapFactsInOrder() {
  for (std::size_t i = 0; i < kTapFacts.size(); ++i) {
    if (tapIndex(kTapFacts[i].taps) != i) return false;
  }
  return true;
}
static_assert(tapFactsInOrder(), "kTapFacts holds one row per TapType, in the order of tapIndex");

/// tapFacts: the facts of `taps` (a value of the enum; anything else is an invariant failure).
constexpr const TapFacts& tapFacts(TapType taps) {
  const std::size_t index = tapIndex(taps);
  assert(index < kTapFacts.size());
  return kTapFacts[index < kTapFacts.size() ? index : 0];
}

}  // namespace sizing
