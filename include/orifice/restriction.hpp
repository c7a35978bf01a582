// orifice/restriction.hpp: what a restriction orifice (Device::restrictionOrifice) takes besides
// a flow element's quantities. (Failure policy: orifice/case.hpp.)
//
// Example (examples/api/restriction.cpp, run as a test):
//
//   kase.device = orifice::Device::restrictionOrifice;
//   ...
//   kase.restriction.plateThicknessM = 0.004;
//   kase.restriction.pressureDropPa = 18e5;  // p1 - p2
//   kase.restriction.stages = orifice::kAutoStages;
//   const orifice::Result result = orifice::solveCase(kase);
//   ...
//   for (std::size_t i = 0; i < f.stageBoresD20M.size(); ++i) {
//     std::printf("stage %zu: bore %.3f mm, %.3f barA after it\n", i + 1,
//                 f.stageBoresD20M[i] * 1000, f.stagePressuresPa[i + 1] / 1e5);
//   }
//   // 800 kg/h of a gas from 20 barA to 2 barA: four stages, none choked.

#pragma once

#include <vector>

namespace orifice {

/// kAutoStages: Restriction::stages of a bore case that takes the fewest stages that keep every
/// stage clear: for a gas none choked, for a liquid none below its cavitation bound (a liquid
/// needs its Fluid::vapourPressurePa; more than kMaxStages stages fail as "too-many-stages").
inline constexpr int kAutoStages = 0;

/// kMaxStages: the most plates in series that a restriction orifice may have.
inline constexpr int kMaxStages = 32;

/// Restriction: a restriction orifice's plates in series, each of the same thickness and number
/// of equal holes, from the upstream pressure p1 (Case::pressurePa, needed) to the pressure p2
/// recovered downstream. Bore cases size every stage's bore for the maximum flow and the drop;
/// flow cases rate the flow through the stages at the drop; dp cases the drop (the solved
/// Figures::pressureDropPa) at the maximum flow. A gas needs its κ. Case::taps, Case::standard,
/// Case::dpPa and Case::dischargeCoefficient are not consulted (its coefficients are its
/// plate's). Failures: a given κ not above 1 ("kappa-not-above-one", by `kappa`); a thickness,
/// drop or bore not above zero or p2 not above zero ("inputs-not-usable"), kAutoStages for a
/// rated case or a count outside 1 to kMaxStages, a bore whose holes do not fit the pipe, a
/// stage that flashes, no flow or no bore that meets the drop, a drop asked of a choked gas
/// stage.
struct Restriction {
  double plateThicknessM = 0;  // t, the length of each hole, m
  int holes = 1;               // equal holes in each plate
  int stages = 1;              // 1 to kMaxStages, or kAutoStages (bore cases)
  double pressureDropPa = 0;   // bore and flow cases: the permanent drop p1 − p2, Pa
  // Flow and dp cases: each stage's bore at 20 DEG-C in flow order, m (their number is the
  // stages'); empty: `stages` plates, each of Case::boreD20M. Not consulted by bore cases.
  std::vector<double> stageBoresD20M;
};

}  // namespace orifice
