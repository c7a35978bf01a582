// The print engine's module: pangocairo, fontconfig and libcups are linked here and only here.
#include "print/datasheet_pdf.hpp"
#include "print/destination_query.hpp"
#include "print/pdf_writer.hpp"
#include "print/print_engine.hpp"

extern "C" __attribute__((visibility("default"))) const print::PrintEngine* orificePrintEngine() {
  static constexpr print::PrintEngine kEngine{print::writeJobsPdf, print::askScheduler,
                                              print::writeDatasheetPdf};
  return &kEngine;
}
