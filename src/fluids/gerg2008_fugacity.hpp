#pragma once

#include "fluids/gas_composition.hpp"

namespace fluids {

/// gerg2008LogFugacityCoefficients: ln phi_i of each component of `composition` by GERG-2008 at
/// `molarDensityMolPerM3` and `temperatureK` (both above 0; the state's own density, of either
/// phase): d(n alpha^r)/dn_i at constant T, V and the other mole numbers, less ln Z, in closed
/// form (Kunz and Wagner, J. Chem. Eng. Data 57 (2012) 3032: alpha^r = sum x_i alpha^r_oi +
/// sum x_i x_j F_ij alpha^r_ij and the reducing functions of its eqs. 7.9 and 7.10, differentiated
/// in the mole fractions), from the terms of the components and pairs present, no mixture made.
/// Agrees with five-point differences of n alpha^r in whole mixtures to 6e-9 relative
/// (tests/fluids/gerg2008_fugacity_test.cpp); about 2.6 us for a natural gas of ten
/// components. 0 for a component the composition does not hold.
MoleFractions gerg2008LogFugacityCoefficients(const Composition& composition,
                                              double molarDensityMolPerM3, double temperatureK);

}  // namespace fluids
