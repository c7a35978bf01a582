#pragma once

#include <optional>

#include "cases/natural_gas.hpp"
#include "cases/vocabulary.hpp"

namespace cases {

struct FluidModelEntry;  // fluid_models.hpp

/// FluidSpec: a case's fluid as it is given: the property model that gives its state at the
/// case's pressure and temperature (an entry of kFluidModels or of a table of the caller's;
/// nullptr is `given`), the phase when it is given, and the properties given with it, in SI
/// units. The `given` model takes the properties as they are; a model that computes a property
/// refuses it given (FailureReason::propertyComputed). A composition is taken only by a model
/// that takes one (PropertyModel::takesComposition), which applies the sum rule to it; a model
/// that does not fails the case (FailureReason::compositionNotTaken).
struct FluidSpec {
  const FluidModelEntry* model = nullptr;
  std::optional<Phase> phase;                // none: the model's (`given`: a liquid)
  std::optional<double> densityKgPerM3;      // at upstream conditions
  std::optional<double> viscosityPaS;        // dynamic viscosity at upstream conditions
  std::optional<double> kappa;               // a gas's isentropic exponent
  std::optional<double> vapourPressurePa;    // a liquid's, absolute: cavitation and flashing
  std::optional<double> baseDensityKgPerM3;  // at the case's base conditions (Case::base)
  std::optional<MoleFractions> composition;  // a gas's mole fractions as given (any sum)
};

}  // namespace cases
