#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "units/constants.hpp"

namespace batch {

/// BaseConditions: the reference state of a base volume flow (Nm3/h, Sm3/h, SCFH) and of the
/// row's `density_base`: `normal` 0 DEG-C and 101.325 kPa, `iso15C` 15 DEG-C and 101.325 kPa
/// (ISO 13443), `us60F` 60 degF and 14.696 psia.
enum class BaseConditions : std::int32_t { normal = 1, iso15C = 2, us60F = 3 };

/// FlowBase: whether a flow unit is a volume at base conditions, and which: `none` (an actual
/// volume or a mass), a unit of one base (`normal`: Nm3/h, `us60F`: SCFH), or `chosen` (Sm3/h:
/// the row's `base_conditions`, iso-15C when it has none).
enum class FlowBase : std::uint8_t { none, normal, us60F, chosen };

/// QuantityUnit: one unit a quantity column may be given in, by its name in the unit column or
/// one of its `aliases` (other spellings in common use). A value v in this unit is
/// (v − `zero`)·`toBase`/`divisor` + `offset` in the column's default unit (toDefaultUnit). The
/// first unit of each table is the default (`toBase` 1, no offset): a cell in it is read straight
/// to single precision, exactly as the dialogue reads its answer. `lowest`: temperatures only,
/// absolute zero in the unit; a cell below it is refused.
struct QuantityUnit {
  std::string_view name;
  double toBase;
  double offset;
  bool mass = false;  // flows only: a mass flow (t/h base) rather than a volume flow (m3/h)
  // Flows only: a volume at base conditions, a mass flow once multiplied by the row's
  // `density_base` (kg/m3): `toBase` is then t/h per (unit · kg/m3).
  FlowBase base = FlowBase::none;
  std::array<std::string_view, 4> aliases{};
  double zero = 0.0;
  double divisor = 1.0;
  double lowest = -std::numeric_limits<double>::infinity();
};

using UnitTable = std::span<const QuantityUnit>;

/// isDefaultUnit: whether a value in `unit` is the value in the default unit, unchanged.
constexpr bool isDefaultUnit(const QuantityUnit& unit) {
  return unit.toBase == 1.0 && unit.offset == 0.0 && unit.zero == 0.0 && unit.divisor == 1.0;
}

/// toDefaultUnit: `value` in `unit` as a value in the column's default unit. A unit without
/// `zero` and `divisor` gives value·toBase + offset exactly.
constexpr double toDefaultUnit(const QuantityUnit& unit, double value) {
  return (value - unit.zero) * unit.toBase / unit.divisor + unit.offset;
}

/// fromDefaultUnit: `value` in the column's default unit as a value in `unit` (the inverse of
/// toDefaultUnit, (value − offset)/toBase for a unit without `zero` and `divisor`).
constexpr double fromDefaultUnit(const QuantityUnit& unit, double value) {
  return (value - unit.offset) * unit.divisor / unit.toBase + unit.zero;
}

// The units' definitions (units/constants.hpp).
using units::kAtmosphereKgfCm2;
using units::kKgPerPound;
using units::kKPaPerKgfCm2;
using units::kLitresPerUsGal;
using units::kM3PerFt3;
using units::kMmPerInch;
using units::kPascalPerInH2O4C;
using units::kPascalPerInH2O60F;
using units::kPascalPerMmH2O;
using units::kPascalPerPsi;

// The factors of the tables below, from the definitions above.
inline constexpr double kM3hPerUsGpm = kLitresPerUsGal * 60.0 / 1000.0;
inline constexpr double kKgfCm2PerPsi = kPascalPerPsi / units::kPascalPerKPa / kKPaPerKgfCm2;
inline constexpr double kKgM3PerLbFt3 = kKgPerPound / kM3PerFt3;
inline constexpr double kMmH2OPerInH2O4C = kPascalPerInH2O4C / kPascalPerMmH2O;
inline constexpr double kMmH2OPerInH2O60F = kPascalPerInH2O60F / kPascalPerMmH2O;

/// kFlowUnits: volume flows to m3/h, mass flows to t/h; base volume flows (Nm3/h, Sm3/h, SCFH)
/// to t/h through the row's `density_base` (kg/m3 at the row's base conditions).
inline constexpr std::array<QuantityUnit, 12> kFlowUnits{
    {
     {"m3/h", 1.0, 0.0, false, FlowBase::none, {"m3/hr", "m³/h", "m³/hr"}},
     {"l/min", 0.06, 0.0, false, FlowBase::none},
     {"m3/s", units::kSecondsPerHour, 0.0, false, FlowBase::none, {"m³/s"}},
     {"US gpm", kM3hPerUsGpm, 0.0, false, FlowBase::none, {"USgpm", "gpm", "gal/min"}},
     {"ft3/h", kM3PerFt3, 0.0, false, FlowBase::none, {"ft3/hr", "ft³/h", "cfh"}},
     {"t/h", 1.0, 0.0, true, FlowBase::none},
     {"kg/h", 0.001, 0.0, true, FlowBase::none},
     {"kg/s", 3.6, 0.0, true, FlowBase::none},
     {"lb/h", kKgPerPound / 1000.0, 0.0, true, FlowBase::none, {"lb/hr", "lbm/h", "lbm/hr"}},
     {"Nm3/h", 0.001, 0.0, true, FlowBase::normal, {"Nm3/hr", "Nm³/h", "Nm³/hr"}},
     {"Sm3/h", 0.001, 0.0, true, FlowBase::chosen, {"Sm3/hr", "Sm³/h", "Sm³/hr"}},
     {"SCFH", kM3PerFt3 / 1000.0, 0.0, true, FlowBase::us60F, {"scf/h", "scf/hr"}},
     }
};

/// kPressureUnits: upstream pressure to kgf/cm2 G.
inline constexpr std::array<QuantityUnit, 9> kPressureUnits{
    {
     {"kgf/cm2G", 1.0, 0.0, false, FlowBase::none, {"kg/cm2G", "kgf/cm2 G", "kg/cm2 G"}},
     {"kPaG", 1.0 / kKPaPerKgfCm2, 0.0, false, FlowBase::none, {"kPa G"}},
     {"MPaG", 1000.0 / kKPaPerKgfCm2, 0.0, false, FlowBase::none, {"MPa G"}},
     {"barG", 100.0 / kKPaPerKgfCm2, 0.0, false, FlowBase::none, {"bar G"}},
     {"psig", kKgfCm2PerPsi, 0.0, false, FlowBase::none, {"psi G", "psi(g)"}},
     {"kPaA", 1.0 / kKPaPerKgfCm2, -kAtmosphereKgfCm2, false, FlowBase::none, {"kPa A"}},
     {"MPaA", 1000.0 / kKPaPerKgfCm2, -kAtmosphereKgfCm2, false, FlowBase::none, {"MPa A"}},
     {"barA", 100.0 / kKPaPerKgfCm2, -kAtmosphereKgfCm2, false, FlowBase::none, {"bar A"}},
     {"psia", kKgfCm2PerPsi, -kAtmosphereKgfCm2, false, FlowBase::none, {"psi A", "psi(a)"}},
     }
};

/// kVapourPressureUnits: a vapour pressure (absolute) to kPaA.
inline constexpr std::array<QuantityUnit, 6> kVapourPressureUnits{
    {
     {"kPaA", 1.0, 0.0},
     {"PaA", 0.001, 0.0},
     {"MPaA", 1000.0, 0.0},
     {"barA", 100.0, 0.0},
     {"kgf/cm2A", kKPaPerKgfCm2, 0.0},
     {"psia", kPascalPerPsi / 1000.0, 0.0, false, FlowBase::none, {"psi A", "psi(a)"}},
     }
};

/// kViscosityUnits: dynamic viscosity to cP.
inline constexpr std::array<QuantityUnit, 3> kViscosityUnits{
    {
     {"cP", 1.0, 0.0},
     {"mPa.s", 1.0, 0.0, false, FlowBase::none, {"mPa s", "mPa·s"}},
     {"Pa.s", units::kCentipoisePerPascalSecond, 0.0, false, FlowBase::none, {"Pa s", "Pa·s"}},
     }
};

/// kDpUnits: differential pressure to mmH2O (9.80665 Pa); inH2O is water at 4 DEG-C
/// (249.082 Pa), inH2O@60F water at 60 degF (248.84 Pa).
inline constexpr std::array<QuantityUnit, 9> kDpUnits{
    {
     {"mmH2O", 1.0, 0.0, false, FlowBase::none, {"mmAq", "mmWC"}},
     {"Pa", 1.0 / kPascalPerMmH2O, 0.0},
     {"kPa", 1000.0 / kPascalPerMmH2O, 0.0},
     {"mbar", 100.0 / kPascalPerMmH2O, 0.0},
     {"bar", 100000.0 / kPascalPerMmH2O, 0.0},
     {"kgf/cm2", 10000.0, 0.0, false, FlowBase::none, {"kg/cm2"}},
     {"inH2O", kMmH2OPerInH2O4C, 0.0, false, FlowBase::none, {"inAq", "inWC", "inH2O@4C"}},
     {"inH2O@60F", kMmH2OPerInH2O60F, 0.0, false, FlowBase::none, {"inWC@60F", "inAq@60F"}},
     {"psi", kPascalPerPsi / kPascalPerMmH2O, 0.0, false, FlowBase::none, {"psid"}},
     }
};

/// kDensityUnits: density at flowing conditions to kg/m3.
inline constexpr std::array<QuantityUnit, 3> kDensityUnits{
    {
     {"kg/m3", 1.0, 0.0, false, FlowBase::none, {"kg/m³"}},
     {"g/cm3", 1000.0, 0.0, false, FlowBase::none, {"g/cm³", "g/ml", "kg/l"}},
     {"lb/ft3", kKgM3PerLbFt3, 0.0, false, FlowBase::none, {"lb/ft³", "lbm/ft3", "pcf"}},
     }
};

/// kBaseDensityUnits: density at base conditions to kg/m3 (kg/Nm3, kg/Sm3).
inline constexpr std::array<QuantityUnit, 2> kBaseDensityUnits{
    {
     {"kg/m3", 1.0, 0.0, false, FlowBase::none, {"kg/Nm3", "kg/Sm3", "kg/m³"}},
     {"lb/ft3", kKgM3PerLbFt3, 0.0, false, FlowBase::none, {"lb/scf", "lbm/ft3", "lb/ft³"}},
     }
};

/// kCompositionUnits: a component's share of a natural gas to mole percent (mol%, the default)
/// from mol% or a mole fraction; below 0 is refused.
inline constexpr std::array<QuantityUnit, 2> kCompositionUnits{
    {
     {"mol%", 1.0, 0.0, false, FlowBase::none, {"mol %", "mole-percent", "%"}, 0.0, 1.0, 0.0},
     {"mole-fraction",
         100.0,
         0.0,
         false,
         FlowBase::none,
         {"mol/mol", "fraction"},
         0.0,
         1.0,
         0.0},
     }
};

/// kZeroKInC: absolute zero, 0 K, in DEG-C.
inline constexpr double kZeroKInC = -units::kZeroCelsiusK;

/// kTemperatureUnits: temperature to DEG-C: K − 273.15, (degF − 32)·5/9, each with its absolute
/// zero (the fields: name, toBase, offset, mass, base, aliases, zero, divisor, lowest).
inline constexpr std::array<QuantityUnit, 3> kTemperatureUnits{
    {
     {"DEG-C", 1.0, 0.0, false, FlowBase::none, {"degC", "°C", "℃", "C"}, 0.0, 1.0, kZeroKInC},
     {"K", 1.0, kZeroKInC, false, FlowBase::none, {"kelvin"}, 0.0, 1.0, 0.0},
     {"degF", 5.0, 0.0, false, FlowBase::none, {"DEG-F", "°F", "℉", "F"}, 32.0, 9.0, -459.67},
     }
};

/// kLengthUnits: the pipe's and the bore's diameters to mm.
inline constexpr std::array<QuantityUnit, 3> kLengthUnits{
    {
     {"mm", 1.0, 0.0},
     {"m", 1000.0, 0.0},
     {"in", kMmPerInch, 0.0, false, FlowBase::none, {"inch", "inches"}},
     }
};

/// kNoUnits: the one implicit unit of a quantity without a unit column (kappa, a C).
inline constexpr std::array<QuantityUnit, 1> kNoUnits{
    {
     {"", 1.0, 0.0},
     }
};

/// findUnit: the unit of `table` named `name` or one of its aliases (ASCII case-insensitive,
/// blanks around it ignored, full-width forms read as ASCII: "ｍ３/ｈ" is m3/h, "㎜H2O" mmH2O);
/// the table's first unit for an empty name; nullptr for an unknown name.
const QuantityUnit* findUnit(UnitTable table, std::string_view name);

}  // namespace batch
