#pragma once

#include <array>

#include "sizing/tap_type.hpp"

namespace checks {

// The limits that the checks apply, published as data so that a front end writes its texts
// from the same numbers. Every bound is inclusive; diameters are in mm. The 1991 limits are
// compared in single precision, as the dialogue compares them.

/// FloatRange, DoubleRange: a quantity from `low` to `high`.
struct FloatRange {
  float low;
  float high;
};
struct DoubleRange {
  double low;
  double high;
};

/// StolzLimits: the limits of the 1991 Stolz equation for one group of tap types: the bore at
/// working temperature (dt) at least `minBoreMm`, the pipe at working temperature (Dt) inside
/// `pipeMm`, β inside `beta`, the Reynolds number of the average flow up to `maxReynolds` (its
/// lower limit: kCornerReynoldsSteps for corner taps, kStolzReynoldsFactor for the others).
struct StolzLimits {
  float minBoreMm;
  FloatRange pipeMm;
  FloatRange beta;
  float maxReynolds;
};

// clang-format off
inline constexpr StolzLimits kCornerLimits     {12.5F, {50.0F, 1000.0F}, {0.23F, 0.8F }, 1.0E8F};
inline constexpr StolzLimits kDAndFlangeLimits {12.5F, {50.0F, 760.0F }, {0.2F,  0.75F}, 1.0E8F};
// clang-format on

/// CornerReynoldsStep: the lower Reynolds limit of corner taps for β up to and including
/// `maxBeta`; above the last step the first limit holds again.
struct CornerReynoldsStep {
  float maxBeta;
  float minReynolds;
};
inline constexpr std::array<CornerReynoldsStep, 3> kCornerReynoldsSteps{
    {
     {0.45F, 5000.0F},
     {0.77F, 10000.0F},
     {0.8F, 20000.0F},
     }
};
inline constexpr float kCornerReynoldsAboveSteps = 5000.0F;

/// kStolzReynoldsFactor: the lower Reynolds limit of D and D/2 and flange taps,
/// 1260·Dt·β² (Dt in mm), each product rounded to single precision in the order written.
inline constexpr float kStolzReynoldsFactor = 1260.0F;

/// VenaContractaLimits: the limits of the 1991 vena contracta equation: the pipe as entered
/// (D20) inside `pipeMm`, β inside `beta`, the Reynolds number of the average flow inside
/// `reynolds`. It has no bore limit.
struct VenaContractaLimits {
  FloatRange pipeMm;
  FloatRange beta;
  FloatRange reynolds;
};
inline constexpr VenaContractaLimits kVenaContractaLimits{
    {50.0F,   760.0F},
    {0.1F,    0.8F  },
    {6000.0F, 1.0E7F},
};

/// Limits2003: the limits of use of ISO 5167-2:2003: the bore at working temperature at least
/// `minBoreMm`, the pipe at working temperature inside `pipeMm`, β inside `beta`; the pipe
/// Reynolds number at least `minReynolds`, and for corner and D and D/2 taps with β above
/// `reynoldsStepBeta` at least `highBetaReynoldsFactor`·β², for flange taps also at least
/// `flangeReynoldsFactor`·β²·D (D in mm).
struct Limits2003 {
  double minBoreMm;
  DoubleRange pipeMm;
  DoubleRange beta;
  double minReynolds;
  double reynoldsStepBeta;
  double highBetaReynoldsFactor;
  double flangeReynoldsFactor;
};
inline constexpr Limits2003 kLimits2003{
    12.5, {50.0, 1000.0},
     {0.1,  0.75  },
     5000.0, 0.56, 16000.0, 170.0
};

/// kMinPressureRatio: gases, both standards: p2/p1 at least 0.75, where the expansibility
/// equations hold.
inline constexpr double kMinPressureRatio = 0.75;

/// hasCornerLimits: whether the 1991 checks of the tap arrangement take kCornerLimits (else
/// kDAndFlangeLimits; vena contracta taps take kVenaContractaLimits, and the Stolz limits only
/// where a caller asks for them).
constexpr bool hasCornerLimits(sizing::TapType taps) {
  switch (taps) {
    case sizing::TapType::corner:
      return true;
    case sizing::TapType::dAndDHalf:
    case sizing::TapType::flange:
    case sizing::TapType::venaContracta:
      return false;
  }
  return false;
}

/// hasReynoldsStep2003: whether the 2003 lower Reynolds bound of the tap arrangement steps at
/// reynoldsStepBeta (corner and D and D/2 taps), else it is the flange taps' (which vena
/// contracta taps, without a 2003 equation and never solved by it, are bounded as).
constexpr bool hasReynoldsStep2003(sizing::TapType taps) {
  switch (taps) {
    case sizing::TapType::corner:
    case sizing::TapType::dAndDHalf:
      return true;
    case sizing::TapType::flange:
    case sizing::TapType::venaContracta:
      return false;
  }
  return false;
}

}  // namespace checks
