#include "installation/straight_lengths.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "installation/ascii_text.hpp"
#include "installation/straight_length_tables.hpp"

namespace installation {
namespace {

using detail::LengthCell;

// clang-format off
constexpr std::array<std::string_view, kFittingCount> kNames{
    "SINGLE-BEND", "S-BENDS-LONG", "S-BENDS-SHORT", "PERPENDICULAR-BENDS-LONG",
    "PERPENDICULAR-BENDS-SHORT", "TEE", "BEND-45", "REDUCER", "EXPANDER", "FULL-BORE-VALVE",
    "ABRUPT-REDUCTION", "THERMOWELL", "BENDS-SAME-PLANE", "BENDS-DIFFERENT-PLANES", "REDUCER-3D",
    "EXPANDER-0.75D",
};
constexpr std::array<std::string_view, kFittingCount> kLowerNames{
    "single-bend", "s-bends-long", "s-bends-short", "perpendicular-bends-long",
    "perpendicular-bends-short", "tee", "bend-45", "reducer", "expander", "full-bore-valve",
    "abrupt-reduction", "thermowell", "bends-same-plane", "bends-different-planes", "reducer-3d",
    "expander-0.75d",
};
// clang-format on

enum class Table : std::uint8_t { plates, venturiTubes };

constexpr std::size_t kPerpendicularBendsShortColumn = 4;

std::optional<std::size_t> plateColumn(Fitting fitting) {
  if (fitting > Fitting::thermowell) return std::nullopt;
  return static_cast<std::size_t>(fitting);
}

std::optional<std::size_t> venturiColumn(Fitting fitting) {
  // Two bends in one plane, whatever their spacing, are "two or more 90° bends in the same
  // plane"; in perpendicular planes, "in different planes".
  switch (fitting) {
    case Fitting::singleBend:
      return 0;
    case Fitting::sBendsLong:
    case Fitting::sBendsShort:
    case Fitting::bendsSamePlane:
      return 1;
    case Fitting::perpendicularBendsLong:
    case Fitting::perpendicularBendsShort:
    case Fitting::bendsDifferentPlanes:
      return 2;
    case Fitting::reducer3D:
      return 3;
    case Fitting::expander075D:
      return 4;
    case Fitting::fullBoreValve:
      return 5;
    case Fitting::tee:
    case Fitting::bend45:
    case Fitting::reducer:
    case Fitting::expander:
    case Fitting::abruptReduction:
    case Fitting::thermowell:
      return std::nullopt;
  }
  return std::nullopt;
}

RequiredLength fromCell(LengthCell cell) {
  RequiredLength length;
  if (cell.a != detail::kNoA) length.a = cell.a;
  length.b = cell.b == detail::kNoB ? cell.a : cell.b;
  return length;
}

RequiredLength between(RequiredLength low, RequiredLength high, double t) {
  RequiredLength length;
  if (low.a && high.a) length.a = *low.a + t * (*high.a - *low.a);
  length.b = low.b + t * (high.b - low.b);
  return length;
}

// requiredAt: the length of one column at β from a table's rows; `cellOf` gives a row's cell.
// `firstRowBelow`: the first row holds for every smaller β (the plates' "β ≤ 0.20").
template <typename Row, typename CellOf>
std::optional<RequiredLength> requiredAt(std::span<const Row> rows, double beta, bool firstRowBelow,
                                         CellOf cellOf) {
  if (std::isnan(beta)) return std::nullopt;
  if (beta <= rows.front().beta) {
    if (beta < rows.front().beta && !firstRowBelow) return std::nullopt;
    return fromCell(cellOf(rows.front()));
  }
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (beta == rows[i].beta) return fromCell(cellOf(rows[i]));
    if (beta < rows[i].beta) {
      const double t = (beta - rows[i - 1].beta) / (rows[i].beta - rows[i - 1].beta);
      return between(fromCell(cellOf(rows[i - 1])), fromCell(cellOf(rows[i])), t);
    }
  }
  return std::nullopt;
}

LengthVerdict verdict(double lengthD, const RequiredLength& required) {
  if (!(lengthD >= required.b)) return LengthVerdict::belowB;
  if (required.a && lengthD >= *required.a) return LengthVerdict::zeroAdditional;
  return LengthVerdict::halfPercent;
}

std::optional<Table> tableOf(sizing::PrimaryDevice device, StraightLengthFailure& failure) {
  switch (device) {
    case sizing::PrimaryDevice::orifice:
      return Table::plates;
    case sizing::PrimaryDevice::venturiAsCast:
    case sizing::PrimaryDevice::venturiMachined:
    case sizing::PrimaryDevice::venturiRoughWelded:
      return Table::venturiTubes;
    case sizing::PrimaryDevice::isa1932Nozzle:
    case sizing::PrimaryDevice::longRadiusNozzle:
    case sizing::PrimaryDevice::venturiNozzle:
      failure = StraightLengthFailure::tableNotCarried;
      return std::nullopt;
    case sizing::PrimaryDevice::cone:
    case sizing::PrimaryDevice::wedge:
    case sizing::PrimaryDevice::eccentricOrifice:
    case sizing::PrimaryDevice::quarterCircleOrifice:
    case sizing::PrimaryDevice::conicalEntranceOrifice:
    case sizing::PrimaryDevice::restrictionOrifice:
      failure = StraightLengthFailure::notApplicable;
      return std::nullopt;
  }
  failure = StraightLengthFailure::notApplicable;
  return std::nullopt;
}

}  // namespace

std::optional<Fitting> fittingFromName(std::string_view name) {
  const std::string_view text = detail::trimmed(name);
  for (std::size_t i = 0; i < kFittingCount; ++i) {
    if (detail::equalsIgnoringCase(text, kNames[i])) return static_cast<Fitting>(i);
  }
  return std::nullopt;
}

std::string_view fittingName(Fitting fitting) {
  return kLowerNames[static_cast<std::size_t>(fitting)];
}

StraightLengths straightLengths(const StraightLengthRequest& request) {
  StraightLengths result;
  const std::optional<Table> table = tableOf(request.device, result.failure);
  if (!table) return result;

  if (*table == Table::plates) {
    const auto rows = detail::plateRows();
    if (request.upstreamFitting) {
      const std::optional<std::size_t> column = plateColumn(*request.upstreamFitting);
      if (!column) {
        result.failure = StraightLengthFailure::fittingNotInTable;
        return result;
      }
      const bool noteH = !request.reynoldsD || !(*request.reynoldsD <= detail::kNoteHReynolds);
      result.upstream = requiredAt(rows, request.beta, true, [&](const detail::PlateRow& row) {
        LengthCell cell = row.upstream[*column];
        if (*column == kPerpendicularBendsShortColumn && row.beta == detail::kNoteHBeta && noteH) {
          cell.a = detail::kNoteHLength;
        }
        return cell;
      });
    }
    result.downstream = requiredAt(rows, request.beta, true,
                                   [](const detail::PlateRow& row) { return row.downstream; });
    if (!result.downstream) {
      result.failure = StraightLengthFailure::betaOutsideTable;
      result.upstream.reset();
      return result;
    }
  } else {
    if (request.upstreamFitting) {
      const std::optional<std::size_t> column = venturiColumn(*request.upstreamFitting);
      if (!column) {
        result.failure = StraightLengthFailure::fittingNotInTable;
        return result;
      }
      result.upstream =
          requiredAt(detail::venturiRows(), request.beta, false,
                     [&](const detail::VenturiRow& row) { return row.upstream[*column]; });
      if (!result.upstream) {
        result.failure = StraightLengthFailure::betaOutsideTable;
        return result;
      }
    }
  }

  if (result.upstream && request.upstreamLengthD) {
    result.upstreamVerdict = verdict(*request.upstreamLengthD, *result.upstream);
  }
  if (result.downstream && request.downstreamLengthD) {
    result.downstreamVerdict = verdict(*request.downstreamLengthD, *result.downstream);
  }
  for (const auto& v : {result.upstreamVerdict, result.downstreamVerdict}) {
    if (v == LengthVerdict::belowB) result.belowB = true;
    if (v == LengthVerdict::halfPercent) result.dischargeUncertaintyAdditionPercent = 0.5;
  }
  return result;
}

}  // namespace installation
