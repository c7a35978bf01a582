#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "batch/row.hpp"

namespace batch {

/// kSaturationBandK: the band around Ts(p), ±2 K, in which an `iapws-if97` row must give its
/// `phase` and takes the saturated properties at its pressure; only below the critical
/// temperature, above which there is no saturation.
inline constexpr double kSaturationBandK = 2.0;

/// ModelFault: why a row's fluid model cannot give it properties: the column to name and what.
struct ModelFault {
  std::string_view column;
  std::string what;
};

/// applyFluidModel: completes a parsed row's fluid. A `given` row keeps its cells; its
/// `vapour_pressure`, if any, needs `pressure` and becomes `vapourPressurePa`. An `iapws-if97`
/// row must give `temperature` and `pressure` and none of `density`, `viscosity`, `kappa` and
/// `vapour_pressure`; its state (T, p absolute) must lie in IF97's range. Within
/// kSaturationBandK of Ts(p) it must give `phase` and takes the saturated vapour (gas) or
/// liquid at p; elsewhere its phase follows the region (1: liquid; 2, 3 and 5: gas) and a
/// `phase` cell that says otherwise is a fault. The row then gets the density (kg/m3), the
/// viscosity (cP), for a gas κ = ρw²/p, and `water`; a liquid also gets ps(T) as its vapour
/// pressure. std::nullopt on success.
[[nodiscard]] std::optional<ModelFault> applyFluidModel(RowCase& row);

/// pressureInRowUnit: the absolute pressure `pa` in the row's `pressure_unit` (a gauge unit
/// through 101.325 kPa, or an absolute one).
double pressureInRowUnit(const RowCase& row, double pa);

/// fluidModelName: "given" or "iapws-if97".
std::string_view fluidModelName(FluidModel model);

}  // namespace batch
