// The figures of batch rows as the engine's case gives them: which apply to which row kind, how
// a rated row agrees with the bore row it came from, and the rows that the validity gate and
// the input checks catch.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "batch/columns.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_texts.hpp"
#include "support/index_rows.hpp"

namespace batch {
namespace {

using test_support::SolvedRow;
using test_support::solveIndex;

constexpr const char* kHeader =
    "tag,standard,phase,solve,taps,flow_max,flow_avg,flow_unit,density,temperature,pressure,"
    "pressure_unit,viscosity,viscosity_unit,kappa,pipe_material,plate_material,pipe_id,dp,"
    "dp_unit,bore\n";

// The cells of one row after `tag`, in kHeader's order.
struct RowCells {
  std::string standard, phase, solve, taps, flowMax, flowAvg, flowUnit, density, temperature,
      pressure, pressureUnit, viscosity, viscosityUnit, kappa, pipeMaterial, plateMaterial, pipeId,
      dp, dpUnit, bore;

  std::string line() const {
    std::string text = "R";
    for (const std::string* cell :
         {&standard,      &phase,   &solve,        &taps,          &flowMax,      &flowAvg,
          &flowUnit,      &density, &temperature,  &pressure,      &pressureUnit, &viscosity,
          &viscosityUnit, &kappa,   &pipeMaterial, &plateMaterial, &pipeId,       &dp,
          &dpUnit,        &bore}) {
      text += "," + *cell;
    }
    return text + "\n";
  }
};

SolvedRow solveOne(const RowCells& cells) {
  std::vector<SolvedRow> s = solveIndex(kHeader + cells.line());
  EXPECT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].fault, "");
  return s[0];
}

std::string shortest(double value, bool single) {
  std::array<char, 32> text{};
  const auto written =
      single ? std::to_chars(text.data(), text.data() + text.size(), static_cast<float>(value))
             : std::to_chars(text.data(), text.data() + text.size(), value);
  return {text.data(), written.ptr};
}

// A case inside the limits of both standards: water through a 150 mm pipe, or natural gas
// through a 200 mm pipe.
RowCells liquid(const std::string& standard, const std::string& taps) {
  return {standard, "liquid", "bore", taps, "120", "80", "m3/h", "990",  "80", "5",
          "",       "0.8",    "",     "",   "1",   "6",  "150",  "2500", "",   ""};
}
RowCells gas(const std::string& standard, const std::string& taps) {
  return {standard, "gas",   "bore", taps,  "36", "30", "t/h", "32", "20",  "40",
          "barA",   "0.012", "",     "1.3", "1",  "1",  "200", "50", "kPa", ""};
}

// A row of each solve from `bore`: the bore row, then the flow and the ΔP through its bore.
std::vector<SolvedRow> everySolve(RowCells cells) {
  std::vector<SolvedRow> rows{solveOne(cells)};
  if (!solvedCell(rows[0].outcome)) return rows;
  cells.bore = shortest(*solvedCell(rows[0].outcome), rows[0].outcome.result.singlePrecision);
  RowCells flow = cells;
  flow.solve = "flow";
  flow.flowMax = "";
  rows.push_back(solveOne(flow));
  RowCells dp = cells;
  dp.solve = "dp";
  dp.dp = "";
  rows.push_back(solveOne(dp));
  return rows;
}

TEST(CaseFigures, EachResultColumnIsANumberOrEmptyAsTheRowKindHasIt) {
  for (const std::string standard : {"1991", "2003"}) {
    for (const bool isGas : {false, true}) {
      for (const std::string taps : {"corner", "d-and-d/2", "flange", "vena-contracta"}) {
        SCOPED_TRACE(testing::Message() << standard << (isGas ? " gas " : " liquid ") << taps);
        const bool noEquation = standard == "2003" && taps == "vena-contracta";
        const std::vector<SolvedRow> rows =
            everySolve(isGas ? gas(standard, taps) : liquid(standard, taps));
        ASSERT_EQ(rows.size(), noEquation ? 1u : 3u);
        for (const SolvedRow& r : rows) {
          SCOPED_TRACE(r.row.solve == Solve::bore   ? "bore"
                       : r.row.solve == Solve::flow ? "flow"
                                                    : "dp");
          const RowOutcome& o = r.outcome;
          if (noEquation) {
            EXPECT_EQ(o.status, Status::error);
            EXPECT_FALSE(solvedCell(o).has_value());
            for (const ResultColumn& column : kResultColumns) {
              EXPECT_FALSE(rowFigure(o, column.figure).has_value()) << column.name;
            }
            continue;
          }
          ASSERT_NE(o.status, Status::error) << rowTexts(o).messages;
          ASSERT_TRUE(solvedCell(o).has_value());
          EXPECT_TRUE(std::isfinite(*solvedCell(o)));
          const bool tapPositions = taps == "d-and-d/2" || taps == "vena-contracta";
          for (const ResultColumn& column : kResultColumns) {
            SCOPED_TRACE(column.name);
            bool applies = true;
            if (column.figure == cases::Figure::upstreamTap ||
                column.figure == cases::Figure::downstreamTap) {
              applies = tapPositions;
            }
            if (column.figure == cases::Figure::dischargeUncertainty) applies = standard == "2003";
            if (column.figure == cases::Figure::expansibilityUncertainty) {
              applies = standard == "2003" && isGas;
            }
            if (column.figure == cases::Figure::kappa) applies = isGas;
            // IF97's region and saturation pressure are for fluid_model iapws-if97 rows only.
            if (column.figure == cases::Figure::region ||
                column.figure == cases::Figure::saturationPressure) {
              applies = false;
            }
            // Z, M and the base density are a natural gas model's (or a base volume flow's).
            if (column.figure == cases::Figure::compressibility ||
                column.figure == cases::Figure::molarMass ||
                column.figure == cases::Figure::baseDensity ||
                column.figure == cases::Figure::superiorCalorificValue ||
                column.figure == cases::Figure::wobbeIndex) {
              applies = false;
            }
            // The outside diameter and wall are a table's, for rows that give pipe_size.
            if (column.figure == cases::Figure::pipeOutside ||
                column.figure == cases::Figure::pipeWall) {
              applies = false;
            }
            // The flow's uncertainty and its budget are for rows that give an input's.
            if (cases::figureField(column.figure).kind == cases::FigureKind::percent &&
                column.figure != cases::Figure::dischargeUncertainty &&
                column.figure != cases::Figure::expansibilityUncertainty) {
              applies = false;
            }
            // The straight lengths asked are for rows that give their run.
            if (column.figure == cases::Figure::upstreamLengthA ||
                column.figure == cases::Figure::upstreamLengthB ||
                column.figure == cases::Figure::downstreamLengthA ||
                column.figure == cases::Figure::downstreamLengthB) {
              applies = false;
            }
            const std::optional<double> figure = rowFigure(o, column.figure);
            ASSERT_EQ(figure.has_value(), applies);
            if (figure) {
              EXPECT_TRUE(std::isfinite(*figure));
            }
          }
          if (!isGas) {
            EXPECT_EQ(rowFigure(o, cases::Figure::epsilon), 1.0);
          }
        }
      }
    }
  }
}

double relative(const std::optional<double>& a, const std::optional<double>& b) {
  if (!a || !b) return std::nan("");
  return std::fabs(*a - *b) / std::fabs(*b);
}

TEST(CaseFigures, ARatedRowAgreesWithTheBoreRowItCameFrom) {
  // flow_avg = flow_max, so that the bore row takes C at the flow that the rated rows rate.
  for (const std::string taps : {"corner", "d-and-d/2", "flange", "vena-contracta"}) {
    for (const std::string unit : {"m3/h", "t/h"}) {
      SCOPED_TRACE(testing::Message() << taps << " " << unit);
      RowCells cells = liquid("1991", taps);
      cells.flowAvg = "";
      cells.flowUnit = unit;
      const std::vector<SolvedRow> rows = everySolve(cells);
      ASSERT_EQ(rows.size(), 3u);
      const RowOutcome& bore = rows[0].outcome;
      ASSERT_NE(bore.status, Status::error) << rowTexts(bore).messages;
      for (const SolvedRow* rated : {&rows[1], &rows[2]}) {
        SCOPED_TRACE(rated->row.solve == Solve::flow ? "flow" : "dp");
        ASSERT_NE(rated->outcome.status, Status::error) << rowTexts(rated->outcome).messages;
        for (const cases::Figure r :
             {cases::Figure::beta, cases::Figure::c, cases::Figure::e, cases::Figure::alpha,
              cases::Figure::pressureLoss, cases::Figure::calculatedFlow,
              cases::Figure::upstreamTap, cases::Figure::downstreamTap}) {
          SCOPED_TRACE(figureName(r));
          if (!rowFigure(bore, r)) {
            EXPECT_FALSE(rowFigure(rated->outcome, r).has_value());
            continue;
          }
          // The bore row's figures are single-precision values and its Reynolds number is cut
          // to tens: they agree to a few units in the last place of a float.
          EXPECT_LE(relative(rowFigure(rated->outcome, r), rowFigure(bore, r)), 1e-6);
        }
      }
    }
  }
}

TEST(CaseFigures, FiguresThatAreNotPhysicalMakeAnErrorRow) {
  struct Case {
    const char* cells;  // after the tag, in kHeader's order
    const char* message;
  };
  const Case kCases[] = {
      {"1991,,bore,flange,120,80,m3/h,990,80,5,,0.8,,,1,6,150,1e-30,,",
       "column bore: no solution: beta = 1 is not below 0.98: the open area is within 4 % of the "
       "pipe's, where no part's equations hold"                      },
      {"1991,,bore,vena-contracta,100000,,m3/h,990,80,5,,0.8,,,1,6,150,2500,,",
       "column bore: no solution: the vena contracta flow coefficient has no root for the "
       "flow"                                                        },
      {"1991,,bore,flange,100000,,m3/h,990,80,5,,0.8,,,1,6,150,2500,,",
       "column bore: no solution: beta = 0.999998 is not below 0.98: the open area is within 4 % "
       "of the pipe's, where no part's equations hold"               },
      {"2003,,bore,flange,100000,,m3/h,990,80,5,,0.8,,,1,6,150,2500,,",
       "column bore: no solution: no bore with beta below 0.98 passes flow_max at this dp (beta "
       "0.98 passes qcal = 1098.6 m3/h): the open area would be within 4 % of the pipe's, where "
       "no part's equations hold"                                    },
      {"2003,,bore,flange,120,80,m3/h,990,80,5,,0.8,,,1,6,150,1e-30,,",
       "column bore: no solution: no bore with beta below 0.98 passes flow_max at this dp (beta "
       "0.98 passes qcal = 2.58379e-14 m3/h): the open area would be within 4 % of the pipe's, "
       "where no part's equations hold"                              },
      {"2003,,dp,corner,0.001,,m3/h,990,20,5,,1000,,,1,6,150,,,50",
       "column dp: no solution: c = 7607.92 is not inside (0, 1]"    },
      {"2003,gas,flow,corner,,,kg/s,5,20,1,barA,1000,Pa.s,1.3,1,1,100,1e-9,kPa,80",
       "column flow_max: no solution: c = 48727 is not inside (0, 1]"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.cells);
    const std::vector<SolvedRow> s = solveIndex(kHeader + std::string("G,") + c.cells + "\n");
    ASSERT_EQ(s.size(), 1u);
    ASSERT_EQ(s[0].fault, "");
    const RowOutcome& o = s[0].outcome;
    EXPECT_EQ(o.status, Status::error);
    EXPECT_EQ(rowTexts(o).messages, std::string("line 2, ") + c.message);
    EXPECT_FALSE(solvedCell(o).has_value());
    for (const ResultColumn& column : kResultColumns) {
      EXPECT_FALSE(rowFigure(o, column.figure).has_value()) << column.name;
    }
  }
}

TEST(CaseFigures, InputsThatCannotBeRightAreWarnings) {
  struct Case {
    const char* cells;
    const char* warnings;
    const char* messages;
  };
  const Case kCases[] = {
      {"1991,,bore,flange,120,130,m3/h,990,80,5,,0.8,,,1,6,150,2500,,",   "flow-avg-above-max",
       "flow_avg above flow_max: the Reynolds number at the average flow is above that at the "
       "maximum"                                                                                  },
 // A flow row compares flow_avg with the flow it solves.
      {"1991,,flow,flange,,500,m3/h,990,80,5,,0.8,,,1,6,150,2500,,95",    "flow-avg-above-max",
       "flow_avg above flow_max: the Reynolds number at the average flow is above that at the "
       "maximum"                                                                                  },
      {"1991,,bore,flange,120,80,m3/h,990,10000,5,,0.8,,,1,6,150,2500,,",
       "temperature-outside-tables",                                                            "temperature outside the expansion table of SS41P (-73 to 500 DEG-C) and SUS304 (-73 to "
       "538 DEG-C): the diameters take the nearest band"      },
      {"2003,,bore,flange,120,80,m3/h,990,520,5,,0.8,,,1,6,150,2500,,",
       "temperature-outside-tables",                                                            "temperature outside the expansion table of SS41P (-73 to 500 DEG-C): the diameters "
       "take the nearest band"                                },
      {"1991,,bore,flange,120,80,m3/h,990,-80,5,,0.8,,,6,6,150,2500,,",
       "temperature-outside-tables",                                                            "temperature outside the expansion table of SUS304 (-73 to 538 DEG-C): the diameters "
       "take the nearest band"                                },
 // On the tables' ends, and with flow_avg equal to flow_max, nothing is said.
      {"1991,,bore,flange,120,120,m3/h,990,500,5,,0.8,,,1,6,150,2500,,",  "",                   ""},
      {"1991,,bore,flange,120,80,m3/h,990,-73,5,,0.8,,,9,9,150,2500,,",   "",                   ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.cells);
    const std::vector<SolvedRow> s = solveIndex(kHeader + std::string("W,") + c.cells + "\n");
    ASSERT_EQ(s.size(), 1u);
    ASSERT_EQ(s[0].fault, "");
    EXPECT_NE(s[0].outcome.status, Status::error) << rowTexts(s[0].outcome).messages;
    EXPECT_EQ(rowTexts(s[0].outcome).warnings, c.warnings);
    EXPECT_EQ(rowTexts(s[0].outcome).messages, c.messages);
  }
}

}  // namespace
}  // namespace batch
