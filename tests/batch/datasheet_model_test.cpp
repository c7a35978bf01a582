// The data sheet's model of a solved row: its numbers as people read them, the solved value
// marked where it stands, and the chart's points computed by the engine.
#include "batch/datasheet_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "batch/byte_source.hpp"
#include "batch/csv_reader.hpp"
#include "batch/datasheet_chart.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_solver.hpp"
#include "batch/row_texts.hpp"

namespace batch {
namespace {

constexpr const char* kHeader =
    "tag,standard,phase,solve,taps,flow_max,flow_unit,density,temperature,pressure,"
    "pressure_unit,viscosity,viscosity_unit,kappa,pipe_material,plate_material,pipe_id,dp,"
    "dp_unit,bore\n";

// kHeader with the average flow and the device.
constexpr const char* kWideHeader =
    "tag,standard,phase,solve,taps,flow_max,flow_unit,density,temperature,pressure,"
    "pressure_unit,viscosity,viscosity_unit,kappa,pipe_material,plate_material,pipe_id,dp,"
    "dp_unit,bore,flow_avg,primary_device\n";

// One row of an index read and solved; the record (which the row's texts point into) is kept.
struct Sheet {
  std::string index;
  StringSource source{index};
  CsvReader reader{source};
  CsvRecord record;
  RowCase row;
  RowOutcome outcome;
  print::Datasheet sheet;

  explicit Sheet(const std::string& cells, const char* headerRow = kHeader)
      : index(std::string(headerRow) + cells + "\n") {
    EXPECT_TRUE(reader.readRecord(record));
    const HeaderMapping header = mapHeader(record, Solve::bore);
    EXPECT_TRUE(reader.readRecord(record));
    const auto fault = parseRow(record, header.map, Solve::bore, row, Standard::iso1991);
    EXPECT_FALSE(fault) << *fault;
    outcome = solveRow(row, record.line);
    EXPECT_NE(outcome.status, Status::error) << rowTexts(outcome).messages;
    sheet = datasheetOf(row, outcome);
  }
};

// The published water case of ISO 5167-2:2003 (D = 73.66 mm, d = 50 mm, 17 kPa), solved three
// ways.
constexpr const char* kWaterFlow =
    "W,2003,liquid,flow,d-and-d/2,,kg/s,999.1,20,,,1.1,mPa.s,,SS41P,SS41P,73.66,17,kPa,50";
constexpr const char* kWaterBore =
    "W,2003,liquid,bore,d-and-d/2,7.9299168920313425,kg/s,999.1,20,,,1.1,mPa.s,,SS41P,SS41P,"
    "73.66,17,kPa,";
constexpr const char* kWaterDp =
    "W,2003,liquid,dp,d-and-d/2,7.9299168920313425,kg/s,999.1,20,,,1.1,mPa.s,,SS41P,SS41P,73.66,"
    ",kPa,50";

TEST(DatasheetModelTest, WritesNumbersAsTheSheetRoundsThem) {
  struct Case {
    double value;
    SheetNumber format;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {95.22326,          kMillimetres, "95.223"},
      {150,               kMillimetres, "150.000"},
      {0.678794461,       kRatio,       "0.67879"},
      {124610.41854,      kWhole,       "124610"},
      {7.92991689203134,  kQuantity,    "7.92992"},
      {36000,             kQuantity,    "36000"},        // no exponent, no point
      {4101325,           kQuantity,    "4101325"},      // more digits than six: never 4.10e+06
      {0.0000244028,      kQuantity,    "0.0000244028"},
      {2500.0000001,      kQuantity,    "2500"},         // trailing zeros dropped
      {-3.5,              kQuantity,    "-3.5"},
      {0,                 kQuantity,    "0"},
      {0.0331936,         kPercent,     "0.0332"},
      {std::numeric_limits<double>::quiet_NaN(), kQuantity, "— not a finite number"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(sheetNumber(c.value, c.format), c.text) << c.value;
}

// The solved value's row: in the block where the quantity stands, its value the solved one, and
// "solved" beside it; no other row is marked.
TEST(DatasheetModelTest, MarksTheSolvedValueOnceWhereItStands) {
  struct Case {
    const char* row;
    const char* block;
    const char* label;
    const char* value;
  };
  const Case cases[] = {
      {kWaterFlow, "Process conditions", "Maximum flow",                          "7.92992 kg/s"},
      {kWaterBore, "Element",            "Bore d",                                "50.000 mm"   },
      {kWaterDp,   "Results",            "Differential pressure at maximum flow", "17 kPa"      },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Sheet s(c.row);
    int marked = 0;
    for (const auto* blocks : {&s.sheet.left, &s.sheet.right, &s.sheet.wide}) {
      for (const print::SheetBlock& block : *blocks) {
        for (const print::SheetRow& row : block.rows) {
          if (!row.solved) continue;
          ++marked;
          EXPECT_EQ(block.title, c.block);
          ASSERT_GE(row.cells.size(), 3u);
          EXPECT_EQ(row.cells[0], c.label);
          EXPECT_EQ(row.cells[1], c.value);
          EXPECT_EQ(row.cells.back(), kSolvedMark);
        }
      }
    }
    EXPECT_EQ(marked, 1);
  }
}

// The curve is the engine's: it passes through the row's own ΔP at the maximum flow, and C
// changes with the Reynolds number, so ΔP/q² is not the same at every flow; the flows below the
// Reynolds limit of use are outside the limits, and labelled.
TEST(DatasheetModelTest, TheChartIsTheEnginesDpAtEachFlow) {
  const Sheet s(kWaterFlow);
  const print::SheetChart& chart = s.sheet.chart;
  const double flowMax = *solvedCell(s.outcome);
  EXPECT_EQ(chart.flowMax, flowMax);
  EXPECT_NEAR(chart.flowEnd, 1.2 * flowMax, 1e-12);
  EXPECT_EQ(chart.flowAxis, "Flow (kg/s)");
  EXPECT_EQ(chart.dpAxis, "Differential pressure (kPa)");
  ASSERT_GE(chart.points.size(), static_cast<std::size_t>(kChartSteps));
  EXPECT_TRUE(std::is_sorted(chart.points.begin(), chart.points.end(),
                             [](const auto& a, const auto& b) { return a.flow < b.flow; }));
  const auto at = [&](double flow) {
    return *std::find_if(chart.points.begin(), chart.points.end(), [&](const print::ChartPoint& p) {
      return std::fabs(p.flow - flow) < 1e-9;
    });
  };
  EXPECT_NEAR(at(flowMax).dp, 17.0, 1e-6);
  const print::ChartPoint low = chart.points.front();
  const double lowRatio = low.dp / (low.flow * low.flow);
  const double maxRatio = 17.0 / (flowMax * flowMax);
  EXPECT_GT(std::fabs(lowRatio / maxRatio - 1), 1e-3);
  EXPECT_FALSE(low.withinLimits);  // Re ≈ 3100 at 2.5 % of the flow, below 5000
  EXPECT_TRUE(at(flowMax).withinLimits);
  ASSERT_FALSE(chart.notes.empty());
  EXPECT_EQ(chart.notes.front().text, "outside the limits of use: Reynolds number");
  for (const print::ChartPoint& p : chart.points) EXPECT_LE(p.pressureLoss, p.dp);
}

// A flow whose case has no valid solution has no point: a gas whose p2/p1 would reach its
// critical pressure ratio ends its curve there, and the chart says nothing of the flows beyond.
TEST(DatasheetModelTest, FlowsWithoutAValidSolutionHaveNoPoint) {
  const Sheet s(
      "A,2003,gas,dp,corner,0.12,kg/s,1.2,20,1.2,barA,0.018,cP,1.4,SS41P,SS41P,100,,kPa,30");
  const print::SheetChart& chart = s.sheet.chart;
  ASSERT_FALSE(chart.points.empty());
  EXPECT_LT(chart.points.back().flow, chart.flowEnd * 0.99);
  const DpAtFlowResult beyond = dpAtFlow(s.row, 30, chart.flowEnd);
  EXPECT_FALSE(beyond.point);
  EXPECT_EQ(beyond.failure,
            "critical flow: p2/p1 at or below the gas's critical pressure ratio, the flow choked");
  // p1 = 120 kPa, critical p2/p1 0.528 (κ 1.4).
  for (const print::ChartPoint& p : chart.points) EXPECT_LT(p.dp, 120.0 * (1.0 - 0.528282));
}

// An average flow above the maximum stays on the axis, among the points, with room past it.
TEST(DatasheetModelTest, TheFlowAxisHoldsAnAverageAboveTheMaximum) {
  const Sheet above(
      "A,1991,liquid,dp,corner,45,m3/h,998,20,3,kgf/cm2G,1.0,cP,,SS41P,SS41P,100,,mmH2O,60,60,",
      kWideHeader);
  const print::SheetChart& chart = above.sheet.chart;
  EXPECT_EQ(chart.flowMax, 45);
  EXPECT_EQ(chart.flowAvg, 60);
  EXPECT_NEAR(chart.flowEnd, 72, 1e-9);
  EXPECT_TRUE(std::any_of(chart.points.begin(), chart.points.end(),
                          [](const print::ChartPoint& p) { return p.flow == 60; }));
  EXPECT_GT(chart.points.back().flow, 60);
}

// Every cell of a sheet without its figure says why: the dash never stands alone.
TEST(DatasheetModelTest, EveryDashSaysWhyTheFigureIsMissing) {
  struct Case {
    const char* name;
    std::string row;
    std::vector<std::string> dashed;  // every cell that starts with the dash, in sheet order
  };
  // clang-format off
  const Case cases[] = {
      {"a liquid without pressure, flange taps",
       "A,1991,liquid,bore,flange,120,m3/h,990,80,,,0.8,cP,,SS41P,SS41P,150,2500,mmH2O,,,",
       {"— not given: a liquid row needs none",
        "— flange taps: 25.4 mm from the plate's faces"}},
      {"D and D/2 taps: their distances",
       kWaterFlow + std::string(",,"),
       {"— not given: a liquid row needs none"}},
      {"a gas whose average flow passes its upstream pressure, corner taps",
       "G,2003,gas,dp,corner,0.11,kg/s,1.2,20,1.2,barA,0.018,cP,1.4,SS41P,SS41P,100,,kPa,30,0.2,",
       {"— corner taps: at the plate's faces",
        "— no solution at this flow (for a gas, none below the upstream pressure)"}},
      {"a nozzle, its taps its part's",
       "N,,liquid,bore,,250,m3/h,890,150,60,barA,0.18,cP,,SCPH2,SS41P,150,50,kPa,,,isa1932-nozzle",
       {"— as ISO 5167-3:2003 places them",
        "— as ISO 5167-3:2003 places them"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Sheet s(c.row, kWideHeader);
    std::vector<std::string> dashed;
    for (const auto* blocks : {&s.sheet.left, &s.sheet.right, &s.sheet.wide}) {
      for (const print::SheetBlock& block : *blocks) {
        for (const print::SheetRow& row : block.rows) {
          for (const std::string& cell : row.cells) {
            if (cell.starts_with(kMissing)) dashed.push_back(cell);
          }
        }
      }
    }
    EXPECT_EQ(dashed, c.dashed);
  }
}

// The limits of use as the case's check evaluated them: each bound at the row's β and D, the
// lowest Reynolds number of 2003 from 16000·β·β (at β 0.8 exactly 10240, where 16000·(β·β) is
// a float's step above and would show 10241), of 1991 from 1260·D·β·β in single precision.
TEST(DatasheetModelTest, TheLimitsOfUseAreTheCasesBounds) {
  struct Case {
    const char* name;
    const char* row;
    std::vector<std::vector<std::string>> limits;  // quantity, bound, row, holds
  };
  // clang-format off
  const Case cases[] = {
      {"2003, corner taps, beta 0.8",
       "L,2003,liquid,flow,corner,,m3/h,998,20,,,1,cP,,SS41P,SS41P,100,20,kPa,80,,",
       {{"Bore d at working temperature", "at least 12.5 mm",  "80.000",  "holds"  },
        {"Pipe D at working temperature", "50 to 1000 mm",     "100.000", "holds"  },
        {"beta",                          "0.1 to 0.75",       "0.80000",    "outside"},
        {"Reynolds number, maximum flow", "at least 10240",    "",           "holds"  }}},
      {"1991, flange taps",
       "L,1991,liquid,flow,flange,,m3/h,998,20,,,1,cP,,SS41P,SS41P,100,20,kPa,50,,",
       {{"Bore d at working temperature", "at least 12.5 mm",  "50.000",     "holds"  },
        {"Pipe D at working temperature", "50 to 760 mm",      "100.000", "holds"  },
        {"beta",                          "0.2 to 0.75",       "0.50000",    "holds"  },
        {"Reynolds number, average flow", "31500 to 1E8",      "",           "holds"  }}},
      {"an eccentric plate, gas",
       "G,,gas,flow,flange,,kg/s,5,20,10,barA,0.018,cP,1.4,SS41P,SS41P,200,20,kPa,120,,eccentric-orifice",
       {{"d at working temperature",      "at least 50 mm",    "120.000",    "holds"  },
        {"Pipe D at working temperature", "100 to 1000 mm",    "200.000",    "holds"  },
        {"beta",                          "0.46 to 0.84",      "0.60000",    "holds"  },
        {"Reynolds number, maximum flow", "72000 to 600000",   "",           "outside"},
        {"Pressure ratio p2/p1",          "at least 0.75",     "",           "holds"  }}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Sheet s(c.row, kWideHeader);
    const auto block =
        std::find_if(s.sheet.right.begin(), s.sheet.right.end(),
                     [](const print::SheetBlock& b) { return b.title == "Limits of use"; });
    ASSERT_NE(block, s.sheet.right.end());
    ASSERT_EQ(block->rows.size(), c.limits.size());
    for (std::size_t i = 0; i < c.limits.size(); ++i) {
      std::vector<std::string> cells = block->rows[i].cells;
      ASSERT_EQ(cells.size(), 4u);
      if (c.limits[i][2].empty()) cells[2].clear();  // a figure of the solve, not the limit's
      EXPECT_EQ(cells, c.limits[i]);
    }
  }
}

}  // namespace
}  // namespace batch
