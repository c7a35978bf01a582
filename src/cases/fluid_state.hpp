#pragma once

#include <optional>

#include "cases/natural_gas.hpp"
#include "cases/vocabulary.hpp"

namespace cases {

/// FluidState: what a property model gives of a case's fluid at its upstream pressure and
/// temperature: what the equations take, what the checks judge, and the model's extras for the
/// front ends. SI units; pressures absolute.
struct FluidState {
  Phase phase = Phase::liquid;
  double densityKgPerM3 = 0;
  double viscosityPaS = 0;
  std::optional<double> kappa;              // gases: the isentropic exponent ρw²/p, or as given
  bool kappaGiven = false;                  // κ is the given one, not the model's
  std::optional<double> vapourPressurePa;   // liquids: as given, or the model's ps(T)
  std::optional<double> speedOfSoundMPerS;  // gases: the model's w, or √(κ·p/ρ) of a given κ
  // The model's extras.
  std::optional<int> region;                     // the region of its equations (IF97's number)
  std::optional<double> saturationPressurePa;    // ps(T), up to the critical temperature
  std::optional<double> saturationTemperatureK;  // Ts(p) of a state taken as saturated
  bool viscosityExtrapolated = false;            // beyond the viscosity equation's range
  bool viscosityEstimated = false;               // the model's correlation, none was given
  // At the case's base conditions (Case::base): the given density, or the model's.
  std::optional<double> baseDensityKgPerM3;
  std::optional<NaturalGasState> naturalGas;  // the extras of a natural gas's model
};

}  // namespace cases
