#pragma once

#include "print/job_pdf.hpp"
#include "print_boundary/datasheet.hpp"

namespace print {

class DatasheetPdfWriter;
struct PrintEngine;

/// DatasheetRenderer: data sheets as one-page A4 PDFs, made by the print engine (loaded on the
/// first render, print_engine.hpp; see DatasheetPdfWriter in datasheet_pdf.hpp) with one writer
/// for all the renders of this object, so that the fonts are loaded once. Failures of a render:
/// the engine cannot be loaded, a font is missing ("font DejaVu Sans not found (install
/// fonts-dejavu-core)"), cairo fails. Not for two threads at once.
class DatasheetRenderer {
 public:
  DatasheetRenderer() = default;
  ~DatasheetRenderer();
  DatasheetRenderer(const DatasheetRenderer&) = delete;
  DatasheetRenderer& operator=(const DatasheetRenderer&) = delete;

  PdfResult render(const Datasheet& sheet);

 private:
  const PrintEngine* engine_ = nullptr;
  DatasheetPdfWriter* writer_ = nullptr;
};

}  // namespace print
