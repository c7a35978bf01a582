// Fuzz target: `orifice batch` with several jobs writes what one job writes. The first byte picks
// the number of jobs (2 to 9), and with the second the size of the parts of the index that the
// jobs take (1 to 64 bytes, so that records and quoted cells are cut everywhere), the output
// format, a small record cap, the encoding asked for and printing; the rest is the index. The
// whole run (runBatch, in process) is made at --jobs 1 and at --jobs N: standard output,
// standard error, the exit status and the print jobs (in order) must be the same bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/run_batch.hpp"
#include "require.hpp"

namespace {

using fuzz::require;

class StringSink : public platform::ByteSink {
 public:
  platform::WriteOutcome write(std::string_view bytes) override {
    text.append(bytes);
    return {bytes.size(), 0};
  }
  std::string text;
};

class RecordingSpooler : public platform::PrintSpooler {
 public:
  std::optional<platform::Failure> submit(const platform::PrintJob& job) override {
    jobs.push_back(job.title + '\n' + job.bytes);
    return std::nullopt;
  }
  std::vector<std::string> jobs;
};

struct Run {
  int status = 0;
  StringSink output;
  StringSink errors;
  RecordingSpooler spooler;
};

void runOnce(int fd, const batch::BatchOptions& options, Run& run) {
  require(::lseek(fd, 0, SEEK_SET) == 0, "the index can be read again");
  const batch::BatchDevices devices{fd, run.output, run.errors, run.spooler};
  run.status = batch::runBatch(options, devices);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t control = data[0];
  const std::uint8_t more = data[1];
  const std::string_view index(reinterpret_cast<const char*>(data) + 2, size - 2);

  batch::BatchOptions options;
  options.format = (control & 0x10) != 0 ? batch::OutputFormat::json : batch::OutputFormat::csv;
  options.print = (control & 0x20) != 0;
  if ((control & 0x40) != 0) options.maxRecordBytes = 16 + (more >> 2);
  switch ((control >> 7) + 2 * (more & 1)) {
    case 1:
      options.inputEncoding = batch::InputEncoding::utf8;
      break;
    case 2:
      options.inputEncoding = batch::InputEncoding::cp932;
      break;
    default:
      break;
  }
  if ((more & 2) != 0) options.encoding = batch::OutputEncoding::cp932;

  const int fd = ::memfd_create("index", MFD_CLOEXEC);
  require(fd >= 0, "a memory file is made");
  require(::write(fd, index.data(), index.size()) == static_cast<ssize_t>(index.size()),
          "the index is written");

  Run one;
  options.jobs = 1;
  runOnce(fd, options, one);
  Run many;
  options.jobs = 2 + (control & 0x07);
  options.chunkBytes = 1U + ((control >> 3) & 0x01U) * 32U + (more >> 3U);
  runOnce(fd, options, many);
  ::close(fd);

  require(one.status == many.status, "the same exit status");
  require(one.output.text == many.output.text, "the same output");
  require(one.errors.text == many.errors.text, "the same messages");
  require(one.spooler.jobs == many.spooler.jobs, "the same print jobs in the same order");
  return 0;
}
