#include "batch/row_pipe.hpp"

#include "batch/columns.hpp"
#include "encoding/utf8.hpp"
#include "encoding/width_fold.hpp"
#include "installation/pipe_size.hpp"
#include "sizing/round_to_float.hpp"

namespace batch {
namespace {

using installation::PipeFailure;

// A cell as the tables' parsers read it: ASCII, full-width forms folded, blanks trimmed.
std::string asciiCell(std::string_view cell) {
  cell = trimBlanks(cell);
  if (!encoding::hasNonAscii(cell)) return std::string(cell);
  return std::string(trimBlanks(encoding::widthFolded(cell)));
}

// Built in place: g++ 12 at -O2 takes `"\"" + std::string(cell)` for an overlapping copy
// (-Wrestrict, a known false positive).
std::string quotedCell(std::string_view cell) {
  std::string text;
  text.reserve(cell.size() + 2);
  text += '"';
  text += cell;
  text += '"';
  return text;
}

std::string scheduleList(const installation::Schedules& schedules) {
  std::string text;
  for (const installation::Schedule schedule : schedules) {
    if (!text.empty()) text += ", ";
    text += installation::scheduleName(schedule);
  }
  return text;
}

std::string tableName(const installation::PipeLookup& lookup) {
  return lookup.standard ? std::string(installation::pipeStandardName(*lookup.standard))
                         : std::string("the table");
}

}  // namespace

std::optional<CellFault> resolvePipe(RowCase& row) {
  const std::string size = asciiCell(row.pipeSize);
  const std::string schedule = asciiCell(row.schedule);
  if (size.empty()) return std::nullopt;
  installation::PipeBoreRequest request;
  if (row.pipeId.given) request.insideMm = row.pipeId.value;
  request.pipeSize = size;
  request.schedule = schedule;
  if (row.pipeStandard) request.pipeStandard = installation::pipeStandardName(*row.pipeStandard);
  const installation::PipeBore bore = installation::pipeBore(request);
  const installation::PipeLookup& lookup = bore.lookup;
  const std::string sizeText = quotedCell(trimBlanks(row.pipeSize));
  const std::string scheduleText = quotedCell(trimBlanks(row.schedule));
  switch (lookup.failure) {
    case PipeFailure::none:
      break;
    case PipeFailure::insideAndSizeGiven:
      return CellFault{"pipe_size",
                       "given with pipe_id: a row gives the inner diameter or the nominal size, "
                       "not both"};
    case PipeFailure::unreadableSize:
      return CellFault{"pipe_size", "not a nominal pipe size " + sizeText +
                                        " (150A, 6\", 6in, NPS 6, 1-1/2\", DN150)"};
    case PipeFailure::unreadableSchedule:
      return CellFault{"schedule",
                       "unknown schedule " + scheduleText +
                           " (accepted: 5 to 160, 5S to 80S, STD, XS, XXS, SGP, STPG 40 ...)"};
    case PipeFailure::unreadableStandard:
      return CellFault{"pipe_standard", "unknown pipe table"};
    case PipeFailure::standardRequired:
      return CellFault{"pipe_standard",
                       "empty: a DN size names no pipe table (give jis-g3452, jis-g3454, "
                       "jis-g3459, asme-b36.10m or asme-b36.19m)"};
    case PipeFailure::conflictingStandards:
      if (!row.pipeStandard) {
        return CellFault{"schedule", "the size " + sizeText + " and the schedule " + scheduleText +
                                         " name different pipe tables"};
      }
      return CellFault{"pipe_standard", "the size " + sizeText + ", the schedule " + scheduleText +
                                            " and " + tableName(lookup) +
                                            " name different pipe tables"};
    case PipeFailure::sizeNotInTable:
      return CellFault{"pipe_size", "size " + sizeText + " is not in " + tableName(lookup)};
    case PipeFailure::scheduleMissing:
      return CellFault{"schedule", "empty: " + tableName(lookup) + " has several walls for " +
                                       sizeText + " (schedules " + scheduleList(lookup.available) +
                                       ")"};
    case PipeFailure::scheduleNotInTable:
      return CellFault{"schedule", "schedule " + scheduleText + " is not in " + tableName(lookup) +
                                       " for " + sizeText + " (it has " +
                                       scheduleList(lookup.available) + ")"};
  }
  // As a pipe_id cell in mm is read: the figure in double and in single precision.
  const installation::PipeDimensions& pipe = *bore.fromTable;
  row.pipe = pipe;
  row.pipeStandard = pipe.standard;
  row.pipeId.value = pipe.insideMm;
  row.pipeId.single = sizing::roundToFloat(pipe.insideMm);
  row.pipeId.given = true;
  return std::nullopt;
}

std::string pipeDescription(const RowCase& row) {
  if (!row.pipe) return {};
  std::string text(trimBlanks(row.pipeSize));
  const std::string_view schedule = trimBlanks(row.schedule);
  if (!schedule.empty()) {
    text += schedule.front() >= '0' && schedule.front() <= '9' ? " Sch " : " ";
    text += schedule;
  }
  return text;
}

}  // namespace batch
