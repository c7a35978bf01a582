// orifice/installation.hpp: what a case says of its installation: its pipe by nominal size and
// schedule, the straight pipe about its device, and the uncertainties of its inputs for the
// uncertainty of its flow. (Failure policy: orifice/case.hpp.) Each is a part of orifice::Case;
// empty parts ask for nothing, and the case's figures are those of a case without them.
//
// Example (examples/api/installation.cpp, run as a test):
//
//   kase.nominalPipe = orifice::NominalPipe{"150A", "40", std::nullopt};  // JIS G 3454
//   kase.run.upstreamFitting = orifice::Fitting::singleBend;
//   kase.run.upstreamLengthD = 30;
//   kase.uncertainty.dpPercent = 0.5;       // of the reading, k = 2
//   kase.uncertainty.densityPercent = 0.1;  // k = 2
//   const orifice::Result result = orifice::solveCase(kase);
//   ...
//   std::printf("D %.1f mm, A %.1f D, B %.1f D, u_flow %.3f %%\n", *f.pipeD20M * 1000,
//               *f.upstreamLengthA, *f.upstreamLengthB, *f.flowUncertaintyPercent);
//   // D 151.0 mm, A 39.0 D, B 12.4 D, u_flow 1.101 %: 30 D is below A, and 0.5 % is added to
//   // the uncertainty of C (a finding "straight-length" says so).

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orifice {

/// PipeStandard: a table of pipe dimensions: JIS G 3452 (SGP), JIS G 3454 (STPG), JIS G 3459
/// (stainless), ASME B36.10M and ASME B36.19M; batch's `pipe_standard` jis-g3452 ...
/// asme-b36.19m, in that order.
enum class PipeStandard : std::uint8_t { jisG3452, jisG3454, jisG3459, asmeB3610M, asmeB3619M };

/// NominalPipe: a pipe by its nominal size and schedule, as batch's `pipe_size`, `schedule` and
/// `pipe_standard` take them (ASCII or full-width texts): a size "150A", "6\"", "6in",
/// "NPS 6", "1-1/2\"" or "DN150"; a schedule "40", "80S", "STD", "XS", "SGP", "STPG 40" or ""
/// (JIS G 3452 has one wall per size); the table, or none for the one that the size and the
/// schedule imply (a size in A: JIS; in inches: ASME; a DN size implies none). The case's pipe
/// is then the table's inside diameter at 20 DEG-C, and the uncertainty of D its wall's mill
/// tolerance. Failures (by `pipe_size`, `schedule` or `pipe_standard`, batch's message): a text
/// no form reads, a DN size without a table, a size, schedule and table that name different
/// tables, a size or schedule the table lacks (the message lists the schedules it has), no
/// schedule where the table has several walls, an empty size, and Case::pipeD20M given
/// beside the size.
struct NominalPipe {
  std::string size;
  std::string schedule;
  std::optional<PipeStandard> standard;
};

/// Fitting: the fitting upstream of the device, a column of ISO 5167-2:2003 Table 3 (orifice
/// plates) or ISO 5167-4:2003 Table 1 (classical Venturi tubes): batch's `upstream_fitting`
/// single-bend, s-bends-long, s-bends-short, perpendicular-bends-long,
/// perpendicular-bends-short, tee, bend-45, reducer, expander, full-bore-valve,
/// abrupt-reduction, thermowell, bends-same-plane, bends-different-planes, reducer-3d and
/// expander-0.75d, in that order.
enum class Fitting : std::uint8_t {
  singleBend,
  sBendsLong,
  sBendsShort,
  perpendicularBendsLong,
  perpendicularBendsShort,
  tee,
  bend45,
  reducer,
  expander,
  fullBoreValve,
  abruptReduction,
  thermowell,
  bendsSamePlane,
  bendsDifferentPlanes,
  reducer3D,
  expander075D,
};

/// StraightRun: the fitting upstream of the device and the straight lengths before and after
/// it, in multiples of the pipe's inner diameter D (a length of 0 is a fitting right at the
/// device). A case that gives any of them has the lengths that its device's table asks at its
/// β among its figures (Figures::upstreamLengthA ...), its lengths judged (a length between B
/// and A adds 0.5 % to the uncertainty of C; one below B puts the case outside the standard,
/// and C has no uncertainty) and a finding where the table says nothing (no table for the
/// device, the fitting not in it, β outside it). An upstream length without a fitting fails
/// (by `upstream_length`: the length asked depends on the fitting), and so does a length below
/// zero or NaN ("straight-length-below-zero", by its column).
struct StraightRun {
  std::optional<Fitting> upstreamFitting;
  std::optional<double> upstreamLengthD;
  std::optional<double> downstreamLengthD;
};

/// InputUncertainties: the expanded (k = 2) uncertainties of a case's inputs, for the
/// uncertainty of its flow as ISO 5167-1 combines them (Figures::flowUncertaintyPercent and
/// each part's contribution). All empty: the case asks for none. A case that asks for it and
/// cannot have it (C or ε without an uncertainty, the straight run below B) has a finding that
/// says why, and the figures stay empty.
struct InputUncertainties {
  std::optional<double> pipeDiameterPercent;  // U(D)/D, %; none: 0.346 %, or the wall tolerance
  std::optional<double> borePercent;          // U(d)/d, %; none: 0.0577 %
  std::optional<double> dpPercent;            // U(ΔP), % of the reading, or of `dpSpanPa`
  std::optional<double> dpSpanPa;             // the transmitter's span that `dpPercent` is of, Pa
  std::optional<double> densityPercent;       // U(ρ1)/ρ1, %; wins over the two below
  std::optional<double> pressurePa;           // U(p1), Pa
  std::optional<double> temperatureK;         // U(T1), K
};

}  // namespace orifice
