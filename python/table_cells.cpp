#include "table_cells.hpp"

#include <Python.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace py = pybind11;

namespace orifice_python {
namespace {

// Element `i` of an object array as a cell, or a type_error that says where.
orifice::Cell cellOfObject(PyObject* item, const py::handle& missing, const py::handle& name,
                           std::size_t row) {
  if (item == Py_None || item == missing.ptr()) return {};
  if (PyUnicode_Check(item) != 0) {
    Py_ssize_t size = 0;
    const char* text = PyUnicode_AsUTF8AndSize(item, &size);
    if (text == nullptr) throw py::error_already_set();
    return std::string(text, static_cast<std::size_t>(size));
  }
  // bool is an int to Python, but True is no figure of a flow element.
  if (PyBool_Check(item) == 0) {
    if (PyFloat_Check(item) != 0) {
      const double number = PyFloat_AS_DOUBLE(item);
      if (std::isnan(number)) return {};
      return number;
    }
    if (PyLong_Check(item) != 0 || (PyIndex_Check(item) != 0 && PyNumber_Check(item) != 0)) {
      const py::int_ whole = py::reinterpret_borrow<py::object>(item);
      const double number = PyLong_AsDouble(whole.ptr());
      if (number == -1.0 && PyErr_Occurred() != nullptr) throw py::error_already_set();
      return number;
    }
  }
  throw py::type_error("column " + py::str(name).cast<std::string>() + ", row " +
                       std::to_string(row) + ": " +
                       py::str(py::type::handle_of(item).attr("__name__")).cast<std::string>() +
                       " is neither a number nor a text");
}

}  // namespace

std::vector<std::vector<orifice::Cell>> rowsOfColumns(const py::list& names,
                                                      const py::list& columns, std::size_t rows,
                                                      const py::object& missing) {
  std::vector<std::vector<orifice::Cell>> cells(rows, std::vector<orifice::Cell>(columns.size()));
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const py::array column = columns[k].cast<py::array>();
    const py::handle name = names[k];
    if (column.ndim() != 1 || static_cast<std::size_t>(column.shape(0)) != rows) {
      throw py::value_error("column " + py::str(name).cast<std::string>() + ": " +
                            std::to_string(rows) + " values expected");
    }
    const auto* base = static_cast<const char*>(column.data());
    const py::ssize_t stride = column.strides(0);
    const char kind = column.dtype().kind();
    if (kind == 'f' && column.itemsize() == sizeof(double)) {
      for (std::size_t i = 0; i < rows; ++i) {
        double number = 0;
        std::memcpy(&number, base + static_cast<py::ssize_t>(i) * stride, sizeof number);
        if (!std::isnan(number)) cells[i][k] = number;
      }
    } else if (kind == 'O') {
      for (std::size_t i = 0; i < rows; ++i) {
        PyObject* item = nullptr;
        std::memcpy(&item, base + static_cast<py::ssize_t>(i) * stride, sizeof item);
        cells[i][k] = cellOfObject(item, missing, name, i);
      }
    } else {
      throw py::type_error("column " + py::str(name).cast<std::string>() + ": values of dtype " +
                           py::str(column.dtype()).cast<std::string>() +
                           " are neither numbers nor texts");
    }
  }
  return cells;
}

py::array columnOfCells(const orifice::TableResult& table, std::size_t column) {
  const std::size_t rows = table.rows.size();
  bool numbers = true;
  for (const auto& row : table.rows) {
    if (column < row.size() && std::holds_alternative<std::string>(row[column])) {
      numbers = false;
      break;
    }
  }
  if (numbers) {
    py::array_t<double> out(static_cast<py::ssize_t>(rows));
    double* values = out.mutable_data();
    for (std::size_t i = 0; i < rows; ++i) {
      const auto& row = table.rows[i];
      const double* number = column < row.size() ? std::get_if<double>(&row[column]) : nullptr;
      values[i] = number != nullptr ? *number : std::numeric_limits<double>::quiet_NaN();
    }
    return out;
  }
  py::array out(py::dtype("O"), py::array::ShapeContainer{static_cast<py::ssize_t>(rows)});
  auto** items = static_cast<PyObject**>(out.mutable_data());
  // A column's texts repeat (units, codes, status): one str for each distinct text.
  std::unordered_map<std::string_view, py::object> texts;
  for (std::size_t i = 0; i < rows; ++i) {
    const auto& row = table.rows[i];
    py::object item = py::none();
    if (column < row.size()) {
      if (const double* number = std::get_if<double>(&row[column])) {
        item = py::float_(*number);
      } else if (const std::string* text = std::get_if<std::string>(&row[column])) {
        auto [at, added] = texts.try_emplace(*text);
        if (added) at->second = py::str(*text);
        item = at->second;
      }
    }
    // The new object array holds None in every element; each is replaced by its own reference.
    Py_XDECREF(items[i]);
    items[i] = item.release().ptr();
  }
  return out;
}

}  // namespace orifice_python
