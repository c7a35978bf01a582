#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "print_boundary/datasheet.hpp"
#include "print_boundary/pdf_result.hpp"

namespace print {

/// kSheetFontFamily, kSheetCjkFontFamily: the faces the data sheet is set in: a Latin
/// proportional face, and the Japanese face that fontconfig falls back to for what it lacks.
inline constexpr std::string_view kSheetFontFamily = "DejaVu Sans";
inline constexpr std::string_view kSheetFontPackage = "fonts-dejavu-core";

/// writeDatasheetPdf: `sheet` as one A4 page (PDF 1.4, fonts embedded as subsets with their
/// Unicode maps, so that text extraction gives the texts back): the title, the two columns of
/// blocks, the wide blocks, then the chart drawn as vectors in the space left (none when it has
/// no points). A block that does not fit in the page is cut at its foot. Metadata: the title,
/// the creator, and the creation date of SOURCE_DATE_EPOCH when it is set. Fails (no bytes)
/// when a font family is missing or cairo reports an error.
PdfResult writeDatasheetPdf(const Datasheet& sheet);

/// DatasheetPdfWriter: writes data sheets as writeDatasheetPdf does, one after the other with one
/// font map, so that a run finds and loads its fonts once, not for every sheet (which would cost
/// a fontconfig set-up and a thread of pango's each time). The fonts are looked for when it is
/// made; when one is missing, every write fails with the cause. Not for two threads at once.
class DatasheetPdfWriter {
 public:
  DatasheetPdfWriter();
  ~DatasheetPdfWriter();
  DatasheetPdfWriter(const DatasheetPdfWriter&) = delete;
  DatasheetPdfWriter& operator=(const DatasheetPdfWriter&) = delete;

  PdfResult write(const Datasheet& sheet);

 private:
  struct FontMap;  // pango's, held for the writer's life
  std::optional<std::string> missing_;
  std::unique_ptr<FontMap> fontMap_;
};

}  // namespace print
