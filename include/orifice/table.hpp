// orifice/table.hpp: rows of named cells solved exactly as `orifice batch` solves the rows of
// an index, with its output cells as typed values. (Failure policy: orifice/case.hpp.)
//
// Example (examples/api/table.cpp, run as a test):
//
//   const std::vector<std::vector<orifice::Cell>> rows{
//       {"FT-101", "flange", 120.0, 80.0, 990.0, 80.0, 5.0, 0.8, 150.0, "SS41P", "SUS304", 2500.0},
//       {"FT-102", "flange", 120.0, 80.0, 990.0, 80.0, 5.0, 0.8, {}, "SS41P", "SUS304", 2500.0},
//   };
//   orifice::TableOptions options;
//   options.jobs = 2;
//   const orifice::TableResult table = orifice::solveTable(columns, rows, options);
//   if (!table.error.empty()) return fail(table.error);
//   // The cell under "bore" of row 0 is the double that batch's "95.22326" reads as; row 1,
//   // without its pipe, is an error row, its `messages` cell says why, and exitStatus is 1.

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "orifice/result.hpp"

namespace orifice {

/// Cell: one cell: empty, a number or a UTF-8 text.
using Cell = std::variant<std::monostate, double, std::string>;

/// TableOptions: what `orifice batch` takes from its command line for the rows of an index.
/// A name that batch's option would refuse makes the table fail (TableResult::error).
struct TableOptions {
  std::string solve = "bore";            // --solve: rows without a `solve` cell: bore, flow, dp
  std::string standard = "1991";         // --standard: orifice rows without one: 1991, 2003
  std::vector<std::string> keepColumns;  // --keep-column: carried however they resemble
  std::size_t jobs = 1;                  // threads (at most 1024); 0: every core
};

/// TableResult: the output of every row, in input order, one Cell per name of `columns` (the
/// header that batch writes for the input's header: its known columns, `status`, `warnings`,
/// `messages`, the results, then the carried columns). `error`: the one-line reason why the
/// input's header (or an option) cannot be taken, as batch words it ("missing column
/// 'pipe_id'"); then there are no columns and no rows. `notice`: the line that names replaced
/// output-only columns of the input, or "". `failedRows`: how many rows are errors.
/// `failures`: one per row, the Failure of a row whose case has no valid solution (reason,
/// input, figure and bounds, as solveCase gives them), nullopt for any other row (one whose
/// cells cannot be read is an error row whose `messages` say why, without a Failure).
/// `exitStatus`: batch's for these rows: 0, 1 (a row is an error) or 2 (`error`).
struct TableResult {
  std::vector<std::string> columns;
  std::vector<std::vector<Cell>> rows;
  std::vector<std::optional<Failure>> failures;
  std::string error;
  std::string notice;
  std::size_t failedRows = 0;
  int exitStatus = 0;
};

/// solveTable: solves each row of `rows`, its cells under `columns` (the input header's names,
/// mapped as batch maps an index's header: "Flow Max" is `flow_max`), as `orifice batch` solves
/// the rows of an index with that header, on `options.jobs` threads. Every input row gives one
/// output row (an input row of cells that are all empty, which batch's reader skips, is an
/// error row here). A number cell is the CSV cell of its shortest round-trip decimal
/// (std::to_chars: 120.0 is "120"); a text cell is the cell as it stands (not valid UTF-8: the
/// row is an error); line numbers in messages count the header as line 1 and each row as one
/// line. Output cells are the values of batch's JSON Lines output: numbers bit for bit (a
/// single-precision figure as the double its shortest float text reads as), texts, empty for
/// null; but `warnings` is the CSV's ';'-separated codes. No row's cells depend on `jobs`.
TableResult solveTable(std::span<const std::string> columns,
                       std::span<const std::vector<Cell>> rows, const TableOptions& options = {});

}  // namespace orifice
