#include "batch/report_output.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dialogue/report.hpp"
#include "print/job_pdf.hpp"
#include "textio/answer_fields.hpp"
#include "textio/buffer_devices.hpp"
#include "textio/io_units.hpp"
#include "textio/terminal_codec.hpp"

namespace batch {
namespace {

constexpr std::size_t kTagBytes = 64;

textio::Text20 text20(std::string_view utf8) {
  textio::TerminalCodec codec(textio::TerminalEncoding::utf8);
  std::string cp932;
  codec.fromTerminal(utf8, cp932);
  return textio::takeTextField(cp932);
}

std::string failure(std::string_view what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

}  // namespace

const ReportFormat kPrinterJobReport{".prn", [](std::string_view job) {
                                       return RenderedReport{std::string(job), std::nullopt};
                                     }};

const ReportFormat kPdfReport{".pdf", [](std::string_view job) {
                                const print::PdfResult pdf =
                                    print::renderJobPdf(job, dialogue::reportTagNo(job));
                                return RenderedReport{pdf.pdf, pdf.failure};
                              }};

std::string reportJob(const RowCase& row, const RowOutcome& outcome) {
  dialogue::CaseRecord kase;
  kase.inputs = outcome.inputs;
  kase.results = outcome.results;
  kase.tagNo = text20(row.tag);
  kase.jobNo = text20(row.job);
  kase.fluidName = text20(row.fluid);
  textio::BufferDevices devices("");
  textio::IoUnits io(devices.devices(), textio::TerminalEncoding::cp932);
  io.openPrinter();
  dialogue::writeReport(io, textio::OutputUnit::printer, kase);
  io.closeUnits();
  return devices.printJobs().empty() ? std::string() : devices.printJobs().front();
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
  for (const char c : tag) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unsafe = byte < 0x20 || byte == 0x7F || std::strchr("/\\:*?\"<>| ", c) != nullptr;
    name.push_back(unsafe ? '_' : c);
  }
  name.append(extension);
  return name;
}

ReportFolder::~ReportFolder() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> ReportFolder::open(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) return failure("cannot create", errno);
  fd_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return failure("cannot open", errno);
  return std::nullopt;
}

std::optional<std::string> ReportFolder::write(const std::string& name, std::string_view bytes) {
  const int fd =
      ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return failure("cannot create", errno);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      ::close(fd);
      return failure("cannot write", error);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::close(fd) != 0) return failure("cannot write", errno);
  return std::nullopt;
}

}  // namespace batch
