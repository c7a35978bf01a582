#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "batch/byte_source.hpp"
#include "batch/csv_reader.hpp"
#include "batch/row_case.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_solver.hpp"
#include "batch/row_texts.hpp"
#include "batch/uncertainty_text.hpp"

namespace batch {
namespace {

constexpr std::string_view kHeader =
    "taps,flow_max,density,temperature,viscosity,pipe_material,plate_material,pipe_id,dp,"
    "standard,dp_unit,pressure,pressure_unit,temperature_unit,u_pipe_id,u_bore,u_dp,u_dp_basis,"
    "dp_span,u_density,u_pressure,u_temperature";
constexpr std::string_view kCells = "flange,120,990,80,0.8,SS41P,SUS304,150,25,2003,";

struct Parsed {
  std::optional<std::string> fault;
  std::optional<cases::Case> kase;
  RowOutcome outcome;
};

// One row of `kCells` and `rest` ("dp_unit,pressure,pressure_unit,temperature_unit,u_...").
Parsed parse(const std::string& rest) {
  const std::string index = std::string(kHeader) + "\n" + std::string(kCells) + rest + "\n";
  StringSource source(index);
  CsvReader reader(source);
  CsvRecord record;
  EXPECT_TRUE(reader.readRecord(record));
  const HeaderMapping mapping = mapHeader(record, Solve::bore);
  EXPECT_EQ(mapping.error, "");
  EXPECT_TRUE(reader.readRecord(record));
  Parsed parsed;
  RowCase row;
  parsed.fault = parseRow(record, mapping.map, Solve::bore, row);
  if (!parsed.fault) {
    parsed.kase = caseOf(row);
    parsed.outcome = solveRow(row, 2);
  }
  return parsed;
}

TEST(RowUncertainty, TheCellsReachTheCaseInSI) {
  // A span of 50 kPa; p1's uncertainty 0.1 bar (a difference: no gauge offset), T1's 0.9 degF.
  const Parsed p = parse("kPa,5,barG,degF,0.4,0.1,0.25,span,50,,0.1,0.9");
  ASSERT_FALSE(p.fault) << *p.fault;
  const cases::UncertaintyInputs& u = p.kase->uncertainty;
  EXPECT_EQ(u.pipeDiameterPercent, 0.4);
  EXPECT_EQ(u.borePercent, 0.1);
  EXPECT_EQ(u.dpPercent, 0.25);
  ASSERT_TRUE(u.dpSpanPa && u.pressurePa && u.temperatureK);
  EXPECT_NEAR(*u.dpSpanPa, 50e3, 1e-6);
  EXPECT_NEAR(*u.pressurePa, 10e3, 1e-6);
  EXPECT_NEAR(*u.temperatureK, 0.5, 1e-12);
  EXPECT_FALSE(u.densityPercent);
}

TEST(RowUncertainty, ASpanWithoutItsBasisIsOne) {
  const Parsed implied = parse("kPa,,,,,,0.1,,50,0.2,,");
  ASSERT_FALSE(implied.fault) << *implied.fault;
  // 0.1 % of 50 kPa at 25 kPa: 0.2 % of the reading, half of it in the flow.
  EXPECT_NEAR(*rowFigure(implied.outcome, cases::Figure::flowUncertaintyFromDp), 0.1, 1e-12);
  const Parsed noSpan = parse("kPa,,,,,,0.1,span,,0.2,,");
  ASSERT_TRUE(noSpan.fault);
  EXPECT_EQ(*noSpan.fault, "line 2, column dp_span: empty: u_dp_basis span needs the span");
  const Parsed both = parse("kPa,,,,,,0.1,reading,50,0.2,,");
  ASSERT_TRUE(both.fault);
  EXPECT_EQ(*both.fault,
            "line 2, column dp_span: given with u_dp_basis reading: u_dp is of the reading");
  // The row's dp is 25 kPa: a span of 20 kPa does not reach it.
  const Parsed narrow = parse("kPa,,,,,,0.1,span,20,0.2,,");
  ASSERT_TRUE(narrow.fault);
  EXPECT_EQ(*narrow.fault, "line 2, column dp_span: below dp: a span reaches the dp it measures");
}

TEST(RowUncertainty, AnUncertaintyAbove100PercentIsItsColumnsFault) {
  // The cells from dp_unit on: dp_unit, pressure, pressure_unit, temperature_unit, u_pipe_id,
  // u_bore, u_dp, u_dp_basis, dp_span, u_density, u_pressure, u_temperature.
  for (const auto& [cells, column] : {
           std::pair<std::string, std::string>{"kPa,,,,101,,,,,,,",    "u_pipe_id"},
           {"kPa,,,,,150,,,,,,",    "u_bore"   },
           {"kPa,,,,,,150,,,0.2,,", "u_dp"     },
           {"kPa,,,,,,0.1,,,101,,", "u_density"}
  }) {
    const Parsed p = parse(cells);
    ASSERT_TRUE(p.fault) << cells;
    EXPECT_EQ(*p.fault,
              "line 2, column " + column + ": above 100 %: an uncertainty of more than its figure");
  }
  EXPECT_FALSE(parse("kPa,,,,,,100,,,100,,").fault);
}

TEST(RowUncertainty, ARowWithoutAnUncertaintyKeepsItsTexts) {
  const Parsed none = parse("kPa,,,,,,,,,,,");
  ASSERT_FALSE(none.fault) << *none.fault;
  EXPECT_EQ(rowTexts(none.outcome).messages, "");
  EXPECT_FALSE(rowFigure(none.outcome, cases::Figure::flowUncertainty));
  const Parsed partial = parse("kPa,,,,,0.1,,,,,,");
  ASSERT_FALSE(partial.fault) << *partial.fault;
  EXPECT_EQ(rowTexts(partial.outcome).messages,
            "no u_flow: no u_dp; no u_density (or u_pressure and u_temperature)");
  EXPECT_EQ(partial.outcome.status, Status::ok);
}

TEST(RowUncertainty, ARestrictionOrificeSaysWhyItsCHasNoUncertainty) {
  cases::UncertaintyFindings found;
  found.noDischargeUncertainty = true;
  RowFacts facts;
  EXPECT_EQ(uncertaintyText(found, facts),
            "no u_flow: C has no uncertainty (a 1991 orifice row, or a straight length below B)");
  facts.device = PrimaryDevice::restrictionOrifice;
  EXPECT_EQ(uncertaintyText(found, facts),
            "no u_flow: C has no uncertainty (a restriction orifice's plate coefficients state "
            "none)");
}

}  // namespace
}  // namespace batch
