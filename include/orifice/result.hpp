// orifice/result.hpp: what solving a case gives: its figures in SI units, its findings by code
// and, when there is no valid solution, its failure. (Failure policy: orifice/case.hpp.)
//
// Example (examples/api/solve_case.cpp, run as a test):
//
//   for (const orifice::Finding& finding : result.findings) {
//     std::printf("%s: %s\n", finding.code.c_str(), finding.message.c_str());
//   }
//   ...
//   std::printf("%s (%s): %s\n", failure->reason.c_str(), failure->input.c_str(),
//               failure->message.c_str());

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orifice {

/// Figures: every figure of a solved case, in SI units (m, Pa, kg/s). An empty figure does not
/// apply to the case (tap positions of corner and flange taps, uncertainties of 1991 cases,
/// every figure of a case that failed).
struct Figures {
  std::optional<double> pipeDtM;                          // pipe at working temperature, m
  std::optional<double> boreDtM;                          // bore at working temperature, m
  std::optional<double> beta;                             // d/D at working temperature
  std::optional<double> m;                                // β²
  std::optional<double> c;                                // discharge coefficient
  std::optional<double> e;                                // 1/√(1 − β⁴)
  std::optional<double> alpha;                            // flow coefficient C·e
  std::optional<double> reynoldsMax;                      // pipe Re_D at the maximum flow
  std::optional<double> reynoldsAverage;                  // pipe Re_D at the average flow
  std::optional<double> upstreamTapM;                     // D and D/2, vena contracta taps, m
  std::optional<double> downstreamTapM;                   // D and D/2, vena contracta taps, m
  std::optional<double> pressureLossPa;                   // pressure loss across the element
  std::optional<double> pipeAreaExpansion;                // E1 of the pipe material
  std::optional<double> plateAreaExpansion;               // E2 of the element's material
  std::optional<double> calculatedFlowKgPerS;             // the equation's mass flow, kg/s
  std::optional<double> epsilon;                          // expansibility, 1 for a liquid
  std::optional<double> dischargeUncertaintyPercent;      // 2003 cases within the limits, %
  std::optional<double> expansibilityUncertaintyPercent;  // 2003 gases within the limits, %
  // The unknown: exactly one of these, by Case::solve (a restriction orifice's dp case:
  // pressureDropPa).
  std::optional<double> boreD20M;       // bore cases, m at 20 DEG-C
  std::optional<double> flowMaxKgPerS;  // flow cases, kg/s
  std::optional<double> dpPa;           // dp cases, Pa
  // The fluid's state the case was solved with (given, or its model's), at upstream conditions.
  std::optional<double> densityKgPerM3;
  std::optional<double> viscosityPaS;
  std::optional<double> kappa;                  // a gas's
  std::optional<int> if97Region;                // IAPWS-IF97: the region of the state
  std::optional<double> saturationPressurePa;   // IAPWS-IF97: ps(T) of a liquid, absolute
  std::optional<double> baseDensityKgPerM3;     // at Case::base: given, or the model's
  std::optional<double> compressibilityFactor;  // a natural gas's Z at upstream conditions
  std::optional<double> molarMassKgPerMol;      // a natural gas's
  // A natural gas's at Case::base (given there), ISO 6976:2016 for the real gas, J/m3.
  std::optional<double> superiorCalorificValueJPerM3;
  std::optional<double> superiorWobbeIndexJPerM3;
  std::optional<double> pressureRatio;  // a gas's p2/p1 = 1 − ΔP/p1 at the maximum flow's ΔP
  // The pipe the case was solved with, at 20 DEG-C, m: its inner diameter (Case::pipeD20M, or
  // its table's), and the outside diameter and wall of a Case::nominalPipe.
  std::optional<double> pipeD20M;
  std::optional<double> pipeOutsideM;
  std::optional<double> pipeWallM;
  // A case that gives its Case::run: the straight lengths that its device's table asks at its β,
  // in multiples of D, for zero additional uncertainty (A; none where the table gives none) and
  // for 0.5 % (B), upstream of its fitting and downstream.
  std::optional<double> upstreamLengthA;
  std::optional<double> upstreamLengthB;
  std::optional<double> downstreamLengthA;
  std::optional<double> downstreamLengthB;
  // A case that gives its Case::uncertainty: the relative expanded (k = 2) uncertainty of the
  // flow, %, as ISO 5167-1 combines its parts, and each part's contribution (|sensitivity| ×
  // its uncertainty, %).
  std::optional<double> flowUncertaintyPercent;
  std::optional<double> flowUncertaintyFromCPercent;
  std::optional<double> flowUncertaintyFromEpsilonPercent;
  std::optional<double> flowUncertaintyFromPipePercent;
  std::optional<double> flowUncertaintyFromBorePercent;
  std::optional<double> flowUncertaintyFromDpPercent;
  std::optional<double> flowUncertaintyFromDensityPercent;
  std::optional<double> flowUncertaintyFromBaseDensityPercent;
  // A restriction orifice's: its permanent drop p1 − p2 (given, or the solved one of a dp
  // case), Pa; each stage's bore at 20 DEG-C in flow order, m (the first is boreD20M of a bore
  // case); the pressures from p1 through each stage's recovered pressure to p2, absolute, Pa
  // (one more than the stages). Empty for another device.
  std::optional<double> pressureDropPa;
  std::vector<double> stageBoresD20M;
  std::vector<double> stagePressuresPa;
};

/// Finding: what a solved case does outside the ranges of its equations, or what of its inputs,
/// its fluid's state or its operating point cannot be right although a figure exists (the row
/// of `orifice batch` is a warning). `code` is the stable code of batch's `warnings` column
/// ("beta", "reynolds", "cavitation", "velocity", ...); `message` is batch's English text of it
/// (one copy, made by the same functions), its figures in batch's default units (mm, mmH2O,
/// m3/h or t/h, kgf/cm2G, kPaA, DEG-C).
struct Finding {
  std::string code;
  std::string message;
};

/// Failure: why a case has no valid solution. `reason`: a stable code in kebab case
/// ("beta-not-below-max", "downstream-tap-below-zero", "temperature-above-range",
/// "unknown-fluid-model", ...); `input`: the batch column the failure is named by ("bore",
/// "dp", "temperature", "fluid_model", ...); `figure`: the figure it concerns (a result column's
/// name such as "beta", or ""); `value` and `bound`: the figures of the reason in SI units (0
/// where the reason has none); `message`: batch's English text, which follows "line L, column
/// INPUT: " in its `messages` column; `stage`: a restriction orifice's stage that the reason is
/// at (1 for the first), 0 for the whole case.
struct Failure {
  std::string reason;
  std::string input;
  std::string figure;
  double value = 0;
  double bound = 0;
  std::string message;
  int stage = 0;
};

/// Result: what solving a case gives. With a failure, every figure of the element is empty and
/// there are no findings (the fluid's figures are kept once its model gave its state).
struct Result {
  Figures figures;
  std::vector<Finding> findings;  // in the order of batch's `warnings`
  std::optional<Failure> failure;
};

}  // namespace orifice
