#include "orifice/table.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <exception>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include "batch/columns.hpp"
#include "batch/csv_reader.hpp"
#include "batch/output_cells.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_solver.hpp"
#include "batch/row_writer.hpp"
#include "cases/solve_case.hpp"
#include "encoding/utf8.hpp"

namespace orifice {
namespace {

// Rows a worker takes at once: enough that taking them costs nothing, few enough that the last
// of a table share out evenly.
constexpr std::size_t kRowsPerTake = 32;

// The code of choice `name` (exactly as batch's option takes it), or nullopt.
std::optional<std::int32_t> choiceCode(batch::ChoiceTable choices, std::string_view name) {
  for (const batch::Choice& choice : choices) {
    if (choice.name == name) return choice.code;
  }
  return std::nullopt;
}

// The options' defaults, or why not, as batch's command line says it.
struct Defaults {
  batch::Solve solve = batch::Solve::bore;
  batch::Standard standard = batch::Standard::iso1991;
  std::string error;
};

Defaults defaultsOf(const TableOptions& options) {
  Defaults defaults;
  const auto solve = choiceCode(batch::kSolveChoices, options.solve);
  const auto standard = choiceCode(batch::kStandardChoices, options.standard);
  if (!solve) {
    defaults.error = "--solve: '" + options.solve + "' is not bore, flow or dp";
  } else if (!standard) {
    defaults.error = "--standard: '" + options.standard + "' is not 1991 or 2003";
  } else {
    defaults.solve = static_cast<batch::Solve>(*solve);
    defaults.standard = static_cast<batch::Standard>(*standard);
  }
  return defaults;
}

// What one worker keeps from row to row: its solver (its models' caches), the row and the
// record's texts, so that a row allocates little.
class TableWorker {
 public:
  TableWorker(const batch::ColumnMap& map, const Defaults& defaults)
      : map_(map), defaults_(defaults) {}

  // The output cells of input row `index`.
  std::vector<Cell> solve(std::span<const Cell> cells, std::size_t index) {
    texts_.resize(cells.size());
    record_.cells.resize(cells.size());
    record_.fault = {};
    record_.faultCell = 0;
    record_.line = index + 2;  // the header is line 1
    for (std::size_t k = 0; k < cells.size(); ++k) setCell(k, cells[k]);
    batch::RowOutcome outcome;
    const bool parsed = batch::solveRecord(record_, map_, defaults_.solve, defaults_.standard,
                                           solver_, row_, outcome);
    const batch::WrittenRow written(record_, parsed ? &row_ : nullptr,
                                    parsed ? row_.solve : defaults_.solve, outcome);
    std::vector<Cell> out;
    out.reserve(batch::writtenInputColumns(map_) + batch::kOutputOnlyColumnCount +
                map_.extra.size());
    batch::appendOutputCells(map_, written, out);
    failed = failed + (outcome.status == batch::Status::error ? 1U : 0U);
    return out;
  }

  std::size_t failed = 0;

 private:
  // Cell `k` as the CSV reader would give it: a number as its shortest round-trip decimal, a
  // text as it is, repaired (U+FFFD) and the record's fault where it is not valid UTF-8.
  void setCell(std::size_t k, const Cell& cell) {
    std::string& text = texts_[k];
    text.clear();
    if (const double* number = std::get_if<double>(&cell)) {
      std::array<char, 64> digits{};
      const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), *number);
      if (ec == std::errc()) text.assign(digits.data(), end);
    } else if (const std::string* given = std::get_if<std::string>(&cell)) {
      if (encoding::isValidUtf8(*given)) {
        text = *given;
      } else {
        encoding::appendRepairedUtf8(*given, text);
        if (record_.fault.empty()) {
          record_.fault = "not valid UTF-8";
          record_.faultCell = k;
        }
      }
    }
    record_.cells[k] = text;
  }

  const batch::ColumnMap& map_;
  const Defaults& defaults_;
  cases::CaseSolver solver_;
  batch::RowCase row_;
  batch::CsvRecord record_;
  std::vector<std::string> texts_;
};

}  // namespace

TableResult solveTable(std::span<const std::string> columns,
                       std::span<const std::vector<Cell>> rows, const TableOptions& options) {
  TableResult result;
  const Defaults defaults = defaultsOf(options);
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

  const std::size_t cores = std::max<std::size_t>(1, std::thread::hardware_concurrency());
  const std::size_t takes = (rows.size() + kRowsPerTake - 1) / kRowsPerTake;
  const std::size_t jobs = std::clamp<std::size_t>(options.jobs == 0 ? cores : options.jobs, 1,
                                                   std::max<std::size_t>(1, takes));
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
          result.rows[i] = worker.solve(rows[i], i);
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
    for (std::size_t j = 1; j < jobs; ++j) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
  }
  if (thrown) std::rethrow_exception(thrown);
  result.failedRows = failed;
  result.exitStatus = result.failedRows > 0 ? 1 : 0;
  return result;
}

}  // namespace orifice
