#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "batch/byte_source.hpp"
#include "batch/csv_reader.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_solver.hpp"
#include "batch/row_texts.hpp"
#include "batch/straight_run_text.hpp"

namespace batch {
namespace {

using cases::Figure;

constexpr std::string_view kHeader =
    "taps,flow_max,density,temperature,viscosity,pipe_material,plate_material,pipe_id,dp,"
    "standard,primary_device,upstream_fitting,upstream_length,downstream_length,"
    "straight_length_unit";
// A 2003 flange-tap plate of β 0.635 in a 150 mm pipe.
constexpr std::string_view kCells = "120,990,80,0.8,SS41P,SUS304,150,2500,";

struct Solved {
  std::optional<std::string> fault;
  RowOutcome outcome;
  RowTexts texts;
};

// One row of `taps`, `kCells` and the cells `run` ("standard,primary_device,fitting,up,down,
// unit").
Solved solve(const std::string& run, const std::string& taps = "flange") {
  const std::string index =
      std::string(kHeader) + "\n" + taps + "," + std::string(kCells) + run + "\n";
  StringSource source(index);
  CsvReader reader(source);
  CsvRecord record;
  EXPECT_TRUE(reader.readRecord(record));
  const HeaderMapping mapping = mapHeader(record, Solve::bore);
  EXPECT_EQ(mapping.error, "");
  EXPECT_TRUE(reader.readRecord(record));
  Solved solved;
  RowCase row;
  solved.fault = parseRow(record, mapping.map, Solve::bore, row);
  if (!solved.fault) {
    solved.outcome = solveRow(row, 2);
    solved.texts = rowTexts(solved.outcome);
  }
  return solved;
}

struct RunCase {
  const char* name;
  const char* run;
  const char* warnings;
  double uCAdded;  // to the row's u_c without a run; kNoUc: no u_c
  std::optional<double> upstreamA, upstreamB, downstreamA, downstreamB;
};

constexpr double kNoUc = -1.0;

// A and B at β 0.635, between the rows 0.60 and 0.67 of ISO 5167-2:2003 Table 3 (single bend:
// A 42 and 44, B 13 and 20; downstream: A 7 and 7, B 3.5 and 3.5), interpolated.
TEST(StraightRun, GivenLengthsAreJudgedByTheTable) {
  const Solved bare = solve("2003,,,,,");
  ASSERT_FALSE(bare.fault);
  const std::optional<double> uC = rowFigure(bare.outcome, Figure::dischargeUncertainty);
  const std::optional<double> beta = rowFigure(bare.outcome, Figure::beta);
  ASSERT_TRUE(uC && beta);
  const double t = (*beta - 0.60) / (0.67 - 0.60);
  const double a = 42.0 + t * (44.0 - 42.0);
  const double b = 13.0 + t * (20.0 - 13.0);
  const RunCase cases[] = {
      {"long enough",              "2003,,single-bend,50,10,",       "",                        0.0,   a,  b, 7.0, 3.5},
      {"between B and A",          "2003,,single-bend,30,10,",       "straight-length",         0.5,   a,  b, 7.0, 3.5},
      {"both between: 0.5 % once", "2003,,single-bend,30,5,",        "straight-length",         0.5,   a,  b, 7.0,
       3.5                                                                                                            },
      {"below B",                  "2003,,single-bend,10,10,",       "straight-length-short",   kNoUc, a,  b, 7.0, 3.5},
      {"downstream below B",       "2003,,single-bend,50,3,",        "straight-length-short",   kNoUc, a,  b, 7.0,
       3.5                                                                                                            },
      {"in mm: 40 D and 6.67 D",   "2003,,single-bend,6000,1000,mm", "straight-length",         0.5,   a,  b,
       7.0,                                                                                                        3.5},
      {"a fitting alone asks",     "2003,,single-bend,,,",           "",                        0.0,   a,  b, 7.0, 3.5},
      {"a Venturi tube's fitting",
       "2003,,bends-same-plane,30,10,",                              "straight-length-unknown",
       0.0,                                                                                            {},
       {},
       {},
       {}                                                                                                             },
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Solved s = solve(c.run);
    ASSERT_FALSE(s.fault) << *s.fault;
    EXPECT_EQ(s.texts.warnings, c.warnings) << s.texts.messages;
    EXPECT_EQ(s.outcome.status, *c.warnings ? Status::warning : Status::ok);
    const std::optional<double> u = rowFigure(s.outcome, Figure::dischargeUncertainty);
    if (c.uCAdded == kNoUc) {
      EXPECT_FALSE(u);
    } else {
      ASSERT_TRUE(u);
      EXPECT_DOUBLE_EQ(*u, *uC + c.uCAdded);
    }
    const auto near = [](const std::optional<double>& x, const std::optional<double>& y) {
      ASSERT_EQ(x.has_value(), y.has_value());
      if (x) {
        EXPECT_NEAR(*x, *y, 1e-9);
      }
    };
    near(rowFigure(s.outcome, Figure::upstreamLengthA), c.upstreamA);
    near(rowFigure(s.outcome, Figure::upstreamLengthB), c.upstreamB);
    near(rowFigure(s.outcome, Figure::downstreamLengthA), c.downstreamA);
    near(rowFigure(s.outcome, Figure::downstreamLengthB), c.downstreamB);
  }
}

TEST(StraightRun, DevicesWithoutATableSaySo) {
  const Solved cone = solve(",cone,single-bend,30,10,", "");
  ASSERT_FALSE(cone.fault) << *cone.fault;
  EXPECT_EQ(cone.texts.warnings, "");
  EXPECT_NE(cone.texts.messages.find("straight lengths: ISO 5167 gives no table of them for a "
                                     "cone"),
            std::string::npos)
      << cone.texts.messages;
  EXPECT_FALSE(rowFigure(cone.outcome, Figure::upstreamLengthA));
  // Nozzles have a table that is not built in: given lengths are not judged, and say so.
  const Solved nozzle = solve(",isa1932-nozzle,single-bend,30,10,", "");
  ASSERT_FALSE(nozzle.fault) << *nozzle.fault;
  EXPECT_EQ(nozzle.texts.warnings, "straight-length-unknown");
  EXPECT_EQ(nozzle.outcome.status, Status::warning);
}

TEST(StraightRun, RefusedRunsNameTheirColumn) {
  const struct {
    const char* run;
    const char* fault;
  } cases[] = {
      {"2003,,,30,10,",
       "line 2, column upstream_length: given without upstream_fitting: the length asked "
       "depends on the fitting"                                                           },
      {"2003,,single-bend,-30,10,",
       "line 2, column upstream_length: below zero (a fitting right at the device is 0)"  },
      {"2003,,single-bend,30,-10,mm",
       "line 2, column downstream_length: below zero (a fitting right at the device is 0)"},
  };
  for (const auto& c : cases) {
    const Solved s = solve(c.run);
    ASSERT_TRUE(s.fault) << c.run;
    EXPECT_EQ(*s.fault, c.fault);
  }
}

TEST(StraightRun, EveryFittingNameIsTheLibrarysName) {
  for (const Choice& choice : kFittingChoices) {
    const std::optional<installation::Fitting> fitting = installation::fittingFromName(choice.name);
    ASSERT_TRUE(fitting) << choice.name;
    EXPECT_EQ(static_cast<std::int32_t>(*fitting), choice.code) << choice.name;
    EXPECT_EQ(installation::fittingName(*fitting), choice.name);
  }
}

}  // namespace
}  // namespace batch
