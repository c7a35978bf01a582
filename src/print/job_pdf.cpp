#include "print/job_pdf.hpp"

#include "print/engine_loader.hpp"

namespace print {

PdfResult renderJobPdf(std::span<const std::string_view> cp932Jobs, std::string_view cp932Title,
                       PaperSize paper) {
  const EngineLoad load = loadPrintEngine();
  if (load.engine == nullptr) return {{}, load.failure};
  return load.engine->writeJobsPdf(cp932Jobs, cp932Title, paper);
}

}  // namespace print
