#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/row.hpp"
#include "platform/devices.hpp"
#include "platform/failure.hpp"
#include "platform/file_descriptor.hpp"
#include "platform/file_names.hpp"
#include "print/pdf_renderer.hpp"

namespace batch {

/// ReportChoice: what --report-format asks --report to write for a solved row.
///   automatic (the default): the dialogue's report as a PDF for a 1991 liquid orifice row that
///     sizes the bore (the report's layout is that of a sizing), the data sheet for every other
///     row;
///   pdf, prn: the dialogue's report for every 1991 liquid orifice row (a rated one's with the
///     line that names its solved figure, see reportJob), as a PDF or as the printer job's CP932
///     bytes; the data sheet for the other rows;
///   datasheet: the data sheet for every row.
enum class ReportChoice : std::uint8_t { automatic, pdf, prn, datasheet };

/// RowReport: the file that --report writes for one solved row.
enum class RowReport : std::uint8_t { dialoguePdf, dialoguePrn, datasheet };

/// rowReport: the file that `choice` gives a solved row that solves for `solve`;
/// `hasDialogueReport` tells that the row has the dialogue's report (a 1991 liquid orifice row:
/// RowOutcome::noReport none).
RowReport rowReport(ReportChoice choice, bool hasDialogueReport, Solve solve);

/// reportJob: the report that the dialogue prints for the case of `row` and `outcome`: the one
/// print job that the dialogue's printer unit hands to the spooler (report::printedReport),
/// titled with the TAG No. The identification texts are converted from UTF-8 to CP932 ("?" for
/// a character CP932 lacks) and cut to 20 bytes as the dialogue cuts its answers. A bore row's
/// job is the dialogue's, byte for byte. The report shows a rated row's solved flow or ΔP among
/// the conditions, where the dialogue's inputs stand: a flow or dp row's job has one line more,
/// after the pipe diameter's, that names the solved figure ("＊差圧 DP：最大流量 QMAX と絞り径
/// d20 から求めた計算値"; the average flow with the maximum when the row gives none).
platform::PrintJob reportJob(const RowCase& row, const RowOutcome& outcome);

/// RenderedReport: the bytes of one report file, or why none could be made.
struct [[nodiscard]] RenderedReport {
  std::string bytes;
  std::optional<std::string> failure;  // a short cause ("font IPAGothic not found (...)")
};

/// ReportFile: the file that --report writes for one solved row, before it has its name
/// (reportFileName, which needs the row's number): its extension, with the dot, and its bytes
/// or why none could be made. `pending`: the bytes are still to be taken from the renderer
/// (ReportRenderer::takeRendered), and `rendered` is empty until then.
struct ReportFile {
  std::string_view extension;
  RenderedReport rendered;
  bool pending = false;
};

/// ReportRenderer: the report files of solved rows, each as rowReport gives it for `choice`:
/// the dialogue's report as a PDF (print::renderJobPdf's pages: A4, IPAGothic embedded, the
/// job's title, the TAG No., as the document's title) in a ".pdf" file, or as the printer
/// job's own CP932 bytes, as a raw printer gets them, in a ".prn" file, or the row's data sheet
/// (datasheetOf) in a ".pdf" file. The PDFs are made by a print::PdfRenderer of its own, which
/// keeps its fonts loaded from one file to the next, in this process or in a renderer process
/// of its own (`place`, made under the rules of pdf_renderer.hpp): one ReportRenderer per
/// thread, never used by two at once.
class ReportRenderer {
 public:
  explicit ReportRenderer(ReportChoice choice,
                          print::RenderPlace place = print::RenderPlace::thisProcess)
      : choice_(choice), pdfs_(place) {}

  /// render: the file of the solved row `row` (`outcome` not an error); `job` is
  /// reportJob(row, outcome) for a row with the dialogue's report (RowOutcome::noReport none)
  /// and is not read for another; `service` as datasheetOf takes it. A PDF is queued on the
  /// renderer (`pending`), so that a renderer process makes it while the caller readies the
  /// next row; its bytes are taken with takeRendered().
  ReportFile render(const RowCase& row, const RowOutcome& outcome, const platform::PrintJob& job,
                    std::string_view service);

  /// pending: the files whose bytes are still to be taken.
  std::size_t pending() const { return pdfs_.queued(); }

  /// takeRendered: the bytes of the oldest pending file, or why none could be made (waits for
  /// them); pending() must not be 0.
  RenderedReport takeRendered();

 private:
  ReportChoice choice_;
  print::PdfRenderer pdfs_;
};

/// reportFileName: "NNNNNN-TAG" plus `extension`: the row number (from 1, at least six digits)
/// and the tag made safe for a file name: every byte below 0x20, 0x7F, each of / \ : * ? " < >
/// | and the blank, and each character that changes how a name shows without being seen (the
/// C1 controls U+0080 to U+009F, the bidirectional controls U+061C, U+200E, U+200F, U+202A to
/// U+202E and U+2066 to U+2069, the zero-width and invisible characters U+00AD, U+180E, U+200B
/// to U+200D, U+2060 to U+2064 and U+FEFF, and the line and paragraph separators U+2028 and
/// U+2029) becomes one "_"; the tag is cut to 64 bytes on a UTF-8 character boundary. An empty
/// tag gives "NNNNNN". The name starts with a digit, has no path separator, no control
/// character and shows what it is ("000006-_FDP.exe.pdf" for a tag that hides ".pdf" behind
/// U+202E), so no tag can change the folder written to or pass for another name.
std::string reportFileName(std::size_t rowNumber, std::string_view tag, std::string_view extension);

/// ReportFolder: the folder of --report, opened once; files are made in it relative to that
/// handle.
class ReportFolder {
 public:
  ReportFolder() = default;
  ~ReportFolder() = default;
  ReportFolder(const ReportFolder&) = delete;
  ReportFolder& operator=(const ReportFolder&) = delete;

  /// open: opens `path`, creating it (one level, mode 0777 less the umask) when it does not
  /// exist, and makes sure a file can be created in it (one is created and removed again), so
  /// that a folder that cannot be written is found before any report. On failure, the short
  /// cause ("cannot open: Permission denied", "cannot write: Read-only file system").
  [[nodiscard]] std::optional<platform::Failure> open(const std::string& path);

  /// write: makes `name` in the folder hold exactly `bytes`: they go into a new file of the
  /// folder (".NAME.tmp-PID-N"), which is renamed to `name` only when it is whole, so that a
  /// failure part-way (a full disk, a file-size limit) leaves no partial report and removes
  /// the new file. Another link of a file at `name` keeps its bytes; a name held by anything
  /// but a regular file (a FIFO, a folder, a device, a symbolic link) is left alone and is a
  /// failure. On failure, the short cause ("cannot write: No space left on device",
  /// "the name is held by a FIFO").
  [[nodiscard]] std::optional<platform::Failure> write(const std::string& name,
                                                       std::string_view bytes);

  /// keepOff: the regular file open on `fd` (the index being read, the output) is never
  /// replaced: write() to a name of the folder that is that file, through any link, fails with
  /// "the name is " plus `what`. A descriptor that is not open on a regular file is ignored.
  void keepOff(int fd, std::string what);

  /// keepNameOff: the same for the name `path` leads to (platform::namePlace), whether or not
  /// a file is there yet (the output, which is renamed there at the end of the run), and for
  /// the regular file at it now, through any link.
  void keepNameOff(const std::string& path, std::string what);

 private:
  struct KeptFile {
    dev_t device;
    ino_t inode;
    std::string what;
  };
  struct KeptName {
    platform::NamePlace place;
    std::string what;
  };

  platform::FileDescriptor fd_;
  std::vector<KeptFile> kept_;
  std::vector<KeptName> keptNames_;
};

}  // namespace batch
