#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "print_boundary/paper_size.hpp"
#include "print_boundary/pdf_result.hpp"

namespace print {

/// renderJobPdf: the PDF of printer jobs (the CP932 bytes of each, as a raw printer gets them:
/// carriage control already turned into CR, LF and FF), each job laid out from a new page on
/// `paper`, A4 by default, set in IPAGothic with the font embedded as a subset, text that
/// pdftotext gives back. `cp932Title` (a TAG No.; blanks around it dropped) is the document
/// title, "orifice" and its version the creator. This is the one call a front end needs to turn
/// printed reports into a PDF file. The PDF libraries are loaded on the first call (the print
/// engine, print_engine.hpp); failures: the engine cannot be loaded, the font is missing,
/// cairo fails.
PdfResult renderJobPdf(std::span<const std::string_view> cp932Jobs, std::string_view cp932Title,
                       PaperSize paper = kA4);

/// renderJobPdf: the same for a single job.
inline PdfResult renderJobPdf(std::string_view cp932Job, std::string_view cp932Title,
                              PaperSize paper = kA4) {
  return renderJobPdf(std::span<const std::string_view>(&cp932Job, 1), cp932Title, paper);
}

}  // namespace print
