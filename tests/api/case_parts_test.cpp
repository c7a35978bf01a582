// The installation and restriction parts of a public Case against batch's rows of the same
// quantities: the same figures, the same failures in the same words.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "orifice/datasheet.hpp"
#include "orifice/solve.hpp"
#include "orifice/table.hpp"
#include "support/scratch_folder.hpp"

namespace orifice {
namespace {

// The table's only row, by column name.
struct Row {
  TableResult table;

  Cell cell(std::string_view name) const {
    for (std::size_t k = 0; k < table.columns.size(); ++k) {
      if (table.columns[k] == name) return table.rows.at(0).at(k);
    }
    ADD_FAILURE() << "no column " << name;
    return {};
  }
  double number(std::string_view name) const {
    const Cell c = cell(name);
    if (!std::holds_alternative<double>(c)) {
      ADD_FAILURE() << name << " is no number; messages: " << text("messages");
      return 0;
    }
    return std::get<double>(c);
  }
  std::string text(std::string_view name) const {
    const Cell c = cell(name);
    return std::holds_alternative<std::string>(c) ? std::get<std::string>(c) : std::string();
  }
  // A ';'-joined list cell (stage_bores, stage_pressures).
  std::vector<double> list(std::string_view name) const {
    std::vector<double> values;
    const std::string joined = text(name);
    for (std::size_t at = 0; at < joined.size();) {
      const std::size_t end = std::min(joined.find(';', at), joined.size());
      double value = 0;
      std::from_chars(joined.data() + at, joined.data() + end, value);
      values.push_back(value);
      at = end + 1;
    }
    return values;
  }
};

Row solveRow(const std::vector<std::string>& columns, const std::vector<Cell>& cells) {
  return {solveTable(columns, std::vector<std::vector<Cell>>{cells})};
}

// Figures within the last bits of batch's, which computes from its cells' units.
void expectNear(double si, double batch, std::string_view what) {
  EXPECT_NEAR(si, batch, std::abs(batch) * 1e-9 + 1e-12) << what;
}

// A 2003 flange-tap water plate in a 150A Sch 40 pipe (JIS G 3454) after a single bend, with
// the uncertainties of its ΔP and density.
Case pipedCase() {
  Case kase;
  kase.standard = Standard::iso2003;
  kase.taps = Taps::flange;
  kase.plateMaterial = Material::sus304;
  kase.nominalPipe = NominalPipe{"150A", "40", std::nullopt};
  kase.temperatureK = 293.15;
  kase.fluid.densityKgPerM3 = 998;
  kase.fluid.viscosityPaS = 1e-3;
  kase.flowMax = 100.0 / 3600.0;
  kase.dpPa = 2500 * 9.80665;
  kase.run.upstreamFitting = Fitting::singleBend;
  kase.run.upstreamLengthD = 30;
  kase.run.downstreamLengthD = 7;
  kase.uncertainty.dpPercent = 0.5;
  kase.uncertainty.densityPercent = 0.1;
  return kase;
}

const std::vector<std::string> pipedColumns{"tag",
                                            "standard",
                                            "taps",
                                            "flow_max",
                                            "density",
                                            "temperature",
                                            "viscosity",
                                            "pipe_size",
                                            "schedule",
                                            "pipe_material",
                                            "plate_material",
                                            "dp",
                                            "upstream_fitting",
                                            "upstream_length",
                                            "downstream_length",
                                            "u_dp",
                                            "u_density"};

std::vector<Cell> pipedCells() {
  return {"FT-1",  "2003",   "flange", 100.0,         998.0, 20.0, 1.0, "150A", "40",
          "SS41P", "SUS304", 2500.0,   "single-bend", 30.0,  7.0,  0.5, 0.1};
}

TEST(CaseParts, ANominalPipeItsRunAndItsFlowUncertaintyAreBatchsRow) {
  const Result result = solveCase(pipedCase());
  ASSERT_FALSE(result.failure) << result.failure->message;
  const Row row = solveRow(pipedColumns, pipedCells());
  const Figures& f = result.figures;
  ASSERT_TRUE(f.pipeD20M && f.pipeOutsideM && f.pipeWallM);
  expectNear(*f.pipeD20M * 1000, row.number("pipe_id_used"), "pipe_id_used");
  expectNear(*f.pipeOutsideM * 1000, row.number("pipe_od_used"), "pipe_od_used");
  expectNear(*f.pipeWallM * 1000, row.number("pipe_wall_used"), "pipe_wall_used");
  expectNear(*f.boreD20M * 1000, row.number("bore"), "bore");
  ASSERT_TRUE(f.upstreamLengthB && f.downstreamLengthB);
  expectNear(*f.upstreamLengthB, row.number("upstream_length_b"), "upstream_length_b");
  expectNear(*f.downstreamLengthB, row.number("downstream_length_b"), "downstream_length_b");
  ASSERT_TRUE(f.flowUncertaintyPercent && f.flowUncertaintyFromPipePercent);
  expectNear(*f.flowUncertaintyPercent, row.number("u_flow"), "u_flow");
  // The pipe's part is its wall's mill tolerance, not the default of a measured D.
  expectNear(*f.flowUncertaintyFromPipePercent, row.number("u_flow_pipe_id"), "u_flow_pipe_id");
  expectNear(*f.flowUncertaintyFromDpPercent, row.number("u_flow_dp"), "u_flow_dp");
  std::string codes;
  for (const Finding& finding : result.findings) {
    codes += (codes.empty() ? "" : ";") + finding.code;
  }
  EXPECT_EQ(codes, row.text("warnings"));

  // Without them the case has none of those figures.
  Case plain = pipedCase();
  plain.run = {};
  plain.uncertainty = {};
  const Result bare = solveCase(plain);
  ASSERT_FALSE(bare.failure) << bare.failure->message;
  EXPECT_FALSE(bare.figures.upstreamLengthA || bare.figures.upstreamLengthB ||
               bare.figures.flowUncertaintyPercent);
  EXPECT_EQ(*bare.figures.pipeD20M, *f.pipeD20M);
}

// A case's failure of its parts, against the same row's `messages`.
void expectRowsFailure(const Case& kase, const std::vector<std::string>& columns,
                       const std::vector<Cell>& cells, std::string_view reason) {
  const Result result = solveCase(kase);
  ASSERT_TRUE(result.failure) << reason;
  EXPECT_EQ(result.failure->reason, reason);
  const Row row = solveRow(columns, cells);
  EXPECT_EQ(row.text("status"), "error");
  EXPECT_EQ("line 2, column " + result.failure->input + ": " + result.failure->message,
            row.text("messages"));
}

TEST(CaseParts, WhatBatchRefusesInThosePartsFailsInItsWords) {
  struct Fault {
    std::size_t column;  // of pipedColumns
    Cell cell;
    void (*change)(Case&);
    std::string_view reason;
  };
  const std::vector<Fault> faults{
      {7,  "151A",     [](Case& c) { c.nominalPipe->size = "151A"; },     "pipe-size-not-in-table"         },
      {7,  "6 inches", [](Case& c) { c.nominalPipe->size = "6 inches"; }, "pipe-size-unreadable"           },
      {8,  "XXS",      [](Case& c) { c.nominalPipe->schedule = "XXS"; },  "schedule-not-in-table"          },
      {8,  "",         [](Case& c) { c.nominalPipe->schedule.clear(); },  "schedule-missing"               },
      {7,  "DN150",    [](Case& c) { c.nominalPipe->size = "DN150"; },    "pipe-standard-required"         },
      {12, "",         [](Case& c) { c.run.upstreamFitting.reset(); },    "upstream-length-without-fitting"},
      {14, -1.0,       [](Case& c) { c.run.downstreamLengthD = -1; },     "straight-length-below-zero"     },
  };
  for (const Fault& fault : faults) {
    Case kase = pipedCase();
    fault.change(kase);
    std::vector<Cell> cells = pipedCells();
    cells[fault.column] = fault.cell;
    expectRowsFailure(kase, pipedColumns, cells, fault.reason);
  }
  // A pipe by its inner diameter and by its size at once.
  Case both = pipedCase();
  both.pipeD20M = 0.151;
  std::vector<std::string> columns = pipedColumns;
  columns.emplace_back("pipe_id");
  std::vector<Cell> cells = pipedCells();
  cells.emplace_back(151.0);
  expectRowsFailure(both, columns, cells, "pipe-inside-and-size-given");
}

// RO-1 and RO-3 of tests/e2e/batch/restriction-rows: a gas sized with `auto` stages and a
// liquid's drop through two stages of four 12 mm holes.
const std::vector<std::string> restrictionColumns{"tag",
                                                  "primary_device",
                                                  "phase",
                                                  "solve",
                                                  "flow_max",
                                                  "flow_unit",
                                                  "density",
                                                  "temperature",
                                                  "pressure",
                                                  "pressure_unit",
                                                  "viscosity",
                                                  "kappa",
                                                  "vapour_pressure",
                                                  "pipe_material",
                                                  "plate_material",
                                                  "pipe_id",
                                                  "plate_thickness",
                                                  "pressure_drop",
                                                  "pressure_drop_unit",
                                                  "stages",
                                                  "holes",
                                                  "bore"};

Case restrictionCase() {
  Case kase;
  kase.device = Device::restrictionOrifice;
  kase.pipeMaterial = Material::sus304;
  kase.plateMaterial = Material::sus304;
  kase.pipeD20M = 0.0527;
  kase.temperatureK = 293.15;
  kase.restriction.plateThicknessM = 0.004;
  return kase;
}

// RO-1: a gas through `auto` stages from 20 barA to 2 barA.
Case gasRestriction() {
  Case gas = restrictionCase();
  gas.fluid.phase = Phase::gas;
  gas.fluid.densityKgPerM3 = 20;
  gas.fluid.viscosityPaS = 0.018e-3;
  gas.fluid.kappa = 1.4;
  gas.pressurePa = 20e5;
  gas.flowKind = FlowKind::mass;
  gas.flowMax = 800.0 / 3600.0;
  gas.restriction.pressureDropPa = 18e5;
  gas.restriction.stages = kAutoStages;
  return gas;
}

TEST(CaseParts, ARestrictionOrificesStagesAreBatchsRow) {
  const Case gas = gasRestriction();
  const Result sized = solveCase(gas);
  ASSERT_FALSE(sized.failure) << sized.failure->message;
  const Row gasRow = solveRow(restrictionColumns, {"RO-1",   "restriction-orifice",
                                                   "gas",    "bore",
                                                   800.0,    "kg/h",
                                                   20.0,     20.0,
                                                   20.0,     "barA",
                                                   0.018,    1.4,
                                                   {},       "SUS304",
                                                   "SUS304", 52.7,
                                                   4.0,      18.0,
                                                   "bar",    "auto",
                                                   {},       {}});
  const std::vector<double> bores = gasRow.list("stage_bores");
  ASSERT_GT(bores.size(), 1U) << gasRow.text("messages");  // auto chose several stages
  ASSERT_EQ(sized.figures.stageBoresD20M.size(), bores.size());
  for (std::size_t i = 0; i < bores.size(); ++i) {
    expectNear(sized.figures.stageBoresD20M[i] * 1000, bores[i], "stage_bores");
  }
  expectNear(*sized.figures.boreD20M, sized.figures.stageBoresD20M.front(), "bore");
  const std::vector<double> pressures = gasRow.list("stage_pressures");  // barA
  ASSERT_EQ(sized.figures.stagePressuresPa.size(), bores.size() + 1);
  ASSERT_EQ(pressures.size(), bores.size() + 1);
  for (std::size_t i = 0; i < pressures.size(); ++i) {
    expectNear(sized.figures.stagePressuresPa[i] / 1e5, pressures[i], "stage_pressures");
  }
  EXPECT_DOUBLE_EQ(sized.figures.stagePressuresPa.front(), 20e5);
  expectNear(*sized.figures.pressureDropPa, 18e5, "pressure_drop");
  Case resized = gas;  // a bore case sizes its stages whatever bores it carries
  resized.restriction.stageBoresD20M = {0.01};
  EXPECT_EQ(solveCase(resized).figures.stageBoresD20M, sized.figures.stageBoresD20M);

  Case liquid = restrictionCase();
  liquid.solve = Solve::dp;
  liquid.fluid.densityKgPerM3 = 998;
  liquid.fluid.viscosityPaS = 1e-3;
  liquid.fluid.vapourPressurePa = 2340;
  liquid.pressurePa = 10e5 + 101325;
  liquid.flowMax = 20.0 / 3600.0;
  liquid.boreD20M = 0.012;
  liquid.restriction.plateThicknessM = 0.003;
  liquid.restriction.stages = 2;
  liquid.restriction.holes = 4;
  const Result rated = solveCase(liquid);
  ASSERT_FALSE(rated.failure) << rated.failure->message;
  const Row liquidRow = solveRow(restrictionColumns, {"RO-3",   "restriction-orifice",
                                                      "liquid", "dp",
                                                      20.0,     "m3/h",
                                                      998.0,    20.0,
                                                      10.0,     "barG",
                                                      1.0,      {},
                                                      2.34,     "SUS304",
                                                      "SUS304", 52.7,
                                                      3.0,      {},
                                                      "bar",    2.0,
                                                      4.0,      12.0});
  ASSERT_TRUE(rated.figures.pressureDropPa);
  expectNear(*rated.figures.pressureDropPa / 1e5, liquidRow.number("pressure_drop"),
             "pressure_drop");
  EXPECT_EQ(rated.figures.stageBoresD20M.size(), 2U);
  EXPECT_EQ(rated.figures.stagePressuresPa.size(), 3U);

  // The same two stages given by their bores.
  Case listed = liquid;
  listed.restriction.stages = 1;  // not consulted beside the bores
  listed.restriction.stageBoresD20M = {0.012, 0.012};
  const Result byBores = solveCase(listed);
  ASSERT_FALSE(byBores.failure) << byBores.failure->message;
  EXPECT_EQ(*byBores.figures.pressureDropPa, *rated.figures.pressureDropPa);

  // RO-4: hot water that flashes in its one stage, a failure at that stage.
  Case hot = restrictionCase();
  hot.fluid.densityKgPerM3 = 917;
  hot.fluid.viscosityPaS = 0.18e-3;
  hot.fluid.vapourPressurePa = 476e3;
  hot.temperatureK = 423.15;
  hot.pressurePa = 10e5 + 101325;
  hot.flowMax = 20.0 / 3600.0;
  hot.restriction.plateThicknessM = 0.003;
  hot.restriction.pressureDropPa = 7e5;
  const Result flashing = solveCase(hot);
  ASSERT_TRUE(flashing.failure);
  EXPECT_EQ(flashing.failure->reason, "stage-flashing");
  EXPECT_EQ(flashing.failure->stage, 1);
  EXPECT_NEAR(flashing.failure->value, 10e5 + 101325 - 7e5, 1e-6);  // the recovered pressure
  EXPECT_EQ(flashing.failure->bound, 476e3);                        // at the vapour pressure
  const Row hotRow = solveRow(restrictionColumns, {"RO-4",   "restriction-orifice",
                                                   "liquid", "bore",
                                                   20.0,     "m3/h",
                                                   917.0,    150.0,
                                                   10.0,     "barG",
                                                   0.18,     {},
                                                   476.0,    "SUS304",
                                                   "SUS304", 52.7,
                                                   3.0,      7.0,
                                                   "bar",    {},
                                                   {},       {}});
  EXPECT_EQ("line 2, column " + flashing.failure->input + ": " + flashing.failure->message,
            hotRow.text("messages"));

  // A κ at which the stages' critical ratio has no value, refused in its column.
  Case isothermal = gas;
  isothermal.fluid.kappa = 1.0;
  const Row isothermalRow = solveRow(restrictionColumns, {"RO-1",   "restriction-orifice",
                                                          "gas",    "bore",
                                                          800.0,    "kg/h",
                                                          20.0,     20.0,
                                                          20.0,     "barA",
                                                          0.018,    1.0,
                                                          {},       "SUS304",
                                                          "SUS304", 52.7,
                                                          4.0,      18.0,
                                                          "bar",    "auto",
                                                          {},       {}});
  const Result noRatio = solveCase(isothermal);
  ASSERT_TRUE(noRatio.failure);
  EXPECT_EQ(noRatio.failure->reason, "kappa-not-above-one");
  EXPECT_EQ("line 2, column " + noRatio.failure->input + ": " + noRatio.failure->message,
            isothermalRow.text("messages"));

  // A rated case cannot choose its stages.
  Case automatic = liquid;
  automatic.restriction.stages = kAutoStages;
  const Result refused = solveCase(automatic);
  ASSERT_TRUE(refused.failure);
  EXPECT_EQ(refused.failure->input, "stages");
  EXPECT_EQ(refused.failure->stage, 0);
  EXPECT_TRUE(refused.figures.stageBoresD20M.empty());
}

// A case's sheet takes those parts as its row's cells: the row of a nominal pipe has no pipe_id,
// a restriction orifice's none of the taps' ΔP, and both are sheets.
TEST(CaseParts, ACaseWithThosePartsHasItsDataSheet) {
  const support::ScratchFolder scratch("api-case-parts");
  const std::filesystem::path& folder = scratch.path();
  Case listed = gasRestriction();
  listed.solve = Solve::flow;
  listed.restriction.stageBoresD20M = {0.006, 0.008, 0.012};
  for (const auto& [name, kase] : {
           std::pair{"piped.pdf",       pipedCase()     },
           std::pair{"restriction.pdf", gasRestriction()},
           std::pair{"listed.pdf",      listed          }
  }) {
    ASSERT_FALSE(solveCase(kase).failure) << name << ": " << solveCase(kase).failure->message;
    const std::optional<std::string> failure = writeDataSheet(kase, (folder / name).string());
    EXPECT_FALSE(failure) << name << ": " << *failure;
    EXPECT_GT(std::filesystem::file_size(folder / name), 1000U) << name;
  }
}

}  // namespace
}  // namespace orifice
