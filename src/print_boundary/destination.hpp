#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "print_boundary/paper_size.hpp"

namespace print {

/// JobFormat: what a destination is sent: the CP932 bytes of the records as they are (a line
/// printer, a raw queue) or a PDF of the pages (a queue with a driver).
enum class JobFormat { raw, pdf };

/// parseJobFormat: "raw" or "pdf" (exactly, as ORIFICE_PRINT_FORMAT holds them); nullopt for
/// anything else.
constexpr std::optional<JobFormat> parseJobFormat(std::string_view text) {
  if (text == "raw") return JobFormat::raw;
  if (text == "pdf") return JobFormat::pdf;
  return std::nullopt;
}

/// kRawQueueModel: the printer-make-and-model that CUPS gives a queue without a driver.
inline constexpr std::string_view kRawQueueModel = "Local Raw Printer";

/// formatForModel: the job format that a CUPS queue of this printer-make-and-model takes: raw
/// for "Local Raw Printer" and for a queue without any (no driver, no PPD), PDF for every queue
/// with a driver, a PPD or a driverless (IPP Everywhere) printer behind it.
constexpr JobFormat formatForModel(std::optional<std::string_view> makeAndModel) {
  if (!makeAndModel || makeAndModel->empty() || *makeAndModel == kRawQueueModel) {
    return JobFormat::raw;
  }
  return JobFormat::pdf;
}

/// Destination: what the system's default destination takes, and on which paper.
/// `unanswered`: empty, or why the destination counts as one that cannot be asked although a
/// scheduler is there ("the CUPS scheduler /run/cups/cups.sock did not answer within 5 s: ...").
struct Destination {
  JobFormat format = JobFormat::raw;
  PaperSize paper = kA4;
  std::string unanswered;
};

}  // namespace print
