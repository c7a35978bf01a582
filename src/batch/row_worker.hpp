#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>

#include "batch/chunk_pipeline.hpp"
#include "batch/csv_reader.hpp"
#include "batch/report_output.hpp"
#include "batch/row.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_writer.hpp"
#include "batch/run_batch.hpp"
#include "batch/workbook_cells.hpp"
#include "cases/solve_case.hpp"

namespace batch {

/// kNoCell: no cell of the index (RowWork::serviceCell of an index without `service`).
inline constexpr std::size_t kNoCell = static_cast<std::size_t>(-1);

/// RowWork: what every worker of a run shares: the options, the header's map, the index's
/// separator and the cell of its carried `service` column (kNoCell for none), for the data
/// sheet. All of it outlives the workers.
struct RowWork {
  const BatchOptions& options;
  const ColumnMap& map;
  char separator;
  std::size_t serviceCell = kNoCell;
};

/// RowWorker: the stages of every row, on the thread that runs it: the record read from the
/// chunk, parsed and solved, then, for a solved row of a run with --report or --print, its
/// report file (ReportRenderer: the dialogue's report as a PDF or as CP932 bytes, or the data
/// sheet) and its print job (reportJob) made, and last its output written: CSV or JSON Lines
/// bytes, or the cells of a workbook row (WorkbookRowEncoder), for the one thread that writes
/// them all in input order. A row with a file or a job to write is a ReportedRow, its output
/// marked (OutcomeSpan) for the writing thread to put new outcome cells in should the file or
/// the job fail; a row of a --print run without the dialogue's report has its note added
/// here ("no report: ..."). Each worker has a renderer of its own (its fonts and surfaces),
/// which renders in this process or, with `place` print::RenderPlace::ownProcess, in a renderer
/// process started when the worker is made, on a thread that outlives the worker.
class RowWorker : public ChunkWorker {
 public:
  explicit RowWorker(const RowWork& work,
                     print::RenderPlace place = print::RenderPlace::thisProcess);

  void process(const Chunk& chunk, ChunkRows& rows) override;

 private:
  // The file and the job of a solved row (either may be absent), its outcome's note added.
  ReportedRow makeReports(std::size_t number, RowOutcome& outcome);
  // The bytes of the oldest file still pending, into its row of `rows`.
  void takeRendered(ChunkRows& rows);
  OutcomeSpan writeRow(const WrittenRow& row, ChunkRows& rows, bool marked);

  RowWork work_;
  bool reports_;
  std::unique_ptr<TextRowWriter> text_;      // CSV, JSON Lines
  std::optional<WorkbookRowEncoder> cells_;  // a workbook
  std::optional<ReportRenderer> renderer_;   // --report
  std::deque<std::size_t> pendingFiles_;     // rows.reported's entries whose bytes are to come
  CsvRecord record_;
  RowCase row_;
  cases::CaseSolver solver_;  // this worker's: its fluid models' caches
};

}  // namespace batch
