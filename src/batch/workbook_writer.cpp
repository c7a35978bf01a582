#include "batch/workbook_writer.hpp"

#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "batch/cell_width.hpp"
#include "batch/column_descriptions.hpp"
#include "batch/columns.hpp"
#include "batch/workbook_engine_loader.hpp"
#include "print_boundary/source_date.hpp"
#include "workbook_boundary/workbook_engine.hpp"

namespace batch {
namespace {

using workbook::Format;
using workbook::Sheet;
using Col = std::uint16_t;  // a worksheet's column, from 0
using Row = std::uint32_t;  // a worksheet's row, from 0

constexpr std::uint32_t kWarningFill = 0xFFC000;  // amber
constexpr std::uint32_t kErrorFill = 0xFF6060;    // red
constexpr std::uint32_t kSolvedFill = 0xDDEBF7;   // light blue
constexpr std::uint32_t kHeaderFill = 0xD9D9D9;   // grey

// Where libxlsxwriter keeps its temporary files, for the messages and the free space.
std::string temporaryFolder(const std::string& tmpdir) {
  return tmpdir.empty() ? "/tmp" : tmpdir;
}

// "1.9 GB": a size in the powers of 1000 that df -H and file managers show.
std::string sizeText(double bytes) {
  constexpr std::array<const char*, 5> kUnits{"bytes", "kB", "MB", "GB", "TB"};
  std::size_t unit = 0;
  while (bytes >= 1000 && unit + 1 < kUnits.size()) {
    bytes /= 1000;
    ++unit;
  }
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), bytes,
                                     std::chars_format::fixed, unit == 0 ? 0 : 1);
  return std::string(text.data(), written.ptr) + " " + kUnits[unit];
}

class XlsxWriter : public WorkbookWriter {
 public:
  explicit XlsxWriter(const WorkbookOptions& options) : options_(options) {
    if (options_.engine != nullptr) {
      engine_ = options_.engine;
    } else if (const WorkbookEngineLoad load = loadWorkbookEngine(); load.engine != nullptr) {
      engine_ = load.engine;
    } else {
      fault_ = "workbook not written: " + *load.failure;
      return;
    }
    // tmpfile() would ignore TMPDIR; the rows of a long index may need gigabytes there.
    if (const char* tmpdir = std::getenv("TMPDIR"); tmpdir != nullptr && *tmpdir != '\0') {
      tmpdir_ = tmpdir;
    }
    workbook_ =
        engine_->newWorkbook(options_.path.c_str(), tmpdir_.empty() ? nullptr : tmpdir_.c_str());
    if (workbook_ == nullptr) return;
    check(engine_->setProperties(workbook_, "orifice batch", options_.created),
          "the workbook's properties");
    text_ = engine_->addFormat(workbook_, {.numberFormat = "@"});
    header_ =
        engine_->addFormat(workbook_, {.numberFormat = "@", .bold = true, .fill = kHeaderFill});
    units_ = engine_->addFormat(
        workbook_,
        {.numberFormat = "@", .italic = true, .bottomBorder = true, .fill = kHeaderFill});
    warning_ = engine_->addFormat(workbook_, {.fill = kWarningFill});
    error_ = engine_->addFormat(workbook_, {.fill = kErrorFill});
  }
  ~XlsxWriter() override {
    if (workbook_ != nullptr) engine_->discardWorkbook(workbook_);
  }
  XlsxWriter(const XlsxWriter&) = delete;
  XlsxWriter& operator=(const XlsxWriter&) = delete;

  void writeHeader(const ColumnMap& map, std::string&) override {
    columns_ = workbookColumns(map);
    cellWidths_.assign(columns_.size(), 0);
    encoder_.emplace(map);
  }

  void writeRow(const ColumnMap&, const WrittenRow& row, std::string&) override {
    made_.clear();
    (void)encoder_->appendRow(row, made_);
    writeCells(made_, 0, 1);
  }

  void writeCells(const WorkbookCells& rows, std::size_t first, std::size_t end) override {
    for (std::size_t row = first; row < end; ++row) {
      if (workbook_ == nullptr || fault_) return;
      if (lookingAhead_) {
        holdRow(rows, row);
        if (held_.rows() >= kLookAheadRows || held_.text.size() >= kLookAheadBytes) {
          writeHeldRows(false);
        }
        continue;
      }
      const Row at = beginRow();
      if (sheet_ == nullptr) return;
      errno = 0;
      writeCellsOf(rows, row, at);
      checkRowsFile();
    }
  }

  std::optional<std::string> finish() override {
    if (engine_ == nullptr) return fault_;
    if (workbook_ == nullptr) return "workbook not written: cannot make it (" + lxwText() + ")";
    if (lookingAhead_) writeHeldRows(true);
    endSheet();
    endStageSheet();
    writeColumnsSheet();
    // The last row of each sheet is still held by libxlsxwriter: written now, so that a failed
    // write shows here, while the stream's error flag still tells (closing the workbook rewinds
    // it).
    std::vector<std::uint64_t> dataBytes;
    for (Sheet* sheet : sheets_) {
      if (fault_) break;
      errno = 0;
      const std::int64_t bytes = engine_->flushRows(sheet, true);
      if (bytes < 0) {
        temporaryFault(errno);
        break;
      }
      dataBytes.push_back(static_cast<std::uint64_t>(bytes));
    }
    if (fault_) return fault_;
    errno = 0;
    const int error = engine_->closeWorkbook(workbook_);
    const int closeErrno = errno;
    workbook_ = nullptr;
    if (error != workbook::kNoError) {
      std::string text = std::string("workbook not written: ") + engine_->errorText(error);
      if (closeErrno != 0) text += std::string(" (") + std::strerror(closeErrno) + ")";
      return text;
    }
    if (options_.fd >= 0) {
      if (auto fault = engine_->checkFile(options_.fd, dataBytes)) {
        return "workbook not written: " + *fault + " (its parts are made in TMPDIR, " +
               temporaryFolder(tmpdir_) +
               ", and in its own folder: a full disk or a file-size limit cuts them)";
      }
    }
    return std::nullopt;
  }

 private:
  // A row held back, measured for the widths of its columns (their formats are made in the
  // order the cells come, as when they are written at once).
  void holdRow(const WorkbookCells& rows, std::size_t row) {
    for (std::size_t k = rows.rowBegin(row); k < rows.rowEnds[row]; ++k) {
      const WorkbookCell& cell = rows.cells[k];
      const std::string_view text = cell.number ? std::string_view{} : rows.textOf(cell);
      held_.appendCell(cell, text);
      (void)formatOf(cell);
      widen(static_cast<Col>(cell.column),
            static_cast<double>(cell.number ? figureWidth(cell.value, cell.decimals)
                                            : textWidth(text)));
    }
    held_.appendStageRowsOf(rows, row);
    for (std::size_t s = rows.stageRowsBegin(row); s < rows.stageRowsEnds[row]; ++s) {
      (void)rowNumberFormat();
      for (std::size_t k = rows.stageRowBegin(s); k < rows.stageRowEnds[s]; ++k) {
        (void)formatOf(rows.stageCells[k]);
      }
    }
    held_.endRow(rows.inputBytes[row]);
    heldInputBytes_ += rows.inputBytes[row];
  }

  // The cells of row `row` of `rows` in sheet row `at`, then its stage rows in sheet `stages`.
  void writeCellsOf(const WorkbookCells& rows, std::size_t row, Row at) {
    ++rowNumber_;
    for (std::size_t k = rows.rowBegin(row); k < rows.rowEnds[row]; ++k) {
      writeCell(sheet_, rows, rows.cells[k], at);
    }
    for (std::size_t s = rows.stageRowsBegin(row); s < rows.stageRowsEnds[row] && !fault_; ++s) {
      const Row stageAt = beginStageRow();
      if (stageSheet_ == nullptr) return;
      check(engine_->writeNumber(stageSheet_, stageAt, static_cast<Col>(StageColumn::row),
                                 static_cast<double>(rowNumber_), rowNumberFormat()),
            "a cell");
      for (std::size_t k = rows.stageRowBegin(s); k < rows.stageRowEnds[s]; ++k) {
        writeCell(stageSheet_, rows, rows.stageCells[k], stageAt);
      }
    }
  }

  void writeCell(Sheet* sheet, const WorkbookCells& rows, const WorkbookCell& cell, Row at) {
    Format* format = formatOf(cell);
    const auto col = static_cast<Col>(cell.column);
    if (cell.number) {
      check(engine_->writeNumber(sheet, at, col, cell.value, format), "a cell");
    } else {
      check(engine_->writeText(sheet, at, col, std::string(rows.textOf(cell)).c_str(), format),
            "a cell");
    }
  }

  Format* rowNumberFormat() { return numberFormat(0, false); }

  Format* formatOf(const WorkbookCell& cell) {
    if (cell.number) return numberFormat(cell.decimals, cell.style == CellStyle::solved);
    switch (cell.style) {
      case CellStyle::warning:
        return warning_;
      case CellStyle::error:
        return error_;
      case CellStyle::plain:
      case CellStyle::solved:
        break;
    }
    return text_;
  }

  void widen(Col col, double width) {
    double& widest = cellWidths_[col];
    widest = std::max(widest, width);
  }

  // The first sheet, once the rows held back have given the widths, and those rows in it.
  void writeHeldRows(bool allRows) {
    lookingAhead_ = false;
    startSheet();
    const std::size_t rows = held_.rows();
    for (std::size_t r = 0; r < rows && !fault_; ++r) {
      if (r == kMeasuredRows) noticeTemporaryRoom(r, rows, allRows);
      const Row at = beginRow();
      if (sheet_ == nullptr) break;
      errno = 0;
      writeCellsOf(held_, r, at);
      checkRowsFile();
    }
    if (rows <= kMeasuredRows && rows > 0) noticeTemporaryRoom(rows - 1, rows, allRows);
    held_ = WorkbookCells();
  }

  // The room the workbook needs in TMPDIR, estimated from the first rows written, before the
  // rest can fill it: their temporary files' bytes per row (with their stage rows'), for the rows
  // of the index (the rows held back, scaled by the share of the index they took), twice (the
  // sheet's part is assembled beside it), against the free space there. `written` rows are in the
  // file (the row after them is still libxlsxwriter's), of `held` held back.
  void noticeTemporaryRoom(std::size_t written, std::size_t held, bool allRows) {
    if (!options_.notice || options_.inputBytes == 0 || heldInputBytes_ == 0 || written == 0 ||
        sheet_ == nullptr || fault_) {
      return;
    }
    // The stage rows the first rows brought go to a file of their own, in the same folder.
    const std::int64_t stageBytes =
        stageSheet_ != nullptr ? engine_->flushRows(stageSheet_, false) : 0;
    const std::int64_t resultBytes = engine_->flushRows(sheet_, false);
    if (resultBytes < 0 || stageBytes < 0) return;
    const std::int64_t rowsBytes = resultBytes + stageBytes;
    const double perRow = static_cast<double>(rowsBytes) / static_cast<double>(written + 2);
    const double share = allRows ? 1.0
                                 : std::max(1.0, static_cast<double>(options_.inputBytes) /
                                                     static_cast<double>(heldInputBytes_));
    const double needed = 2 * perRow * (static_cast<double>(held) * share + 2);
    const std::string folder = temporaryFolder(tmpdir_);
    struct statvfs room {};
    if (::statvfs(folder.c_str(), &room) != 0) return;
    const double free = static_cast<double>(room.f_bavail) * static_cast<double>(room.f_frsize);
    if (needed <= free) return;
    options_.notice("TMPDIR (" + folder + ") has " + sizeText(free) +
                    " free, and the workbook needs some " + sizeText(needed) +
                    " there while it is written: the run may fail (TMPDIR names another folder)");
  }

  // The row of the sheet that comes next; a full sheet gives way to the next.
  Row beginRow() {
    if (nextRow_ >= options_.sheetRows) {
      endSheet();
      startSheet();
    }
    return static_cast<Row>(nextRow_++);
  }

  void startSheet() {
    ++sheetCount_;
    const std::string name =
        sheetCount_ == 1 ? "results" : "results-" + std::to_string(sheetCount_);
    sheet_ = addSheet(name);
    if (sheet_ == nullptr) return;
    // In constant memory the widths come before the first row, and a row is final once the
    // next one is begun: the names, then the units.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const auto col = static_cast<Col>(i);
      check(engine_->setColumnWidth(sheet_, col, columnWidth(i)), "a column's width");
      check(engine_->writeText(sheet_, 0, col, columns_[i].name.c_str(), header_), "a name");
    }
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const WorkbookColumn& column = columns_[i];
      const std::string unit = column.description ? unitText(*column.description) : "";
      check(engine_->writeText(sheet_, 1, static_cast<Col>(i), unit.c_str(), units_), "a unit");
    }
    engine_->freezePanes(sheet_, 2, 0);
    // On paper: as many columns as a page takes at a readable size, each page with the TAG
    // and the names and units of its columns.
    engine_->setPrintLayout(
        sheet_,
        {.landscape = true, .paper = kA4Paper, .scale = kPrintScale, .acrossThenDown = true});
    check(engine_->repeatRows(sheet_, 0, 1), "the print titles");
    check(engine_->repeatColumns(sheet_, 0, 0), "the print titles");
    check(engine_->setFooter(sheet_, kFooter), "the footer");
    nextRow_ = 2;
  }

  // A column's width in digit widths: its name in bold, its unit beside the autofilter's
  // button, its cells, each with a little room.
  double columnWidth(std::size_t i) const {
    const WorkbookColumn& column = columns_[i];
    const double name = static_cast<double>(textWidth(column.name)) * kBoldWidth + 1;
    const double unit =
        column.description
            ? static_cast<double>(textWidth(unitText(*column.description))) + kFilterButton
            : 0;
    const double cells = cellWidths_[i] > 0 ? cellWidths_[i] + 1 : 0;
    return std::clamp(std::max({name, unit, cells, kFilterButton}), 0.0, kMostColumnWidth);
  }

  Sheet* addSheet(const std::string& name) {
    Sheet* sheet = engine_->addSheet(workbook_, name.c_str());
    if (sheet == nullptr) {
      temporaryFault(errno);
      return nullptr;
    }
    sheets_.push_back(sheet);
    return sheet;
  }

  void endSheet() {
    if (sheet_ == nullptr || columns_.empty()) return;
    check(engine_->autofilter(sheet_, 1, 0, static_cast<Row>(nextRow_ - 1),
                              static_cast<Col>(columns_.size() - 1)),
          "the autofilter");
    sheet_ = nullptr;
  }

  // The row of sheet `stages` that comes next: the sheet is begun with the first stage row,
  // so that an index without restriction orifices has none; a full one gives way to the next.
  Row beginStageRow() {
    if (stageSheet_ == nullptr || nextStageRow_ >= options_.sheetRows) {
      endStageSheet();
      startStageSheet();
    }
    return static_cast<Row>(nextStageRow_++);
  }

  void startStageSheet() {
    ++stageSheetCount_;
    stageSheet_ =
        addSheet(stageSheetCount_ == 1 ? "stages" : "stages-" + std::to_string(stageSheetCount_));
    if (stageSheet_ == nullptr) return;
    const double tagWidth = tagColumnWidth();
    for (std::size_t i = 0; i < kStageColumns.size(); ++i) {
      const auto col = static_cast<Col>(i);
      const StageSheetColumn& column = kStageColumns[i];
      const double name = static_cast<double>(textWidth(column.name)) * kBoldWidth + 1;
      const double unit = static_cast<double>(textWidth(column.unit)) + kFilterButton;
      const double width = col == static_cast<Col>(StageColumn::tag)
                               ? std::max(name, tagWidth)
                               : std::max({name, unit, kStageFigureWidth});
      check(engine_->setColumnWidth(stageSheet_, col, width), "a column's width");
      check(engine_->writeText(stageSheet_, 0, col, std::string(column.name).c_str(), header_),
            "a name");
    }
    for (std::size_t i = 0; i < kStageColumns.size(); ++i) {
      check(engine_->writeText(stageSheet_, 1, static_cast<Col>(i),
                               std::string(kStageColumns[i].unit).c_str(), units_),
            "a unit");
    }
    engine_->freezePanes(stageSheet_, 2, 0);
    engine_->setPrintLayout(stageSheet_, {.landscape = true, .paper = kA4Paper, .fitPagesWide = 1});
    check(engine_->repeatRows(stageSheet_, 0, 1), "the print titles");
    check(engine_->setFooter(stageSheet_, kFooter), "the footer");
    nextStageRow_ = 2;
  }

  void endStageSheet() {
    if (stageSheet_ == nullptr) return;
    check(engine_->autofilter(stageSheet_, 1, 0, static_cast<Row>(nextStageRow_ - 1),
                              static_cast<Col>(kStageColumns.size() - 1)),
          "the autofilter");
    stageSheet_ = nullptr;
  }

  // The width of the results' `tag` column, so that the stages' TAGs show as whole there.
  double tagColumnWidth() const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (columns_[i].name == kStageColumns[static_cast<std::size_t>(StageColumn::tag)].name) {
        return columnWidth(i);
      }
    }
    return 0;
  }

  void writeColumnsSheet() {
    if (fault_) return;
    Sheet* sheet = addSheet("columns");
    if (sheet == nullptr) return;
    constexpr std::array<std::string_view, 4> kHeadings{"name", "role", "unit", "meaning"};
    constexpr std::array<double, 4> kWidths{22, 8, 18, 80};
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
      const auto col = static_cast<Col>(i);
      check(engine_->setColumnWidth(sheet, col, kWidths[i]), "a column's width");
      check(engine_->writeText(sheet, 0, col, std::string(kHeadings[i]).c_str(), header_),
            "a name");
    }
    engine_->freezePanes(sheet, 1, 0);
    engine_->setPrintLayout(sheet, {.landscape = true, .paper = kA4Paper, .fitPagesWide = 1});
    check(engine_->repeatRows(sheet, 0, 0), "the print titles");
    check(engine_->setFooter(sheet, kFooter), "the footer");
    Row at = 1;
    const auto describe = [&](const std::array<std::string, 4>& cells) {
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i].empty()) {
          check(engine_->writeText(sheet, at, static_cast<Col>(i), cells[i].c_str(), text_),
                "a description");
        }
      }
      ++at;
    };
    for (const WorkbookColumn& column : columns_) {
      const ColumnDescription& description =
          column.description ? *column.description : kCarriedColumn;
      describe({column.name, std::string(roleName(description.role)), unitText(description),
                std::string(description.meaning)});
    }
    // The columns of sheet `stages`, where the workbook has it.
    if (stageSheetCount_ == 0) return;
    for (const StageSheetColumn& column : kStageColumns) {
      describe({"stages!" + std::string(column.name), std::string(roleName(column.role)),
                std::string(column.unit), std::string(column.meaning)});
    }
  }

  // The first failure of the engine is kept; finish() returns it.
  void check(int error, std::string_view what) {
    if (error == workbook::kNoError || fault_) return;
    fault_ = "workbook not written: " + std::string(what) + ": " + engine_->errorText(error);
  }

  // libxlsxwriter writes a row to its temporary file without looking at the result: the
  // stream's error flag tells.
  void checkRowsFile() {
    if (sheet_ != nullptr && engine_->rowsFileFailed(sheet_)) temporaryFault(errno);
    if (stageSheet_ != nullptr && engine_->rowsFileFailed(stageSheet_)) temporaryFault(errno);
  }

  void temporaryFault(int error) {
    if (fault_) return;
    fault_ = "workbook not written: cannot write its temporary files in TMPDIR (" +
             temporaryFolder(tmpdir_) + "): " + std::strerror(error != 0 ? error : EIO);
  }

  std::string lxwText() const { return errno != 0 ? std::strerror(errno) : "temporary files"; }

  Format* numberFormat(int decimals, bool solved) {
    const std::size_t slot = decimals < 0 ? 0 : static_cast<std::size_t>(decimals) + 1;
    Format*& format = numberFormats_[slot][solved ? 1 : 0];
    if (format != nullptr) return format;
    const std::string pattern = decimals < 0 ? ""
                                : decimals == 0
                                    ? "0"
                                    : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    format = engine_->addFormat(workbook_, {.numberFormat = pattern,
                                            .bold = solved,
                                            .fill = solved ? kSolvedFill : workbook::kNoFill});
    return format;
  }

  static constexpr std::uint8_t kA4Paper = 9;                    // Excel's paper code
  static constexpr const char* kFooter = "&L&A&Rpage &P of &N";  // the sheet's name; the page
  static constexpr double kBoldWidth = 1.1;         // a bold name against the digits of the body
  static constexpr double kFilterButton = 3;        // the autofilter's button on the units row
  static constexpr std::size_t kMeasuredRows = 16;  // the rows that give the estimate of TMPDIR
  static constexpr double kStageFigureWidth = 10;   // a stage's bore or pressure, and its unit

  WorkbookOptions options_;
  const workbook::WorkbookEngine* engine_ = nullptr;
  std::string tmpdir_;
  workbook::Workbook* workbook_ = nullptr;
  Sheet* sheet_ = nullptr;
  std::vector<Sheet*> sheets_;  // every sheet made, in order
  std::size_t sheetCount_ = 0;  // of results sheets
  std::size_t nextRow_ = 0;
  std::size_t rowNumber_ = 0;  // of the last results row written, from 1
  Sheet* stageSheet_ = nullptr;
  std::size_t stageSheetCount_ = 0;
  std::size_t nextStageRow_ = 0;
  std::vector<WorkbookColumn> columns_;
  std::optional<WorkbookRowEncoder> encoder_;  // for writeRow
  WorkbookCells made_;                         // writeRow's row
  std::vector<double> cellWidths_;  // the widest cell of each column in the rows held back
  bool lookingAhead_ = true;
  WorkbookCells held_;  // the rows held back
  std::uint64_t heldInputBytes_ = 0;
  std::optional<std::string> fault_;
  Format* text_ = nullptr;
  Format* header_ = nullptr;
  Format* units_ = nullptr;
  Format* warning_ = nullptr;
  Format* error_ = nullptr;
  // By places (General first) and by whether the cell is the solved one.
  std::array<std::array<Format*, 2>, kMaxDecimals + 2> numberFormats_{};
};

}  // namespace

std::time_t workbookCreationTime(std::time_t runStart) {
  return print::sourceEpoch().value_or(runStart);
}

std::optional<std::string> workbookColumnsFault(const ColumnMap& map) {
  const std::size_t columns = writtenInputColumns(map) + kOutputOnlyColumnCount + map.extra.size();
  if (columns <= kSheetColumns) return std::nullopt;
  return std::to_string(columns) + " output columns, more than the " +
         std::to_string(kSheetColumns) + " of a worksheet";
}

std::unique_ptr<WorkbookWriter> makeWorkbookWriter(const WorkbookOptions& options) {
  return std::make_unique<XlsxWriter>(options);
}

}  // namespace batch
