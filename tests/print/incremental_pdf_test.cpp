#include "print/incremental_pdf.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace print {
namespace {

// A PDF of one page in the form that writePdf gives: objects in any order, a classic table.
// The page's stream holds the bytes "9 0 R" and the title a reference-like text, parentheses
// and an escaped one: neither may change.
std::string jobPdf(const std::string& title) {
  const std::vector<std::pair<int, std::string>> objects = {
      {3, "<< /Length 12 >>\nstream\nBT 9 0 R ET\nendstream\n"                             },
      {2, "<< /Type /Page % 1\n /Parent 1 0 R /Contents 3 0 R /Resources << /F <4E>>> >>\n"},
      {1, "<< /Type /Pages /Kids [ 2 0 R ] /Count 1 >>\n"                                  },
      {4, "<< /Title (" + title + ") >>\n"                                                 },
      {5, "<< /Type /Catalog /Pages 1 0 R >>\n"                                            },
  };
  std::string pdf = "%PDF-1.4\n%\xB5\xED\n";
  std::vector<std::size_t> offsets(6);
  for (const auto& [number, body] : objects) {
    offsets[static_cast<std::size_t>(number)] = pdf.size();
    pdf += std::to_string(number) + " 0 obj\n" + body + "endobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 6\n0000000000 65535 f \n";
  for (std::size_t n = 1; n < offsets.size(); ++n) {
    char entry[21];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets[n]);
    pdf += entry;
  }
  pdf += "trailer\n<< /Size 6 /Root 5 0 R /Info 4 0 R >>\nstartxref\n" + std::to_string(xref) +
         "\n%%EOF\n";
  return pdf;
}

// The object `number`'s text, from the last revision that holds it.
std::string objectIn(const std::string& pdf, int number) {
  const std::size_t start = pdf.rfind("\n" + std::to_string(number) + " 0 obj");
  if (start == std::string::npos) return {};
  return pdf.substr(start + 1, pdf.find("endobj", start) - start - 1);
}

TEST(IncrementalPdfTest, EachJobIsAddedAsAnUpdateThatPointsBack) {
  IncrementalPdf document;
  std::string first;
  ASSERT_EQ(document.nextRevision(jobPdf("FT-1 (1 0 R) \\) end"), first), std::nullopt);
  document.revisionWritten();
  std::string second;
  ASSERT_EQ(document.nextRevision(jobPdf("FT-2"), second), std::nullopt);
  document.revisionWritten();
  EXPECT_EQ(document.pageCount(), 2);
  const std::string file = first + second;

  // First revision: catalog 1, root 2, the job's objects from 3 on in their order (tree 3,
  // page 4, stream 5, info 6); the job's catalog is gone.
  EXPECT_TRUE(first.starts_with("%PDF-1.4\n"));
  EXPECT_EQ(objectIn(first, 1), "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\n");
  EXPECT_EQ(objectIn(first, 3),
            "3 0 obj\n<< /Parent 2 0 R /Type /Pages /Kids [ 4 0 R ] /Count 1 >>\n");
  EXPECT_EQ(objectIn(first, 4),
            "4 0 obj\n<< /Type /Page % 1\n /Parent 3 0 R /Contents 5 0 R /Resources << /F <4E>>> "
            ">>\n");
  EXPECT_NE(objectIn(first, 5).find("BT 9 0 R ET"), std::string::npos);
  EXPECT_EQ(objectIn(first, 6), "6 0 obj\n<< /Title (FT-1 (1 0 R) \\) end) >>\n");
  EXPECT_NE(first.find("trailer\n<< /Size 7 /Root 1 0 R /Info 6 0 R >>"), std::string::npos);

  // Second revision: the job's objects from 7 on without its info, a new root listing both
  // jobs' trees, and a table of those objects alone that points back to the first.
  EXPECT_FALSE(second.starts_with("%PDF"));
  EXPECT_EQ(objectIn(file, 2), "2 0 obj\n<< /Type /Pages /Kids [ 3 0 R 7 0 R ] /Count 2 >>\n");
  EXPECT_NE(objectIn(file, 8).find("/Parent 7 0 R /Contents 9 0 R"), std::string::npos);
  EXPECT_EQ(second.find("FT-2"), std::string::npos);
  const std::size_t firstXref = first.rfind("\nxref\n") + 1;
  EXPECT_NE(second.find("xref\n0 1\n0000000000 65535 f \n2 1\n"), std::string::npos);
  EXPECT_NE(second.find("\n7 3\n"), std::string::npos);
  EXPECT_NE(
      second.find("<< /Size 10 /Root 1 0 R /Info 6 0 R /Prev " + std::to_string(firstXref) + " >>"),
      std::string::npos);
  // Every offset of the second table is where its object starts in the whole file.
  const std::size_t table = second.find("\n7 3\n") + 5;
  for (int n = 0; n < 3; ++n) {
    const std::size_t offset =
        std::stoul(second.substr(table + 20 * static_cast<std::size_t>(n), 10));
    EXPECT_TRUE(file.substr(offset).starts_with(std::to_string(7 + n) + " 0 obj")) << n;
  }
  EXPECT_TRUE(file.substr(std::stoul(second.substr(second.rfind("startxref\n") + 10)))
                  .starts_with("xref\n"));
}

TEST(IncrementalPdfTest, ARevisionNotWrittenIsMadeAgain) {
  IncrementalPdf document;
  std::string first;
  std::string again;
  ASSERT_EQ(document.nextRevision(jobPdf("FT-1"), first), std::nullopt);
  ASSERT_EQ(document.nextRevision(jobPdf("FT-1"), again), std::nullopt);
  EXPECT_EQ(first, again);
  EXPECT_EQ(document.pageCount(), 0);
}

TEST(IncrementalPdfTest, APdfOfAnotherFormIsRefused) {
  IncrementalPdf document;
  std::string bytes;
  EXPECT_EQ(document.nextRevision("%PDF-1.5\n", bytes),
            "cannot read the report's PDF: no startxref");
  std::string pdf = jobPdf("FT-1");
  pdf.replace(pdf.find("2 0 obj"), 7, "8 0 obj");
  EXPECT_EQ(document.nextRevision(pdf, bytes),
            "cannot read the report's PDF: an object is not where the table says");
}

}  // namespace
}  // namespace print
