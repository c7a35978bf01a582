#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "print/page_geometry.hpp"
#include "print/page_layout.hpp"

namespace print {

/// PdfResult: the bytes of a PDF document, or the cause why none was made.
struct PdfResult {
  std::string pdf;
  std::optional<std::string> failure;  // a short lower-case cause, e.g. "font IPAGothic not found"
};

/// writePdf: one PDF page of `paper` per page of `pages`, every run set in kReportFontFamily at
/// the cells of `pageGeometryFor(paper)`, the font embedded as a subset with its Unicode map so
/// that text extraction gives the characters back. `titleUtf8` becomes the document title, the
/// creator is "orifice" and its version. Fails (no bytes) when the font is missing or cairo
/// reports an error. The layout must have been made with the same geometry's grid.
PdfResult writePdf(std::span<const Page> pages, PaperSize paper, std::string_view titleUtf8);

/// renderJobPdf: the PDF of printer jobs (the CP932 bytes of each, as a raw printer gets them:
/// carriage control already turned into CR, LF and FF), each job laid out from a new page on
/// `paper`, A4 by default. `cp932Title` (a TAG No.; blanks around it dropped) is the document
/// title. This is the one call a front end needs to turn printed reports into a PDF file.
PdfResult renderJobPdf(std::span<const std::string_view> cp932Jobs, std::string_view cp932Title,
                       PaperSize paper = kA4);

/// renderJobPdf: the same for a single job.
inline PdfResult renderJobPdf(std::string_view cp932Job, std::string_view cp932Title,
                              PaperSize paper = kA4) {
  return renderJobPdf(std::span<const std::string_view>(&cp932Job, 1), cp932Title, paper);
}

}  // namespace print
