#pragma once

#include <cstddef>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "batch/row_parser.hpp"
#include "batch/row_writer.hpp"

namespace batch {

/// kSheetRows, kSheetColumns: the rows and columns of an Excel worksheet.
inline constexpr std::size_t kSheetRows = 1048576;
inline constexpr std::size_t kSheetColumns = 16384;

/// WorkbookOptions: where the workbook goes and what it records.
struct WorkbookOptions {
  std::string path;                    // the .xlsx file, written whole by finish()
  std::time_t created = 0;             // the workbook's creation time (workbookCreationTime)
  std::size_t sheetRows = kSheetRows;  // rows of a results sheet, its two header rows included
};

/// workbookCreationTime: SOURCE_DATE_EPOCH (whole seconds since 1970) when it is set to such a
/// number, else `runStart`, so that the same index gives the same bytes.
std::time_t workbookCreationTime(std::time_t runStart);

/// workbookColumnsFault: why the output columns of `map` do not fit a worksheet (more than
/// kSheetColumns), or nullopt.
[[nodiscard]] std::optional<std::string> workbookColumnsFault(const ColumnMap& map);

/// makeWorkbookWriter: a writer of an Excel workbook (libxlsxwriter, constant memory: each row
/// goes to a temporary file in TMPDIR, else /tmp, as it is written; finish() assembles the file
/// at `options.path`).
/// It appends nothing to the output buffer. Sheet `results`: a header row of the column names, a
/// row of their units ("see flow_unit" where the unit varies by row), both frozen, an autofilter
/// from the units row on, then one row per input row in the CSV's columns: texts, carried cells
/// and cells that are not numbers as text, as given; numbers at full precision (a bore row's
/// figures as the double of their shortest float) with the places of the column
/// (ColumnDescription::decimals, or of the row's unit); `status` amber for a warning and red for
/// an error; the solved cell shaded and bold. A text over Excel's 32767 characters is cut there.
/// When a sheet is full the rows go on in `results-2`, `results-3`, ..., each with the header
/// rows. Last, sheet `columns`: each output column's name, role, unit and meaning.
std::unique_ptr<RowWriter> makeWorkbookWriter(const WorkbookOptions& options);

}  // namespace batch
