// orifice/datasheet.hpp: the data sheet of a solved case or row, the one-page A4 PDF that
// `orifice batch --report DIR --report-format datasheet` writes for a row. (Failure policy:
// orifice/case.hpp; these functions return why they wrote nothing.)
//
// The sheet is drawn by the print engine module of the `orifice` package (orifice-print.so,
// with pango, cairo and the fonts IPAGothic and DejaVu Sans), loaded once on the first sheet
// from libexec/orifice/ of the prefix that liborifice.a was configured for (CMAKE_INSTALL_PREFIX:
// /usr/libexec/orifice/ for the packages; in a build tree of orifice, from beside the running
// program); without it a sheet fails with "cannot load the print engine: PATH: ...". Under
// SOURCE_DATE_EPOCH the sheet's date is that day (UTC), and a table row's sheet is batch's file
// byte for byte.
//
// Example (examples/api/datasheet.cpp, run as a test):
//
//   orifice::SheetLabels labels;
//   labels.tag = "FT-101";
//   const std::optional<std::string> failure = orifice::writeDataSheet(kase, path, labels);
//   if (failure) return fail(*failure);

#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "orifice/case.hpp"
#include "orifice/table.hpp"

namespace orifice {

/// SheetLabels: the identification on a case's sheet (UTF-8): TAG, job, fluid and service.
struct SheetLabels {
  std::string tag;
  std::string job;
  std::string fluid;
  std::string service;
};

/// writeDataSheet: writes the data sheet of `kase` at `path` (a new file beside it renamed over
/// it once whole, so that a failure leaves what stood there): the case solved as batch solves
/// the row of its quantities in SI units (m, K, kPaA, m3/s or kg/s, Pa, Pa·s), with `labels`.
/// Failures: "no data sheet: " and why the case has none (its failure, as batch's `messages`
/// say it; a FlowKind::baseVolume case, whose sheet a table row with its `flow_unit` makes),
/// the print engine's ("cannot load the print engine: ...", "font ... not found"), "cannot
/// write PATH: " with the system's reason.
[[nodiscard]] std::optional<std::string> writeDataSheet(const Case& kase, const std::string& path,
                                                        const SheetLabels& labels = {});

/// writeRowDataSheet: writes the data sheet of `row` (cells under `columns`, as solveTable takes
/// them; a carried column `service` is the sheet's service) at `path`, the bytes that batch
/// writes for that row of an index with that header. Failures as writeDataSheet's, and the
/// table's header fault.
[[nodiscard]] std::optional<std::string> writeRowDataSheet(std::span<const std::string> columns,
                                                           std::span<const Cell> row,
                                                           const std::string& path,
                                                           const TableOptions& options = {});

}  // namespace orifice
