#include "orifice/solve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "api/failure_reason.hpp"
#include "orifice/table.hpp"

namespace orifice {
namespace {

// The flange-tap water case of examples/index.csv (FT-101), in SI units.
Case waterCase() {
  Case kase;
  kase.taps = Taps::flange;
  kase.plateMaterial = Material::sus304;
  kase.pipeD20M = 0.150;
  kase.temperatureK = 353.15;
  kase.fluid.densityKgPerM3 = 990;
  kase.fluid.viscosityPaS = 0.8e-3;
  kase.flowMax = 120.0 / 3600.0;
  kase.flowAvg = 80.0 / 3600.0;
  kase.dpPa = 2500 * 9.80665;
  return kase;
}

// The cell under `name` of the table's only row.
Cell cellOf(const TableResult& table, const std::string& name) {
  for (std::size_t k = 0; k < table.columns.size(); ++k) {
    if (table.columns[k] == name) return table.rows.at(0)[k];
  }
  return {};
}

TEST(SolveCase, FiguresFindingsAndTextsAreBatchsForTheSameRow) {
  // A β above the 1991 range: the bore at a small ΔP. Batch's row in its default units.
  Case kase = waterCase();
  kase.dpPa = 300 * 9.80665;
  const Result result = solveCase(kase);
  ASSERT_FALSE(result.failure) << result.failure->message;
  const std::vector<std::string> columns{"tag",           "taps",           "flow_max",  "flow_avg",
                                         "density",       "temperature",    "viscosity", "pipe_id",
                                         "pipe_material", "plate_material", "dp"};
  const TableResult table = solveTable(columns, std::vector<std::vector<Cell>>{
                                                    {"FT-1", "flange", 120.0, 80.0, 990.0, 80.0,
                                                     0.8, 150.0, "SS41P", "SUS304", 300.0}
  });
  ASSERT_EQ(table.rows.size(), 1U);
  ASSERT_FALSE(result.findings.empty());
  std::string codes, messages;
  for (const Finding& finding : result.findings) {
    codes += (codes.empty() ? "" : ";") + finding.code;
    messages += (messages.empty() ? "" : "; ") + finding.message;
  }
  EXPECT_EQ(Cell(codes), cellOf(table, "warnings"));
  EXPECT_EQ(Cell(messages), cellOf(table, "messages"));
  // The same bore within a float's rounding (batch reads its cells as the dialogue does).
  const double boreMm = std::get<double>(cellOf(table, "bore"));
  EXPECT_NEAR(*result.figures.boreD20M * 1000, boreMm, boreMm * 1e-6);
  EXPECT_DOUBLE_EQ(*result.figures.densityKgPerM3, 990);
}

TEST(SolveCase, FailuresNameTheirReasonInputAndFigure) {
  Case unknown = waterCase();
  unknown.fluid.model = "brine";
  const Result noModel = solveCase(unknown);
  ASSERT_TRUE(noModel.failure);
  EXPECT_EQ(noModel.failure->reason, "unknown-fluid-model");
  EXPECT_EQ(noModel.failure->input, "fluid_model");

  Case wide = waterCase();
  wide.solve = Solve::flow;
  wide.boreD20M = 0.151;  // wider than the pipe
  const Result tooWide = solveCase(wide);
  ASSERT_TRUE(tooWide.failure);
  EXPECT_EQ(tooWide.failure->reason, "bore-not-below-pipe");
  EXPECT_EQ(tooWide.failure->input, "bore");
  EXPECT_FALSE(tooWide.failure->message.empty());
  EXPECT_FALSE(tooWide.figures.beta);  // a failed case has no figures
}

TEST(SolveCase, FluidModelsByNameAndAlias) {
  Case steam = waterCase();
  steam.fluid = Fluid{};
  steam.fluid.model = "Steam";  // an alias, ASCII case-insensitive
  steam.temperatureK = 473.15;
  steam.pressurePa = 1e6;
  steam.flowKind = FlowKind::mass;
  steam.flowMax = 2.0;
  steam.flowAvg.reset();
  Solver solver;
  const Result result = solver.solve(steam);
  ASSERT_FALSE(result.failure) << result.failure->message;
  EXPECT_EQ(result.figures.if97Region, 2);
  ASSERT_TRUE(result.figures.kappa);
  EXPECT_NEAR(*result.figures.kappa, 1.299, 0.002);  // ρw²/p of steam at 1 MPa, 200 DEG-C
  EXPECT_EQ(fluidModels().front(), "given");
}

TEST(SolveCase, ANaturalGasByItsCompositionIsBatchsRow) {
  // A lean pipeline gas (mol%: CH4 90, N2 3, CO2 1, C2H6 5, C3H8 0.7, iC4 and nC4 0.15) at
  // 50 barG and 15 DEG-C, 40 t/h through a 2003 flange-tap plate in a 200 mm pipe at 25 kPa.
  Case gas;
  gas.standard = Standard::iso2003;
  gas.taps = Taps::flange;
  gas.pipeD20M = 0.200;
  gas.temperatureK = 288.15;
  gas.pressurePa = 50e5 + 101325;
  gas.fluid.model = "gerg-2008";
  MoleFractions x{};
  x[0] = 0.90, x[1] = 0.03, x[2] = 0.01, x[3] = 0.05, x[4] = 0.007, x[5] = 0.0015, x[6] = 0.0015;
  gas.fluid.composition = x;
  gas.flowKind = FlowKind::mass;
  gas.flowMax = 40e3 / 3600;
  gas.dpPa = 25e3;
  const Result result = solveCase(gas);
  ASSERT_FALSE(result.failure) << result.failure->message;
  ASSERT_TRUE(result.figures.compressibilityFactor);
  EXPECT_GT(*result.figures.compressibilityFactor, 0.8);
  EXPECT_LT(*result.figures.compressibilityFactor, 1.0);

  const std::vector<std::string> columns{"tag",
                                         "fluid_model",
                                         "standard",
                                         "taps",
                                         "flow_max",
                                         "flow_unit",
                                         "temperature",
                                         "pressure",
                                         "pressure_unit",
                                         "pipe_material",
                                         "plate_material",
                                         "pipe_id",
                                         "dp",
                                         "dp_unit",
                                         "CH4",
                                         "N2",
                                         "CO2",
                                         "C2H6",
                                         "C3H8",
                                         "iC4",
                                         "nC4"};
  const TableResult table = solveTable(
      columns, std::vector<std::vector<Cell>>{
                   {"G", "gerg-2008", "2003", "flange", 40.0, "t/h", 15.0, 50.0, "barG", "1", "1",
                    200.0, 25.0, "kPa", 90.0, 3.0, 1.0, 5.0, 0.7, 0.15, 0.15}
  });
  ASSERT_EQ(table.rows.size(), 1U);
  const Cell bore = cellOf(table, "bore");
  ASSERT_TRUE(std::holds_alternative<double>(bore))
      << std::get<std::string>(cellOf(table, "messages"));
  EXPECT_NEAR(*result.figures.boreD20M * 1000, std::get<double>(bore), 1e-9);
  ASSERT_TRUE(result.figures.pressureRatio);
  EXPECT_NEAR(*result.figures.pressureRatio, 1 - 25e3 / (50e5 + 101325), 1e-12);
  EXPECT_FALSE(result.figures.superiorCalorificValueJPerM3);  // no base conditions given

  // At normal base conditions: ISO 6976's figures, batch's in MJ/m3.
  gas.base = BaseState{273.15, 101325};
  const Result based = solveCase(gas);
  ASSERT_FALSE(based.failure) << based.failure->message;
  std::vector<std::string> basedColumns = columns;
  basedColumns.emplace_back("base_conditions");
  const TableResult basedTable = solveTable(
      basedColumns,
      std::vector<std::vector<Cell>>{
          {"G", "gerg-2008", "2003", "flange", 40.0, "t/h", 15.0, 50.0, "barG", "1", "1",
           200.0, 25.0, "kPa", 90.0, 3.0, 1.0, 5.0, 0.7, 0.15, 0.15, "normal"}
  });
  ASSERT_TRUE(based.figures.superiorCalorificValueJPerM3 && based.figures.superiorWobbeIndexJPerM3);
  EXPECT_NEAR(*based.figures.superiorCalorificValueJPerM3 / 1e6,
              std::get<double>(cellOf(basedTable, "superior_calorific_value")), 1e-9);
  EXPECT_NEAR(*based.figures.superiorWobbeIndexJPerM3 / 1e6,
              std::get<double>(cellOf(basedTable, "wobbe_index")), 1e-9);
}

TEST(FailureReasonCode, EveryReasonHasItsOwnKebabCode) {
  std::set<std::string_view> codes;
  const auto last = static_cast<int>(cases::FailureReason::stagesNeedVapourPressure);
  for (int r = 0; r <= last; ++r) {
    const std::string_view code = detail::failureReasonCode(static_cast<cases::FailureReason>(r));
    EXPECT_NE(code, "unknown") << r;
    EXPECT_EQ(code.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string_view::npos)
        << code;
    EXPECT_TRUE(codes.insert(code).second) << code;
  }
}

}  // namespace
}  // namespace orifice
