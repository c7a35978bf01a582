#pragma once

#include <string>
#include <string_view>

#include "batch/row.hpp"
#include "cases/case_result.hpp"
#include "restriction/restriction_outcome.hpp"

namespace batch {

// The codes and English texts of a restriction orifice row's findings and failures.

/// restrictionFindingCode: the code of `finding` in the `warnings` column: "choked",
/// "cavitation" (the flow elements' code, by the same rule) or "coefficient-extrapolated".
std::string_view restrictionFindingCode(restriction::Finding finding);

/// restrictionFindingText: the text of `finding` of the solved restriction `figures`, the
/// fluid's state `fluid`: the stages it concerns with their figures (p2/p1 against the critical
/// ratio and the choked coefficient; σ against its bound; the coefficient's model).
std::string restrictionFindingText(restriction::Finding finding,
                                   const cases::RestrictionFigures& figures,
                                   const cases::FluidState& fluid);

/// restrictionFailureText: what a restriction orifice row whose case fails with `failure` (one
/// of the restriction's reasons: stageFlashing, chokedPlateau, …) says after "line L, column
/// NAME: ", with its figures in the row's units.
std::string restrictionFailureText(const cases::CaseFailure& failure, const RowFacts& facts);

}  // namespace batch
