// The print engine's module: pangocairo, fontconfig and libcups are linked here and only here.
#include "print_boundary/print_engine.hpp"
#include "print_engine/datasheet_pdf.hpp"
#include "print_engine/destination_query.hpp"
#include "print_engine/pdf_writer.hpp"

namespace {

// The writer crosses the module's boundary as a pointer that the caller hands back to close.
print::DatasheetPdfWriter* openDatasheetWriter() {
  return new print::DatasheetPdfWriter();
}

print::PdfResult writeDatasheet(print::DatasheetPdfWriter* writer, const print::Datasheet& sheet) {
  return writer->write(sheet);
}

void closeDatasheetWriter(print::DatasheetPdfWriter* writer) {
  delete writer;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const print::PrintEngine* orificePrintEngine() {
  static constexpr print::PrintEngine kEngine{print::writeJobsPdf, print::askScheduler,
                                              openDatasheetWriter, writeDatasheet,
                                              closeDatasheetWriter};
  return &kEngine;
}
