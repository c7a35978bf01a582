#pragma once

#include <array>
#include <string_view>

#include "cases/given_model.hpp"
#include "cases/if97_model.hpp"
#include "cases/natural_gas_model.hpp"
#include "cases/property_model.hpp"

namespace cases {

/// FluidModelEntry: a property model by its name (front ends take the names as they are and the
/// aliases as other spellings of it; a case's FluidSpec::model points at the entry), the
/// publication it follows (for the texts of its failures; empty for none) and the model (an
/// immutable object of static storage).
struct FluidModelEntry {
  std::string_view name;
  std::array<std::string_view, 2> aliases;
  std::string_view publication;
  const PropertyModel* model;
};

/// kGivenModel, kIf97Model: the models of the fluid given with its properties (given_model.hpp)
/// and of water and steam by IAPWS-IF97 (if97_model.hpp); kGerg2008Model, kAga8DetailModel: a
/// natural gas from its composition by GERG-2008 and by AGA 8 DETAIL (natural_gas_model.hpp).
extern const GivenModel kGivenModel;
extern const If97Model kIf97Model;
extern const NaturalGasModel kGerg2008Model;
extern const NaturalGasModel kAga8DetailModel;

/// kFluidModels: the property models that a case may name, one row each, `given` first. A
/// model is added as a row here and its own source; the front ends follow the table.
inline constexpr std::array<FluidModelEntry, 4> kFluidModels{
    {
     {"given", {}, "", &kGivenModel},
     {"iapws-if97", {"water", "steam"}, "IAPWS-IF97", &kIf97Model},
     {"gerg-2008", {"gerg2008"}, "GERG-2008", &kGerg2008Model},
     {"aga8-detail", {"aga8"}, "AGA 8 DETAIL", &kAga8DetailModel},
     }
};

/// kGivenFluidModel: the entry of `given`.
inline constexpr const FluidModelEntry* kGivenFluidModel = kFluidModels.data();

/// isGivenModel: whether `entry` is the `given` model (nullptr is).
inline bool isGivenModel(const FluidModelEntry* entry) {
  return entry == nullptr || entry->model == &kGivenModel;
}

}  // namespace cases
