#pragma once

#include <string>
#include <string_view>

#include "batch/row.hpp"
#include "cases/straight_run.hpp"

namespace batch {

/// straightRunCode: the warning code of a row's straight-length findings: `straight-length` (a
/// length between B and A: 0.5 % added to u_c), `straight-length-short` (a length below B: outside
/// the standard, no u_c), `straight-length-unknown` (lengths given that no table judged: none
/// carried for nozzles, the fitting not in the device's table, β outside it); empty where none
/// applies (every length at least A, or no table for the device at all: a note).
std::string_view straightRunCode(const cases::StraightRunFindings& run);

/// straightRunText: the English text of the findings, or empty where there is nothing to say:
/// "straight lengths: upstream 20 D below A (44 D) after single-bend at beta 0.6: 0.5 % added to
/// u_c (ISO 5167-2:2003 6.2.4)".
std::string straightRunText(const cases::StraightRunFindings& run, const RowFacts& facts);

}  // namespace batch
