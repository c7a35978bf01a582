// The print engine's module: pangocairo, fontconfig and libcups are linked here and only here.
#include "print_boundary/print_engine.hpp"
#include "print_engine/destination_query.hpp"
#include "print_engine/pdf_writer.hpp"
#include "print_engine/pdf_writers.hpp"

namespace {

// The writers cross the module's boundary as a pointer that the caller hands back to close.
print::PdfWriters* openPdfWriters() {
  return new print::PdfWriters();
}

print::PdfResult writeDatasheet(print::PdfWriters* writers, const print::Datasheet& sheet) {
  return writers->writeDatasheet(sheet);
}

print::PdfResult writeJobs(print::PdfWriters* writers, std::span<const std::string_view> cp932Jobs,
                           std::string_view cp932Title, print::PaperSize paper) {
  return writers->writeJobs(cp932Jobs, cp932Title, paper);
}

void closePdfWriters(print::PdfWriters* writers) {
  delete writers;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const print::PrintEngine* orificePrintEngine() {
  static constexpr print::PrintEngine kEngine{print::writeJobsPdf, print::askScheduler,
                                              openPdfWriters,      writeDatasheet,
                                              writeJobs,           closePdfWriters};
  return &kEngine;
}
