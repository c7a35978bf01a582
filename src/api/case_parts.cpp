#include "api/case_parts.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "batch/columns.hpp"
#include "batch/row_pipe.hpp"
#include "encoding/utf8.hpp"
#include "encoding/width_fold.hpp"
#include "installation/pipe_dimensions.hpp"
#include "units/constants.hpp"

namespace orifice::detail {
namespace {

// The public enumerations follow the engine's in order; the casts below rest on it.
static_assert(static_cast<std::size_t>(PipeStandard::asmeB3619M) + 1 ==
              installation::kPipeStandardCount);
static_assert(static_cast<int>(installation::PipeStandard::asmeB3619M) ==
              static_cast<int>(PipeStandard::asmeB3619M));
static_assert(static_cast<std::size_t>(Fitting::expander075D) + 1 == installation::kFittingCount);
static_assert(static_cast<int>(installation::Fitting::expander075D) ==
              static_cast<int>(Fitting::expander075D));
static_assert(kMaxStages == restriction::kMaxStages);

constexpr double kMetresPerMm = 1.0 / units::kMmPerMetre;

std::string_view pipeFailureCode(installation::PipeFailure failure) {
  using enum installation::PipeFailure;
  switch (failure) {
    case none:
      break;
    case unreadableSize:
      return "pipe-size-unreadable";
    case unreadableSchedule:
      return "schedule-unreadable";
    case unreadableStandard:
      return "pipe-standard-unreadable";
    case scheduleMissing:
      return "schedule-missing";
    case standardRequired:
      return "pipe-standard-required";
    case conflictingStandards:
      return "pipe-standards-conflict";
    case sizeNotInTable:
      return "pipe-size-not-in-table";
    case scheduleNotInTable:
      return "schedule-not-in-table";
    case insideAndSizeGiven:
      return "pipe-inside-and-size-given";
  }
  return "pipe-not-given";
}

// A text as the pipe tables' parsers read a cell: ASCII, full-width forms folded, blanks
// trimmed (what batch's resolvePipe makes of its cells).
std::string asciiText(std::string_view text) {
  text = batch::trimBlanks(text);
  if (!encoding::hasNonAscii(text)) return std::string(text);
  return std::string(batch::trimBlanks(encoding::widthFolded(text)));
}

// The nominal pipe's dimensions into `engine` as batch's resolvePipe puts a row's: its table's
// inside diameter as if given in mm. Its failure bears batch's words for the cell.
std::optional<Failure> applyPipe(const Case& kase, cases::Case& engine) {
  if (!kase.nominalPipe) return std::nullopt;
  const NominalPipe& pipe = *kase.nominalPipe;
  batch::RowCase row;
  row.pipeSize = pipe.size;
  row.schedule = pipe.schedule;
  if (pipe.standard) row.pipeStandard = static_cast<installation::PipeStandard>(*pipe.standard);
  if (kase.pipeD20M != 0) {
    row.pipeId.given = true;
    row.pipeId.value = kase.pipeD20M * units::kMmPerMetre;
  }
  const std::optional<batch::CellFault> fault = batch::resolvePipe(row);
  if (fault) {
    const std::string size = asciiText(pipe.size);
    const std::string schedule = asciiText(pipe.schedule);
    installation::PipeBoreRequest request;
    if (row.pipeId.given) request.insideMm = row.pipeId.value;
    request.pipeSize = size;
    request.schedule = schedule;
    if (pipe.standard) request.pipeStandard = installation::pipeStandardName(*row.pipeStandard);
    Failure f;
    f.reason = std::string(pipeFailureCode(installation::pipeBore(request).lookup.failure));
    f.input = std::string(fault->column);
    f.message = fault->what;
    return f;
  }
  if (!row.pipe) {
    // An empty size names no pipe: batch's row then needs its pipe_id.
    Failure f;
    f.reason = std::string(pipeFailureCode(installation::PipeFailure::none));
    f.input = "pipe_size";
    f.message = "empty";
    return f;
  }
  engine.pipeD20M = row.pipe->insideMm * kMetresPerMm;
  engine.nominalPipe = row.pipe;
  return std::nullopt;
}

}  // namespace

std::optional<Failure> applyCaseParts(const Case& kase, cases::Case& engine) {
  if (std::optional<Failure> pipe = applyPipe(kase, engine)) return pipe;

  const StraightRun& run = kase.run;
  if (run.upstreamLengthD && !run.upstreamFitting) {
    Failure f;
    f.reason = "upstream-length-without-fitting";
    f.input = "upstream_length";
    f.message = "given without upstream_fitting: the length asked depends on the fitting";
    return f;
  }
  for (const auto& [column, length] : {
           std::pair<std::string_view, const std::optional<double>&>{"upstream_length",
                                                                     run.upstreamLengthD                       },
           {"downstream_length", run.downstreamLengthD}
  }) {
    if (length && !(*length >= 0.0)) {
      return Failure{"straight-length-below-zero",
                     std::string(column),
                     "",
                     *length,
                     0.0,
                     "below zero (a fitting right at the device is 0)"};
    }
  }
  if (run.upstreamFitting) {
    engine.run.upstreamFitting = static_cast<installation::Fitting>(*run.upstreamFitting);
  }
  engine.run.upstreamLengthD = run.upstreamLengthD;
  engine.run.downstreamLengthD = run.downstreamLengthD;

  const InputUncertainties& u = kase.uncertainty;
  engine.uncertainty.pipeDiameterPercent = u.pipeDiameterPercent;
  engine.uncertainty.borePercent = u.borePercent;
  engine.uncertainty.dpPercent = u.dpPercent;
  engine.uncertainty.dpSpanPa = u.dpSpanPa;
  engine.uncertainty.densityPercent = u.densityPercent;
  engine.uncertainty.pressurePa = u.pressurePa;
  engine.uncertainty.temperatureK = u.temperatureK;

  if (kase.device == Device::restrictionOrifice) {
    // Its stages choke at (2/(κ + 1))^(κ/(κ − 1)), which has no value at κ of 1 and below.
    if (kase.fluid.kappa && !(*kase.fluid.kappa > 1.0)) {
      return Failure{"kappa-not-above-one",
                     "kappa",
                     "",
                     *kase.fluid.kappa,
                     1.0,
                     "not above 1 (a restriction orifice's stages choke by it)"};
    }
    const Restriction& r = kase.restriction;
    cases::RestrictionSpec& asked = engine.restriction;
    asked.plateThicknessM = r.plateThicknessM;
    asked.holes = r.holes;
    asked.pressureDropPa = r.pressureDropPa;
    // A rated case's given bores are its stages, as batch takes a row's `stage_bores`; a bore
    // case sizes its own (batch does not read the cell of a bore row).
    const bool listed = kase.solve != Solve::bore && !r.stageBoresD20M.empty();
    if (listed) {
      asked.stageBoresD20M = r.stageBoresD20M;
      asked.stages = {false, static_cast<int>(r.stageBoresD20M.size())};
    } else if (r.stages == kAutoStages) {
      asked.stages = {true, 1};
    } else {
      asked.stages = {false, r.stages};
    }
  }
  return std::nullopt;
}

void addPartFigures(const cases::CaseResult& result, Figures& f) {
  const cases::CaseFigures& c = result.figures;
  f.superiorCalorificValueJPerM3 = c.superiorCalorificValueJPerM3;
  f.superiorWobbeIndexJPerM3 = c.superiorWobbeIndexJPerM3;
  f.pressureRatio = c.pressureRatio;
  f.pipeD20M = c.pipeD20M;
  f.pipeOutsideM = c.pipeOutsideM;
  f.pipeWallM = c.pipeWallM;
  f.upstreamLengthA = c.upstreamLengthA;
  f.upstreamLengthB = c.upstreamLengthB;
  f.downstreamLengthA = c.downstreamLengthA;
  f.downstreamLengthB = c.downstreamLengthB;
  f.flowUncertaintyPercent = c.flowUncertaintyPercent;
  f.flowUncertaintyFromCPercent = c.flowUncertaintyFromC;
  f.flowUncertaintyFromEpsilonPercent = c.flowUncertaintyFromEpsilon;
  f.flowUncertaintyFromPipePercent = c.flowUncertaintyFromPipe;
  f.flowUncertaintyFromBorePercent = c.flowUncertaintyFromBore;
  f.flowUncertaintyFromDpPercent = c.flowUncertaintyFromDp;
  f.flowUncertaintyFromDensityPercent = c.flowUncertaintyFromDensity;
  f.flowUncertaintyFromBaseDensityPercent = c.flowUncertaintyFromBaseDensity;
  if (!result.restriction || result.failure) return;
  const cases::RestrictionFigures& r = *result.restriction;
  f.pressureDropPa = r.pressureDropPa;
  f.stageBoresD20M = r.stageBoresD20M;
  if (r.stages.empty()) return;
  f.stagePressuresPa.push_back(r.stages.front().inletPa);
  for (const restriction::StageFigures& stage : r.stages) {
    f.stagePressuresPa.push_back(stage.outletPa);
  }
}

}  // namespace orifice::detail
