// A property model that batch has never heard of, registered in a table of the test's own
// (support/test_fluid_model.hpp) as a new one is in cases::kFluidModels: a row that names it
// goes through batch's code as it stands, its case, solve, figures, texts and written cells,
// since batch takes the model's name, publication and state from the engine and knows nothing
// else of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/byte_source.hpp"
#include "batch/csv_reader.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_solver.hpp"
#include "batch/row_texts.hpp"
#include "batch/row_writer.hpp"
#include "support/test_fluid_model.hpp"

namespace batch {
namespace {

constexpr const char* kIndex =
    "tag,fluid_model,standard,taps,flow_max,flow_unit,temperature,pressure,pressure_unit,density,"
    "pipe_material,plate_material,pipe_id,dp,dp_unit\n"
    "N2,iapws-if97,2003,flange,3.6,t/h,20,9,barG,,1,1,100,20,kPa\n"
    "N2-DENSITY,iapws-if97,2003,flange,3.6,t/h,20,9,barG,11.5,1,1,100,20,kPa\n";

struct Written {
  std::vector<RowOutcome> outcomes;
  std::string csv;
};

// Every row of kIndex read by batch's parser, its model then the test's ideal gas (as the parser
// would have taken it from a table that has it), solved with one solver and written as CSV.
Written throughBatch() {
  StringSource source(kIndex);
  CsvReader reader(source);
  CsvRecord record;
  EXPECT_TRUE(reader.readRecord(record));
  const HeaderMapping header = mapHeader(record, Solve::bore);
  EXPECT_EQ(header.error, "");
  const std::unique_ptr<RowWriter> writer =
      makeRowWriter(OutputFormat::csv, OutputEncoding::utf8, ',');
  Written written;
  writer->writeHeader(header.map, written.csv);
  cases::CaseSolver solver;
  while (reader.readRecord(record)) {
    RowCase row;
    const std::optional<std::string> fault = parseRow(record, header.map, Solve::bore, row);
    EXPECT_FALSE(fault.has_value()) << *fault;
    row.fluidModel = &test_support::kTestFluidModels[2];
    solveRow(row, record.line, solver, written.outcomes.emplace_back());
    writer->writeRow(header.map, {record, &row, row.solve, written.outcomes.back()}, written.csv);
  }
  return written;
}

// The cell of column `name` in line `line` (0: the header) of `csv`.
std::string cell(const std::string& csv, std::size_t line, const std::string& name) {
  StringSource source(csv);
  CsvReader reader(source);
  CsvRecord record;
  std::vector<std::string> names;
  for (std::size_t k = 0; k <= line && reader.readRecord(record); ++k) {
    if (k == 0) names.assign(record.cells.begin(), record.cells.end());
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return std::string(record.cells[i]);
  }
  return "?";
}

TEST(FluidModelAdded, ARowOfANewModelIsSolvedWrittenAndRefusedByBatchAsItStands) {
  const Written w = throughBatch();
  ASSERT_EQ(w.outcomes.size(), 2u);
  const RowOutcome& solved = w.outcomes[0];
  ASSERT_NE(solved.status, Status::error) << rowTexts(solved).messages;
  ASSERT_TRUE(solved.result.fluid.has_value());
  EXPECT_EQ(cell(w.csv, 1, "fluid_model"), "ideal-nitrogen");
  EXPECT_EQ(cell(w.csv, 1, "phase"), "gas");  // the model's phase, the row gave none
  // ρ = pM/(RT) at 10.01325 bar and 293.15 K, as the row's density_used and κ.
  const double density = 1001325.0 * test_support::IdealGas::kMolarMassKgPerMol /
                         (test_support::IdealGas::kGasConstantJPerMolK * 293.15);
  EXPECT_NEAR(*rowFigure(solved, cases::Figure::density), density, 1e-9 * density);
  EXPECT_EQ(rowFigure(solved, cases::Figure::kappa), test_support::IdealGas::kKappa);
  EXPECT_TRUE(rowFigure(solved, cases::Figure::epsilon) < 1.0);

  // The model refuses a density given: batch's text names the model and the row is written as
  // it was given.
  const RowOutcome& refused = w.outcomes[1];
  EXPECT_EQ(refused.status, Status::error);
  EXPECT_EQ(rowTexts(refused).messages,
            "line 3, column density: given with fluid_model ideal-nitrogen, which computes it "
            "(give one or the other)");
  EXPECT_TRUE(refused.writtenAsGiven);
  EXPECT_EQ(cell(w.csv, 2, "fluid_model"), "iapws-if97");
}

}  // namespace
}  // namespace batch
