// orifice/case.hpp: a flow element in its pipe, its fluid and its operating point, in SI units.
//
// Failure policy of the orifice library: no function throws (std::bad_alloc aside). A case
// without a valid solution is an ordinary result that says why (orifice::Failure); a table whose
// header cannot be read says so in orifice::TableResult::error. Nothing is global or mutable:
// every function may be called on any thread at once, and a result never depends on the thread
// or on what was solved before. There is no ABI promise: build against the headers you link.
//
// Example (examples/api/solve_case.cpp, run as a test):
//
//   orifice::Case kase;
//   kase.taps = orifice::Taps::flange;
//   kase.plateMaterial = orifice::Material::sus304;
//   kase.pipeD20M = 0.150;           // m
//   kase.temperatureK = 353.15;      // 80 DEG-C
//   kase.fluid.densityKgPerM3 = 990;
//   kase.fluid.viscosityPaS = 0.8e-3;
//   kase.flowMax = 120.0 / 3600.0;   // m3/s
//   kase.flowAvg = 80.0 / 3600.0;
//   kase.dpPa = 2500 * 9.80665;      // 2500 mmH2O
//   const orifice::Result result = orifice::solveCase(kase);
//   if (result.failure) return fail(result.failure->message);
//   std::printf("bore %.3f mm\n", *result.figures.boreD20M * 1000);  // bore 95.223 mm

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "orifice/installation.hpp"  // IWYU pragma: export
#include "orifice/restriction.hpp"   // IWYU pragma: export

namespace orifice {

/// Device: the primary device. `orifice` is the concentric square-edged plate (ISO 5167-1:1991
/// or ISO 5167-2:2003, see Standard); every other device has one publication: the nozzles
/// ISO 5167-3:2003, the classical Venturi tubes ISO 5167-4:2003, the cone meter ISO 5167-5:2016,
/// the wedge meter ISO 5167-6:2019 and the three plates of ISO/TR 15377:2007.
/// `restrictionOrifice` meters nothing: plates in series that take a permanent pressure drop
/// (Case::restriction, orifice/restriction.hpp).
enum class Device : std::uint8_t {
  orifice,
  isa1932Nozzle,
  longRadiusNozzle,
  venturiNozzle,
  venturiAsCast,
  venturiMachined,
  venturiRoughWelded,
  cone,
  wedge,
  eccentricOrifice,
  quarterCircleOrifice,
  conicalEntranceOrifice,
  restrictionOrifice,
};

/// Taps: the pressure taps of an orifice plate (a device's taps are its part's).
enum class Taps : std::uint8_t { corner, dAndDHalf, flange, venaContracta };

/// Standard: the equations of an orifice plate: ISO 5167-1:1991 (Stolz) or ISO 5167-2:2003
/// (Reader-Harris/Gallagher). Not consulted for another device.
enum class Standard : std::uint8_t { iso1991, iso2003 };

/// Solve: the unknown: the bore for the maximum flow at ΔP, the flow at ΔP through the given
/// bore, or ΔP at the maximum flow through the given bore.
enum class Solve : std::uint8_t { bore, flow, dp };

/// Phase: a liquid (ε = 1) or a gas (ε from κ and the absolute upstream pressure).
enum class Phase : std::uint8_t { liquid, gas };

/// FlowKind: a case's flows as volumes at flowing conditions (m3/s), as masses (kg/s), or as
/// volumes at base conditions (m3/s at Case::base: a gas's Nm3/h, Sm3/h or SCFH), which the
/// case makes masses with the fluid's density at base conditions (given, or its model's).
enum class FlowKind : std::uint8_t { volume, mass, baseVolume };

/// BaseState: the base conditions of a volume at base conditions (and of the density at them):
/// 0 DEG-C and 101.325 kPa (normal), 15 DEG-C and 101.325 kPa, or 60 degF and 14.696 psia.
struct BaseState {
  double temperatureK = 0;
  double pressurePa = 0;  // absolute
};

/// kGasComponentCount: the components of a natural gas's composition (GERG-2008 and AGA 8
/// DETAIL): methane, nitrogen, carbon dioxide, ethane, propane, isobutane, n-butane,
/// isopentane, n-pentane, n-hexane, n-heptane, n-octane, n-nonane, n-decane, hydrogen, oxygen,
/// carbon monoxide, water, hydrogen sulfide, helium, argon: the order of batch's columns
/// `methane` ... `argon` and of MoleFractions.
inline constexpr std::size_t kGasComponentCount = 21;

/// MoleFractions: one mole fraction (0 to 1) per component, in the order above.
using MoleFractions = std::array<double, kGasComponentCount>;

/// Material: the pipe's or the element's material, for its thermal expansion (the catalogue
/// codes 1 to 9 of `orifice batch`, in that order: SS41P, SCPH2, FC20, SUS410, SUS310, SUS304,
/// SUS316, HC, TITAN).
enum class Material : std::uint8_t {
  ss41p,
  scph2,
  fc20,
  sus410,
  sus310,
  sus304,
  sus316,
  hc,
  titan
};

/// Fluid: the fluid as given: the property model that gives its state at the case's pressure
/// and temperature, by name (orifice::fluidModels(): "given", "iapws-if97" with its aliases
/// "water" and "steam"; ASCII case-insensitive), the phase where it is given, and the properties
/// given with it. The `given` model takes the properties as they are (a liquid needs density
/// and viscosity, a gas also κ and the pressure); a model that computes a property refuses it
/// given (a failure, never a silent choice). A natural gas's model ("gerg-2008",
/// "aga8-detail") takes its composition (mole fractions of any sum within 0.01 of 1, scaled to
/// 1; a model that takes none fails a case that gives one).
struct Fluid {
  std::string model = "given";
  std::optional<Phase> phase;                // none: the model's (`given`: a liquid)
  std::optional<double> densityKgPerM3;      // at upstream conditions, kg/m3
  std::optional<double> viscosityPaS;        // dynamic viscosity at upstream conditions, Pa·s
  std::optional<double> kappa;               // a gas's isentropic exponent
  std::optional<double> vapourPressurePa;    // a liquid's, absolute, Pa: cavitation and flashing
  std::optional<double> baseDensityKgPerM3;  // at Case::base, kg/m3 (given model)
  std::optional<MoleFractions> composition;  // a natural gas's
};

/// Case: one flow element in its pipe, its fluid and its operating point, with one unknown,
/// in SI units. A field that the case's unknown, phase or device does not use is not
/// consulted. Quantities not above zero, not finite or outside the equations' ranges give a
/// failure or findings, never a figure that is NaN.
struct Case {
  Device device = Device::orifice;
  Taps taps = Taps::corner;  // an orifice plate's
  Standard standard = Standard::iso1991;
  Solve solve = Solve::bore;
  Material pipeMaterial = Material::ss41p;
  Material plateMaterial = Material::ss41p;  // of the element
  double pipeD20M = 0;  // inner diameter of the pipe at 20 DEG-C, m (0 with a nominalPipe)
  // The pipe by its nominal size and schedule, whose table gives its inner diameter in place of
  // pipeD20M (Figures::pipeD20M, pipeOutsideM and pipeWallM say which it was).
  std::optional<NominalPipe> nominalPipe;
  StraightRun run;                 // the fitting upstream and the straight lengths
  InputUncertainties uncertainty;  // for the uncertainty of the flow
  double boreD20M = 0;      // flow and dp cases: bore, cone diameter or wedge height at 20 DEG-C, m
  double temperatureK = 0;  // working temperature, K
  std::optional<double> pressurePa;  // upstream, absolute, Pa; a gas and a fluid model need it
  Fluid fluid;
  FlowKind flowKind = FlowKind::volume;
  double flowMax = 0;             // bore and dp cases: m3/s or kg/s by flowKind
  std::optional<double> flowAvg;  // none: the maximum flow
  // The base conditions of a FlowKind::baseVolume flow (needed there); a case with other flows
  // may give them for the fluid's density at them (Figures::baseDensityKgPerM3).
  std::optional<BaseState> base;
  double dpPa = 0;  // bore and flow cases: ΔP at the maximum flow, Pa
  // A calibrated discharge coefficient in place of the device's own (not for a 1991 orifice
  // plate: a failure), and its uncertainty in percent.
  std::optional<double> dischargeCoefficient;
  std::optional<double> dischargeUncertaintyPercent;
  Restriction restriction;  // a restriction orifice's plates (not consulted for another device)
};

}  // namespace orifice
