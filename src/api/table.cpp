#include "orifice/table.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "api/failure_reason.hpp"
#include "api/record_of_cells.hpp"
#include "batch/columns.hpp"
#include "batch/csv_reader.hpp"
#include "batch/output_cells.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_solver.hpp"
#include "batch/row_writer.hpp"
#include "cases/solve_case.hpp"

namespace orifice {
namespace {

// Rows a worker takes at once: enough that taking them costs nothing, few enough that the last
// of a table share out evenly.
constexpr std::size_t kRowsPerTake = 32;

// The most threads a table takes, as `orifice batch --jobs` does.
constexpr std::size_t kMostJobs = 1024;

// What one worker keeps from row to row: its solver (its models' caches), the row and the
// record's texts, so that a row allocates little.
class TableWorker {
 public:
  TableWorker(const batch::ColumnMap& map, const detail::TableDefaults& defaults)
      : map_(map), defaults_(defaults) {}

  // The output cells of input row `index`, and its case's failure into `failure`.
  std::vector<Cell> solve(std::span<const Cell> cells, std::size_t index,
                          std::optional<Failure>& failure) {
    const batch::CsvRecord& record = cells_.make(cells, index);
    batch::RowOutcome outcome;
    const bool parsed = batch::solveRecord(record, map_, defaults_.solve, defaults_.standard,
                                           solver_, row_, outcome);
    const batch::WrittenRow written(record, parsed ? &row_ : nullptr,
                                    parsed ? row_.solve : defaults_.solve, outcome);
    std::vector<Cell> out;
    out.reserve(batch::writtenInputColumns(map_) + batch::kOutputOnlyColumnCount +
                map_.extra.size());
    batch::appendOutputCells(map_, written, out);
    failed = failed + (outcome.status == batch::Status::error ? 1U : 0U);
    if (parsed && outcome.result.failure) {
      failure = detail::failureOf(*outcome.result.failure, outcome.facts);
    }
    return out;
  }

  std::size_t failed = 0;

 private:
  const batch::ColumnMap& map_;
  const detail::TableDefaults& defaults_;
  cases::CaseSolver solver_;
  batch::RowCase row_;
  detail::RecordOfCells cells_;
};

}  // namespace

TableResult solveTable(std::span<const std::string> columns,
                       std::span<const std::vector<Cell>> rows, const TableOptions& options) {
  TableResult result;
  const detail::TableDefaults defaults = detail::tableDefaults(options);
  batch::CsvRecord header;
  header.line = 1;
  header.cells.assign(columns.begin(), columns.end());
  batch::HeaderMapping mapping;
  if (defaults.error.empty()) {
    mapping = batch::mapHeader(header, defaults.solve, options.keepColumns);
  }
  const std::string& error = defaults.error.empty() ? mapping.error : defaults.error;
  if (!error.empty()) {
    result.error = error;
    result.exitStatus = 2;
    return result;
  }
  const batch::ColumnMap& map = mapping.map;
  result.notice = batch::replacedColumnsNotice(map);
  result.columns = batch::outputColumnNames(map);
  result.rows.resize(rows.size());
  result.failures.resize(rows.size());

  const std::size_t cores = std::max<std::size_t>(1, std::thread::hardware_concurrency());
  const std::size_t takes = (rows.size() + kRowsPerTake - 1) / kRowsPerTake;
  const std::size_t jobs = std::clamp<std::size_t>(options.jobs == 0 ? cores : options.jobs, 1,
                                                   std::clamp<std::size_t>(takes, 1, kMostJobs));
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> failed{0};
  std::exception_ptr thrown;
  std::mutex thrownMutex;
  const auto work = [&] {
    try {
      TableWorker worker(map, defaults);
      for (std::size_t take = next++; take < takes; take = next++) {
        const std::size_t end = std::min(rows.size(), (take + 1) * kRowsPerTake);
        for (std::size_t i = take * kRowsPerTake; i < end; ++i) {
          result.rows[i] = worker.solve(rows[i], i, result.failures[i]);
        }
      }
      failed += worker.failed;
    } catch (...) {
      const std::lock_guard lock(thrownMutex);
      if (!thrown) thrown = std::current_exception();
      next = takes;
    }
  };
  if (jobs == 1) {
    work();
  } else {
    std::vector<std::thread> threads;
    threads.reserve(jobs - 1);
    for (std::size_t j = 1; j < jobs; ++j) {
      try {
        threads.emplace_back(work);
      } catch (const std::system_error&) {
        break;  // no thread to be had: the threads there are take every row
      }
    }
    work();
    for (std::thread& thread : threads) thread.join();
  }
  if (thrown) std::rethrow_exception(thrown);
  result.failedRows = failed;
  result.exitStatus = result.failedRows > 0 ? 1 : 0;
  return result;
}

}  // namespace orifice
