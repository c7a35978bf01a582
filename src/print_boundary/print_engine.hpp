#pragma once

#include <chrono>
#include <span>
#include <string_view>

#include "print_boundary/datasheet.hpp"
#include "print_boundary/destination.hpp"
#include "print_boundary/paper_size.hpp"
#include "print_boundary/pdf_result.hpp"

namespace print {

struct PdfWriters;

/// PrintEngine: the parts of printing that need pangocairo, fontconfig and libcups, built as a
/// module of their own (orifice-print.so) so that a run that prints nothing, or prints raw by
/// ORIFICE_PRINT_FORMAT=raw, never loads those libraries and the 60-odd that they bring (about
/// 17 ms of start-up and 10 MB of memory). A job whose destination is to be asked loads the
/// module; when it cannot be loaded, the job is raw. Only a PDF needs the module without fail.
/// The module answers kPrintEngineEntry with a pointer to this table.
struct PrintEngine {
  PdfResult (*writeJobsPdf)(std::span<const std::string_view> cp932Jobs,
                            std::string_view cp932Title, PaperSize paper);
  Destination (*askScheduler)(std::chrono::milliseconds limit);
  // The PDF writers of one thread (pdf_writers.hpp: data sheets and printer jobs, with fonts
  // kept loaded from one document to the next): opened by the caller, used by one thread at a
  // time, closed by the caller. Each thread that makes PDFs at once has writers of its own.
  PdfWriters* (*openPdfWriters)();
  PdfResult (*writeDatasheet)(PdfWriters* writers, const Datasheet& sheet);
  PdfResult (*writeJobs)(PdfWriters* writers, std::span<const std::string_view> cp932Jobs,
                         std::string_view cp932Title, PaperSize paper);
  void (*closePdfWriters)(PdfWriters* writers);
};

/// kPrintEngineEntry: the module's one exported function, `const PrintEngine* (void)`.
inline constexpr const char* kPrintEngineEntry = "orificePrintEngine";

}  // namespace print
