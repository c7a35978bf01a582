#include "batch/workbook_cells.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "batch/byte_source.hpp"
#include "batch/columns.hpp"
#include "batch/csv_reader.hpp"
#include "batch/row_parser.hpp"

namespace batch {
namespace {

// An index of one row with a carried column, read, mapped and parsed.
struct Index {
  std::string text;
  CsvRecord header;
  CsvRecord record;
  HeaderMapping mapping;
  RowCase row;
  std::unique_ptr<StringSource> source;
  std::unique_ptr<CsvReader> reader;
};

void readIndex(Index& index) {
  index.text =
      "tag,taps,flow_max,flow_unit,density,temperature,viscosity,pipe_material,pipe_id,"
      "plate_material,dp,service\n"
      "FT-1,flange,120,t/h,990,80,0.8,1,150,6,2500,冷却水\n";
  index.source = std::make_unique<StringSource>(index.text);
  index.reader = std::make_unique<CsvReader>(*index.source);
  ASSERT_TRUE(index.reader->readRecord(index.header));
  index.mapping = mapHeader(index.header, Solve::bore);
  ASSERT_EQ(index.mapping.error, "");
  ASSERT_TRUE(index.reader->readRecord(index.record));
  ASSERT_FALSE(parseRow(index.record, index.mapping.map, Solve::bore, index.row).has_value());
}

// A row's cells as comparable values: column, number or text, style, places, value, text.
using Cell = std::tuple<std::uint32_t, bool, CellStyle, int, double, std::string>;
std::vector<Cell> cellsOf(const WorkbookCells& rows, std::size_t row) {
  std::vector<Cell> cells;
  for (std::size_t k = rows.rowBegin(row); k < rows.rowEnds[row]; ++k) {
    const WorkbookCell& c = rows.cells[k];
    cells.emplace_back(c.column, c.number, c.style, c.decimals, c.value,
                       c.number ? std::string() : std::string(rows.textOf(c)));
  }
  return cells;
}

const Cell* cellAtColumn(const std::vector<Cell>& cells, std::size_t column) {
  for (const Cell& cell : cells) {
    if (std::get<0>(cell) == column) return &cell;
  }
  return nullptr;
}

TEST(WorkbookCells, TheOutcomeCellsOfARowCanBeMadeAnewInTheirPlace) {
  // A row whose report failed after its cells were made: the span's cells replaced by the new
  // outcome's are the cells of the row made with it (the status red, a messages cell where the
  // row had none), whatever row comes before it.
  Index index;
  readIndex(index);
  const WorkbookRowEncoder encoder(index.mapping.map);
  RowOutcome before;
  before.result.figures.boreD20M = 0.09522326;
  before.result.singlePrecision = true;
  RowOutcome after = before;
  after.status = Status::error;
  after.facts.line = 2;
  after.reportFailures.push_back(
      "report 000001-FT-1.pdf not written: the name is held by a folder");

  WorkbookCells rows;
  (void)encoder.appendRow({index.record, &index.row, Solve::bore, after}, rows);
  const OutcomeSpan span = encoder.appendRow({index.record, &index.row, Solve::bore, before}, rows);
  WorkbookCells rewritten;
  for (std::size_t k = rows.rowBegin(1); k < rows.rowEnds[1]; ++k) {
    const std::size_t at = k - rows.rowBegin(1);
    if (at == span.begin) encoder.appendOutcome(after, rewritten);
    if (at >= span.begin && at < span.end) continue;
    rewritten.appendCell(rows.cells[k], rows.cells[k].number ? "" : rows.textOf(rows.cells[k]));
  }
  rewritten.endRow(rows.inputBytes[1]);
  EXPECT_EQ(cellsOf(rewritten, 0), cellsOf(rows, 0));
  EXPECT_EQ(rows.inputBytes[0], rows.inputBytes[1]);

  const std::vector<Cell> cells = cellsOf(rows, 0);
  const std::size_t status = writtenInputColumns(index.mapping.map);
  ASSERT_NE(cellAtColumn(cells, status), nullptr);
  EXPECT_EQ(std::get<2>(*cellAtColumn(cells, status)), CellStyle::error);
  EXPECT_EQ(std::get<5>(*cellAtColumn(cells, status)), "error");
  ASSERT_NE(cellAtColumn(cells, status + 2), nullptr);
  EXPECT_EQ(std::get<5>(*cellAtColumn(cells, status + 2)),
            "line 2: report 000001-FT-1.pdf not written: the name is held by a folder");
  EXPECT_EQ(cellAtColumn(cells, status + 1), nullptr);  // no warnings: no cell
  // The solved bore: the double of its shortest float, shaded, with the places of its column.
  const Cell* bore = cellAtColumn(cells, static_cast<std::size_t>(InputIndex::bore));
  ASSERT_NE(bore, nullptr);
  EXPECT_EQ(std::get<2>(*bore), CellStyle::solved);
  EXPECT_EQ(std::get<4>(*bore), 95.22326);
  // The carried text, as given, in the last column.
  EXPECT_EQ(std::get<5>(cells.back()), "冷却水");
}

}  // namespace
}  // namespace batch
