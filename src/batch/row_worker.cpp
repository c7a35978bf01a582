#include "batch/row_worker.hpp"

#include <string>
#include <utility>

#include "batch/byte_source.hpp"
#include "batch/columns.hpp"
#include "batch/row_quantities.hpp"
#include "batch/row_solver.hpp"

namespace batch {

RowWorker::RowWorker(const RowWork& work, print::RenderPlace place)
    : work_(work), reports_(work.options.print || !work.options.reportFolder.empty()) {
  if (work.options.format == OutputFormat::xlsx) {
    cells_.emplace(work.map);
  } else {
    text_ = makeRowWriter(work.options.format, work.options.encoding, work.separator);
  }
  if (!work.options.reportFolder.empty()) renderer_.emplace(work.options.reportFormat, place);
}

// A renderer process makes a row's PDF while the worker readies the next row: one file waits
// its turn behind the one being made, so that the renderer never waits for the worker.
constexpr std::size_t kRendersAhead = 1;

void RowWorker::process(const Chunk& chunk, ChunkRows& rows) {
  const BatchOptions& options = work_.options;
  StringSource source(chunk.bytes, chunk.bytes.size() + 1);
  CsvReader reader(source, {options.inputEncoding, options.maxRecordBytes}, work_.separator,
                   chunk.start);
  while (reader.readRecord(record_)) {
    const std::size_t number = rows.rowEnds.size() + 1;
    RowOutcome outcome;
    const bool parsed =
        solveRecord(record_, work_.map, options.solve, options.standard, solver_, row_, outcome);
    if (reports_ && outcome.status != Status::error) {
      ReportedRow reported = makeReports(number, outcome);
      if (reported.file || reported.job) {
        reported.span = writeRow({record_, &row_, row_.solve, outcome}, rows, true);
        reported.outcome = std::move(outcome);
        if (reported.file && reported.file->pending) pendingFiles_.push_back(rows.reported.size());
        rows.reported.push_back(std::move(reported));
        rows.rowEnds.push_back(rows.output.size());
        while (pendingFiles_.size() > kRendersAhead) takeRendered(rows);
        continue;
      }
    }
    if (outcome.status == Status::error) rows.failures.push_back({number, record_.line});
    (void)writeRow(
        {record_, parsed ? &row_ : nullptr, parsed ? row_.solve : options.solve, outcome}, rows,
        false);
    rows.rowEnds.push_back(rows.output.size());
  }
  while (!pendingFiles_.empty()) takeRendered(rows);
  rows.stopFault = reader.stopFault();
  rows.end = reader.state();
}

void RowWorker::takeRendered(ChunkRows& rows) {
  ReportFile& file = *rows.reported[pendingFiles_.front()].file;
  pendingFiles_.pop_front();
  file.rendered = renderer_->takeRendered();
  file.pending = false;
}

ReportedRow RowWorker::makeReports(std::size_t number, RowOutcome& outcome) {
  // Only 1991 liquid orifice rows have the dialogue's report; every solved row has a data sheet.
  const bool hasReport = outcome.noReport == NoReport::none;
  ReportedRow reported;
  reported.row = number;
  reported.line = record_.line;
  platform::PrintJob job = hasReport ? reportJob(row_, outcome) : platform::PrintJob{};
  if (renderer_) {
    const std::string_view service = work_.serviceCell < record_.cells.size()
                                         ? trimBlanks(record_.cells[work_.serviceCell])
                                         : std::string_view{};
    reported.tag = std::string(row_.tag);
    reported.file = renderer_->render(row_, outcome, job, service);
  }
  if (work_.options.print) {
    if (hasReport) {
      reported.job = std::move(job);
    } else {
      outcome.noReportNoted = true;
    }
  }
  return reported;
}

OutcomeSpan RowWorker::writeRow(const WrittenRow& row, ChunkRows& rows, bool marked) {
  if (cells_) return cells_->appendRow(row, rows.cells);
  if (marked) return text_->writeMarkedRow(work_.map, row, rows.output);
  text_->writeRow(work_.map, row, rows.output);
  return {};
}

}  // namespace batch
