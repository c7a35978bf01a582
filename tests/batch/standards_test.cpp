// Rows of both standards and both phases through the parser and the solver: the published
// ISO 5167-2:2003 figures through batch rows, and 1991 and 2003 rows of the same case differing
// as their equations say.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "batch/row_figures.hpp"
#include "batch/row_texts.hpp"
#include "support/index_rows.hpp"

namespace batch {
namespace {

constexpr const char* kHeader =
    "tag,standard,phase,solve,taps,flow_max,flow_avg,flow_unit,density,density_normal,"
    "temperature,pressure,pressure_unit,viscosity,viscosity_unit,kappa,pipe_material,"
    "plate_material,pipe_id,dp,dp_unit,bore\n";

using Solved = test_support::SolvedRow;

// Every row of `rows` (the cells after kHeader's) read and solved.
std::vector<Solved> solve(const std::string& rows, Standard defaultStandard = Standard::iso1991) {
  return test_support::solveIndex(kHeader + rows, defaultStandard);
}

// Equal figure for figure, an empty figure equal to an empty one.
bool sameFigures(const RowOutcome& a, const RowOutcome& b) {
  for (const ResultColumn& column : kResultColumns) {
    if (rowFigure(a, column.figure) != rowFigure(b, column.figure)) return false;
  }
  return true;
}

// The relative difference; NaN (which fails every bound) for an empty figure.
double relative(std::optional<double> actual, std::optional<double> expected) {
  if (!actual || !expected) return std::nan("");
  return std::fabs(*actual - *expected) / std::fabs(*expected);
}

// The published water case: D = 73.66 mm, d = 50 mm, D and D/2 taps, 999.1 kg/m3, 1.1 mPa·s,
// 17 kPa, 20 DEG-C (no expansion).
constexpr const char* kWater =
    "d-and-d/2,%FLOW%,,kg/s,999.1,,20,,,1.1,mPa.s,,SS41P,SS41P,73.66,%DP%,kPa,%BORE%\n";

std::string water(const std::string& solve, const std::string& flow, const std::string& dp,
                  const std::string& bore) {
  std::string row = kWater;
  row.replace(row.find("%FLOW%"), 6, flow);
  row.replace(row.find("%DP%"), 4, dp);
  row.replace(row.find("%BORE%"), 6, bore);
  return "W,2003,," + solve + "," + row;
}

TEST(Standards, A2003RowReproducesThePublishedWaterFigures) {
  const std::vector<Solved> s =
      solve(water("flow", "", "17", "50") + water("bore", "7.9299168920313425", "17", "") +
            water("dp", "7.9299168920313425", "", "50"));
  ASSERT_EQ(s.size(), 3u);
  for (const Solved& x : s) ASSERT_EQ(x.outcome.status, Status::ok) << rowTexts(x.outcome).messages;
  EXPECT_LE(relative(solvedCell(s[0].outcome), 7.9299168920313425), 1e-12);  // kg/s
  EXPECT_LE(relative(solvedCell(s[1].outcome), 50.0), 1e-12);                // mm
  EXPECT_LE(relative(solvedCell(s[2].outcome), 17.0), 1e-12);                // kPa
  EXPECT_EQ(rowFigure(s[0].outcome, cases::Figure::epsilon), 1.0);
  EXPECT_TRUE(!rowFigure(s[0].outcome, cases::Figure::expansibilityUncertainty).has_value());
  EXPECT_EQ(s[0].outcome.noReport, NoReport::standard2003);
}

TEST(Standards, A2003RowReproducesThePublishedCoefficients) {
  // D = 73.91 mm, d = 22.2 mm, 1.1645909036 kg/m3, 1.85861753095e-5 Pa·s, 0.124431876 kg/s:
  // a dp row takes C at the given flow's Reynolds number.
  const std::string rest =
      ",0.124431876,,kg/s,1.1645909036,,20,,,1.85861753095e-5,Pa.s,,SS41P,SS41P,73.91,,Pa,22.2\n";
  const std::vector<Solved> s = solve("C,2003,,dp,corner" + rest + "D,2003,,dp,d-and-d/2" + rest +
                                      "F,2003,,dp,flange" + rest);
  const double published[] = {0.6000085121444034, 0.5988219225153976, 0.5990042535666878};
  ASSERT_EQ(s.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(s[i].outcome.status, Status::error) << rowTexts(s[i].outcome).messages;
    EXPECT_LE(relative(rowFigure(s[i].outcome, cases::Figure::c), published[i]), 1e-12);
  }
}

TEST(Standards, A1991RowIsTheRowWithoutAStandard) {
  const std::string rest = ",flow,flange,,,m3/h,990,,80,5,,0.8,,,1,6,150,2500,,100\n";
  const std::vector<Solved> s = solve("A,," + rest + "B,1991," + rest);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].row.standard, Standard::iso1991);
  EXPECT_EQ(solvedCell(s[0].outcome), solvedCell(s[1].outcome));
  EXPECT_TRUE(sameFigures(s[0].outcome, s[1].outcome));
  EXPECT_EQ(rowFigure(s[0].outcome, cases::Figure::epsilon), 1.0);
  EXPECT_TRUE(!rowFigure(s[0].outcome, cases::Figure::dischargeUncertainty).has_value());
  // --standard 2003 makes the row without a cell a 2003 row, and only that one.
  const std::vector<Solved> t = solve("A,," + rest + "B,1991," + rest, Standard::iso2003);
  EXPECT_EQ(t[0].row.standard, Standard::iso2003);
  EXPECT_NE(rowFigure(t[0].outcome, cases::Figure::c), rowFigure(s[0].outcome, cases::Figure::c));
  EXPECT_TRUE(sameFigures(t[1].outcome, s[1].outcome));
}

TEST(Standards, TheTwoStandardsDifferAsTheirEquationsSay) {
  // Natural gas through the same flange-tap plate at the same ΔP by both standards. Fixed
  // figures of python3-fluids: orifice_expansibility_1989 and orifice_expansibility for ε, and
  // for 2003 differential_pressure_meter_solver's flow, C_Reader_Harris_Gallagher at it and
  // dP_orifice.
  const std::string rest =
      ",gas,flow,flange,,,kg/s,32,,20,40,barA,0.012,cP,1.3,1,1,200,50,kPa,110\n";
  const std::vector<Solved> s = solve("A,1991" + rest + "B,2003" + rest);
  ASSERT_EQ(s.size(), 2u);
  const RowOutcome& iso1991 = s[0].outcome;
  const RowOutcome& iso2003 = s[1].outcome;
  ASSERT_EQ(iso1991.status, Status::ok) << rowTexts(iso1991).messages;
  ASSERT_EQ(iso2003.status, Status::ok) << rowTexts(iso2003).messages;
  EXPECT_LE(relative(rowFigure(iso1991, cases::Figure::epsilon), 0.9957497385817308), 1e-13);
  EXPECT_LE(relative(rowFigure(iso2003, cases::Figure::epsilon), 0.9963195483494923), 1e-13);
  EXPECT_LE(relative(solvedCell(iso2003), 10.718912975245646), 1e-10);  // kg/s
  EXPECT_LE(relative(rowFigure(iso2003, cases::Figure::reynoldsMax), 5686559.948607331), 1e-10);
  EXPECT_LE(relative(rowFigure(iso2003, cases::Figure::c), 0.6032020719037585), 1e-12);
  EXPECT_LE(relative(rowFigure(iso2003, cases::Figure::pressureLoss), 34.17343851760154),
            1e-10);  // kPa
  EXPECT_NE(rowFigure(iso1991, cases::Figure::c), rowFigure(iso2003, cases::Figure::c));
  // The flows differ by the ratio of C·ε (E is the same), up to the Reynolds numbers' effect.
  const double ratio =
      (*rowFigure(iso2003, cases::Figure::c) * *rowFigure(iso2003, cases::Figure::epsilon)) /
      (*rowFigure(iso1991, cases::Figure::c) * *rowFigure(iso1991, cases::Figure::epsilon));
  EXPECT_NEAR(*solvedCell(iso2003) / *solvedCell(iso1991), ratio, 1e-3 * ratio);
  EXPECT_TRUE(!rowFigure(iso1991, cases::Figure::dischargeUncertainty).has_value());
  EXPECT_DOUBLE_EQ(*rowFigure(iso2003, cases::Figure::dischargeUncertainty), 0.5);
  EXPECT_DOUBLE_EQ(*rowFigure(iso2003, cases::Figure::expansibilityUncertainty),
                   0.03365384615384615);  // 3.5Δp/(κp1) %
  EXPECT_EQ(iso1991.noReport, NoReport::gas);
  EXPECT_EQ(iso2003.noReport, NoReport::gas);
}

TEST(Standards, GaugeAndAbsolutePressuresOfAGasRowAgree) {
  // 40 barA = 4000 kPaA = 4 MPaA = 38.98675 barG = 3898.675 kPaG = 3.898675 MPaG
  // = 3898.675/98.0665 kgf/cm2 G.
  const char* const kPressures[] = {
      "40,barA",
      "4000,kPaA",
      "4,MPaA",
      "38.98675,barG",
      "3898.675,kPaG",
      "3.898675,MPaG",
      "39.75542106631725,kgf/cm2G",
  };
  for (const char* standard : {"1991", "2003"}) {
    std::string rows;
    for (const char* pressure : kPressures) {
      rows += std::string("P,") + standard + ",gas,bore,flange,36,,t/h,32,,20," + pressure +
              ",0.012,cP,1.3,1,1,200,50,kPa,\n";
    }
    const std::vector<Solved> s = solve(rows);
    ASSERT_EQ(s.size(), std::size(kPressures));
    for (std::size_t i = 0; i < s.size(); ++i) {
      SCOPED_TRACE(testing::Message() << standard << " " << kPressures[i]);
      ASSERT_EQ(s[i].fault, "");
      ASSERT_NE(s[i].outcome.status, Status::error) << rowTexts(s[i].outcome).messages;
      EXPECT_LE(relative(solvedCell(s[i].outcome), solvedCell(s[0].outcome)), 1e-12);
      EXPECT_LE(relative(rowFigure(s[i].outcome, cases::Figure::epsilon),
                         rowFigure(s[0].outcome, cases::Figure::epsilon)),
                1e-12);
    }
  }
}

TEST(Standards, ASolvedBoreRatedBackGivesTheFlowAgain) {
  // 380.3 DEG-C has no exact float: the bore at 20 DEG-C and the bore expanded back must take
  // the same temperature, or the flow comes back 6e-10 off.
  const char* const kRows[] = {
      "R,2003,gas,%SOLVE%,flange,%FLOW%,,kg/s,32,,380.3,40,barA,0.012,cP,1.3,1,1,200,50,kPa,"
      "%BORE%\n",
      "R,2003,,%SOLVE%,corner,%FLOW%,,kg/s,990,,380.3,,,0.8,cP,,1,6,150,25,kPa,%BORE%\n",
      "R,1991,gas,%SOLVE%,flange,%FLOW%,,kg/s,32,,380.3,40,barA,0.012,cP,1.3,1,1,200,50,kPa,"
      "%BORE%\n",
  };
  const auto fill = [](std::string row, const std::string& solve, const std::string& flow,
                       const std::string& bore) {
    row.replace(row.find("%SOLVE%"), 7, solve);
    row.replace(row.find("%FLOW%"), 6, flow);
    row.replace(row.find("%BORE%"), 6, bore);
    return row;
  };
  for (const char* row : kRows) {
    SCOPED_TRACE(row);
    const std::vector<Solved> sized = solve(fill(row, "bore", "10", ""));
    ASSERT_EQ(sized.size(), 1u);
    ASSERT_NE(sized[0].outcome.status, Status::error) << rowTexts(sized[0].outcome).messages;
    char bore[32];
    std::snprintf(bore, sizeof bore, "%.17g", solvedCell(sized[0].outcome).value_or(0.0));
    const std::vector<Solved> rated = solve(fill(row, "flow", "", bore));
    ASSERT_EQ(rated.size(), 1u);
    ASSERT_NE(rated[0].outcome.status, Status::error) << rowTexts(rated[0].outcome).messages;
    EXPECT_LE(relative(solvedCell(rated[0].outcome), 10.0), 1e-12)
        << solvedCell(rated[0].outcome).value_or(0.0);
  }
}

TEST(Standards, LimitsOfUseAreWarningsWithStableCodes) {
  // β = 0.8 and p2/p1 = 0.7: outside two limits, solved all the same.
  const std::vector<Solved> s =
      solve("X,2003,gas,flow,corner,,,kg/s,5,,20,1,barA,0.012,cP,1.3,1,1,100,30,kPa,80\n");
  ASSERT_EQ(s.size(), 1u);
  const RowOutcome& o = s[0].outcome;
  EXPECT_EQ(o.status, Status::warning);
  EXPECT_EQ(rowTexts(o).warnings, "beta;pressure-ratio");
  EXPECT_EQ(rowTexts(o).messages, "beta outside 0.1 to 0.75; pressure ratio p2/p1 below 0.75");
  EXPECT_GT(solvedCell(o).value_or(0.0), 0.0);
  EXPECT_TRUE(!rowFigure(o, cases::Figure::dischargeUncertainty).has_value());
  EXPECT_TRUE(!rowFigure(o, cases::Figure::expansibilityUncertainty).has_value());

  // A viscous oil through flange taps: the flange taps' Reynolds limit, in their words.
  const std::vector<Solved> oil =
      solve("O,2003,,flow,flange,,,kg/s,900,,20,,,200,,,1,1,100,10,kPa,50\n");
  ASSERT_EQ(oil.size(), 1u);
  EXPECT_EQ(rowTexts(oil[0].outcome).warnings, "reynolds");
  EXPECT_EQ(rowTexts(oil[0].outcome).messages,
            "Reynolds number below 5000 or 170 beta^2 D (D in mm)");
}

TEST(Standards, NormalVolumeFlowsAreMassFlowsThroughTheNormalDensity) {
  const std::string rest = ",20,40,barA,0.012,cP,1.3,1,1,200,50,kPa,\n";
  const std::vector<Solved> s = solve("N,2003,gas,bore,flange,36000,,Nm3/h,32,0.8" + rest +
                                      "M,2003,gas,bore,flange,28.8,,t/h,32," + rest);
  ASSERT_EQ(s.size(), 2u);
  ASSERT_EQ(s[0].fault, "");
  EXPECT_DOUBLE_EQ(*solvedCell(s[0].outcome), *solvedCell(s[1].outcome));
  EXPECT_DOUBLE_EQ(*rowFigure(s[0].outcome, cases::Figure::calculatedFlow), 36000.0);
}

TEST(Standards, RowsThatCannotBeSolvedSaySo) {
  struct Case {
    const char* row;
    const char* message;
  };
  const Case kCases[] = {
      {"V,2003,,flow,vena-contracta,,,kg/s,999,,20,,,1,,,1,1,100,10,kPa,50\n",
       "line 2, column taps: vena contracta taps have no ISO 5167-2:2003 equation (standard "
       "1991 has one)"                                                             },
      {"K,2003,gas,flow,corner,,,kg/s,5,,20,10,barA,0.012,cP,,1,1,100,10,kPa,50\n",
       "line 2, column kappa: empty (a gas row needs it)"                          },
      {"P,1991,gas,flow,corner,,,kg/s,5,,20,,,0.012,cP,1.3,1,1,100,10,kPa,50\n",
       "line 2, column pressure: empty (a gas row needs it)"                       },
      {"A,2003,gas,flow,corner,,,kg/s,5,,20,-2,kgf/cm2G,0.012,cP,1.3,1,1,100,10,kPa,50\n",
       "line 2, column pressure: not above zero as an absolute pressure"           },
      {"L,2003,,bore,corner,100,,Nm3/h,5,0.8,20,,,1,,,1,1,100,10,kPa,\n",
       "line 2, column flow_unit: Nm3/h is for gas rows"                           },
      {"D,2003,gas,bore,corner,100,,Nm3/h,5,,20,10,barA,0.012,cP,1.3,1,1,100,10,kPa,\n",
       "line 2, column density_normal: empty (a flow in Nm3/h needs it)"           },
      {"S,2004,,bore,corner,100,,m3/h,999,,20,,,1,,,1,1,100,10,kPa,\n",
       "line 2, column standard: unknown name \"2004\" (accepted: 1991, 2003, 5167-3:2003, "
       "5167-4:2003, 5167-5:2016, 5167-6:2019, TR15377:2007)"                      },
      {"G,2003,steam,bore,corner,100,,m3/h,999,,20,,,1,,,1,1,100,10,kPa,\n",
       "line 2, column phase: unknown name \"steam\" (accepted: liquid, gas)"      },
 // A liquid's given pressure: absolute above zero, and above ΔP.
      {"N,2003,,bore,corner,100,,m3/h,999,,20,-5,barA,1,,,1,1,100,10,kPa,\n",
       "line 2, column pressure: not above zero as an absolute pressure"           },
      {"B,2003,,bore,corner,100,,m3/h,999,,20,2,barA,1,,,1,1,100,250,kPa,\n",
       "line 2, column dp: the downstream tap's p1 - dp (-50 kPaA) is below zero absolute (p1 = "
       "200 kPaA): no liquid flow has this dp at this pressure"                    },
      {"R,2003,,dp,flange,500,,m3/h,1000,,20,2,barA,1,,,1,1,100,,kPa,50\n",
       "line 2, column dp: no solution: the downstream tap's p1 - dp (-6255.45 kPaA) is below "
       "zero absolute (p1 = 200 kPaA): no liquid flow has this dp at this pressure"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.row);
    const std::vector<Solved> s = solve(c.row);
    ASSERT_EQ(s.size(), 1u);
    const std::string message = s[0].fault.empty() ? rowTexts(s[0].outcome).messages : s[0].fault;
    EXPECT_EQ(message, c.message);
    if (s[0].fault.empty()) {
      EXPECT_EQ(s[0].outcome.status, Status::error);
    }
  }
}

}  // namespace
}  // namespace batch
