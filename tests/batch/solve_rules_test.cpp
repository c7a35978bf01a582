// Rows at the edges of the flow equation, through the parser and the solver: every solve on the
// physical branch, critical flow for every device, κ and u_c outside their ranges, the
// quarter-circle plate's Reynolds number, and a reason for every row without a solution.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "batch/row_figures.hpp"
#include "batch/row_texts.hpp"
#include "support/index_rows.hpp"

namespace batch {
namespace {

constexpr const char* kHeader =
    "tag,primary_device,standard,phase,solve,taps,flow_max,flow_unit,density,temperature,"
    "pressure,pressure_unit,viscosity,viscosity_unit,kappa,fluid_model,pipe_material,pipe_id,"
    "plate_material,dp,dp_unit,bore,discharge_coefficient,u_c\n";

using Solved = test_support::SolvedRow;

Solved solveOne(const std::string& row) {
  const std::vector<Solved> solved = test_support::solveIndex(kHeader + row + "\n");
  EXPECT_EQ(solved.size(), 1u);
  return solved.empty() ? Solved{} : solved.front();
}

// The message of a row that failed, with the parser's or the solver's words.
std::string messageOf(const Solved& s) {
  return s.fault.empty() ? rowTexts(s.outcome).messages : s.fault;
}

// A bore solve takes the smallest β that solves the row. Where the flow equation has a second
// root near β = 1 (C falling towards 0 at a tiny Reynolds number, or no root below the pipe at
// all), that root is not the row's.
TEST(SolveRules, ABoreIsTheSmallestBetaThatSolvesTheRow) {
  // 0.001 m3/h of water, 150 mm, 25 kPa: both tap arrangements size the same sub-millimetre
  // bore (C ≈ 0.65); flange taps found 149.7 mm with C = 1.9e-7 from a solve that started at
  // β = 0.5.
  const std::string rest = ",0.001,m3/h,998.2,20,,,1,cP,,,SS41P,150,SS41P,25,kPa,,,";
  const Solved corner = solveOne("A,orifice,2003,liquid,bore,corner" + rest);
  const Solved flange = solveOne("A,orifice,2003,liquid,bore,flange" + rest);
  for (const Solved* s : {&corner, &flange}) {
    ASSERT_EQ(s->fault, "");
    ASSERT_NE(s->outcome.status, Status::error) << rowTexts(s->outcome).messages;
    EXPECT_LT(*rowFigure(s->outcome, cases::Figure::beta), 0.01);
    EXPECT_NEAR(*rowFigure(s->outcome, cases::Figure::c), 0.65, 0.01);
  }
  EXPECT_NEAR(*solvedCell(flange.outcome), *solvedCell(corner.outcome),
              1e-3 * *solvedCell(corner.outcome));
}

TEST(SolveRules, ABetaFromZeroPointNineEightUpIsAnErrorForEveryDevice) {
  struct Case {
    const char* row;
    const char* message;
  };
  const Case kCases[] = {
  // 10^6 m3/h through a 150 mm pipe at 25 kPa: β = 0.9999998 with α = 883 before.
      {"N,isa1932-nozzle,,liquid,bore,,1e6,m3/h,998.2,20,,,1,cP,,,SS41P,150,SS41P,25,kPa,,,",
       "line 2, column bore: no solution: no bore with beta below 0.98 passes flow_max at this dp "
       "(beta 0.98 passes qcal = 1213.3 m3/h): the open area would be within 4 % of the pipe's, "
       "where no part's equations hold"                          },
      {"V,venturi-machined,,liquid,bore,,1e6,m3/h,998.2,20,,,1,cP,,,SS41P,150,SS41P,25,kPa,,,",
       "line 2, column bore: no solution: no bore with beta below 0.98 passes flow_max at this dp "
       "(beta 0.98 passes qcal = 1544.21 m3/h): the open area would be within 4 % of the pipe's, "
       "where no part's equations hold"                          },
 // A given bore of 148 mm in a 150 mm pipe: β = 0.987.
      {"F,orifice,2003,liquid,flow,flange,,m3/h,998.2,20,,,1,cP,,,SS41P,150,SS41P,25,kPa,148,,",
       "line 2, column bore: no solution: beta = 0.986667 is not below 0.98: the open area is "
       "within 4 % of the pipe's, where no part's equations hold"},
      {"R,orifice,1991,liquid,dp,corner,100,m3/h,998.2,20,,,1,cP,,,SS41P,150,SS41P,,kPa,148,,",
       "line 2, column bore: no solution: beta = 0.986667 is not below 0.98: the open area is "
       "within 4 % of the pipe's, where no part's equations hold"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.row);
    const Solved s = solveOne(c.row);
    EXPECT_EQ(s.outcome.status, Status::error);
    EXPECT_EQ(messageOf(s), c.message);
  }
}

// The cone's and the wedge's pressure loss (1.09 − 0.813β)·Δp and (1.09 − 0.79β)·Δp exceed Δp
// below β = 0.11: no element loses more than its differential pressure.
TEST(SolveRules, APressureLossAboveTheDifferentialPressureIsAnError) {
  const Solved wedge =
      solveOne("W,wedge,,liquid,bore,,1,m3/h,998.2,20,,,1,cP,,,SS41P,150,SS41P,25,kPa,,,");
  EXPECT_EQ(wedge.outcome.status, Status::error);
  EXPECT_EQ(messageOf(wedge),
            "line 2, column bore: no solution: pressure_loss = 26.1859 kPa is above dp = 25 kPa: "
            "the device's pressure-loss equation does not hold at this beta");
}

// The gas ΔP solve takes the first root going up from Δp = 0: below the peak of the flow, where
// a solve that widened its bracket from a guess stepped over both roots.
TEST(SolveRules, AGasDpIsTheFirstRootGoingUp) {
  // A cone (β 0.79, κ 1.3) whose flow of 10.5534 kg/s at 449 kPa: p2/p1 = 0.551, between the
  // critical ratio 0.546 and 0.75.
  const Solved cone = solveOne(
      "C,cone,,gas,dp,,10.553421596667757,kg/s,10,20,10,barA,0.018,cP,1.3,,SS41P,100,SS41P,,"
      "kPa,61.18,,");
  ASSERT_EQ(cone.outcome.status, Status::warning) << rowTexts(cone.outcome).messages;
  EXPECT_NE(rowTexts(cone.outcome).warnings.find("pressure-ratio"), std::string::npos);
  EXPECT_NEAR(*solvedCell(cone.outcome), 449.0, 1e-7);
  // An eccentric plate (κ 1.4) whose flow, rated at p2/p1 = 0.456 just past its peak, is first
  // reached going up at p2/p1 = 0.485: below the critical 0.528, where no part's ε holds, a
  // plate's either.
  const Solved plate = solveOne(
      "E,eccentric-orifice,,gas,dp,flange,43.91449318927047,kg/s,10,20,10,barA,0.018,cP,1.4,,"
      "SS41P,200,SS41P,,kPa,170,,");
  EXPECT_EQ(plate.outcome.status, Status::error);
  EXPECT_EQ(messageOf(plate),
            "line 2, column dp: no solution: critical flow: p2/p1 = 0.484798 is at or below the "
            "critical pressure ratio 0.528282 of the gas: the flow is choked, its expansibility "
            "and every figure do not hold");
}

TEST(SolveRules, APlateBelowTheCriticalRatioIsCriticalFlowToo) {
  for (const char* row : {
           "P,orifice,2003,gas,flow,corner,,kg/s,5,20,10,barA,0.018,cP,1.4,,SS41P,100,SS41P,500,"
           "kPa,50,,",
           "P,orifice,1991,gas,flow,corner,,kg/s,5,20,10,barA,0.018,cP,1.4,,SS41P,100,SS41P,500,"
           "kPa,50,,",
           "P,quarter-circle-orifice,,gas,bore,corner,1,kg/s,5,20,10,barA,0.018,cP,1.4,,SS41P,"
           "100,SS41P,500,kPa,,,",
       }) {
    SCOPED_TRACE(row);
    const Solved s = solveOne(row);
    EXPECT_EQ(s.outcome.status, Status::error);
    EXPECT_EQ(messageOf(s),
              "line 2, column dp: no solution: critical flow: p2/p1 = 0.5 is at or below the "
              "critical pressure ratio 0.528282 of the gas: the flow is choked, its "
              "expansibility and every figure do not hold");
  }
}

// κ = 1 takes the limits of the critical ratio (e^(−1/2)) and of ε; κ = 1 ± 10⁻⁶ and ± 10⁻⁹ lie
// on either side of it.
TEST(SolveRules, AKappaOfOneIsTheLimitOfTheKappasAroundIt) {
  const auto flowAt = [](const std::string& kappa) {
    const Solved s = solveOne("K,venturi-machined,,gas,flow,,,kg/s,5,20,10,barA,0.018,cP," + kappa +
                              ",,SS41P,150,SS41P,300,kPa,90,,");
    EXPECT_NE(s.outcome.status, Status::error) << kappa << ": " << messageOf(s);
    return solvedCell(s.outcome).value_or(std::nan(""));
  };
  const double one = flowAt("1");
  // dε/dκ is about 0.2 here: 10⁻⁶ moves the flow by some 2e-7 relative, 10⁻⁹ by 2e-10.
  EXPECT_NEAR(flowAt("1.000001"), one, 4e-7 * one);
  EXPECT_NEAR(flowAt("0.999999"), one, 4e-7 * one);
  EXPECT_NEAR(flowAt("1.000000001"), one, 4e-10 * one);
  EXPECT_NEAR(flowAt("0.999999999"), one, 4e-10 * one);
  EXPECT_NE(flowAt("1.000001"), flowAt("0.999999"));
  // At κ = 1, p2/p1 = 0.6 is below the critical ratio e^(−1/2) = 0.6065.
  const Solved choked = solveOne(
      "K,venturi-machined,,gas,flow,,,kg/s,5,20,10,barA,0.018,cP,1,,SS41P,150,SS41P,400,kPa,90,,");
  EXPECT_EQ(messageOf(choked),
            "line 2, column dp: no solution: critical flow: p2/p1 = 0.6 is at or below the "
            "critical pressure ratio 0.606531 of the gas: the flow is choked, its expansibility "
            "and every figure do not hold");
}

TEST(SolveRules, ATypedKappaOutsideThatOfProcessGasesIsAWarning) {
  const auto warningsAt = [](const std::string& kappa) {
    return rowTexts(solveOne("K,orifice,2003,gas,flow,corner,,kg/s,5,20,10,barA,0.018,cP," + kappa +
                             ",,SS41P,100,SS41P,50,kPa,50,,")
                        .outcome)
        .warnings;
  };
  EXPECT_EQ(warningsAt("1.4"), "");
  EXPECT_EQ(warningsAt("1"), "");
  EXPECT_EQ(warningsAt("1.7"), "");
  EXPECT_EQ(warningsAt("0.99"), "kappa");
  EXPECT_EQ(warningsAt("1.8"), "kappa");
  // Steam by IAPWS-IF97 near the critical point (κ = ρw²/p = 2.54): the model's κ is never
  // judged by the bound.
  const Solved steam = solveOne(
      "S,orifice,2003,,flow,corner,,t/h,,376,23,MPaA,,,,iapws-if97,SS41P,100,SS41P,50,kPa,50,,");
  ASSERT_EQ(steam.fault, "");
  EXPECT_EQ(rowTexts(steam.outcome).warnings.find("kappa"), std::string::npos)
      << rowTexts(steam.outcome).warnings;
}

TEST(SolveRules, AGivenUncertaintyOfCAbove100PercentIsAnError) {
  const std::string row =
      "U,venturi-machined,,liquid,flow,,,m3/h,998.2,20,,,1,cP,,,SS41P,150,SS41P,20,kPa,90,0.99,";
  EXPECT_EQ(solveOne(row + "100").fault, "");
  EXPECT_EQ(solveOne(row + "150").fault, "line 2, column u_c: above 100 %: \"150\"");
}

// ISO/TR 15377 ties the quarter-circle plate's lowest Reynolds number to β in a table the
// program does not hold: every row with the part's C says so in `warnings`, and below 250, the
// smallest figure quoted for any β, the Reynolds limit is left whatever the β.
TEST(SolveRules, AQuarterCirclePlateNeverPassesItsReynoldsNumberUnchecked) {
  const std::string rest = ",m3/h,900,40,,,50,cP,,,SS41P,100,SS41P,10,kPa,,";
  const Solved viscous = solveOne("Q,quarter-circle-orifice,,liquid,bore,corner,20" + rest + ",");
  EXPECT_EQ(viscous.outcome.status, Status::warning);
  EXPECT_EQ(rowTexts(viscous.outcome).warnings, "reynolds-unchecked");
  // 0.1 m3/h: Re_D 6.4.
  const Solved slow = solveOne("Q,quarter-circle-orifice,,liquid,bore,corner,0.1" + rest + ",");
  EXPECT_NE(rowTexts(slow.outcome).warnings.find("reynolds"), std::string::npos);
  EXPECT_EQ(rowTexts(slow.outcome).warnings.find("reynolds-unchecked"), std::string::npos);
  // A calibrated C has no Reynolds limit of the part's to check.
  const Solved calibrated =
      solveOne("Q,quarter-circle-orifice,,liquid,bore,corner,20" + rest + "0.77,");
  EXPECT_EQ(calibrated.outcome.status, Status::ok) << rowTexts(calibrated.outcome).messages;
}

// Every row without a solution says why, whatever its standard, device, phase and unknown.
TEST(SolveRules, EveryRowWithoutASolutionNamesItsReason) {
  std::string rows;
  const char* kDevices[][3] = {
      {"orifice",                "1991", "flange"        },
      {"orifice",                "1991", "vena-contracta"},
      {"orifice",                "2003", "flange"        },
      {"orifice",                "2003", "corner"        },
      {"isa1932-nozzle",         "",     ""              },
      {"venturi-machined",       "",     ""              },
      {"cone",                   "",     ""              },
      {"wedge",                  "",     ""              },
      {"eccentric-orifice",      "",     "flange"        },
      {"quarter-circle-orifice", "",     "corner"        },
  };
  for (const auto& d : kDevices) {
    const std::string device = std::string(d[0]) + "," + d[1];
    const std::string taps = d[2];
    const std::string bore = std::string(d[0]) == "cone" ? "120" : "90";
    const auto row = [&](const std::string& phase, const std::string& solve,
                         const std::string& flow, const std::string& kappa, const std::string& dp,
                         const std::string& dim) {
      const bool gas = phase == "gas";
      for (const std::string& cell :
           {std::string("X"), device, phase, solve, taps, flow, std::string("m3/h"),
            std::string(gas ? "5" : "1000"), std::string("20,5,barA,1,cP"),
            gas ? kappa : std::string(), std::string(",SS41P,150,SS41P"), dp, std::string("kPa"),
            dim}) {
        rows += cell;
        rows += ',';
      }
      rows += ",\n";
    };
    for (const char* phase : {"liquid", "gas"}) {
      row(phase, "bore", "1e-9", "1.4", "25", "");  // Re_D cut to 0 in a 1991 sizing
      row(phase, "dp", "1e-9", "1.4", "", bore);
      row(phase, "bore", "1e9", "1.4", "25", "");
    }
    row("gas", "flow", "", "1.4", "500", bore);  // Δp = p1
    row("gas", "bore", "100", "1.4", "500", "");
    row("gas", "dp", "1e6", "1.4", "", bore);  // more than the bore passes at any Δp below p1
    row("gas", "flow", "", "1e-9", "25", bore);
    row("gas", "bore", "100", "1e-9", "25", "");
  }
  const std::vector<Solved> solved = test_support::solveIndex(kHeader + rows);
  int errors = 0;
  for (const Solved& s : solved) {
    if (s.outcome.status != Status::error) continue;
    ++errors;
    const std::string message = messageOf(s);
    SCOPED_TRACE(message);
    const std::size_t words = message.find("no solution");
    ASSERT_NE(words, std::string::npos);
    // "no solution: " and its reason, never the bare words.
    EXPECT_EQ(message.compare(words, 13, "no solution: "), 0);
    EXPECT_GT(message.size(), words + 20);
  }
  EXPECT_GT(errors, 40);
}

}  // namespace
}  // namespace batch
