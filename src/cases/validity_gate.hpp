#pragma once

#include <optional>

#include "cases/case_result.hpp"

namespace cases {

/// validityGate: the first reason why `figures` are not a physical solution, named by
/// `input` (the case's unknown), or std::nullopt. Only the figures that apply (not empty) are
/// tested, in this order: β inside (0, 1) at working temperature, and further from 1 than the
/// root finder's relative tolerance (sizing::kRootRelativeTolerance: a solve's β that close is
/// its bracket's end, not a root); C and ε inside (0, 1]; a
/// pressure loss not below zero; then every figure finite.
std::optional<CaseFailure> validityGate(const CaseFigures& figures, CaseInput input);

}  // namespace cases
