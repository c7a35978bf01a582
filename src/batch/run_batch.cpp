#include "batch/run_batch.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/byte_source.hpp"
#include "batch/chunk_pipeline.hpp"
#include "batch/csv_reader.hpp"
#include "batch/progress_line.hpp"
#include "batch/report_output.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_quantities.hpp"
#include "batch/row_worker.hpp"
#include "batch/workbook_engine_loader.hpp"
#include "platform/file_descriptor.hpp"
#include "platform/output_file.hpp"
#include "platform/posix_devices.hpp"
#include "platform/write_all.hpp"

namespace batch {
namespace {

constexpr std::size_t kFlushBytes = 1 << 16;
constexpr std::size_t kNamedFailures = 10;

// "2 of 6 rows failed (lines 3, 5)"; past ten failing lines, "... and 4 more".
std::string failureSummary(std::size_t failed, std::size_t rows,
                           const std::vector<std::size_t>& lines) {
  std::string text = std::to_string(failed) + " of " + std::to_string(rows) +
                     (rows == 1 ? " row" : " rows") + " failed (" +
                     (lines.size() == 1 ? "line " : "lines ");
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) text += ", ";
    text += std::to_string(lines[k]);
  }
  if (failed > lines.size()) text += " and " + std::to_string(failed - lines.size()) + " more";
  text += ")";
  return text;
}

// The cores this process may run on.
std::size_t availableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return static_cast<std::size_t>(std::max(CPU_COUNT(&set), 1));
}

// The most rows that the regular file open on `fd` can hold after its header line (its lines
// but the first), counted up to `most`; at least 1.
std::size_t rowsAtMost(int fd, std::size_t most) {
  std::array<char, std::size_t{1} << 16> block{};
  std::size_t lineEnds = 0;
  off_t offset = 0;
  char last = '\n';
  for (;;) {
    const ssize_t got = ::pread(fd, block.data(), block.size(), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return most;
    if (got == 0) break;
    const auto end = block.begin() + got;
    lineEnds += static_cast<std::size_t>(std::count(block.begin(), end, '\n'));
    last = *(end - 1);
    offset += got;
    if (lineEnds > most) return most;
  }
  const std::size_t lines = lineEnds + (last == '\n' ? 0 : 1);
  return std::clamp<std::size_t>(lines > 0 ? lines - 1 : 0, 1, std::max<std::size_t>(most, 1));
}

class Run {
 public:
  Run(const BatchOptions& options, const BatchDevices& devices)
      : options_(options),
        devices_(devices),
        inputName_(options.input == "-" ? "standard input" : options.input),
        outputName_(options.output == "-" ? "standard output" : options.output) {}

  int run();

 private:
  int say(std::string_view name, std::string_view what, int status) {
    if (progress_) progress_->clear();
    // A refused diagnostic has nowhere else to go.
    (void)platform::writeAll(devices_.errors,
                             "orifice: " + std::string(name) + ": " + std::string(what) + "\n");
    return status;
  }
  // The output: flush() writes what is buffered once it reaches kFlushBytes (or `always`),
  // put() adds rows to it.
  bool flush(bool always);
  bool put(std::string_view bytes);
  bool writeOut(std::string_view bytes);
  // say() after the output file is discarded, naming a temporary file that is left.
  int abandon(std::string_view name, std::string what, int status);
  bool reports() const { return options_.print || !options_.reportFolder.empty(); }
  void noteFailure(std::size_t line) {
    if (++failed_ <= kNamedFailures) failedLines_.push_back(line);
  }
  void showProgress();
  int finish(int readError, const std::string& stopFault);
  int runChunked(CsvReader& reader, ByteSource& source, int inputFd, const ColumnMap& map,
                 std::size_t jobs);
  bool takeChunk(ChunkRows& chunk);
  bool takeReported(ReportedRow& reported, const ChunkRows& chunk, std::size_t from,
                    std::size_t end);
  bool putRows(const ChunkRows& chunk, std::size_t first, std::size_t last, std::size_t from,
               std::size_t end);
  std::size_t lastRowBeforeFlush(const ChunkRows& chunk, std::size_t k, std::size_t from,
                                 std::vector<ReportedRow>::const_iterator reported) const;

  const BatchOptions& options_;
  const BatchDevices& devices_;
  std::string inputName_;
  std::string outputName_;
  platform::OutputFile outputFile_;  // -o FILE: removed at every return before its commit
  std::unique_ptr<platform::FdSink> outputSink_;
  platform::ByteSink* output_ = nullptr;
  std::string buffer_;
  // The writer of the output: text_ (CSV, JSON Lines), or workbook_ with cells_ for the rows
  // whose outcome cells are made anew.
  RowWriter* writer_ = nullptr;
  std::unique_ptr<TextRowWriter> text_;
  std::unique_ptr<WorkbookWriter> workbook_;
  std::optional<WorkbookRowEncoder> cells_;
  WorkbookCells rewritten_;
  ReportFolder folder_;
  std::optional<ProgressLine> progress_;  // on a terminal only
  std::chrono::steady_clock::time_point started_;
  std::size_t rows_ = 0;
  std::size_t failed_ = 0;
  std::size_t serviceCell_ = kNoCell;
  std::vector<std::size_t> failedLines_;  // the first kNamedFailures
};

bool Run::flush(bool always) {
  if (buffer_.empty() || (!always && buffer_.size() < kFlushBytes)) return true;
  const bool written = writeOut(buffer_);
  buffer_.clear();
  return written;
}

bool Run::put(std::string_view bytes) {
  // What reaches a flush by itself is written from where it stands, without a copy: the same
  // writes after the same rows.
  if (buffer_.empty() && bytes.size() >= kFlushBytes) return writeOut(bytes);
  buffer_.append(bytes);
  return flush(false);
}

bool Run::writeOut(std::string_view bytes) {
  const int error = platform::writeAll(*output_, bytes);
  if (error == 0) return true;
  abandon(outputName_, std::string("write error: ") + std::strerror(error), 1);
  return false;
}

int Run::abandon(std::string_view name, std::string what, int status) {
  if (auto left = outputFile_.discard()) what += " (" + left->text() + ")";
  return say(name, what, status);
}

int Run::run() {
  platform::FileDescriptor opened;  // the index file (standard input is left open)
  if (options_.input != "-") {
    opened = platform::FileDescriptor(::open(options_.input.c_str(), O_RDONLY | O_CLOEXEC));
  }
  const int input = options_.input == "-" ? devices_.standardInput : opened.get();
  if (options_.input != "-" && input < 0) {
    return say(inputName_, std::string("cannot open: ") + std::strerror(errno), 2);
  }
  FdSource source(input);
  CsvReader reader(source, {options_.inputEncoding, options_.maxRecordBytes});
  CsvRecord record;
  if (!reader.readRecord(record)) {
    if (!reader.stopFault().empty()) return say(inputName_, reader.stopFault(), 2);
    if (reader.readError() != 0) {
      return say(inputName_, std::string("cannot read: ") + std::strerror(reader.readError()), 2);
    }
    return say(inputName_, "no header", 2);
  }
  const HeaderMapping header = mapHeader(record, options_.solve, options_.keepColumns);
  if (!header.error.empty()) return say(inputName_, header.error, 2);
  const ColumnMap& map = header.map;
  for (const std::size_t cell : map.extra) {
    if (equalsIgnoringCase(map.cellNames[cell], "service")) serviceCell_ = cell;
  }
  const bool workbook = options_.format == OutputFormat::xlsx;
  if (workbook) {
    if (auto fault = workbookColumnsFault(map)) return say(inputName_, *fault, 2);
    if (auto load = loadWorkbookEngine(); load.failure) return say(outputName_, *load.failure, 2);
  }

  // A file-level failure writes nothing: an existing report folder is opened and the output
  // checked and opened before a missing folder is created. A file output goes to a new file
  // that takes the name only once it is whole (platform::OutputFile), and is removed again
  // after any failure.
  const std::string& folder = options_.reportFolder;
  struct stat folderStat {};
  const bool folderMissing =
      !folder.empty() && ::stat(folder.c_str(), &folderStat) != 0 && errno == ENOENT;
  if (!folder.empty() && !folderMissing) {
    if (auto failure = folder_.open(folder)) return say(folder, failure->text(), 2);
  }
  if (options_.output == "-") {
    output_ = &devices_.standardOutput;
  } else {
    // The output put in the place of the index would end it before it is read.
    struct stat in {};
    struct stat out {};
    const bool outputExists = ::stat(options_.output.c_str(), &out) == 0;
    if (::fstat(input, &in) == 0 && outputExists && in.st_dev == out.st_dev &&
        in.st_ino == out.st_ino) {
      return say(outputName_, "is the index being read", 2);
    }
    // A workbook is a zip file, written with seeks: a pipe or a device cannot take it.
    if (workbook && outputExists && !S_ISREG(out.st_mode)) {
      return say(outputName_, "not a regular file: a workbook is written to a file", 2);
    }
    if (auto failure = outputFile_.open(options_.output)) {
      return say(outputName_, failure->text(), 2);
    }
    outputSink_ = std::make_unique<platform::FdSink>(outputFile_.fd());
  }
  // The print file must not take the place of what is read or written.
  if (options_.print) {
    std::optional<std::string> printFile = devices_.spooler.printFileOf(input);
    const char* what = "is the index being read";
    if (!printFile) {
      printFile = options_.output == "-"   ? devices_.spooler.printFileOf(devices_.standardOutputFd)
                  : outputFile_.replaces() ? devices_.spooler.printFileNamed(options_.output)
                                           : devices_.spooler.printFileOf(outputFile_.fd());
      what = "is the output";
    }
    if (printFile) {
      return abandon(*printFile, std::string("the print file (ORIFICE_PRINT_FILE) ") + what, 2);
    }
  }
  if (folderMissing) {
    if (auto failure = folder_.open(folder)) return abandon(folder, failure->text(), 2);
  }
  if (outputSink_) output_ = outputSink_.get();
  // A report never takes the place of the index or the output, whatever name reaches them.
  folder_.keepOff(input, "the index being read");
  if (options_.output == "-") {
    folder_.keepOff(devices_.standardOutputFd, "the output");
  } else if (outputFile_.replaces()) {
    folder_.keepNameOff(outputFile_.target(), "the output");
  } else {
    folder_.keepOff(outputFile_.fd(), "the output");
  }

  // A workbook is written whole to its file by the writer's finish().
  struct stat index {};
  const std::uint64_t indexBytes = ::fstat(input, &index) == 0 && S_ISREG(index.st_mode)
                                       ? static_cast<std::uint64_t>(index.st_size)
                                       : 0;
  if (workbook) {
    workbook_ = makeWorkbookWriter(
        {outputFile_.writtenPath(), outputFile_.fd(), workbookCreationTime(std::time(nullptr)),
         options_.sheetRows, indexBytes,
         [this](std::string_view notice) { say(inputName_, notice, 0); }});
    cells_.emplace(map);
    writer_ = workbook_.get();
  } else {
    text_ = makeRowWriter(options_.format, options_.encoding, reader.separator());
    writer_ = text_.get();
  }
  if (const std::string notice = replacedColumnsNotice(map); !notice.empty()) {
    say(inputName_, notice, 0);
  }
  writer_->writeHeader(map, buffer_);

  started_ = std::chrono::steady_clock::now();
  if (devices_.errorsAreTerminal) progress_.emplace(devices_.errors, inputName_);
  // One job or many, the rows go through the same stages: a worker thread per job parses and
  // solves them, this thread writes them in input order.
  std::size_t jobs = options_.jobs > 0 ? options_.jobs : availableCores();
  // An index in a regular file makes no more chunks than this: a small one starts no thread.
  // A chunk of a run with reports holds at most kReportChunkLines lines: every job has rows.
  if (indexBytes > 0 && !reports()) {
    jobs = std::min<std::uint64_t>(jobs,
                                   indexBytes / std::max<std::size_t>(options_.chunkBytes, 1) + 1);
  }
  // Nor more jobs than rows (each part holds one at least): a run of one report starts no
  // renderer process.
  if (indexBytes > 0 && reports()) jobs = std::min(jobs, rowsAtMost(input, jobs));
  return runChunked(reader, source, input, map, jobs);
}

int Run::finish(int readError, const std::string& stopFault) {
  if (progress_) progress_->clear();
  if (auto failure = writer_->finish()) return abandon(outputName_, *failure, 1);
  if (!flush(true)) return 1;
  // Every row read is in the output, whole: it takes its name (a record that stops the reader,
  // or input that cannot be read, ends it early, and the line below says so).
  if (auto failure = outputFile_.commit()) return say(outputName_, failure->text(), 1);
  if (readError != 0) {
    return say(inputName_, std::string("cannot read: ") + std::strerror(readError), 1);
  }
  // The rows before the record were written whole (a JSON output stays valid lines).
  if (!stopFault.empty()) return say(inputName_, stopFault, 2);
  if (failed_ > 0) return say(inputName_, failureSummary(failed_, rows_, failedLines_), 1);
  return 0;
}

void Run::showProgress() {
  if (!progress_) return;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started_;
  progress_->update(rows_, failed_, elapsed.count());
}

bool Run::takeChunk(ChunkRows& chunk) {
  // As one row at a time would go: the failures and the flushes of the output come at the same
  // rows, and so does the progress line on a terminal.
  const std::size_t count = chunk.rowEnds.size();
  std::size_t from = 0;
  auto reported = chunk.reported.begin();
  auto failure = chunk.failures.begin();
  for (std::size_t k = 1; k <= count;) {
    if (reported != chunk.reported.end() && reported->row == k) {
      showProgress();
      ++rows_;
      const std::size_t end = chunk.rowEnds[k - 1];
      if (!takeReported(*reported, chunk, from, end)) return false;
      from = end;
      ++reported;
      ++k;
      continue;
    }
    // On a terminal the progress line is drawn before each row, so they go one at a time.
    if (progress_) showProgress();
    const std::size_t last = progress_ ? k : lastRowBeforeFlush(chunk, k, from, reported);
    const std::size_t end = chunk.rowEnds[last - 1];
    rows_ += last - k + 1;
    for (; failure != chunk.failures.end() && failure->row <= last; ++failure) {
      noteFailure(failure->line);
    }
    if (!putRows(chunk, k, last, from, end)) return false;
    from = end;
    k = last + 1;
  }
  return true;
}

bool Run::takeReported(ReportedRow& reported, const ChunkRows& chunk, std::size_t from,
                       std::size_t end) {
  std::vector<std::string> failures;
  if (reported.file) {
    const std::string name = reportFileName(rows_, reported.tag, reported.file->extension);
    std::optional<std::string> failure = reported.file->rendered.failure;
    if (!failure) {
      if (auto written = folder_.write(name, reported.file->rendered.bytes)) {
        failure = written->text();
      }
    }
    if (failure) failures.push_back("report " + name + " not written: " + *failure);
  }
  if (reported.job) {
    if (auto failure = devices_.spooler.submit(*reported.job)) {
      failures.push_back("not printed: " + failure->text());
    }
  }
  // A report the engineer counts on and does not get makes the row fail; later rows go on.
  RowOutcome& outcome = reported.outcome;
  for (std::string& failed : failures) {
    outcome.status = Status::error;
    outcome.reportFailures.push_back(std::move(failed));
  }
  if (outcome.status == Status::error) noteFailure(reported.line);
  const std::size_t k = reported.row;
  if (failures.empty()) return putRows(chunk, k, k, from, end);
  // The row as the worker made it, its outcome cells anew.
  const OutcomeSpan span = reported.span;
  if (workbook_) {
    const WorkbookCells& cells = chunk.cells;
    const std::size_t first = cells.rowBegin(k - 1);
    rewritten_.clear();
    const auto copy = [&](std::size_t begin, std::size_t stop) {
      for (std::size_t c = begin; c < stop; ++c) {
        const WorkbookCell& cell = cells.cells[c];
        rewritten_.appendCell(cell, cell.number ? std::string_view{} : cells.textOf(cell));
      }
    };
    copy(first, first + span.begin);
    cells_->appendOutcome(outcome, rewritten_);
    copy(first + span.end, cells.rowEnds[k - 1]);
    rewritten_.appendStageRowsOf(cells, k - 1);
    rewritten_.endRow(cells.inputBytes[k - 1]);
    workbook_->writeCells(rewritten_, 0, 1);
    return true;
  }
  const std::string_view row(chunk.output.data() + from, end - from);
  std::string line(row.substr(0, span.begin));
  text_->writeOutcome(outcome, line);
  line.append(row.substr(span.end));
  return put(line);
}

bool Run::putRows(const ChunkRows& chunk, std::size_t first, std::size_t last, std::size_t from,
                  std::size_t end) {
  if (workbook_) {
    workbook_->writeCells(chunk.cells, first - 1, last);
    return true;
  }
  return put({chunk.output.data() + from, end - from});
}

std::size_t Run::lastRowBeforeFlush(const ChunkRows& chunk, std::size_t k, std::size_t from,
                                    std::vector<ReportedRow>::const_iterator reported) const {
  // The rows written as they are, from row k up to the next reported one, that leave the buffer
  // short of a flush, and the one that reaches it: taken in one piece, they are flushed after
  // the same row as one row at a time would be.
  const std::size_t stop =
      reported != chunk.reported.end() ? reported->row : chunk.rowEnds.size() + 1;
  const std::size_t room = buffer_.size() < kFlushBytes ? kFlushBytes - buffer_.size() : 0;
  const auto first = chunk.rowEnds.begin() + static_cast<std::ptrdiff_t>(k - 1);
  const auto limit = chunk.rowEnds.begin() + static_cast<std::ptrdiff_t>(stop - 1);
  const auto reaching = std::lower_bound(first, limit, from + room);
  if (reaching == limit) return stop - 1;
  return static_cast<std::size_t>(reaching - chunk.rowEnds.begin()) + 1;
}

int Run::runChunked(CsvReader& reader, ByteSource& source, int inputFd, const ColumnMap& map,
                    std::size_t jobs) {
  const ChunkPlan plan{source,
                       inputFd,
                       reader.unparsed(),
                       reader.inputEnded(),
                       reader.state(),
                       reader.separator(),
                       options_.maxRecordBytes,
                       jobs,
                       std::max<std::size_t>(options_.chunkBytes, 1),
                       reports() ? kReportChunkLines : 0};
  const RowWork work{options_, map, reader.separator(), serviceCell_};
  bool written = true;
  std::string stopFault;
  // With several jobs, every worker but the first renders in a process of its own, started as
  // it is made on this thread (which outlives the renderers): renderers on threads of one
  // process slow one another in cairo's process-wide state (docs/benchmarks.md).
  std::size_t made = 0;
  const auto makeWorker = [&] {
    const print::RenderPlace place =
        jobs > 1 && made++ > 0 ? print::RenderPlace::ownProcess : print::RenderPlace::thisProcess;
    return std::make_unique<RowWorker>(work, place);
  };
  const int readError = runChunks(plan, makeWorker, [&](ChunkRows& chunk) {
    written = takeChunk(chunk);
    if (written) stopFault = chunk.stopFault;
    return written;
  });
  if (!written) return 1;
  return finish(readError, stopFault);
}

}  // namespace

int runBatch(const BatchOptions& options, const BatchDevices& devices) {
  return Run(options, devices).run();
}

}  // namespace batch
