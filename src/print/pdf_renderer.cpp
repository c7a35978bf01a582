#include "print/pdf_renderer.hpp"

#include <cassert>
#include <utility>

#include "print/engine_loader.hpp"
#include "print/render_wire.hpp"
#include "print/renderer_process.hpp"

namespace print {

PdfRenderer::PdfRenderer(RenderPlace place) {
  if (place == RenderPlace::thisProcess) return;
  const EngineLoad load = loadPrintEngine();
  // Without the engine each render says why, here: a renderer could not load it either.
  if (load.engine == nullptr) return;
  process_ = RendererProcess::start();
}

PdfRenderer::~PdfRenderer() {
  if (writers_ != nullptr) engine_->closePdfWriters(writers_);
}

pid_t PdfRenderer::rendererPid() const {
  return process_ ? process_->pid() : -1;
}

std::optional<std::string> PdfRenderer::open() {
  if (writers_ != nullptr) return std::nullopt;
  const EngineLoad load = loadPrintEngine();
  if (load.engine == nullptr) return load.failure;
  engine_ = load.engine;
  writers_ = engine_->openPdfWriters();
  return std::nullopt;
}

PdfResult PdfRenderer::datasheet(const Datasheet& sheet) {
  assert(queue_.empty());
  queueDatasheet(sheet);
  return takeQueued();
}

PdfResult PdfRenderer::job(std::string_view cp932Job, std::string_view cp932Title) {
  assert(queue_.empty());
  queueJob(cp932Job, cp932Title);
  return takeQueued();
}

void PdfRenderer::queueDatasheet(const Datasheet& sheet) {
  if (process_) {
    queueRequest(datasheetRequest(sheet));
    return;
  }
  Queued& done = queue_.emplace_back();
  if (auto failure = open()) {
    done.result = PdfResult{{}, std::move(failure)};
  } else {
    done.result = engine_->writeDatasheet(writers_, sheet);
  }
}

void PdfRenderer::queueJob(std::string_view cp932Job, std::string_view cp932Title) {
  if (process_) {
    queueRequest(jobRequest({cp932Job, cp932Title}));
    return;
  }
  Queued& done = queue_.emplace_back();
  if (auto failure = open()) {
    done.result = PdfResult{{}, std::move(failure)};
  } else {
    done.result = engine_->writeJobs(writers_, std::span<const std::string_view>(&cp932Job, 1),
                                     cp932Title, kA4);
  }
}

void PdfRenderer::queueRequest(std::optional<std::string> request) {
  Queued& queued = queue_.emplace_back();
  if (!request) {
    queued.result = PdfResult{{}, "the document is too large to render"};
    return;
  }
  queued.request = std::move(*request);
  queued.sent = process_->send(queued.request);
}

PdfResult PdfRenderer::takeQueued() {
  Queued oldest = std::move(queue_.front());
  queue_.pop_front();
  if (oldest.result) return std::move(*oldest.result);
  if (process_) {
    // Not sent: the renderer had gone before it was queued, and it is the render that fails.
    PdfResult result = oldest.sent ? process_->receive() : process_->stop();
    if (!process_->running()) process_.reset();
    return result;
  }
  return renderHere(oldest.request);
}

PdfResult PdfRenderer::renderHere(std::string_view request) {
  if (auto failure = open()) return {{}, std::move(failure)};
  return renderRequest(*engine_, writers_, request);
}

}  // namespace print
