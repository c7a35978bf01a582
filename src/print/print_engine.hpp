#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "print/datasheet.hpp"
#include "print/destination.hpp"
#include "print/job_pdf.hpp"

namespace print {

class DatasheetPdfWriter;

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
  // A writer of data sheets for a run (datasheet_pdf.hpp): opened, used, closed by the caller.
  DatasheetPdfWriter* (*openDatasheetWriter)();
  PdfResult (*writeDatasheet)(DatasheetPdfWriter* writer, const Datasheet& sheet);
  void (*closeDatasheetWriter)(DatasheetPdfWriter* writer);
};

/// kPrintEngineEntry: the module's one exported function, `const PrintEngine* (void)`.
inline constexpr const char* kPrintEngineEntry = "orificePrintEngine";

/// kPrintEngineModule: where the module stands, relative to the folder of the running program
/// (bin/ of an installation, src/ or tests/ of a build tree, which mirrors it).
inline constexpr std::string_view kPrintEngineModule = ORIFICE_PRINT_MODULE;

/// EngineLoad: the engine, or why it could not be loaded ("cannot load the print engine:
/// /usr/lib/.../orifice-print.so: cannot open shared object file: ...").
struct EngineLoad {
  const PrintEngine* engine = nullptr;
  std::optional<std::string> failure;
};

/// loadPrintEngine: loads the module beside the running program once per process and keeps it
/// loaded; later calls answer the first call's result. Thread-safe.
EngineLoad loadPrintEngine();

}  // namespace print
