#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "installation/pipe_size.hpp"
#include "installation/pipe_standard.hpp"

namespace installation {

/// PipeDimensions: a pipe of a published table: outside diameter, wall and inside diameter
/// (outside − 2 × wall, the double nearest that decimal), all in mm, the wall's mill tolerance (mm,
/// the largest amount by which the standard lets the wall fall below the table's figure; see
/// wallToleranceMm) and the table.
struct PipeDimensions {
  double outsideMm;
  double wallMm;
  double insideMm;
  double wallToleranceMm;
  PipeStandard standard;
};

/// Schedules: the schedules a table has for one size, in the table's column order. A
/// fixed-capacity list: it never allocates.
class Schedules {
 public:
  using const_iterator = const Schedule*;

  constexpr void add(Schedule schedule) {
    if (size_ < items_.size()) items_[size_++] = schedule;
  }
  constexpr const_iterator begin() const { return items_.data(); }
  constexpr const_iterator end() const { return items_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }

 private:
  std::array<Schedule, kScheduleCount> items_{};
  std::size_t size_ = 0;
};

/// PipeFailure: why a pipe's dimensions cannot be given.
enum class PipeFailure : std::uint8_t {
  none,
  unreadableSize,        // the size text is none of parseNominalSize's forms
  unreadableSchedule,    // the schedule text is none of parseSchedule's forms
  unreadableStandard,    // the pipe_standard text names no table
  scheduleMissing,       // no schedule, and the table has more than one wall for the size
  standardRequired,      // a DN size, and neither the schedule nor pipe_standard names a table
  conflictingStandards,  // the size, the schedule and pipe_standard name different tables
  sizeNotInTable,        // the table has no such size
  scheduleNotInTable,    // the table has the size but not that schedule (see `available`)
  insideAndSizeGiven,    // a row gives the inside diameter and a size: one of them must go
};

/// PipeLookup: the dimensions, or the failure and, for scheduleNotInTable and scheduleMissing,
/// the schedules the table has for the size (so that a message can list them) and the table.
struct PipeLookup {
  std::optional<PipeDimensions> dimensions;
  PipeFailure failure = PipeFailure::none;
  std::optional<PipeStandard> standard;
  Schedules available;
};

/// pipeDimensions: the pipe of `size` and `schedule` in `standard`. An inch size is looked up in
/// a JIS table by its B size (6" is 150A); an A size is JIS's alone (conflictingStandards in an
/// ASME table); a DN size is looked up by its number. `schedule` may be absent for JIS G 3452
/// (one wall per size). The schedule's own standard, if it names one, must be `standard`.
PipeLookup pipeDimensions(NominalSize size, std::optional<ScheduleText> schedule,
                          PipeStandard standard);

/// impliedPipeStandard: the table that a size and a schedule name when no pipe_standard is given,
/// or why there is none. "SGP" names JIS G 3452 and "STPG" JIS G 3454. Otherwise an A size names
/// JIS: G 3459 for the S schedules, 120 and 160, G 3454 for every other (40 and 80, which both
/// have, carry the same walls in both; the tests hold them equal). An inch size names ASME:
/// B36.19M for the S schedules, B36.10M for every other. A DN size names none
/// (standardRequired). An inch size with SGP or STPG is conflictingStandards.
struct ImpliedStandard {
  std::optional<PipeStandard> standard;
  PipeFailure failure = PipeFailure::none;
};
ImpliedStandard impliedPipeStandard(NominalSize size, std::optional<ScheduleText> schedule);

/// PipeBoreRequest: the pipe columns of a row, as texts (ASCII, after the full-width fold) and
/// the inside diameter if given (mm). An empty text is a column left blank.
struct PipeBoreRequest {
  std::optional<double> insideMm;
  std::string_view pipeSize;
  std::string_view schedule;
  std::string_view pipeStandard;
};

/// PipeBore: the inside diameter a row uses (mm) and, when it comes from a table, the pipe it
/// comes from; or the failure (and the schedules available, as PipeLookup).
struct PipeBore {
  std::optional<double> insideMm;
  std::optional<PipeDimensions> fromTable;
  PipeLookup lookup;
};

/// pipeBore: the inside diameter of a row: `insideMm` as given when no size is given; from the
/// table when a size is given and no inside diameter (the standard as given, else implied; a
/// schedule or pipe_standard without a size is ignored); insideAndSizeGiven when both are given.
/// With neither, an empty result with no failure (the row says nothing of its pipe).
PipeBore pipeBore(const PipeBoreRequest& request);

/// wallToleranceMm: the largest amount (mm) by which `standard` lets a pipe's wall of `wallMm`
/// (> 0) fall below its table figure, over every method of manufacture the standard allows:
///   ASME B36.10M, B36.19M (as ASTM A106, A53 and A312 state it): 12.5 % of the wall;
///   JIS G 3452: 12.5 % of the wall;
///   JIS G 3454 and G 3459: 0.5 mm below 4 mm (hot-finished seamless), 12.5 % from 4 mm on.
double wallToleranceMm(PipeStandard standard, double wallMm);

}  // namespace installation
