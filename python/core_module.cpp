// The extension module orifice._core: the public API's table entry point and column table,
// over which the package orifice (orifice/__init__.py) builds its calls.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cstddef>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "orifice/columns.hpp"
#include "orifice/datasheet.hpp"
#include "orifice/table.hpp"
#include "table_cells.hpp"

namespace py = pybind11;

namespace {

using Rows = std::vector<std::vector<orifice::Cell>>;

// A solved part of a table, and which of its columns hold a text when its numbers have been
// written into the output columns already (empty when not).
struct Part {
  orifice::TableResult table;
  std::vector<char> texts;
};

// The rows of a part of a table: enough per job that starting the jobs costs little beside
// solving them, few enough that a part's cells (some 2.5 KB a row in and out) stay in memory
// that is used again for the next part.
std::size_t partRows(std::size_t jobs) {
  return std::max<std::size_t>(8192, 2048 * jobs);
}

std::vector<std::string> headerOf(const py::list& names) {
  std::vector<std::string> header;
  header.reserve(names.size());
  for (const py::handle name : names) header.push_back(name.cast<std::string>());
  return header;
}

py::dict failed(const orifice::TableResult& table) {
  py::dict out;
  out["error"] = table.error;
  return out;
}

py::dict solved(const std::vector<std::string>& columns, const py::list& values,
                const std::string& notice, std::size_t failedRows) {
  py::dict out;
  out["columns"] = columns;
  out["values"] = values;
  out["error"] = "";
  out["notice"] = notice;
  out["failed_rows"] = failedRows;
  return out;
}

// The rows of `columns` (under `names`) solved as batch solves an index with that header, part
// by part: a part is solved on `jobs` threads with the GIL released while the next part's cells
// are read from the arrays and the last part's are written to the output columns (with one job,
// one part after the other).
py::dict solveTable(const py::list& names, const py::list& columns, std::size_t rows,
                    const std::vector<std::string>& keepColumns, std::size_t jobs,
                    const py::object& missing) {
  const std::vector<std::string> header = headerOf(names);
  orifice::TableOptions options;
  options.keepColumns = keepColumns;
  options.jobs = jobs;
  const std::size_t part = partRows(jobs == 0 ? std::thread::hardware_concurrency() : jobs);
  // With one job the parts are solved in turn on this thread (when their result is asked for),
  // so that jobs=1 is one thread.
  // Once the first part has made the output's float64 columns, each later part's numbers are
  // written into them where it is solved, without the GIL; this thread then takes its texts.
  const auto policy = jobs == 1 ? std::launch::deferred : std::launch::async;
  const auto solve = [&header, &options, policy](Rows cells, std::size_t first,
                                                 std::vector<double*> buffers) {
    return std::async(
        policy, [&header, &options, first, cells = std::move(cells), buffers = std::move(buffers)] {
          Part done{orifice::solveTable(header, cells, options), {}};
          if (!buffers.empty() && done.table.error.empty()) {
            done.texts = orifice_python::OutputColumns::writeNumbers(done.table, first, buffers);
          }
          return done;
        });
  };
  orifice_python::OutputColumns out(rows);
  std::string notice;
  std::size_t failedRows = 0;
  if (rows <= part) {
    // One part: solved on this thread (and the jobs' own), with nothing to overlap.
    const Rows cells = orifice_python::rowsOfColumns(names, columns, 0, rows, missing);
    orifice::TableResult table;
    {
      const py::gil_scoped_release released;
      table = orifice::solveTable(header, cells, options);
    }
    if (!table.error.empty()) return failed(table);
    out.fill(table, 0);
    return solved(table.columns, out.arrays(), table.notice, table.failedRows);
  }
  std::future<Part> solving =
      solve(orifice_python::rowsOfColumns(names, columns, 0, part, missing), 0, {});
  for (std::size_t first = 0;; first += part) {
    const std::size_t next = first + part;
    Rows nextCells;
    if (next < rows) {
      nextCells =
          orifice_python::rowsOfColumns(names, columns, next, std::min(part, rows - next), missing);
    }
    Part solvedPart;
    {
      const py::gil_scoped_release released;
      solvedPart = solving.get();
    }
    const orifice::TableResult& table = solvedPart.table;
    if (!table.error.empty()) return failed(table);
    if (next < rows) {
      // With one job the numbers are written here anyway: no buffers to write them early.
      solving = solve(std::move(nextCells), next,
                      jobs == 1 ? std::vector<double*>{} : out.numberBuffers());
    }
    if (first == 0) notice = table.notice;
    failedRows += table.failedRows;
    out.fill(table, first, solvedPart.texts.empty() ? nullptr : &solvedPart.texts);
    if (next >= rows) return solved(table.columns, out.arrays(), notice, failedRows);
  }
}

// One row of Python values under `names`, solved on the calling thread: the output's names and
// values (float, str or None), and the case's failure (reason, input, figure) where it has one.
py::dict solveRow(const py::list& names, const py::list& values,
                  const std::vector<std::string>& keepColumns, const py::object& missing) {
  const std::vector<std::string> header = headerOf(names);
  Rows cells(1);
  cells[0].reserve(values.size());
  for (std::size_t k = 0; k < values.size(); ++k) {
    cells[0].push_back(orifice_python::cellOfObject(values[k].ptr(), missing, names[k], 0));
  }
  orifice::TableOptions options;
  options.keepColumns = keepColumns;
  orifice::TableResult table;
  {
    const py::gil_scoped_release released;
    table = orifice::solveTable(header, cells, options);
  }
  if (!table.error.empty()) return failed(table);
  py::list outValues;
  for (const orifice::Cell& cell : table.rows.at(0)) {
    outValues.append(orifice_python::valueOfCell(cell));
  }
  py::dict result = solved(table.columns, outValues, table.notice, table.failedRows);
  const std::optional<orifice::Failure>& failure = table.failures.at(0);
  result["failure"] =
      failure ? py::object(py::make_tuple(failure->reason, failure->input, failure->figure))
              : py::object(py::none());
  return result;
}

// The data sheet of one row of values under `names` at `path`: None, or why none was written.
py::object writeDataSheet(const py::list& names, const py::list& values, const std::string& path,
                          const std::vector<std::string>& keepColumns, const py::object& missing) {
  const std::vector<std::string> header = headerOf(names);
  std::vector<orifice::Cell> cells;
  cells.reserve(values.size());
  for (std::size_t k = 0; k < values.size(); ++k) {
    cells.push_back(orifice_python::cellOfObject(values[k].ptr(), missing, names[k], 0));
  }
  orifice::TableOptions options;
  options.keepColumns = keepColumns;
  std::optional<std::string> failure;
  {
    const py::gil_scoped_release released;
    failure = orifice::writeRowDataSheet(header, cells, path, options);
  }
  if (failure) return py::str(*failure);
  return py::none();
}

const char* roleName(orifice::ColumnRole role) {
  switch (role) {
    case orifice::ColumnRole::input:
      return "input";
    case orifice::ColumnRole::output:
      return "result";
    case orifice::ColumnRole::both:
      return "both";
  }
  return "";
}

py::list columnTable() {
  py::list out;
  for (const orifice::Column& column : orifice::columns()) {
    out.append(py::make_tuple(std::string(column.name), roleName(column.role),
                              std::string(column.unit), std::string(column.unitColumn),
                              std::string(column.defaultUnit), std::string(column.description)));
  }
  return out;
}

}  // namespace

PYBIND11_MODULE(_core, module) {
  module.doc() = "The engine of orifice: rows of cells solved as `orifice batch` solves them.";
  module.attr("__version__") = ORIFICE_VERSION;
  module.def("solve_table", &solveTable, py::arg("names"), py::arg("columns"), py::arg("rows"),
             py::arg("keep_columns"), py::arg("jobs"), py::arg("missing"),
             "Solves `rows` rows given as columns (1-D float64 or object arrays) under `names` "
             "on `jobs` threads (0: every core); returns a dict of the output's `columns`, their "
             "`values` (arrays), `error` (why the header cannot be taken, or \"\"), `notice` and "
             "`failed_rows`.");
  module.def("solve_row", &solveRow, py::arg("names"), py::arg("values"), py::arg("keep_columns"),
             py::arg("missing"),
             "Solves one row of values (float, int, str or None) under `names`; returns the dict "
             "of solve_table with `values` a list of float, str and None, and `failure`: "
             "(reason, input, figure) of a case without a valid solution, or None.");
  module.def("write_datasheet", &writeDataSheet, py::arg("names"), py::arg("values"),
             py::arg("path"), py::arg("keep_columns"), py::arg("missing"),
             "Writes the data sheet (PDF) of one row of values under `names` at `path`, as "
             "`orifice batch --report` writes it; returns None, or why it wrote nothing.");
  module.def("columns", &columnTable,
             "Every column of `orifice batch` as (name, role, unit, unit_column, default_unit, "
             "description) in output order.");
}
