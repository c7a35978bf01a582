#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "print/job_pdf.hpp"
#include "print_boundary/datasheet.hpp"

namespace print {

struct PdfWriters;
struct PrintEngine;
class RendererProcess;

/// RenderPlace: where a PdfRenderer makes its PDFs.
enum class RenderPlace : std::uint8_t {
  thisProcess,  // on the calling thread, with writers of its own
  ownProcess,   // in a renderer process of its own (renderer_process.hpp), started when it is made
};

/// PdfRenderer: the PDFs that one thread makes: data sheets (one-page A4, see
/// DatasheetPdfWriter in datasheet_pdf.hpp) and printer jobs (as renderJobPdf makes them), by
/// the print engine (loaded on the first render, print_engine.hpp) with writers of this
/// object's own, so that the fonts are loaded once, not for every document. Failures of a
/// render: the engine cannot be loaded, a font is missing ("font DejaVu Sans not found (install
/// fonts-dejavu-core)"), cairo fails.
///
/// RenderPlace::ownProcess: the engine is loaded when the renderer is made, and a
/// RendererProcess started to render; the bytes are the same as in this process. A renderer
/// process that stops (it died, hung or answered short) fails the render it was given ("the
/// renderer stopped: killed by SIGKILL") and the later ones are made in this process. When no
/// process can be started (or the engine cannot be loaded) it renders in this process from the
/// start. Such a renderer is made on a thread that outlives it (RendererProcess::start).
///
/// Threads: one PdfRenderer per thread. Renderers on several threads render at once, each
/// with its own font maps, surfaces and contexts (the rules of pango, cairo, fontconfig and
/// FreeType that this relies on are in pdf_writers.hpp), or each in its own process; one
/// renderer is never used by two threads at once. It may be made on one thread and used on
/// another.
class PdfRenderer {
 public:
  explicit PdfRenderer(RenderPlace place = RenderPlace::thisProcess);
  ~PdfRenderer();
  PdfRenderer(const PdfRenderer&) = delete;
  PdfRenderer& operator=(const PdfRenderer&) = delete;

  /// datasheet: the data sheet `sheet` as a one-page A4 PDF. No render may be queued.
  PdfResult datasheet(const Datasheet& sheet);

  /// job: the printer job `cp932Job` as renderJobPdf makes it, on A4. No render may be queued.
  PdfResult job(std::string_view cp932Job, std::string_view cp932Title);

  /// queueDatasheet, queueJob: the same renders, whose results takeQueued() gives in the order
  /// they were queued. A renderer process starts on one at once, while the caller goes on (it
  /// holds a copy of the request: the arguments need not outlive the call); in this process it
  /// is made at once.
  void queueDatasheet(const Datasheet& sheet);
  void queueJob(std::string_view cp932Job, std::string_view cp932Title);

  /// queued: the renders queued and not taken yet.
  std::size_t queued() const { return queue_.size(); }

  /// takeQueued: the result of the oldest render queued and not taken (waits for it); queued()
  /// must not be 0. When the renderer process has stopped, the oldest render not answered yet
  /// fails with the cause, and every later one is made in this process.
  PdfResult takeQueued();

  /// rendererPid: the process id of the renderer process while there is one, else -1.
  pid_t rendererPid() const;

 private:
  // A render on its way: its result, or its request, sent or not to the renderer process.
  struct Queued {
    std::optional<PdfResult> result;
    std::string request;
    bool sent = false;
  };

  [[nodiscard]] std::optional<std::string> open();
  void queueRequest(std::optional<std::string> request);
  PdfResult renderHere(std::string_view request);

  const PrintEngine* engine_ = nullptr;
  PdfWriters* writers_ = nullptr;
  std::unique_ptr<RendererProcess> process_;
  std::deque<Queued> queue_;
};

}  // namespace print
