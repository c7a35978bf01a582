#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "batch/csv_reader.hpp"
#include "batch/row.hpp"
#include "orifice/table.hpp"

namespace orifice::detail {

/// TableDefaults: the solve and standard of rows without their cells (TableOptions' names), or
/// why the options cannot be taken ("--solve: 'x' is not bore, flow or dp").
struct TableDefaults {
  batch::Solve solve = batch::Solve::bore;
  batch::Standard standard = batch::Standard::iso1991;
  std::string error;
};

/// tableDefaults: the defaults of `options`, named as batch's command line takes them.
TableDefaults tableDefaults(const TableOptions& options);

/// RecordOfCells: a row of typed cells as the record that batch's reader would give for the CSV
/// line of their texts: a number as its shortest round-trip decimal (std::to_chars), a text as
/// it is (not valid UTF-8: repaired with U+FFFD, and the record's fault "not valid UTF-8" in its
/// first such cell), empty as empty. The record and its views stay valid until the next make.
class RecordOfCells {
 public:
  /// make: the record of `cells`, the row at `index` from 0 (its line: index + 2, after the
  /// header's).
  const batch::CsvRecord& make(std::span<const Cell> cells, std::size_t index);

 private:
  batch::CsvRecord record_;
  std::vector<std::string> texts_;
};

}  // namespace orifice::detail
