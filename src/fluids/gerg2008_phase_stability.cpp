#include "fluids/gerg2008_phase_stability.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "fluids/gas_density_solver.hpp"
#include "fluids/gas_tables.hpp"
#include "fluids/gerg2008_mixture.hpp"

namespace fluids {

namespace {

constexpr double kMolPerDm3 = 1000;
constexpr int kMaxIterations = 300;
constexpr double kStepTolerance = 1e-9;  // on ln W between iterations
// A trial heading for the trivial solution: within this of the feed (sum of |y_i - z_i|, and
// relative density), its tm at or above 0 and falling, and its step in ln W shrinking at least
// this fast on two iterations in a row.
constexpr double kNearFeed = 1e-3;
constexpr double kFastContraction = 0.5;
// tm that proves instability beyond the rounding of the sums (the closed-form ln phi carry
// rounding only).
constexpr double kUnstableBelow = -1e-8;
// A feed whose fractions sum to 1 within this is taken as it is; one off by more is normalized.
constexpr double kSumOffBy = 1e-12;

Composition compositionOf(const MoleFractions& amounts) {
  double total = 0;
  for (double n : amounts) total += n;
  MoleFractions x = amounts;
  for (double& v : x) v /= total;
  return *makeComposition(x).composition;
}

// The densest root of p(rho) = p: Newton from far on the liquid side, where p(rho) rises and is
// convex, so the steps fall monotonically onto the largest root; a step that meets dp/drho <= 0
// has passed the liquid spinodal, so there is no liquid root.
std::optional<double> liquidRoot(const Gerg2008Mixture& mixture,
                                 const Gerg2008Mixture::Isotherm& isotherm, double pressurePa) {
  double density = 3.5 * mixture.reducingDensityMolPerM3();
  for (int k = 0; k < 100; ++k) {
    const PressureAtDensity at = isotherm.pressureAtDensity(density);
    if (!std::isfinite(at.pressurePa) || !(at.pressureDensityDerivative > 0)) return std::nullopt;
    const double next = density - (at.pressurePa - pressurePa) / at.pressureDensityDerivative;
    if (!(next > 0)) return std::nullopt;
    if (std::abs(next - density) < 1e-12 * density) return next;
    density = next;
  }
  return std::nullopt;
}

// G^r/(n R T) = alpha^r + Z - 1 - ln Z at one root.
double residualGibbs(const Gerg2008Mixture::Isotherm& isotherm, double density) {
  const PressureAtDensity at = isotherm.pressureAtDensity(density);
  const double z =
      at.pressurePa / (density * Gerg2008Mixture::kGasConstant * isotherm.temperatureK());
  return isotherm.residualHelmholtz(density) + z - 1 - std::log(z);
}

// Whether a root of p(rho) = p that the gas solve found lies on the gas branch: p rising from
// rho = 0 all the way to it. Far inside the two-phase region the ideal-gas start of a
// liquid-like trial can fall into the equation's unphysical loops at densities near the
// reducing density, where p swings by hundreds of MPa and a root there has a residual Gibbs
// energy far below any phase's (a tm of -25 for a pipeline gas at 10 DEG-C and 10 MPa). A root
// below a quarter of the reducing density is taken as it is; above, p and dp/drho must be
// above 0 at a quarter, half and three quarters of it.
bool onGasBranch(const Gerg2008Mixture& mixture, const Gerg2008Mixture::Isotherm& isotherm,
                 double density) {
  if (density < 0.25 * mixture.reducingDensityMolPerM3()) return true;
  for (const double share : {0.25, 0.5, 0.75}) {
    const PressureAtDensity at = isotherm.pressureAtDensity(share * density);
    if (!(at.pressurePa > 0) || !(at.pressureDensityDerivative > 0)) return false;
  }
  return true;
}

// The root of least Gibbs energy at (p, T): the gas root, the liquid root, or the one of them
// that exists. The temperature's powers are raised once for every density tried.
std::optional<double> stableRoot(const Gerg2008Mixture& feedMixture, const Composition& composition,
                                 double pressurePa, double temperatureK) {
  const Gerg2008Mixture mixture = feedMixture.withComposition(composition);
  const Gerg2008Mixture::Isotherm isotherm = mixture.isothermAt(temperatureK);
  const double rt = Gerg2008Mixture::kGasConstant * temperatureK;
  std::optional<double> gas = solveGasDensity(
      pressurePa, pressurePa / rt, [&](double rho) { return isotherm.pressureAtDensity(rho); });
  if (gas && !onGasBranch(mixture, isotherm, *gas)) gas.reset();
  const std::optional<double> liquid = liquidRoot(mixture, isotherm, pressurePa);
  if (!gas) return liquid;
  if (!liquid) return gas;
  return residualGibbs(isotherm, *liquid) < residualGibbs(isotherm, *gas) ? liquid : gas;
}

// The liquid-like start: W_i = z_i / K_i with Wilson's K_i = (p_c/p) exp(5.373 (1 - T_c/T)).
MoleFractions wilsonLiquidStart(const Composition& feed, double pressurePa, double temperatureK) {
  MoleFractions w{};
  for (std::size_t i = 0; i < kGasComponentCount; ++i) {
    const double z = feed.fractions()[i];
    if (z <= 0) continue;
    const auto& pure = gas_tables::kGerg2008PureFluids[i];
    const double criticalPressurePa = 0.29 * pure.criticalDensityMolPerDm3 * kMolPerDm3 *
                                      Gerg2008Mixture::kGasConstant * pure.criticalTemperatureK;
    const double k = criticalPressurePa / pressurePa *
                     std::exp(5.373 * (1 - pure.criticalTemperatureK / temperatureK));
    w[i] = z / k;
  }
  return w;
}

// Nine parts of the heaviest hydrocarbon present (by critical temperature) to one of the feed.
std::optional<MoleFractions> heavyStart(const Composition& feed) {
  constexpr std::array<GasComponent, 12> kHydrocarbons{
      GasComponent::methane,   GasComponent::ethane,  GasComponent::propane,
      GasComponent::isobutane, GasComponent::nButane, GasComponent::isopentane,
      GasComponent::nPentane,  GasComponent::nHexane, GasComponent::nHeptane,
      GasComponent::nOctane,   GasComponent::nNonane, GasComponent::nDecane};
  std::optional<std::size_t> heaviest;
  for (GasComponent c : kHydrocarbons) {
    const std::size_t i = componentIndex(c);
    if (feed.fractions()[i] <= 0) continue;
    if (!heaviest || gas_tables::kGerg2008PureFluids[i].criticalTemperatureK >
                         gas_tables::kGerg2008PureFluids[*heaviest].criticalTemperatureK) {
      heaviest = i;
    }
  }
  if (!heaviest || feed.fractions()[*heaviest] >= 0.5) return std::nullopt;
  MoleFractions w = feed.fractions();
  for (double& v : w) v *= 0.1;
  w[*heaviest] += 0.9;
  return w;
}

}  // namespace

PhaseStabilityResult gerg2008GasPhaseStability(const Composition& composition,
                                               const GasState& gas) {
  PhaseStabilityResult result;
  const double p = gas.pressurePa;
  const double t = gas.temperatureK;
  // The trials are normalized, so the feed must be: with fractions that sum to 1 + e (an
  // analysis kept as typed, e up to 1e-6) the trivial solution would have tm = -e, and a trial
  // on its way there would prove a false instability.
  double sum = 0;
  for (double x : composition.fractions()) sum += x;
  const bool normalize = std::abs(sum - 1) > kSumOffBy;
  const Composition feed = normalize ? compositionOf(composition.fractions()) : composition;
  double feedDensity = gas.molarDensityMolPerM3;
  // The trials' mixtures are made from the feed's terms (they hold the same components).
  const Gerg2008Mixture feedMixture(feed);
  if (normalize) {
    const GasStateResult normalized = feedMixture.stateAt(p, t);
    if (!normalized.state) return result;
    feedDensity = normalized.state->molarDensityMolPerM3;
  }
  const MoleFractions& z = feed.fractions();
  const MoleFractions feedLnPhi = gerg2008LogFugacityCoefficients(feed, feedDensity, t);
  MoleFractions d{};
  for (std::size_t i = 0; i < kGasComponentCount; ++i) {
    if (z[i] > 0) d[i] = std::log(z[i]) + feedLnPhi[i];
  }

  std::array<std::optional<MoleFractions>, 2> starts{wilsonLiquidStart(feed, p, t),
                                                     heavyStart(feed)};
  double least = std::numeric_limits<double>::infinity();
  bool undetermined = false;
  for (const std::optional<MoleFractions>& start : starts) {
    if (!start) continue;
    MoleFractions amounts = *start;
    bool converged = false;
    double previousTm = std::numeric_limits<double>::infinity();
    double previousStep = 0;
    double previousRatio = 1;
    for (int iteration = 0; iteration < kMaxIterations && !converged; ++iteration) {
      const Composition trial = compositionOf(amounts);
      const std::optional<double> density = stableRoot(feedMixture, trial, p, t);
      if (!density) break;
      const MoleFractions lnPhi = gerg2008LogFugacityCoefficients(trial, *density, t);
      // Michelsen's modified tangent-plane distance of the trial amounts W.
      double tm = 1;
      double largestStep = 0;
      double compositionShift = 0;
      MoleFractions next{};
      for (std::size_t i = 0; i < kGasComponentCount; ++i) {
        if (z[i] <= 0) continue;
        tm += amounts[i] * (std::log(amounts[i]) + lnPhi[i] - d[i] - 1);
        const double lnNext = d[i] - lnPhi[i];
        largestStep = std::max(largestStep, std::abs(lnNext - std::log(amounts[i])));
        next[i] = std::exp(lnNext);
        compositionShift += std::abs(trial.fractions()[i] - z[i]);
      }
      // The feed itself (same composition, same root) is the trivial solution, tm = 0.
      const bool trivial = compositionShift < 1e-6 && std::abs(*density / feedDensity - 1) < 1e-6;
      if (!trivial) least = std::min(least, tm);
      if (tm < kUnstableBelow && !trivial) {
        result.verdict = PhaseStability::unstable;
        result.tangentPlaneDistance = tm;
        result.incipientPhase = trial;
        return result;
      }
      amounts = next;
      converged = largestStep < kStepTolerance;
      // Near the feed, successive substitution contracts onto the trivial solution with tm
      // falling to 0 from above, so a trial there cannot find instability; the iterations that
      // remain would only take the step below the tolerance. They are skipped when the
      // contraction is fast and steady and the step would fall below the tolerance within the
      // iterations left: the trial ends as it would have, converged. A slow one (near a critical
      // point, a ratio close to 1) goes on and may still run out of iterations.
      const double ratio = previousStep > 0 ? largestStep / previousStep : 1;
      const bool nearFeed =
          compositionShift < kNearFeed && std::abs(*density / feedDensity - 1) < kNearFeed;
      if (!converged && nearFeed && tm >= 0 && tm < previousTm && ratio <= kFastContraction &&
          previousRatio <= kFastContraction) {
        const double remaining =
            std::ceil(std::log(kStepTolerance / largestStep) / std::log(ratio));
        converged = iteration + remaining < kMaxIterations;
      }
      previousTm = tm;
      previousStep = largestStep;
      previousRatio = ratio;
    }
    if (!converged) undetermined = true;
  }
  result.verdict = undetermined ? PhaseStability::undetermined : PhaseStability::stable;
  result.tangentPlaneDistance = std::isinf(least) ? 0 : least;
  return result;
}

}  // namespace fluids
