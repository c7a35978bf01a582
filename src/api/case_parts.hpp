#pragma once

#include <optional>

#include "cases/case.hpp"
#include "cases/case_result.hpp"
#include "orifice/case.hpp"
#include "orifice/result.hpp"

namespace orifice::detail {

/// applyCaseParts: the installation of `kase` (its nominal pipe, straight run and inputs'
/// uncertainties) and its restriction orifice's plates onto `engine`, as batch maps the cells
/// of a row; the failure of what batch refuses in those cells (a pipe that its table does not
/// give, a size beside pipeD20M, an upstream length without its fitting), worded as batch
/// words it, or std::nullopt.
std::optional<Failure> applyCaseParts(const Case& kase, cases::Case& engine);

/// addPartFigures: the figures of those parts in `result` (the pipe used, the straight lengths
/// asked, the flow's uncertainty and its parts, a restriction orifice's drop and stages), and a
/// gas's calorific value, Wobbe index and pressure ratio.
void addPartFigures(const cases::CaseResult& result, Figures& figures);

}  // namespace orifice::detail
