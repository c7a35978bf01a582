#pragma once

#include "batch/row.hpp"
#include "cases/case.hpp"
#include "cases/case_result.hpp"
#include "orifice/result.hpp"

namespace orifice::detail {

/// Solved: the engine's case and result behind an orifice::Result, with what batch's texts take
/// of a row (its facts, in batch's default units), for the data sheet.
struct Solved {
  cases::Case kase;
  cases::CaseResult result;
  batch::RowFacts facts;
};

}  // namespace orifice::detail
