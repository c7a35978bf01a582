#pragma once

#include <string_view>

#include "batch/row.hpp"
#include "cases/case_result.hpp"
#include "orifice/result.hpp"

namespace orifice::detail {

/// failureReasonCode: the stable kebab-case code of `reason` ("beta-not-below-max").
std::string_view failureReasonCode(cases::FailureReason reason);

/// failureOf: the public Failure of a case's `failure`, its message as batch's `messages` say it
/// for a row of `facts`.
Failure failureOf(const cases::CaseFailure& failure, const batch::RowFacts& facts);

/// kUnknownFluidModel: the code of a Fluid::model that the engine's table does not name.
inline constexpr std::string_view kUnknownFluidModel = "unknown-fluid-model";

}  // namespace orifice::detail
