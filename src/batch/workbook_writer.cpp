#include "batch/workbook_writer.hpp"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "batch/column_descriptions.hpp"
#include "batch/columns.hpp"
#include "print_boundary/source_date.hpp"

namespace batch {
namespace {

constexpr std::size_t kMaxTextCharacters = 32767;  // Excel's limit on a cell's text
constexpr int kMaxDecimals = 10;
constexpr lxw_color_t kWarningFill = 0xFFC000;  // amber
constexpr lxw_color_t kErrorFill = 0xFF6060;    // red
constexpr lxw_color_t kSolvedFill = 0xDDEBF7;   // light blue
constexpr lxw_color_t kHeaderFill = 0xD9D9D9;   // grey

// The double that a figure is stored as: a single-precision figure as its shortest float
// decimal read back as a double (95.22326, not 95.2232589721679...), as the CSV shows it.
double storedValue(double value, bool single) {
  if (!single) return value;
  std::string text;
  appendShortest(text, value, true);
  double stored = 0;
  std::from_chars(text.data(), text.data() + text.size(), stored);
  return stored;
}

// The number in an input cell as JSON reads it: the whole cell, blanks around it aside.
std::optional<double> numberIn(std::string_view cell) {
  const std::string_view trimmed = trimBlanks(cell);
  if (trimmed.empty()) return std::nullopt;
  double value = 0;
  const auto parsed = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  if (parsed.ec != std::errc{} || parsed.ptr != trimmed.data() + trimmed.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// `text` cut after kMaxTextCharacters UTF-8 characters.
std::string_view withinCellLimit(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++characters > kMaxTextCharacters) return text.substr(0, i);
  }
  return text;
}

class WorkbookWriter : public RowWriter {
 public:
  explicit WorkbookWriter(const WorkbookOptions& options) : options_(options) {
    lxw_workbook_options workbookOptions{};
    workbookOptions.constant_memory = LXW_TRUE;
    // tmpfile() would ignore TMPDIR; the rows of a long index may need gigabytes there.
    if (const char* tmpdir = std::getenv("TMPDIR"); tmpdir != nullptr && *tmpdir != '\0') {
      tmpdir_ = tmpdir;
      workbookOptions.tmpdir = tmpdir_.data();
    }
    workbook_ = workbook_new_opt(options_.path.c_str(), &workbookOptions);
    if (workbook_ == nullptr) return;
    properties_.title = title_.data();
    properties_.created = options_.created;
    workbook_set_properties(workbook_, &properties_);
    text_ = workbook_add_format(workbook_);
    format_set_num_format(text_, "@");
    header_ = workbook_add_format(workbook_);
    format_set_bold(header_);
    format_set_bg_color(header_, kHeaderFill);
    format_set_num_format(header_, "@");
    units_ = workbook_add_format(workbook_);
    format_set_italic(units_);
    format_set_bg_color(units_, kHeaderFill);
    format_set_bottom(units_, LXW_BORDER_THIN);
    format_set_num_format(units_, "@");
    warning_ = workbook_add_format(workbook_);
    format_set_bg_color(warning_, kWarningFill);
    error_ = workbook_add_format(workbook_);
    format_set_bg_color(error_, kErrorFill);
  }
  ~WorkbookWriter() override {
    if (workbook_ != nullptr) lxw_workbook_free(workbook_);
  }
  WorkbookWriter(const WorkbookWriter&) = delete;
  WorkbookWriter& operator=(const WorkbookWriter&) = delete;

  void writeHeader(const ColumnMap& map, std::string&) override {
    for (const InputColumn& column : kInputColumns) addColumn(column.name);
    for (std::size_t i = 0; i < kOutputOnlyColumnCount; ++i) addColumn(outputOnlyColumn(i));
    for (const std::size_t cell : map.extra) addColumn(map.cellNames[cell], &kCarriedColumn);
    startSheet();
  }

  void writeRow(const ColumnMap& map, const WrittenRow& row, std::string&) override {
    if (sheet_ == nullptr) return;
    if (nextRow_ >= options_.sheetRows) {
      endSheet();
      startSheet();
      if (sheet_ == nullptr) return;
    }
    const auto at = static_cast<lxw_row_t>(nextRow_++);
    const RowOutcome& outcome = row.outcome;
    const auto solved = static_cast<std::size_t>(solvedColumn(row.solve));
    lxw_col_t col = 0;
    for (std::size_t k = 0; k < kInputColumns.size(); ++k, ++col) {
      const std::string_view cell = cellAt(row.record, map.position[k]);
      if (k == solved && outcome.solved) {
        writeNumber(at, col, storedValue(*outcome.solved, outcome.singlePrecision),
                    numberFormat(col, map, row, true));
      } else if (const auto applied = appliedCell(k, row)) {
        writeText(at, col, *applied);
      } else if (const auto number =
                     kInputColumns[k].kind == CellKind::quantity ? numberIn(cell) : std::nullopt) {
        writeNumber(at, col, *number, numberFormat(col, map, row, false));
      } else {
        writeText(at, col, cell);
      }
    }
    writeText(at, col++, statusName(outcome.status),
              outcome.status == Status::error     ? error_
              : outcome.status == Status::warning ? warning_
                                                  : text_);
    writeText(at, col++, outcome.warnings);
    writeText(at, col++, outcome.messages);
    for (const ResultColumn& column : kResultColumns) {
      if (const std::optional<double>& figure = outcome.figure(column.figure)) {
        writeNumber(at, col, storedValue(*figure, outcome.singlePrecision),
                    numberFormat(col, map, row, false));
      }
      ++col;
    }
    for (const std::size_t cell : map.extra) {
      writeText(at, col++, cellAt(row.record, static_cast<int>(cell)));
    }
  }

  std::optional<std::string> finish() override {
    if (workbook_ == nullptr) return "cannot make the workbook (temporary files)";
    endSheet();
    writeColumnsSheet();
    const lxw_error error = workbook_close(workbook_);
    workbook_ = nullptr;
    if (error != LXW_NO_ERROR) return std::string("workbook not written: ") + lxw_strerror(error);
    return std::nullopt;
  }

 private:
  struct Column {
    std::string name;
    const ColumnDescription* description;  // nullptr for a column without one
  };

  void addColumn(std::string_view name, const ColumnDescription* description = nullptr) {
    columns_.push_back({std::string(name), description ? description : describeColumn(name)});
  }

  void startSheet() {
    ++sheets_;
    const std::string name = sheets_ == 1 ? "results" : "results-" + std::to_string(sheets_);
    sheet_ = workbook_add_worksheet(workbook_, name.c_str());
    if (sheet_ == nullptr) return;
    // In constant memory a row is final once the next one is begun: the names, then the units.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const auto col = static_cast<lxw_col_t>(i);
      const Column& column = columns_[i];
      const std::size_t unitWidth = column.description ? unitText(*column.description).size() : 0;
      const std::size_t width =
          column.name == "messages"
              ? 40
              : std::clamp<std::size_t>(std::max(column.name.size(), unitWidth) + 2, 9, 40);
      worksheet_set_column(sheet_, col, col, static_cast<double>(width), nullptr);
      worksheet_write_string(sheet_, 0, col, column.name.c_str(), header_);
    }
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const Column& column = columns_[i];
      const std::string unit = column.description ? unitText(*column.description) : "";
      worksheet_write_string(sheet_, 1, static_cast<lxw_col_t>(i), unit.c_str(), units_);
    }
    worksheet_freeze_panes(sheet_, 2, 0);
    nextRow_ = 2;
  }

  void endSheet() {
    if (sheet_ == nullptr || columns_.empty()) return;
    worksheet_autofilter(sheet_, 1, 0, static_cast<lxw_row_t>(nextRow_ - 1),
                         static_cast<lxw_col_t>(columns_.size() - 1));
    sheet_ = nullptr;
  }

  void writeColumnsSheet() {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook_, "columns");
    if (sheet == nullptr) return;
    constexpr std::array<std::string_view, 4> kHeadings{"name", "role", "unit", "meaning"};
    constexpr std::array<double, 4> kWidths{22, 8, 18, 80};
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
      const auto col = static_cast<lxw_col_t>(i);
      worksheet_set_column(sheet, col, col, kWidths[i], nullptr);
      worksheet_write_string(sheet, 0, col, std::string(kHeadings[i]).c_str(), header_);
    }
    worksheet_freeze_panes(sheet, 1, 0);
    lxw_row_t at = 1;
    for (const Column& column : columns_) {
      const ColumnDescription& description =
          column.description ? *column.description : kCarriedColumn;
      const std::array<std::string, 4> cells{column.name, std::string(roleName(description.role)),
                                             unitText(description),
                                             std::string(description.meaning)};
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i].empty()) {
          worksheet_write_string(sheet, at, static_cast<lxw_col_t>(i), cells[i].c_str(), text_);
        }
      }
      ++at;
    }
  }

  void writeText(lxw_row_t at, lxw_col_t col, std::string_view text, lxw_format* format = nullptr) {
    if (text.empty()) return;
    const std::string cell(withinCellLimit(text));
    worksheet_write_string(sheet_, at, col, cell.c_str(), format ? format : text_);
  }

  void writeNumber(lxw_row_t at, lxw_col_t col, double value, lxw_format* format) {
    worksheet_write_number(sheet_, at, col, value, format);
  }

  // The places of the column's numbers in this row: fixed, or those of the row's unit.
  int decimalsOf(lxw_col_t col, const ColumnMap& map, const WrittenRow& row) const {
    const ColumnDescription* description = columns_[col].description;
    if (description == nullptr) return kGeneral;
    if (description->decimals != kUnitDecimals) return description->decimals;
    const InputColumn& unitColumn =
        kInputColumns[static_cast<std::size_t>(description->unitColumn)];
    const QuantityUnit* unit =
        row.row != nullptr
            ? row.row->*unitColumn.unit
            : findUnit(unitColumn.units,
                       cellAt(row.record,
                              map.position[static_cast<std::size_t>(description->unitColumn)]));
    if (unit == nullptr) return kGeneral;
    return unitDecimals(unit->name).value_or(kGeneral);
  }

  lxw_format* numberFormat(lxw_col_t col, const ColumnMap& map, const WrittenRow& row,
                           bool solved) {
    const int decimals = std::min(decimalsOf(col, map, row), kMaxDecimals);
    const std::size_t slot = decimals < 0 ? 0 : static_cast<std::size_t>(decimals) + 1;
    lxw_format*& format = numberFormats_[slot][solved ? 1 : 0];
    if (format != nullptr) return format;
    format = workbook_add_format(workbook_);
    if (decimals >= 0) {
      const std::string pattern =
          decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
      format_set_num_format(format, pattern.c_str());
    }
    if (solved) {
      format_set_bg_color(format, kSolvedFill);
      format_set_bold(format);
    }
    return format;
  }

  WorkbookOptions options_;
  std::string title_ = "orifice batch";
  std::string tmpdir_;
  lxw_doc_properties properties_{};
  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  std::size_t sheets_ = 0;
  std::size_t nextRow_ = 0;
  std::vector<Column> columns_;
  lxw_format* text_ = nullptr;
  lxw_format* header_ = nullptr;
  lxw_format* units_ = nullptr;
  lxw_format* warning_ = nullptr;
  lxw_format* error_ = nullptr;
  // By places (General first) and by whether the cell is the solved one.
  std::array<std::array<lxw_format*, 2>, kMaxDecimals + 2> numberFormats_{};
};

}  // namespace

std::time_t workbookCreationTime(std::time_t runStart) {
  return print::sourceEpoch().value_or(runStart);
}

std::optional<std::string> workbookColumnsFault(const ColumnMap& map) {
  const std::size_t columns = kInputColumns.size() + kOutputOnlyColumnCount + map.extra.size();
  if (columns <= kSheetColumns) return std::nullopt;
  return std::to_string(columns) + " output columns, more than the " +
         std::to_string(kSheetColumns) + " of a worksheet";
}

std::unique_ptr<RowWriter> makeWorkbookWriter(const WorkbookOptions& options) {
  return std::make_unique<WorkbookWriter>(options);
}

}  // namespace batch
