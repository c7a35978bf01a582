#pragma once

#include <cstdint>
#include <optional>

#include "fluids/gas_composition.hpp"
#include "fluids/gas_state.hpp"
#include "fluids/gerg2008_fugacity.hpp"

namespace fluids {

/// PhaseStability: the verdict of a stability test.
enum class PhaseStability : std::uint8_t {
  stable,        // no trial phase lowers the Gibbs energy: one phase
  unstable,      // a trial phase does: the state lies inside the two-phase region (a
                 // hydrocarbon or water dew point lies above its pressure or temperature)
  undetermined,  // a trial did not converge, or found no density at the pressure
};

/// PhaseStabilityResult: the verdict, the least tangent-plane distance found (tm of Michelsen,
/// below 0 exactly when unstable) and, when unstable, the composition of the incipient phase.
struct PhaseStabilityResult {
  PhaseStability verdict = PhaseStability::undetermined;
  double tangentPlaneDistance = 0;
  std::optional<Composition> incipientPhase;
};

/// gerg2008GasPhaseStability: whether the gas state `gas` of `composition` (the gas root that
/// Gerg2008Mixture::stateAt gives) is a stable single phase by GERG-2008, by the tangent-plane
/// test of Michelsen (Fluid Phase Equilibria 9 (1982) 1-19): trial phases iterated by successive
/// substitution from a liquid-like start (Wilson's K-factors from each component's critical
/// temperature and a critical pressure of 0.29 rho_c R T_c, acentric factor 0: a start only)
/// and from one rich in the heaviest hydrocarbon present; each trial takes the density root of
/// least Gibbs energy at the pressure (a gas root only where p rises all the way to it). A gas
/// inside the two-phase envelope, which a single-phase equation still gives a gas root for, is
/// `unstable`. A composition whose fractions sum to 1 only within makeComposition's tolerance is
/// tested normalized, at its own gas root. Each iteration makes one mixture from the feed's terms
/// (for the trial's density roots) and one closed-form fugacity evaluation; a trial that contracts
/// fast onto the feed ends once its remaining steps are certain. About 0.1 ms for a pipeline gas of
/// seven components at metering conditions on the development machine; near a critical point a
/// trial may take its 300 iterations (about 5 ms).
PhaseStabilityResult gerg2008GasPhaseStability(const Composition& composition, const GasState& gas);

}  // namespace fluids
