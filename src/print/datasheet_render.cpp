#include "print/datasheet_render.hpp"

#include "print/engine_loader.hpp"

namespace print {

DatasheetRenderer::~DatasheetRenderer() {
  if (writer_ != nullptr) engine_->closeDatasheetWriter(writer_);
}

PdfResult DatasheetRenderer::render(const Datasheet& sheet) {
  if (writer_ == nullptr) {
    const EngineLoad load = loadPrintEngine();
    if (load.engine == nullptr) return {{}, load.failure};
    engine_ = load.engine;
    writer_ = engine_->openDatasheetWriter();
  }
  return engine_->writeDatasheet(writer_, sheet);
}

}  // namespace print
