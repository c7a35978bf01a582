#pragma once

#include <cstdint>

#include "cases/property_model.hpp"

namespace cases {

/// GasEquation: the equation of state of a natural gas's model.
enum class GasEquation : std::uint8_t {
  gerg2008,    // GERG-2008 (Kunz and Wagner 2012; ISO 20765-2)
  aga8Detail,  // AGA Report No. 8 DETAIL (1994; ISO 12213-2)
};

/// NaturalGasModel: a natural gas of the 21 components of NaturalGasState by one equation of
/// state, from its composition (FluidSpec::composition, mole fractions; the sum rule of
/// fluids::makeComposition: within 1e-6 of 1 as it is, within 1 % scaled to 1 and said, else a
/// failure compositionSumOff; a fraction below 0 or not finite compositionNotUsable). At the
/// upstream (p, T) it gives the gas root's density, Z, the molar mass, κ = ρw²/p and w; the
/// viscosity is the row's when given, else Lee–Gonzalez–Eakin's from the state (the state says
/// it was estimated). It computes the density, κ and the density at base conditions and refuses
/// them given (propertyComputed), as it refuses a vapour pressure; it needs the pressure and the
/// composition (propertyMissing) and takes no phase but gas (phaseNotGas). A figure outside the
/// equation's normal range is a finding (NaturalGasState::outsideNormalRange), outside its
/// extended range (DETAIL: its range of use) a failure outsideGasRange; a state without a gas
/// root fails with noGasRoot, a liquid-like root with liquidLikeRoot. Since a single-phase
/// equation also gives a gas root inside the two-phase envelope, every state (of either model)
/// is tested by GERG-2008's phase stability (fluids::gerg2008GasPhaseStability, 0.1 ms):
/// NaturalGasState::phaseCheck says two-phase or undetermined. Its cache holds the
/// mixture, the base densities and the last phase verdicts of each distinct composition it met
/// (a few at a time), so an index that repeats one analysis makes its mixture once.
class NaturalGasModel final : public PropertyModel {
 public:
  explicit constexpr NaturalGasModel(GasEquation equation) : equation_(equation) {}

  [[nodiscard]] FluidEvaluation state(const FluidSpec& fluid, std::optional<double> pressurePa,
                                      double temperatureK, ModelCache* cache) const override;
  [[nodiscard]] BaseDensityEvaluation baseDensity(const FluidSpec& fluid, const BaseState& base,
                                                  ModelCache* cache) const override;
  [[nodiscard]] bool computesBaseDensity() const override { return true; }
  [[nodiscard]] bool takesComposition() const override { return true; }
  [[nodiscard]] std::unique_ptr<ModelCache> makeCache() const override;

  /// equation: the model's equation of state.
  [[nodiscard]] GasEquation equation() const { return equation_; }

 private:
  GasEquation equation_;
};

}  // namespace cases
