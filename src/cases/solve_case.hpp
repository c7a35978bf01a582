#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "cases/case.hpp"
#include "cases/case_result.hpp"
#include "cases/case_uncertainty.hpp"
#include "cases/fluid_models.hpp"

namespace cases {

/// SolveScope: what solving a case judges: everything (`whole`), or its equations with the
/// validity gate alone (`equations`: no operating-point failure and no StateFindings), for a
/// point of a curve of the equations drawn past the case's own operating point.
enum class SolveScope : std::uint8_t { whole, equations };

/// CaseSolver: solves cases, holding the cache of each property model that it met
/// (PropertyModel::makeCache) between the cases it solves. A solver is for one thread at a time;
/// solvers share nothing, and a case's result does not depend on the solver or on the cases it
/// solved before.
class CaseSolver {
 public:
  /// fluidState: the state of `kase`'s fluid at its upstream pressure and temperature by its
  /// model, or the failure that names its fault.
  [[nodiscard]] FluidEvaluation fluidState(const Case& kase);

  /// solve: solves `kase` (see solveCase) in `scope`.
  [[nodiscard]] CaseResult solve(const Case& kase, SolveScope scope = SolveScope::whole);

  /// solve: the same into `result`, as it was made (empty), where it stands.
  void solve(const Case& kase, CaseResult& result, SolveScope scope = SolveScope::whole);

 private:
  ModelCache* cacheOf(const PropertyModel& model);
  // ∂ρ/∂p and ∂ρ/∂T of the case's model at its state, where ρ1's uncertainty comes from p and T.
  std::optional<DensitySlopes> densitySlopes(const Case& kase, const FluidState& fluid);
  void solveWithFluid(const Case& kase, const FluidState& fluid, CaseResult& result,
                      SolveScope scope);

  // Each model met, with its cache (none for a model that keeps nothing), made on its first use:
  // the first few in place, so that a solver of a case or two allocates nothing.
  struct Cache {
    const PropertyModel* model = nullptr;
    std::unique_ptr<ModelCache> cache;
  };
  std::array<Cache, 4> first_;
  std::size_t firstUsed_ = 0;
  std::vector<Cache> more_;
};

/// solveCase: solves `kase` by the equations of its device under its standard, with its fluid's
/// state from its property model, and returns every figure that applies, the findings (the
/// ranges of the equations that the case leaves, then the findings on its inputs), the findings
/// on its fluid's state and operating point (StateFindings), its operating point (the velocities
/// at the maximum flow), the fluid's state and, when there is no valid solution, the failure.
/// In order: the fluid's model (its failures), a flow at base conditions of a liquid, the
/// device's equations; one validity gate (validityGate) holds for every device, standard, phase,
/// unknown and tap arrangement, then a liquid's operating point (operatingFailure). A case whose
/// figures are not physical fails, and a failed case has no figures, no findings and a zero
/// operating point. Never throws; inputs outside every range give a failure or findings, never a
/// figure that is NaN. A solver of kFluidModels of its own: CaseSolver::solve with one solver
/// saves its models' work between cases.
CaseResult solveCase(const Case& kase, SolveScope scope = SolveScope::whole);

}  // namespace cases
