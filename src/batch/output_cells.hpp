#pragma once

#include <string>
#include <variant>
#include <vector>

#include "batch/row_parser.hpp"
#include "batch/row_writer.hpp"

namespace batch {

// A row's output as typed cells, for a front end that takes the figures as numbers (the public
// API's table, and through it the Python module): the cells of the JSON Lines writer, in the
// CSV writer's column order.

/// OutputCell: empty (JSON null), a number or a UTF-8 text.
using OutputCell = std::variant<std::monostate, double, std::string>;

/// outputColumnNames: the names of the output's columns for an index mapped to `map`, in the
/// order of the CSV writer's header: the input columns it writes (writesInputColumn),
/// kStatusColumns, kResultColumns, then the carried columns of the index.
std::vector<std::string> outputColumnNames(const ColumnMap& map);

/// appendOutputCells: appends the cells of `row`, one per outputColumnNames entry, to `out`:
/// each the value that the JSON Lines writer writes for it (numbers bit for bit: a
/// single-precision figure as the double that its shortest float text reads as; a quantity
/// cell of the index as the number it holds, else its text), except `warnings`, which is the
/// CSV's text of codes, ';'-separated (empty for none).
void appendOutputCells(const ColumnMap& map, const WrittenRow& row, std::vector<OutputCell>& out);

}  // namespace batch
