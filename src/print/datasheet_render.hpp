#pragma once

#include "print/datasheet.hpp"
#include "print/job_pdf.hpp"

namespace print {

/// renderDatasheetPdf: the data sheet `sheet` as a one-page A4 PDF, made by the print engine
/// (loaded on the first call, print_engine.hpp; see writeDatasheetPdf in datasheet_pdf.hpp).
/// Failures: the engine cannot be loaded, a font is missing ("font DejaVu Sans not found
/// (install fonts-dejavu-core)"), cairo fails.
PdfResult renderDatasheetPdf(const Datasheet& sheet);

}  // namespace print
