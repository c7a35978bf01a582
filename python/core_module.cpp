// The extension module orifice._core: the public API's table entry point and column table,
// over which the package orifice (orifice/__init__.py) builds its calls.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "orifice/columns.hpp"
#include "orifice/table.hpp"
#include "table_cells.hpp"

namespace py = pybind11;

namespace {

// The rows of `columns` (under `names`) solved as batch solves an index with that header; the
// GIL is released while the rows are solved, so that other Python threads go on meanwhile.
py::dict solveTable(const py::list& names, const py::list& columns, std::size_t rows,
                    const std::vector<std::string>& keepColumns, std::size_t jobs,
                    const py::object& missing) {
  std::vector<std::string> header;
  header.reserve(names.size());
  for (const py::handle name : names) header.push_back(name.cast<std::string>());
  const std::vector<std::vector<orifice::Cell>> cells =
      orifice_python::rowsOfColumns(names, columns, rows, missing);
  orifice::TableOptions options;
  options.keepColumns = keepColumns;
  options.jobs = jobs;
  orifice::TableResult table;
  {
    const py::gil_scoped_release released;
    table = orifice::solveTable(header, cells, options);
  }
  py::list outNames;
  py::list outColumns;
  for (std::size_t k = 0; k < table.columns.size(); ++k) {
    outNames.append(table.columns[k]);
    outColumns.append(orifice_python::columnOfCells(table, k));
  }
  py::dict out;
  out["columns"] = outNames;
  out["values"] = outColumns;
  out["error"] = table.error;
  out["notice"] = table.notice;
  out["failed_rows"] = table.failedRows;
  return out;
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
             "Solves `rows` rows given as columns (1-D float64 or object arrays) under `names`; "
             "returns a dict of the output's `columns`, their `values` (arrays), `error`, "
             "`notice` and `failed_rows`.");
  module.def("columns", &columnTable,
             "Every column of `orifice batch` as (name, role, unit, unit_column, default_unit, "
             "description) in output order.");
}
