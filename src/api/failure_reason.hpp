#pragma once

#include <string_view>

#include "cases/case_result.hpp"

namespace orifice::detail {

/// failureReasonCode: the stable kebab-case code of `reason` ("beta-not-below-max").
std::string_view failureReasonCode(cases::FailureReason reason);

/// kUnknownFluidModel: the code of a Fluid::model that the engine's table does not name.
inline constexpr std::string_view kUnknownFluidModel = "unknown-fluid-model";

}  // namespace orifice::detail
