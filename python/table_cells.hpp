// table_cells.hpp: Python values as the public API's cells, and its output rows as Python
// columns. Everything here needs the GIL; nothing here solves.
#pragma once

#include <Python.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "orifice/table.hpp"

namespace orifice_python {

/// cellOfObject: `item` as a cell: a str is a text; a float, an int or any other real number
/// (NumPy's scalars, a Decimal) but a bool or NumPy's bool is a number (NaN: empty); None or
/// `missing` (pandas.NA) is empty. Throws pybind11::type_error naming column `name` and `row`
/// for any other object.
orifice::Cell cellOfObject(PyObject* item, const pybind11::handle& missing,
                           const pybind11::handle& name, std::size_t row);

/// valueOfCell: a cell as a Python value: float, str or None.
pybind11::object valueOfCell(const orifice::Cell& cell);

/// rowsOfColumns: rows [first, first + count) of `columns` (under `names`; 1-D NumPy arrays of
/// equal length, any strides, stride 0 for a broadcast scalar), a cell per column: a float64
/// array gives numbers (NaN: empty), an object array cellOfObject's cells. Throws
/// pybind11::type_error naming the column of an array of another dtype.
std::vector<std::vector<orifice::Cell>> rowsOfColumns(const pybind11::list& names,
                                                      const pybind11::list& columns,
                                                      std::size_t first, std::size_t count,
                                                      const pybind11::handle& missing);

/// OutputColumns: the output columns of a table of `rows` rows, filled from its solved parts in
/// order. A column is a float64 array (NaN for an empty cell) while every cell is a number or
/// empty, and turns into an object array of float, str and None at its first text. In a column
/// of a few distinct texts (units, codes, the status) each text is one str.
class OutputColumns {
 public:
  explicit OutputColumns(std::size_t rows) : rows_(rows) {}

  /// fill: the cells of `part`, whose first row is row `first` of the table; its columns must
  /// be those of the first part. An error row's message names its line in the part ("line 2,
  /// column ...", the header as line 1): it is given the line of the row in the whole table.
  /// With `texts` from writeNumbers for this part, the numbers are in place already and only
  /// the columns that it marks, and those that hold texts, are filled.
  void fill(const orifice::TableResult& part, std::size_t first,
            const std::vector<char>* texts = nullptr);

  /// numberBuffers: each column's float64 buffer, which stays valid while this object lives
  /// (empty before the first part is filled).
  std::vector<double*> numberBuffers();

  /// writeNumbers: writes the numbers of `part`, whose first row is row `first`, into
  /// `buffers` (NaN for an empty cell or a text) and returns, for each column, whether the part
  /// holds a text in it. It touches no Python object, so it runs without the GIL.
  static std::vector<char> writeNumbers(const orifice::TableResult& part, std::size_t first,
                                        const std::vector<double*>& buffers);

  /// arrays: the columns, in the output's order.
  pybind11::list arrays() const;

 private:
  struct Column {
    pybind11::array_t<double> numbers;  // the column while every cell is a number or empty
    pybind11::array texts;              // once a cell is a text: object array
    bool isText = false;                // texts, not numbers, holds the column
    std::string lastText;               // the last text written and its str
    pybind11::object lastStr;
    std::unordered_map<std::string, pybind11::object> common;  // the first few distinct texts
    bool distinct = false;  // more distinct texts than `common` holds: none is remembered
  };

  void toObjects(Column& column, std::size_t filled);
  void setText(Column& column, std::size_t row, const std::string& text);

  std::size_t rows_;
  std::size_t messages_ = static_cast<std::size_t>(-1);  // the index of `messages`
  std::size_t status_ = static_cast<std::size_t>(-1);    // and of `status`
  std::vector<Column> columns_;
};

}  // namespace orifice_python
