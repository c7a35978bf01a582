#include "batch/workbook_cells.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "batch/byte_source.hpp"
#include "batch/columns.hpp"
#include "batch/csv_reader.hpp"
#include "batch/quantity_units.hpp"
#include "batch/restriction_row.hpp"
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

// A row's stage rows as comparable values, as cellsOf.
std::vector<std::vector<Cell>> stageRowsOf(const WorkbookCells& rows, std::size_t row) {
  std::vector<std::vector<Cell>> stageRows;
  for (std::size_t s = rows.stageRowsBegin(row); s < rows.stageRowsEnds[row]; ++s) {
    std::vector<Cell>& cells = stageRows.emplace_back();
    for (std::size_t k = rows.stageRowBegin(s); k < rows.stageRowEnds[s]; ++k) {
      const WorkbookCell& c = rows.stageCells[k];
      cells.emplace_back(c.column, c.number, c.style, c.decimals, c.value,
                         c.number ? std::string() : std::string(rows.textOf(c)));
    }
  }
  return stageRows;
}

TEST(WorkbookCells, ARestrictionOrificeRowBringsOneStageRowOfNumbersForEachStage) {
  // Stage k pairs the k-th bore with the k-th and (k+1)-th pressures of the row's lists, in the
  // row's own units (in, barA) with their places; the row before it and the row after it, of
  // no stages, bring none, and a row made anew (its report failed) keeps its stage rows.
  Index index;
  readIndex(index);
  const WorkbookRowEncoder encoder(index.mapping.map);
  RowOutcome restriction;
  restriction.facts.units.boreUnit = findUnit(kLengthUnits, "in");
  restriction.facts.units.pressureUnit = findUnit(kPressureUnits, "barA");
  ASSERT_NE(restriction.facts.units.boreUnit, nullptr);
  ASSERT_NE(restriction.facts.units.pressureUnit, nullptr);
  cases::RestrictionFigures& figures = restriction.result.restriction.emplace();
  figures.stageBoresD20M = {0.0127, 0.0254, 0.0381};
  figures.stages.resize(3);
  figures.stages[0].inletPa = 2.0e6;
  figures.stages[0].outletPa = figures.stages[1].inletPa = 1.2e6;
  figures.stages[1].outletPa = figures.stages[2].inletPa = 0.7e6;
  figures.stages[2].outletPa = 0.4e6;
  restriction.facts.pressureInRowUnit = 20.0;  // barA, 2.0e6 Pa
  const RowOutcome plain;

  WorkbookCells rows;
  (void)encoder.appendRow({index.record, &index.row, Solve::bore, plain}, rows);
  (void)encoder.appendRow({index.record, &index.row, Solve::bore, restriction}, rows);
  (void)encoder.appendRow({index.record, &index.row, Solve::bore, plain}, rows);
  EXPECT_TRUE(stageRowsOf(rows, 0).empty());
  EXPECT_TRUE(stageRowsOf(rows, 2).empty());

  const std::vector<double> bores = stageList(restriction, StageList::bores);
  const std::vector<double> pressures = stageList(restriction, StageList::pressures);
  ASSERT_EQ(bores.size(), 3U);
  ASSERT_EQ(pressures.size(), 4U);
  EXPECT_DOUBLE_EQ(bores[1], 1.0);      // inches
  EXPECT_DOUBLE_EQ(pressures[3], 4.0);  // barA
  const auto at = [](StageColumn column) { return static_cast<std::uint32_t>(column); };
  std::vector<std::vector<Cell>> expected;
  for (std::size_t k = 0; k < 3; ++k) {
    expected.push_back({
        {at(StageColumn::tag),                false, CellStyle::plain, kGeneral, 0,                          "FT-1"},
        {at(StageColumn::stage),              true,  CellStyle::plain, 0,        static_cast<double>(k + 1), ""    },
        {at(StageColumn::bore),               true,  CellStyle::plain, 4,        bores[k],                   ""    },
        {at(StageColumn::boreUnit),           false, CellStyle::plain, kGeneral, 0,                          "in"  },
        {at(StageColumn::upstreamPressure),   true,  CellStyle::plain, 3,        pressures[k],               ""    },
        {at(StageColumn::downstreamPressure), true,  CellStyle::plain, 3,        pressures[k + 1],           ""    },
        {at(StageColumn::pressureUnit),       false, CellStyle::plain, kGeneral, 0,                          "barA"},
    });
  }
  EXPECT_EQ(stageRowsOf(rows, 1), expected);

  WorkbookCells rewritten;
  rewritten.appendStageRowsOf(rows, 1);
  rewritten.endRow(0);
  EXPECT_EQ(stageRowsOf(rewritten, 0), expected);
}

}  // namespace
}  // namespace batch
