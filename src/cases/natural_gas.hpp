#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace cases {

// The vocabulary of a natural gas in a case: its components, its composition and what the
// ranges of its equations of state say of it. The engine's equations (src/fluids) use the same
// order; the models check it while compiling.

/// GasComponent: the 21 components of natural gas that GERG-2008 and AGA 8 DETAIL know, in the
/// order of the index columns (methane ... argon).
enum class GasComponent : std::uint8_t {
  methane,
  nitrogen,
  carbonDioxide,
  ethane,
  propane,
  isobutane,
  nButane,
  isopentane,
  nPentane,
  nHexane,
  nHeptane,
  nOctane,
  nNonane,
  nDecane,
  hydrogen,
  oxygen,
  carbonMonoxide,
  water,
  hydrogenSulfide,
  helium,
  argon,
};

inline constexpr std::size_t kGasComponentCount = 21;

/// MoleFractions: one mole fraction (0 to 1) per component, in the order of GasComponent.
using MoleFractions = std::array<double, kGasComponentCount>;

/// GasComponentGroup: components whose mole fractions a range bounds as one sum; each is a run of
/// GasComponent from `first` to `last` (membersOf).
enum class GasComponentGroup : std::uint8_t {
  butanes,      // isobutane + n-butane
  pentanes,     // isopentane + n-pentane
  hexanesPlus,  // n-hexane to n-decane
  octanesPlus,  // n-octane to n-decane
};

/// GasComponentRun: the components from `first` to `last`, both included.
struct GasComponentRun {
  GasComponent first;
  GasComponent last;
};

/// membersOf: the components that `group` sums.
constexpr GasComponentRun membersOf(GasComponentGroup group) {
  switch (group) {
    case GasComponentGroup::butanes:
      return {GasComponent::isobutane, GasComponent::nButane};
    case GasComponentGroup::pentanes:
      return {GasComponent::isopentane, GasComponent::nPentane};
    case GasComponentGroup::hexanesPlus:
      return {GasComponent::nHexane, GasComponent::nDecane};
    case GasComponentGroup::octanesPlus:
      break;
  }
  return {GasComponent::nOctane, GasComponent::nDecane};
}

/// GasRangeSubject: what a range of an equation bounds: the temperature (K), the pressure (Pa,
/// absolute), one component's mole fraction or a group's sum of them. Exactly one of `component`
/// and `group` is set for those kinds, neither for the state's quantities.
struct GasRangeSubject {
  enum class Kind : std::uint8_t { temperature, pressure, component, group };
  Kind kind = Kind::temperature;
  GasComponent component = GasComponent::methane;        // Kind::component
  GasComponentGroup group = GasComponentGroup::butanes;  // Kind::group
};

/// GasRangeFinding: one figure of a natural gas's state outside one range of its model: the
/// normal range (`extended` false: the published uncertainty does not hold, a warning) or the
/// extended range, for AGA 8 DETAIL its range of use (no figure may be used). `value` and
/// `bound` are in K, Pa or mole fraction; `belowBound`: a lower bound is passed.
/// `boundConfirmed` is false where the bound could not be read in its publication (the model's
/// data say which).
struct GasRangeFinding {
  GasRangeSubject subject;
  bool extended = false;
  double value = 0;
  double bound = 0;
  bool belowBound = false;
  bool boundConfirmed = false;
};

/// GasPhaseCheck: what GERG-2008's phase-stability test (Michelsen's tangent plane) says of a gas
/// state: a single gas phase, a state inside the two-phase envelope (a hydrocarbon or water dew
/// point lies above it: a liquid forms, the single-phase figures do not hold), or no verdict (a
/// trial did not converge).
enum class GasPhaseCheck : std::uint8_t { singlePhase, twoPhase, undetermined };

/// NaturalGasState: what a natural gas's model gives beside the state every model gives: Z and
/// the molar mass at the upstream state, the composition it used (normalized when the sum as
/// given was off by more than 1e-6), Z at the case's base conditions, and the figures outside the
/// model's normal range (temperature, pressure, then the composition in the order of the model's
/// table of ranges).
struct NaturalGasState {
  double compressibilityFactor = 0;  // Z = p/(ρRT) at upstream conditions, R the equation's own
  double molarMassKgPerMol = 0;
  MoleFractions composition{};                // as used, summing to 1
  std::optional<double> normalizedFromSum;    // the sum as given (mole fraction), when scaled to 1
  std::optional<double> baseCompressibility;  // Z at the case's base conditions (Case::base)
  std::vector<GasRangeFinding> outsideNormalRange;
  GasPhaseCheck phaseCheck = GasPhaseCheck::singlePhase;  // by GERG-2008, for either model
  // By ISO 6976:2016 at the case's base conditions (metering reference; the combustion reference
  // 25 DEG-C for a base at 0 DEG-C, else the base temperature), J/m3 of the real gas: the
  // superior calorific value and the superior Wobbe index. Empty without base conditions, or
  // where the standard gives none (Z at the base 0.9 or less).
  std::optional<double> superiorCalorificJPerM3;
  std::optional<double> superiorWobbeJPerM3;
};

}  // namespace cases
