#include "print_engine/pdf_writer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "print_engine/report_font.hpp"

namespace print {
namespace {

// The sheets of the PDF are the sheets that the grid was laid out for: a paper size that the
// geometry refuses gives A4 pages, never a strip that cuts off the A4 grid.
TEST(PdfWriterTest, ThePagesHaveTheSizeOfTheirGrid) {
  if (findReportFont()) GTEST_SKIP() << "needs " << kReportFontPackage;
  struct Case {
    const char* name;
    PaperSize paper;
    std::string_view mediaBox;
  };
  // clang-format off
  const Case cases[] = {
      {"US letter",     {612.0, 792.0},  "/MediaBox [ 0 0 612 792 ]"},
      {"too short: A4", {595.0, 100.0},  "/MediaBox [ 0 0 595.276 841.89 ]"},
      {"too narrow: A4", {50.0, 842.0},  "/MediaBox [ 0 0 595.276 841.89 ]"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string_view job = "\r\n  TAG-1\r\n\f";
    const PdfResult result = writeJobsPdf(std::span(&job, 1), "TAG-1", c.paper);
    ASSERT_EQ(result.failure, std::nullopt);
    EXPECT_NE(result.pdf.find(c.mediaBox), std::string::npos);
  }
}

}  // namespace
}  // namespace print
