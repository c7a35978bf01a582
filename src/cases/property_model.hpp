#pragma once

#include <memory>
#include <optional>
#include <span>

#include "cases/case.hpp"
#include "cases/case_result.hpp"
#include "cases/fluid_spec.hpp"
#include "cases/fluid_state.hpp"

namespace cases {

// A property model gives the state of a case's fluid at the upstream pressure and temperature:
// one interface for the fluid that is given with its properties and for the equations of state
// (water and steam by IAPWS-IF97 today), each registered once by name in a table of models
// (fluid_models.hpp). The model objects are immutable and shared; what a model keeps between
// states (a mixture made once per composition, say) lives in a ModelCache that a CaseSolver
// owns, one per model, so that no state is global and a case's figures never depend on what a
// cache holds, only the time it takes.

/// ModelCache: what a property model keeps between the states it gives, for one solver (one
/// thread). Made by PropertyModel::makeCache.
class ModelCache {
 public:
  virtual ~ModelCache() = default;
};

/// FluidEvaluation: the state that a model gives, or why it gives none (a failure of the case
/// with its reason and figures: CaseInput and FailureReason of the fluid, or inputsNotUsable).
struct FluidEvaluation {
  std::optional<FluidState> state;
  std::optional<CaseFailure> failure;  // set exactly when `state` is empty
};

/// BaseDensityEvaluation: a fluid's density at base conditions (and a model's Z there, and a
/// natural gas's calorific value and Wobbe index there: NaturalGasState), or why there is none
/// (`failure` set exactly when `densityKgPerM3` is empty).
struct BaseDensityEvaluation {
  std::optional<double> densityKgPerM3;
  std::optional<double> compressibilityFactor;
  std::optional<CaseFailure> failure;
  std::optional<double> superiorCalorificJPerM3{};
  std::optional<double> superiorWobbeJPerM3{};
};

/// RangeSegment: a part of the (T, p) range in which a model gives states: temperatures from
/// `lowestK` to `highestK`, pressures above zero up to `highestPa`.
struct RangeSegment {
  double lowestK;
  double highestK;
  double highestPa;
};

/// PropertyModel: one property model.
class PropertyModel {
 public:
  PropertyModel() = default;
  PropertyModel(const PropertyModel&) = delete;
  PropertyModel& operator=(const PropertyModel&) = delete;
  virtual ~PropertyModel() = default;

  /// state: the state of `fluid` at the absolute pressure `pressurePa` (Pa; none when the case
  /// gives none) and the temperature `temperatureK` (K), or the failure that names the fluid's
  /// fault (a property given that the model computes, one missing that it needs, a state outside
  /// its range, a phase it cannot decide or that contradicts the state). `cache` is this model's
  /// cache of the calling solver (nullptr for a model whose makeCache gives none); the result
  /// does not depend on what it holds.
  [[nodiscard]] virtual FluidEvaluation state(const FluidSpec& fluid,
                                              std::optional<double> pressurePa, double temperatureK,
                                              ModelCache* cache) const = 0;

  /// baseDensity: the density of `fluid` at the base conditions `base` (Case::base), for a flow
  /// at base conditions and the figures at them. The default, for a model that does not compute
  /// it: the given FluidSpec::baseDensityKgPerM3 (none given: propertyMissing, named by
  /// CaseInput::densityBase). A model that computes it (computesBaseDensity) refuses one given
  /// (propertyComputed). `cache` as for state.
  [[nodiscard]] virtual BaseDensityEvaluation baseDensity(const FluidSpec& fluid,
                                                          const BaseState& base,
                                                          ModelCache* cache) const {
    static_cast<void>(base);
    static_cast<void>(cache);
    if (fluid.baseDensityKgPerM3) return {fluid.baseDensityKgPerM3, std::nullopt, std::nullopt};
    return {
        std::nullopt, std::nullopt,
        CaseFailure{CaseInput::densityBase, FailureReason::propertyMissing, std::nullopt, 0.0,
                    0.0}
    };
  }

  /// computesBaseDensity: whether the model computes the density at base conditions itself (a
  /// front end then asks none); false by default.
  [[nodiscard]] virtual bool computesBaseDensity() const { return false; }

  /// takesComposition: whether the model takes a composition (FluidSpec::composition); a case of
  /// a model that does not, with a composition, fails (compositionNotTaken). False by default.
  [[nodiscard]] virtual bool takesComposition() const { return false; }

  /// makeCache: a new, empty cache of this model's for one solver; nullptr for a model that keeps
  /// nothing between states (the default).
  [[nodiscard]] virtual std::unique_ptr<ModelCache> makeCache() const { return nullptr; }

  /// range: the parts of the (T, p) range in which the model gives states, for the text of a
  /// failure outside it; empty for a model without one (the default).
  [[nodiscard]] virtual std::span<const RangeSegment> range() const { return {}; }
};

}  // namespace cases
