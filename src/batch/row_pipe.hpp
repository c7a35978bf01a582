#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "batch/row.hpp"

namespace batch {

/// CellFault: what is wrong with one cell of a row: its column and the words that follow
/// "line L, column NAME: ".
struct CellFault {
  std::string_view column;
  std::string what;
};

/// resolvePipe: the pipe of a row that gives its nominal size (`pipe_size`, with `schedule` and
/// `pipe_standard`): the table's inside diameter into `row.pipeId` (mm, as if given in mm; the
/// pipe itself in `row.pipe`). A row without a size keeps its `pipe_id` (a `schedule` or
/// `pipe_standard` cell beside it names no pipe and is written as given). A fault when the row
/// gives both `pipe_id` and a size; a size or schedule that no form reads; a DN size without
/// `pipe_standard` (no table is implied: a size in A and the schedules SGP and STPG imply JIS, a
/// size in inches ASME); a size, schedule and `pipe_standard` that name different tables; a size
/// the table lacks; a schedule the table lacks for the size, or none where it has several (the
/// message lists the schedules it has). Texts are read with full-width forms as ASCII.
[[nodiscard]] std::optional<CellFault> resolvePipe(RowCase& row);

/// pipeDescription: the size and schedule of a row's pipe from a table as the data sheet names
/// them ("150A Sch 40", "6\" XS"), or empty for a row that gave its `pipe_id`.
std::string pipeDescription(const RowCase& row);

}  // namespace batch
