// orifice/solve.hpp: solving a case. (Failure policy: orifice/case.hpp.)
//
// Example (examples/api/solve_case.cpp, run as a test):
//
//   orifice::Solver solver;  // one per thread: keeps its fluid models' caches
//   for (const orifice::Case& c : cases) results.push_back(solver.solve(c));

#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "orifice/case.hpp"
#include "orifice/result.hpp"

namespace orifice {

/// solveCase: solves `kase` by the equations of its device (under its standard, for an orifice
/// plate) with its fluid's state from its property model, and returns every figure that
/// applies, the findings and, when there is no valid solution, the failure (a fluid model that
/// `fluidModels` does not name fails as "unknown-fluid-model", by `fluid_model`). The figures
/// are computed in double from the SI quantities (batch computes from the cells of its units:
/// the two may differ in the last bits; solveTable is batch's, bit for bit). Never throws.
Result solveCase(const Case& kase);

/// Solver: solves cases as solveCase does, holding its fluid models' caches between the cases
/// it solves (a natural gas's mixture by composition). A solver is for one thread at a time;
/// results do not depend on the solver or on what it solved before. A solver moved from may
/// only be assigned to or destroyed.
class Solver {
 public:
  Solver();
  ~Solver();
  Solver(Solver&&) noexcept;
  Solver& operator=(Solver&&) noexcept;

  /// solve: solveCase(kase), with this solver's caches.
  Result solve(const Case& kase);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// fluidModels: the names (each model's name, then its aliases) that Fluid::model may take, in
/// the engine's table order ("given" first).
std::span<const std::string_view> fluidModels();

}  // namespace orifice
