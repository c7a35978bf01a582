#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "print/page_geometry.hpp"

namespace print {

/// JobFormat: what a destination is sent: the CP932 bytes of the records as they are (a line
/// printer, a raw queue) or a PDF of the pages (a queue with a driver).
enum class JobFormat { raw, pdf };

/// parseJobFormat: "raw" or "pdf" (exactly, as ORIFICE_PRINT_FORMAT holds them); nullopt for
/// anything else.
std::optional<JobFormat> parseJobFormat(std::string_view text);

/// kRawQueueModel: the printer-make-and-model that CUPS gives a queue without a driver.
inline constexpr std::string_view kRawQueueModel = "Local Raw Printer";

/// formatForModel: the job format that a CUPS queue of this printer-make-and-model takes: raw
/// for "Local Raw Printer" and for a queue without any (no driver, no PPD), PDF for every queue
/// with a driver, a PPD or a driverless (IPP Everywhere) printer behind it.
JobFormat formatForModel(std::optional<std::string_view> makeAndModel);

/// Destination: what the system's default destination takes, and on which paper.
struct Destination {
  JobFormat format = JobFormat::raw;
  PaperSize paper = kA4;
};

/// queryDestination: asks CUPS (libcups) about the destination that `lp` without -d prints
/// to: LPDEST, else PRINTER, else the lpoptions default, else the scheduler's default. Its
/// printer-make-and-model decides the format (formatForModel) and its default media the paper
/// (A4 when it has none). No CUPS scheduler, no such destination or any failure to ask gives raw
/// on A4: the bytes that a spooler of another kind or a plain line printer takes. Blocks for
/// as long as the scheduler takes to answer.
Destination queryDestination();

}  // namespace print
