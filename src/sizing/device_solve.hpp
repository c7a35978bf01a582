#pragma once

#include <optional>

#include "sizing/device_equations.hpp"
#include "sizing/device_limits.hpp"
#include "sizing/gas.hpp"
#include "sizing/solve_failure.hpp"
#include "sizing/tap_type.hpp"

namespace sizing {

// The common flow equation of every primary device solved for one unknown, in double:
//   qm = C/√(1 − β⁴) · ε · (π/4)(βD)² · √(2·Δp·ρ1),
// with the device's forms from its DeviceEquations (d itself in place of βD where the dimension
// is a throat). Diameters in mm at working temperature, everything else in SI units.

/// DeviceConditions: the fixed quantities of a solve: the device's description, the tap
/// arrangement (consulted by the orifice's C only), the pipe diameter D in mm, the density ρ1 in
/// kg/m3 at upstream conditions, the dynamic viscosity μ in Pa·s, for a gas `gas`, and a
/// calibrated C (`calibratedC`) that replaces the device's own when given.
struct DeviceConditions {
  const DeviceEquations* equations = nullptr;
  TapType taps = TapType::corner;
  double pipeDMm = 0;
  double densityKgPerM3 = 0;
  double viscosityPaS = 0;
  std::optional<Gas> gas;
  std::optional<double> calibratedC;
};

/// DevicePoint: one consistent state of the equation and the figures that follow from it.
struct DevicePoint {
  double boreMm;                         // the device's dimension (d, dc or h; see DeviceGeometry)
  double massFlowKgPerS;                 // qm
  double dpPa;                           // Δp
  double beta;                           // the (equivalent) diameter ratio
  double reynoldsD;                      // Re_D of the flow at which C was evaluated
  double c;                              // discharge coefficient (the calibrated one when given)
  double e;                              // velocity of approach factor 1/√(1 − β⁴)
  double epsilon;                        // expansibility factor, exactly 1 for a liquid
  std::optional<double> pressureLossPa;  // Δϖ, where the device's part gives it
  std::optional<double> pressureRatio;   // p2/p1, gases only
  /// The uncertainty of C in percent: the part's, only within the limits of C and for the part's
  /// own C (none for a calibrated C).
  std::optional<double> cUncertaintyPercent;
  /// The uncertainty of ε in percent, gases within the pressure-ratio limit only, where the part
  /// gives one.
  std::optional<double> epsilonUncertaintyPercent;
  // The device's limits of use at the point, evaluated; with a calibrated C the Reynolds limit
  // (which bounds the part's C, not a calibrated one) is never left.
  LimitFigures limits;
};

/// evaluateDevice: the figures at the given dimension, mass flow and differential pressure, C at
/// the Reynolds number of `reynoldsFlowKgPerS`, without solving anything.
DevicePoint evaluateDevice(const DeviceConditions& conditions, double boreMm, double massFlowKgPerS,
                           double dpPa, double reynoldsFlowKgPerS);

/// rateFlowDevice: the mass flow that the dimension `boreMm` passes at `dpPa`, with C at that
/// flow's own Reynolds number (solved with findRoot to 1e-12 relative where C depends on it,
/// closed form otherwise). No solution (SolveFailure, figures in SI units): `inputs` when no
/// description is given, a quantity is not above zero or not finite or the dimension gives no β
/// in (0, 1); `dpNotBelowP1` (`at` Δp) for a gas; `noFlowRoot` when the solve finds no root
/// (`at` Re_D of the flow of C = 1, `value` the C there); `notFinite` for a flow that is not.
[[nodiscard]] Solution<DevicePoint> rateFlowDevice(const DeviceConditions& conditions,
                                                   double boreMm, double dpPa);

/// flowCeilingDevice: the point at which `boreMm` passes, at `dpPa`, the flow that C = 1 gives,
/// with the device's C then evaluated at that flow's Reynolds number: with ε and C at most 1 no
/// flow at this Δp is larger, so no solution of rateFlowDevice has a higher Re_D. std::nullopt
/// as for rateFlowDevice's inputs.
[[nodiscard]] std::optional<DevicePoint> flowCeilingDevice(const DeviceConditions& conditions,
                                                           double boreMm, double dpPa);

/// sizeBoreDevice: the dimension that passes `massFlowKgPerS` at `dpPa`, with C at the Reynolds
/// number of `reynoldsFlowKgPerS`: the smallest β that does, to the last bit (smallestBetaRoot's
/// double, found by seededBetaRoot from `startBeta`, by default the closed form at the device's
/// C and ε at β = 0.6; any start in (0, 1) gives the same double; the device's
/// dischargeCoefficientBound proving the points of the scan below it), turned into the dimension
/// (boreForBeta). No solution as for rateFlowDevice's inputs, and `noBetaBelowMax`
/// (`value` the flow at kMaxBeta, kg/s), `noBetaAboveZero` (`at` the smallest β tried, `value`
/// its flow) or `notFinite` (`at` β) from the search.
[[nodiscard]] Solution<DevicePoint> sizeBoreDevice(const DeviceConditions& conditions,
                                                   double massFlowKgPerS, double dpPa,
                                                   double reynoldsFlowKgPerS,
                                                   std::optional<double> startBeta = std::nullopt);

/// rateDpDevice: the differential pressure at which `boreMm` passes `massFlowKgPerS`, C at that
/// flow's Reynolds number: closed form for a liquid; for a gas the first Δp going up from 0
/// (firstRootGoingUp from the liquid's Δp, 1e-12 relative). No solution as for rateFlowDevice's
/// inputs, `notFinite` (`at` Δp, Pa) and, for a gas, `cNotPositive` (`value` C) for a C at the
/// flow's Re_D not above zero and `flowAbovePeak` for a flow through the dimension that peaks
/// below the flow asked (`at` the Δp of the peak, Pa, `value` its flow, kg/s).
[[nodiscard]] Solution<DevicePoint> rateDpDevice(const DeviceConditions& conditions, double boreMm,
                                                 double massFlowKgPerS);

}  // namespace sizing
