#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "batch/row.hpp"
#include "cases/fluid_state.hpp"

namespace batch {

// The small steps every row shares. A row holds its quantities in the columns' default units
// (m3/h or t/h, kg/m3, DEG-C, kgf/cm2 G, cP, mm, mmH2O), whatever its unit cells say.

/// flowUnitToBase: the row's flows as it holds them (RowCase::flowMax) per unit of its flow: base
/// units (m3/h or t/h); a base volume flow's (Nm3/h, Sm3/h, SCFH) factor includes
/// `density_base`, except where the row's model computes the base density: there the row holds
/// t/h per kg/m3 of it, which the engine multiplies.
double flowUnitToBase(const RowCase& row);

/// flowUnitToBase: base units (m3/h or t/h) per unit of the row's flow for a row solved with the
/// fluid's state `fluid`: a base volume flow of a model that computes the base density takes
/// the state's (cases::FluidState::baseDensityKgPerM3).
double flowUnitToBase(const RowCase& row, const cases::FluidState& fluid);

/// absolutePressurePa: the row's `pressure` (kgf/cm2 G) as an absolute pressure in Pa.
double absolutePressurePa(const RowCase& row);

/// pressureInRowUnit: the absolute pressure `pa` in the row's `pressure_unit` (a gauge unit
/// through 101.325 kPa, or an absolute one).
double pressureInRowUnit(const RowCase& row, double pa);

/// fluidModelName: the name of the row's fluid model ("given", "iapws-if97").
std::string_view fluidModelName(const RowCase& row);

/// kPaAText: an absolute pressure `pa` in Pa as a message shows it: "N kPaA", N to six
/// significant digits.
std::string kPaAText(double pa);

}  // namespace batch
