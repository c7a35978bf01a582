#pragma once

#include "batch/row.hpp"
#include "cases/case.hpp"

namespace batch {

/// caseOf: the engine's case of `row` (read and checked by parseRow), in SI units: the row's
/// quantities, read in their columns' default units, converted once here (mm to m, DEG-C to K,
/// a gauge pressure in kgf/cm2 to an absolute one in Pa, mmH2O to Pa, cP to Pa·s, kPa to Pa, a
/// volume flow in m3/h to m3/s, a mass flow in t/h (a base volume flow made one by the row's
/// `density_base`) to kg/s), and as they were entered in those default units, in double and read
/// straight to single precision (cases::EnteredQuantities). The fluid: the row's model, the phase
/// when the row gives one, the properties it gives, its composition in mole fractions (when it
/// gives a share of any component). A row whose model computes the base density
/// (gerg-2008, aga8-detail) leaves its base volume flows per kg/m3 of base density (t/h per
/// kg/m3) for the engine to multiply, and gives the engine its base conditions (baseStateOf)
/// with a base volume flow or a `base_conditions` cell.
cases::Case caseOf(const RowCase& row);

/// baseStateOf: the temperature (K) and absolute pressure (Pa) of `conditions`.
cases::BaseState baseStateOf(BaseConditions conditions);

}  // namespace batch
