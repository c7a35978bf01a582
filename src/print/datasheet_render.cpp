#include "print/datasheet_render.hpp"

#include "print/print_engine.hpp"

namespace print {

PdfResult renderDatasheetPdf(const Datasheet& sheet) {
  const EngineLoad load = loadPrintEngine();
  if (load.engine == nullptr) return {{}, load.failure};
  return load.engine->writeDatasheetPdf(sheet);
}

}  // namespace print
