#include "installation/pipe_dimensions.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "installation/pipe_table.hpp"

namespace installation {
namespace {

detail::TableHit findInStandard(PipeStandard standard, NominalSize size,
                                std::optional<Schedule> schedule) {
  switch (standard) {
    case PipeStandard::jisG3452:
      return detail::findJisG3452(size, schedule);
    case PipeStandard::jisG3454:
      return detail::findJisG3454(size, schedule);
    case PipeStandard::jisG3459:
      return detail::findJisG3459(size, schedule);
    case PipeStandard::asmeB3610M:
      return detail::findAsmeB3610M(size, schedule);
    case PipeStandard::asmeB3619M:
      return detail::findAsmeB3619M(size, schedule);
  }
  return {};
}

constexpr bool isStainlessSchedule(Schedule schedule) {
  return schedule >= Schedule::sch5S && schedule <= Schedule::sch80S;
}

PipeLookup failed(PipeFailure failure, std::optional<PipeStandard> standard = std::nullopt) {
  PipeLookup lookup;
  lookup.failure = failure;
  lookup.standard = standard;
  return lookup;
}

}  // namespace

double wallToleranceMm(PipeStandard standard, double wallMm) {
  // ASTM A106, A53 and A312 and JIS G 3452: the wall may fall 12.5 % below the table. JIS G 3454
  // and G 3459 allow hot-finished seamless pipe 0.5 mm below 4 mm and 12.5 % from 4 mm on, more
  // than their cold-finished and welded pipes (G 3454: 0.3 mm to 3 mm, 10 % above; G 3459: 0.2
  // mm below 2 mm, 10 % above). Sources: https://www.sunnysteel.net/seamlesspipe/
  // tolerance-of-jis-seamless-pipe.php (Table 3, JIS G3454) and http://sus-yamatoku.co.jp/
  // english/product/seamless_list.html (JIS G3459).
  constexpr double kFraction = 0.125;
  switch (standard) {
    case PipeStandard::jisG3454:
    case PipeStandard::jisG3459:
      return std::max(kFraction * wallMm, 0.5);
    case PipeStandard::jisG3452:
    case PipeStandard::asmeB3610M:
    case PipeStandard::asmeB3619M:
      return kFraction * wallMm;
  }
  return kFraction * wallMm;
}

ImpliedStandard impliedPipeStandard(NominalSize size, std::optional<ScheduleText> schedule) {
  if (schedule && schedule->namedStandard) {
    if (size.designation == SizeDesignation::inch) {
      return {std::nullopt, PipeFailure::conflictingStandards};
    }
    return {schedule->namedStandard, PipeFailure::none};
  }
  const bool stainless = schedule && isStainlessSchedule(schedule->schedule);
  switch (size.designation) {
    case SizeDesignation::jisA: {
      const bool onlyInG3459 = stainless || (schedule && (schedule->schedule == Schedule::sch120 ||
                                                          schedule->schedule == Schedule::sch160));
      return {onlyInG3459 ? PipeStandard::jisG3459 : PipeStandard::jisG3454, PipeFailure::none};
    }
    case SizeDesignation::inch:
      return {stainless ? PipeStandard::asmeB3619M : PipeStandard::asmeB3610M, PipeFailure::none};
    case SizeDesignation::dn:
      return {std::nullopt, PipeFailure::standardRequired};
  }
  return {std::nullopt, PipeFailure::standardRequired};
}

PipeLookup pipeDimensions(NominalSize size, std::optional<ScheduleText> schedule,
                          PipeStandard standard) {
  if ((size.designation == SizeDesignation::jisA && !isJis(standard)) ||
      (schedule && schedule->namedStandard && schedule->namedStandard != standard)) {
    return failed(PipeFailure::conflictingStandards, standard);
  }
  const std::optional<Schedule> wanted =
      schedule ? std::optional<Schedule>(schedule->schedule) : std::nullopt;
  const detail::TableHit hit = findInStandard(standard, size, wanted);
  PipeLookup lookup;
  lookup.standard = standard;
  lookup.available = hit.available;
  lookup.failure = hit.failure;
  if (hit.failure == PipeFailure::none) {
    // The tables give the outside diameter and the wall to 0.01 mm at most, so the inside
    // diameter is a decimal of as many places: the difference is rounded to it (114.3 − 2 × 6.02
    // is 102.26, not the 102.25999999999999 that the doubles' subtraction leaves).
    const double insideMm = std::round((hit.outsideMm - 2.0 * hit.wallMm) * 1000.0) / 1000.0;
    lookup.dimensions = PipeDimensions{hit.outsideMm, hit.wallMm, insideMm,
                                       wallToleranceMm(standard, hit.wallMm), standard};
  }
  return lookup;
}

PipeBore pipeBore(const PipeBoreRequest& request) {
  PipeBore bore;
  const bool sizeGiven = !request.pipeSize.empty();
  if (!sizeGiven) {
    bore.insideMm = request.insideMm;
    return bore;
  }
  if (request.insideMm) {
    bore.lookup = failed(PipeFailure::insideAndSizeGiven);
    return bore;
  }
  const std::optional<NominalSize> size = parseNominalSize(request.pipeSize);
  if (!size) {
    bore.lookup = failed(PipeFailure::unreadableSize);
    return bore;
  }
  std::optional<ScheduleText> schedule;
  if (!request.schedule.empty()) {
    schedule = parseSchedule(request.schedule);
    if (!schedule) {
      bore.lookup = failed(PipeFailure::unreadableSchedule);
      return bore;
    }
  }
  std::optional<PipeStandard> standard;
  if (!request.pipeStandard.empty()) {
    standard = pipeStandardFromName(request.pipeStandard);
    if (!standard) {
      bore.lookup = failed(PipeFailure::unreadableStandard);
      return bore;
    }
  } else {
    const ImpliedStandard implied = impliedPipeStandard(*size, schedule);
    if (!implied.standard) {
      bore.lookup = failed(implied.failure);
      return bore;
    }
    standard = implied.standard;
  }
  bore.lookup = pipeDimensions(*size, schedule, *standard);
  if (bore.lookup.dimensions) {
    bore.fromTable = bore.lookup.dimensions;
    bore.insideMm = bore.lookup.dimensions->insideMm;
  }
  return bore;
}

}  // namespace installation
