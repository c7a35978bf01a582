#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace print {

/// IncrementalPdf: one PDF document that grows by a job at a time without any earlier page
/// being made again. The first job's PDF becomes a whole document; each later job's PDF becomes
/// an incremental update (its objects renumbered after the document's, a new page tree root
/// that lists every job's pages, a cross-reference section and a trailer that points back to
/// the previous one), which a reader takes as the same document with the new pages at its end.
/// The bytes of the document so far are a prefix of the document after the next job, so each
/// job costs the time and the bytes of its own pages only (the root's list of jobs aside).
/// The document's title and creation date are the first job's.
///
/// A job's PDF must be as writePdf makes it (pdf_writer.hpp): a classic cross-reference table
/// (PDF 1.4), the trailer naming /Root and /Info, one page tree root under the catalog.
class IncrementalPdf {
 public:
  /// nextRevision: the bytes that add the pages of `jobPdf` to the document, to be written
  /// after every revision written so far: the whole document for the first job, an incremental
  /// update for each later one. Nothing changes until revisionWritten(). On a PDF that is not
  /// of that form, the cause ("cannot read the report's PDF: no cross-reference table").
  [[nodiscard]] std::optional<std::string> nextRevision(std::string_view jobPdf,
                                                        std::string& bytes);

  /// revisionWritten: the bytes of the last nextRevision are in the file: the next revision
  /// follows them. Without it (the write failed and was undone) the next call makes the same
  /// revision again.
  void revisionWritten();

  /// pageCount: the pages of the revisions written.
  int pageCount() const { return written_.pageCount; }

 private:
  struct State {
    std::size_t fileBytes = 0;  // the document's length so far
    std::size_t lastXref = 0;   // where its last cross-reference section starts
    int nextObject = 3;         // 1 is the catalog, 2 the page tree root
    int pageCount = 0;
    int infoObject = 0;         // the first job's /Info
    std::vector<int> jobTrees;  // the page tree node of each job, in order
  };
  State written_;
  std::optional<State> pending_;
};

}  // namespace print
