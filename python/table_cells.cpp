#include "table_cells.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <variant>

namespace py = pybind11;

namespace orifice_python {
namespace {

// How many distinct texts of a column get a str of their own to share: units, codes and
// statuses are few; tags and messages are many and are not worth remembering.
constexpr std::size_t kCommonTexts = 64;

std::string nameOf(const py::handle& name) {
  return py::str(name).cast<std::string>();
}

// The element at `row` of a 1-D array's buffer: a double, or an object array's pointer (read
// through its address, as NumPy stores it).
double numberAt(const char* base, py::ssize_t stride, std::size_t row) {
  double value = 0;
  std::memcpy(&value, base + static_cast<py::ssize_t>(row) * stride, sizeof value);
  return value;
}

PyObject* objectAt(const char* base, py::ssize_t stride, std::size_t row) {
  std::uintptr_t address = 0;
  std::memcpy(&address, base + static_cast<py::ssize_t>(row) * stride, sizeof address);
  return reinterpret_cast<PyObject*>(address);  // NOLINT(performance-no-int-to-ptr): a PyObject*
}

// `message` with its leading "line L, " counted from `first` rows further on, or as it is.
std::string movedLine(const std::string& message, std::size_t first) {
  constexpr std::string_view kLine = "line ";
  if (first == 0 || message.compare(0, kLine.size(), kLine) != 0) return message;
  std::size_t line = 0;
  const char* digits = message.data() + kLine.size();
  const auto [end, ec] = std::from_chars(digits, message.data() + message.size(), line);
  if (ec != std::errc() || end == digits) return message;
  return std::string(kLine) + std::to_string(line + first) +
         message.substr(static_cast<std::size_t>(end - message.data()));
}

}  // namespace

orifice::Cell cellOfObject(PyObject* item, const py::handle& missing, const py::handle& name,
                           std::size_t row) {
  if (item == Py_None || item == missing.ptr()) return {};
  if (PyUnicode_Check(item) != 0) {
    Py_ssize_t size = 0;
    const char* text = PyUnicode_AsUTF8AndSize(item, &size);
    if (text == nullptr) throw py::error_already_set();
    return std::string(text, static_cast<std::size_t>(size));
  }
  // bool is an int to Python (and NumPy's bool an index), but True is no figure of a flow
  // element.
  const bool isBool =
      PyBool_Check(item) != 0 || std::string_view(Py_TYPE(item)->tp_name) == "numpy.bool_";
  if (!isBool) {
    if (PyFloat_Check(item) != 0) {
      const double number = PyFloat_AS_DOUBLE(item);
      if (std::isnan(number)) return {};
      return number;
    }
    if (PyLong_Check(item) != 0 || PyIndex_Check(item) != 0) {
      const py::int_ whole = py::reinterpret_borrow<py::object>(item);
      const double number = PyLong_AsDouble(whole.ptr());
      if (number == -1.0 && PyErr_Occurred() != nullptr) throw py::error_already_set();
      return number;
    }
    // Another real number (NumPy's float32, a Decimal): its value as a double.
    if (PyNumber_Check(item) != 0) {
      const py::object number = py::reinterpret_steal<py::object>(PyNumber_Float(item));
      if (number) {
        const double value = PyFloat_AS_DOUBLE(number.ptr());
        if (std::isnan(value)) return {};
        return value;
      }
      PyErr_Clear();
    }
  }
  throw py::type_error("column " + nameOf(name) + ", row " + std::to_string(row) + ": " +
                       nameOf(py::type::handle_of(item).attr("__name__")) +
                       " is neither a number nor a text");
}

py::object valueOfCell(const orifice::Cell& cell) {
  if (const double* number = std::get_if<double>(&cell)) return py::float_(*number);
  if (const std::string* text = std::get_if<std::string>(&cell)) return py::str(*text);
  return py::none();
}

std::vector<std::vector<orifice::Cell>> rowsOfColumns(const py::list& names,
                                                      const py::list& columns, std::size_t first,
                                                      std::size_t count,
                                                      const py::handle& missing) {
  std::vector<std::vector<orifice::Cell>> cells(count, std::vector<orifice::Cell>(columns.size()));
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const py::array column = columns[k].cast<py::array>();
    const py::handle name = names[k];
    if (column.ndim() != 1 || static_cast<std::size_t>(column.shape(0)) < first + count) {
      throw py::value_error("column " + nameOf(name) + ": too few values");
    }
    const auto* base = static_cast<const char*>(column.data());
    const py::ssize_t stride = column.strides(0);
    const char kind = column.dtype().kind();
    if (kind == 'f' && column.itemsize() == sizeof(double)) {
      for (std::size_t i = 0; i < count; ++i) {
        const double number = numberAt(base, stride, first + i);
        if (!std::isnan(number)) cells[i][k] = number;
      }
    } else if (kind == 'O') {
      for (std::size_t i = 0; i < count; ++i) {
        cells[i][k] = cellOfObject(objectAt(base, stride, first + i), missing, name, first + i);
      }
    } else {
      throw py::type_error("column " + nameOf(name) + ": values of dtype " +
                           nameOf(column.dtype()) + " are neither numbers nor texts");
    }
  }
  return cells;
}

void OutputColumns::toObjects(Column& column, std::size_t filled) {
  column.texts =
      py::array(py::dtype("O"), py::array::ShapeContainer{static_cast<py::ssize_t>(rows_)});
  auto** items = static_cast<PyObject**>(column.texts.mutable_data());
  const double* numbers = column.numbers.data();
  for (std::size_t i = 0; i < filled; ++i) {
    py::object item = std::isnan(numbers[i]) ? py::object(py::none()) : py::float_(numbers[i]);
    Py_XDECREF(items[i]);  // NumPy fills a new object array with None
    items[i] = item.release().ptr();
  }
  // The float64 buffer stays: a part's numbers may be written into it on another thread.
  column.isText = true;
}

void OutputColumns::setText(Column& column, std::size_t row, const std::string& text) {
  auto** items = static_cast<PyObject**>(column.texts.mutable_data());
  if (column.distinct) {
    // A column of tags or messages: a str of each text, nothing remembered.
    Py_XDECREF(items[row]);
    items[row] = py::str(text).release().ptr();
    return;
  }
  if (!column.lastStr || text != column.lastText) {
    const auto known = column.common.find(text);
    if (known != column.common.end()) {
      column.lastStr = known->second;
    } else {
      column.lastStr = py::str(text);
      if (column.common.size() < kCommonTexts) {
        column.common.emplace(text, column.lastStr);
      } else {
        column.distinct = true;
        column.common.clear();
      }
    }
    column.lastText = text;
  }
  Py_XDECREF(items[row]);
  items[row] = column.lastStr.inc_ref().ptr();
}

std::vector<double*> OutputColumns::numberBuffers() {
  std::vector<double*> buffers;
  buffers.reserve(columns_.size());
  for (Column& column : columns_) buffers.push_back(column.numbers.mutable_data());
  return buffers;
}

std::vector<char> OutputColumns::writeNumbers(const orifice::TableResult& part, std::size_t first,
                                              const std::vector<double*>& buffers) {
  std::vector<char> texts(buffers.size(), 0);
  for (std::size_t i = 0; i < part.rows.size(); ++i) {
    const auto& cells = part.rows[i];
    for (std::size_t k = 0; k < buffers.size(); ++k) {
      const double* number = k < cells.size() ? std::get_if<double>(&cells[k]) : nullptr;
      buffers[k][first + i] =
          number != nullptr ? *number : std::numeric_limits<double>::quiet_NaN();
      if (k < cells.size() && std::holds_alternative<std::string>(cells[k])) texts[k] = 1;
    }
  }
  return texts;
}

void OutputColumns::fill(const orifice::TableResult& part, std::size_t first,
                         const std::vector<char>* texts) {
  if (columns_.empty()) {
    columns_.resize(part.columns.size());
    for (std::size_t k = 0; k < part.columns.size(); ++k) {
      columns_[k].numbers = py::array_t<double>(static_cast<py::ssize_t>(rows_));
      if (part.columns[k] == "messages") messages_ = k;
      if (part.columns[k] == "status") status_ = k;
    }
  }
  // The columns to fill here: all, or (with the numbers in place) those with a text.
  std::vector<std::size_t> todo;
  for (std::size_t k = 0; k < columns_.size(); ++k) {
    if (texts == nullptr || columns_[k].isText || (k < texts->size() && (*texts)[k] != 0)) {
      todo.push_back(k);
    }
  }
  const orifice::Cell empty;
  for (std::size_t i = 0; i < part.rows.size(); ++i) {
    const std::size_t row = first + i;
    const auto& cells = part.rows[i];
    const auto* status =
        status_ < cells.size() ? std::get_if<std::string>(&cells[status_]) : nullptr;
    const bool error = status != nullptr && *status == "error";
    for (const std::size_t k : todo) {
      Column& column = columns_[k];
      const orifice::Cell& cell = k < cells.size() ? cells[k] : empty;
      const std::string* text = std::get_if<std::string>(&cell);
      if (text != nullptr && !column.isText) toObjects(column, row);
      if (!column.isText) {
        const double* number = std::get_if<double>(&cell);
        column.numbers.mutable_data()[row] =
            number != nullptr ? *number : std::numeric_limits<double>::quiet_NaN();
      } else if (text != nullptr) {
        setText(column, row, k == messages_ && error ? movedLine(*text, first) : *text);
      } else {
        auto** items = static_cast<PyObject**>(column.texts.mutable_data());
        py::object item = valueOfCell(cell);
        Py_XDECREF(items[row]);
        items[row] = item.release().ptr();
      }
    }
  }
}

py::list OutputColumns::arrays() const {
  py::list out;
  for (const Column& column : columns_) {
    if (column.isText) {
      out.append(column.texts);
    } else {
      out.append(column.numbers);
    }
  }
  return out;
}

}  // namespace orifice_python
