#include "batch/report_output.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "batch/datasheet_model.hpp"
#include "encoding/cp932_literal.hpp"
#include "encoding/terminal_codec.hpp"
#include "platform/replace_file.hpp"
#include "report/case_record.hpp"
#include "report/printed_report.hpp"
#include "textio/text20.hpp"

namespace batch {
namespace {

constexpr std::size_t kTagBytes = 64;

textio::Text20 text20(std::string_view utf8) {
  encoding::TerminalCodec codec(encoding::TerminalEncoding::utf8);
  std::string cp932;
  codec.fromTerminal(utf8, cp932);
  return textio::toText20(cp932);
}

// The code point of one UTF-8 character of two to four bytes (the tag is valid UTF-8: the reader
// writes U+FFFD for what does not decode).
char32_t codePoint(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  char32_t code = character.size() == 2   ? lead & 0x1Fu
                  : character.size() == 3 ? lead & 0x0Fu
                                          : lead & 0x07u;
  for (std::size_t k = 1; k < character.size(); ++k) {
    code = (code << 6) | (static_cast<unsigned char>(character[k]) & 0x3Fu);
  }
  return code;
}

// Characters that change how a name shows without being seen themselves.
struct CodeRange {
  char32_t first;
  char32_t last;
  std::string_view what;
};
constexpr std::array<CodeRange, 10> kHiddenCharacters{
    {
     {0x0080, 0x009F, "C1 controls"},
     {0x00AD, 0x00AD, "soft hyphen"},
     {0x061C, 0x061C, "Arabic letter mark"},
     {0x180E, 0x180E, "Mongolian vowel separator"},
     {0x200B, 0x200F,
         "zero width space, non-joiner, joiner; left-to-right and right-to-left marks"},
     {0x2028, 0x2029, "line and paragraph separators"},
     {0x202A, 0x202E, "bidirectional embeddings and overrides"},
     {0x2060, 0x2064, "word joiner, invisible operators"},
     {0x2066, 0x2069, "bidirectional isolates"},
     {0xFEFF, 0xFEFF, "zero width no-break space (byte-order mark)"},
     }
};

bool isHiddenCharacter(std::string_view character) {
  const char32_t code = codePoint(character);
  return std::any_of(
      kHiddenCharacters.begin(), kHiddenCharacters.end(),
      [code](const CodeRange& range) { return code >= range.first && code <= range.last; });
}

platform::Failure failure(std::string_view what, int error) {
  return {error, std::string(what)};
}

using encoding::cp932;

// The lines of a rated row's report that name its solved figure, by the report's own names of
// the flows (QMAX and QAV in m3/h, WMAX and WAV in t/h): [mass][which].
constexpr std::string_view kFlowSolvedNote[2][2] = {
    {cp932<u8"＊最大流量 QMAX：差圧 DP と絞り径 d20 から求めた計算値">,
     cp932<u8"＊最大流量 QMAX・平均流量 QAV：差圧 DP と絞り径 d20 から求めた計算値">},
    {cp932<u8"＊最大流量 WMAX：差圧 DP と絞り径 d20 から求めた計算値">,
     cp932<u8"＊最大流量 WMAX・平均流量 WAV：差圧 DP と絞り径 d20 から求めた計算値">},
};
constexpr std::string_view kDpSolvedNote[2] = {
    cp932<u8"＊差圧 DP：最大流量 QMAX と絞り径 d20 から求めた計算値">,
    cp932<u8"＊差圧 DP：最大流量 WMAX と絞り径 d20 から求めた計算値">,
};

// `averageSolved`: the row gives no average flow, so that the report's is the solved maximum.
std::string_view solvedNote(Solve solve, bool mass, bool averageSolved) {
  switch (solve) {
    case Solve::bore:
      break;
    case Solve::flow:
      return kFlowSolvedNote[mass ? 1 : 0][averageSolved ? 1 : 0];
    case Solve::dp:
      return kDpSolvedNote[mass ? 1 : 0];
  }
  return {};
}

}  // namespace

ReportFile ReportRenderer::render(const RowCase& row, const RowOutcome& outcome,
                                  const platform::PrintJob& job, std::string_view service) {
  switch (rowReport(choice_, outcome.noReport == NoReport::none, row.solve)) {
    case RowReport::dialoguePrn:
      return {
          ".prn", {job.bytes, std::nullopt}
      };
    case RowReport::dialoguePdf:
      pdfs_.queueJob(job.bytes, job.title);
      return {".pdf", {}, true};
    case RowReport::datasheet:
      break;
  }
  pdfs_.queueDatasheet(datasheetOf(row, outcome, service));
  return {".pdf", {}, true};
}

RenderedReport ReportRenderer::takeRendered() {
  print::PdfResult pdf = pdfs_.takeQueued();
  return {std::move(pdf.pdf), std::move(pdf.failure)};
}

RowReport rowReport(ReportChoice choice, bool hasDialogueReport, Solve solve) {
  if (!hasDialogueReport) return RowReport::datasheet;
  switch (choice) {
    case ReportChoice::automatic:
      return solve == Solve::bore ? RowReport::dialoguePdf : RowReport::datasheet;
    case ReportChoice::pdf:
      return RowReport::dialoguePdf;
    case ReportChoice::prn:
      return RowReport::dialoguePrn;
    case ReportChoice::datasheet:
      break;
  }
  return RowReport::datasheet;
}

platform::PrintJob reportJob(const RowCase& row, const RowOutcome& outcome) {
  report::CaseRecord kase;
  if (const std::optional<cases::StoredCase>& stored = outcome.result.stored) {
    kase.inputs = stored->inputs;
    kase.results = stored->results;
  }
  kase.tagNo = text20(row.tag);
  kase.jobNo = text20(row.job);
  kase.fluidName = text20(row.fluid);
  kase.solvedNote = std::string(
      solvedNote(row.solve, kase.inputs.flowUnit == sizing::FlowUnit::mass, !row.flowAvg.given));
  return report::printedReport(kase);
}

std::string reportFileName(std::size_t rowNumber, std::string_view tag,
                           std::string_view extension) {
  std::string number = std::to_string(rowNumber);
  std::string name(number.size() < 6 ? 6 - number.size() : 0, '0');
  name += number;
  if (tag.size() > kTagBytes) {
    std::size_t cut = kTagBytes;
    // Back to the start of a UTF-8 character: never keep half of one.
    while (cut > 0 && (static_cast<unsigned char>(tag[cut]) & 0xC0u) == 0x80u) --cut;
    tag = tag.substr(0, cut);
  }
  if (!tag.empty()) name.push_back('-');
  for (std::size_t i = 0; i < tag.size();) {
    const auto byte = static_cast<unsigned char>(tag[i]);
    const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    const std::string_view character = tag.substr(i, length);
    i += character.size();
    const bool unsafe = byte < 0x20 || byte == 0x7F ||
                        (length == 1 && std::strchr("/\\:*?\"<>| ", byte) != nullptr) ||
                        (length > 1 && isHiddenCharacter(character));
    if (unsafe) {
      name.push_back('_');
    } else {
      name.append(character);
    }
  }
  name.append(extension);
  return name;
}

std::optional<platform::Failure> ReportFolder::open(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) return failure("cannot create", errno);
  platform::FileDescriptor opened(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!opened.valid()) return failure("cannot open", errno);
  fd_ = std::move(opened);
  // Permissions alone do not tell (root, a read-only file system, ACLs): a file is made.
  const std::string probe = ".probe-" + std::to_string(::getpid());
  const int fd = ::openat(fd_.get(), probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return failure("cannot write", errno);
  ::close(fd);
  ::unlinkat(fd_.get(), probe.c_str(), 0);
  return std::nullopt;
}

void ReportFolder::keepOff(int fd, std::string what) {
  struct stat file {};
  if (fd < 0 || ::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) return;
  kept_.push_back({file.st_dev, file.st_ino, std::move(what)});
}

void ReportFolder::keepNameOff(const std::string& path, std::string what) {
  if (std::optional<platform::NamePlace> place = platform::namePlace(path)) {
    keptNames_.push_back({std::move(*place), what});
  }
  platform::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.valid()) keepOff(file.get(), std::move(what));
}

std::optional<platform::Failure> ReportFolder::write(const std::string& name,
                                                     std::string_view bytes) {
  struct stat folder {};
  if (!keptNames_.empty() && ::fstat(fd_.get(), &folder) == 0) {
    for (const KeptName& kept : keptNames_) {
      if (kept.place == platform::NamePlace{folder.st_dev, folder.st_ino, name}) {
        return failure("the name is " + kept.what, 0);
      }
    }
  }
  // The rename would put the report in the place of the index or the output.
  struct stat held {};
  if (!kept_.empty() && ::fstatat(fd_.get(), name.c_str(), &held, AT_SYMLINK_NOFOLLOW) == 0) {
    for (const KeptFile& kept : kept_) {
      if (held.st_dev == kept.device && held.st_ino == kept.inode) {
        return failure("the name is " + kept.what, 0);
      }
    }
  }
  return platform::replaceFile(fd_.get(), name, bytes,
                               {.sync = false, .held = platform::HeldName::refuse});
}

}  // namespace batch
