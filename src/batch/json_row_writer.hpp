#pragma once

#include <memory>

#include "batch/row_writer.hpp"

namespace batch {

/// makeJsonRowWriter: the JSON Lines writer that makeRowWriter makes: one object a row, ended by
/// LF, with a member for every column that the CSV writes, in its order, named by the column:
/// - the solved cell and each figure a JSON number whose text is the CSV's (writeNumberText:
///   "120", "0.63504785", "1e-04", "-0"), null where it does not apply or is not finite;
/// - a quantity cell that holds a number (cellNumber) the same text of that number as a double;
/// - a list column (kListColumns) an array of such numbers, null for a row without its list;
/// - `warnings` an array of its codes, `status` and the applied cells strings;
/// - any other cell a string, null when it is empty.
/// Strings are escaped as JSON requires (`\"`, `\\`, `\b`, `\f`, `\n`, `\r`, `\t`, any other byte
/// below 0x20 as `\u00xx`) and otherwise copied byte for byte: the reader's cells and the row's
/// texts are UTF-8 (CsvRecord). writeHeader writes nothing. The writer keeps the escaped names of
/// the columns of the last map it wrote a row of; it is not shared between threads.
std::unique_ptr<TextRowWriter> makeJsonRowWriter();

}  // namespace batch
