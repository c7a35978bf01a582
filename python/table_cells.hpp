// table_cells.hpp: the columns of a Python call as the public API's rows of cells, and its
// output rows as Python columns. Both need the GIL; neither solves anything.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <vector>

#include "orifice/table.hpp"

namespace orifice_python {

/// rowsOfColumns: `rows` rows of cells, row i taking element i of each array of `columns` (1-D
/// NumPy arrays of length `rows`, any strides, stride 0 for a broadcast scalar). A float64
/// array gives numbers (NaN: an empty cell); an object array's elements may be a str (a text),
/// a float or an int other than bool (a number; NaN: empty) or None or `missing` (empty).
/// Throws pybind11::type_error naming the column and row of any other element, or of an array
/// of another dtype.
std::vector<std::vector<orifice::Cell>> rowsOfColumns(const pybind11::list& names,
                                                      const pybind11::list& columns,
                                                      std::size_t rows,
                                                      const pybind11::object& missing);

/// columnOfCells: output column `column` of `table` as a NumPy array: float64 (NaN for an empty
/// cell) when every cell is a number or empty; otherwise an object array of str, float and None.
/// Equal texts of a column share one str.
pybind11::array columnOfCells(const orifice::TableResult& table, std::size_t column);

}  // namespace orifice_python
