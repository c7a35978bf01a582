#pragma once

#include <string>

#include "batch/row.hpp"
#include "cases/uncertainty_findings.hpp"

namespace batch {

/// uncertaintyText: the note of a row that asks for its flow's uncertainty and has none, naming
/// each thing it lacks: "no u_flow: no u_dp; no u_density (or u_pressure and u_temperature)".
std::string uncertaintyText(const cases::UncertaintyFindings& found, const RowFacts& facts);

}  // namespace batch
