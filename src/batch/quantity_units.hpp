#pragma once

#include <array>
#include <span>
#include <string_view>

#include "sizing/units.hpp"

namespace batch {

/// QuantityUnit: one unit a quantity column may be given in, by its name in the unit column or
/// one of its `aliases` (other spellings in common use). A value v in this unit is v·`toBase` +
/// `offset` in the column's default unit. The first unit of each table is the default (`toBase`
/// 1, `offset` 0): a cell in it is read straight to single precision, exactly as the dialogue
/// reads its answer.
struct QuantityUnit {
  std::string_view name;
  double toBase;
  double offset;
  bool mass = false;  // flows only: a mass flow (t/h base) rather than a volume flow (m3/h)
  // Flows only: a normal volume flow (Nm3/h), a mass flow once multiplied by the row's
  // `density_normal` (kg/Nm3): `toBase` is then per kg/Nm3.
  bool normal = false;
  std::array<std::string_view, 4> aliases{};
};

using UnitTable = std::span<const QuantityUnit>;

// Pascal per mmH2O and kPa per kgf/cm2; 101.325 kPa between gauge and absolute.
using sizing::kAtmosphereKgfCm2;
using sizing::kKPaPerKgfCm2;
using sizing::kPascalPerMmH2O;

/// kFlowUnits: volume flows to m3/h, mass flows to t/h; normal volume flows (Nm3/h, at 0 DEG-C
/// and 101.325 kPa) to t/h through the row's `density_normal`.
inline constexpr std::array<QuantityUnit, 7> kFlowUnits{
    {
     {"m3/h", 1.0, 0.0, false, false, {"m3/hr", "m³/h", "m³/hr"}},
     {"l/min", 0.06, 0.0, false, false},
     {"m3/s", 3600.0, 0.0, false, false, {"m³/s"}},
     {"t/h", 1.0, 0.0, true, false},
     {"kg/h", 0.001, 0.0, true, false},
     {"kg/s", 3.6, 0.0, true, false},
     {"Nm3/h", 0.001, 0.0, true, true, {"Nm3/hr", "Nm³/h", "Nm³/hr"}},
     }
};

/// kPressureUnits: upstream pressure to kgf/cm2 G.
inline constexpr std::array<QuantityUnit, 7> kPressureUnits{
    {
     {"kgf/cm2G", 1.0, 0.0, false, false, {"kg/cm2G", "kgf/cm2 G", "kg/cm2 G"}},
     {"kPaG", 1.0 / kKPaPerKgfCm2, 0.0, false, false, {"kPa G"}},
     {"MPaG", 1000.0 / kKPaPerKgfCm2, 0.0, false, false, {"MPa G"}},
     {"barG", 100.0 / kKPaPerKgfCm2, 0.0, false, false, {"bar G"}},
     {"kPaA", 1.0 / kKPaPerKgfCm2, -kAtmosphereKgfCm2, false, false, {"kPa A"}},
     {"MPaA", 1000.0 / kKPaPerKgfCm2, -kAtmosphereKgfCm2, false, false, {"MPa A"}},
     {"barA", 100.0 / kKPaPerKgfCm2, -kAtmosphereKgfCm2, false, false, {"bar A"}},
     }
};

/// kVapourPressureUnits: a vapour pressure (absolute) to kPaA.
inline constexpr std::array<QuantityUnit, 5> kVapourPressureUnits{
    {
     {"kPaA", 1.0, 0.0},
     {"PaA", 0.001, 0.0},
     {"MPaA", 1000.0, 0.0},
     {"barA", 100.0, 0.0},
     {"kgf/cm2A", kKPaPerKgfCm2, 0.0},
     }
};

/// kViscosityUnits: dynamic viscosity to cP.
inline constexpr std::array<QuantityUnit, 3> kViscosityUnits{
    {
     {"cP", 1.0, 0.0},
     {"mPa.s", 1.0, 0.0, false, false, {"mPa s", "mPa·s"}},
     {"Pa.s", 1000.0, 0.0, false, false, {"Pa s", "Pa·s"}},
     }
};

/// kDpUnits: differential pressure to mmH2O (9.80665 Pa); inH2O is water at 4 DEG-C
/// (249.082 Pa).
inline constexpr std::array<QuantityUnit, 7> kDpUnits{
    {
     {"mmH2O", 1.0, 0.0, false, false, {"mmAq", "mmWC"}},
     {"Pa", 1.0 / kPascalPerMmH2O, 0.0},
     {"kPa", 1000.0 / kPascalPerMmH2O, 0.0},
     {"mbar", 100.0 / kPascalPerMmH2O, 0.0},
     {"bar", 100000.0 / kPascalPerMmH2O, 0.0},
     {"kgf/cm2", 10000.0, 0.0, false, false, {"kg/cm2"}},
     {"inH2O", 249.082 / kPascalPerMmH2O, 0.0, false, false, {"inAq", "inWC"}},
     }
};

/// kNoUnits: the one implicit unit of a quantity without a unit column (mm, kg/m3, DEG-C).
inline constexpr std::array<QuantityUnit, 1> kNoUnits{
    {
     {"", 1.0, 0.0},
     }
};

/// findUnit: the unit of `table` named `name` or one of its aliases (ASCII case-insensitive,
/// blanks around it ignored); the table's first unit for an empty name; nullptr for an unknown
/// name.
const QuantityUnit* findUnit(UnitTable table, std::string_view name);

}  // namespace batch
