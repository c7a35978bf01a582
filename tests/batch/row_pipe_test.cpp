#include "batch/row_pipe.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "batch/byte_source.hpp"
#include "batch/csv_reader.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_solver.hpp"

namespace batch {
namespace {

constexpr std::string_view kHeader =
    "taps,flow_max,density,temperature,viscosity,pipe_material,plate_material,dp,standard,"
    "pipe_id,pipe_size,schedule,pipe_standard";
constexpr std::string_view kCells = "flange,120,990,80,0.8,SS41P,SUS304,2500,2003,";

struct Parsed {
  std::optional<std::string> fault;
  RowCase row;
  RowOutcome outcome;
};

// One row of `kCells` and the pipe cells `pipe` ("pipe_id,pipe_size,schedule,pipe_standard"),
// parsed and, when it parses, solved; the row's texts are read before the reader is gone.
Parsed parse(const std::string& pipe) {
  const std::string index = std::string(kHeader) + "\n" + std::string(kCells) + pipe + "\n";
  StringSource source(index);
  CsvReader reader(source);
  CsvRecord record;
  EXPECT_TRUE(reader.readRecord(record));
  const HeaderMapping mapping = mapHeader(record, Solve::bore);
  EXPECT_EQ(mapping.error, "");
  EXPECT_TRUE(reader.readRecord(record));
  Parsed parsed;
  parsed.fault = parseRow(record, mapping.map, Solve::bore, parsed.row);
  if (!parsed.fault) parsed.outcome = solveRow(parsed.row, 2);
  parsed.row.tag = parsed.row.job = parsed.row.fluid = parsed.row.pipeSize =
      parsed.row.schedule = {};
  return parsed;
}

struct PipeCase {
  const char* name;
  const char* pipe;  // pipe_id, pipe_size, schedule, pipe_standard
  double outsideMm;
  double wallMm;
  double insideMm;
  const char* standard;
};

// The figures: ASME B36.10M 4" Sch 40 and 6" Sch 40 / XS as python3-fluids' nearest_pipe gives
// them; JIS G 3454 150A Sch 40 and G 3452 150A (SGP) from the tables of the standards.
constexpr PipeCase kPipes[] = {
    {"nps 4 sch 40",              ",4\",40,",               114.3, 6.02,  102.26, "asme-b36.10m"},
    {"nps spelt out",             ",NPS 6,STD,",            168.3, 7.11,  154.08, "asme-b36.10m"},
    {"inches as in",              ",6in,XS,",               168.3, 10.97, 146.36, "asme-b36.10m"},
    {"stainless schedule",        ",6\",40S,",              168.3, 7.11,  154.08, "asme-b36.19m"},
    {"jis A size",                ",150A,40,",              165.2, 7.1,   151.0,  "jis-g3454"   },
    {"jis SGP needs no schedule", ",150A,,jis-g3452",       165.2, 5.0,   155.2,  "jis-g3452"   },
    {"SGP implies jis-g3452",     ",150A,SGP,",             165.2, 5.0,   155.2,  "jis-g3452"   },
    {"DN with its table",         ",DN150,40,asme-b36.10m", 168.3, 7.11,  154.08, "asme-b36.10m"},
    {"full-width size",           ",１５０Ａ,４０,",  165.2, 7.1,   151.0,  "jis-g3454"   },
};

TEST(RowPipe, ASizeAndScheduleGiveTheTablesPipe) {
  for (const PipeCase& c : kPipes) {
    SCOPED_TRACE(c.name);
    const Parsed parsed = parse(c.pipe);
    ASSERT_FALSE(parsed.fault) << *parsed.fault;
    ASSERT_TRUE(parsed.row.pipe);
    EXPECT_EQ(parsed.row.pipeId.value, c.insideMm);  // the decimal, not OD − 2t's last ulp
    EXPECT_EQ(parsed.row.pipe->outsideMm, c.outsideMm);
    EXPECT_EQ(parsed.row.pipe->wallMm, c.wallMm);
    EXPECT_EQ(installation::pipeStandardName(parsed.row.pipe->standard), c.standard);
    ASSERT_NE(parsed.outcome.status, Status::error);
    EXPECT_EQ(rowFigure(parsed.outcome, cases::Figure::pipeD20), c.insideMm);
    EXPECT_EQ(rowFigure(parsed.outcome, cases::Figure::pipeOutside), c.outsideMm);
    EXPECT_EQ(rowFigure(parsed.outcome, cases::Figure::pipeWall), c.wallMm);
  }
}

TEST(RowPipe, AGivenInnerDiameterIsUsedAsItIs) {
  const Parsed parsed = parse("150,,,");
  ASSERT_FALSE(parsed.fault) << *parsed.fault;
  EXPECT_FALSE(parsed.row.pipe);
  EXPECT_EQ(rowFigure(parsed.outcome, cases::Figure::pipeD20), 150.0);
  EXPECT_FALSE(rowFigure(parsed.outcome, cases::Figure::pipeOutside));
  EXPECT_FALSE(rowFigure(parsed.outcome, cases::Figure::pipeWall));
}

struct FaultCase {
  const char* name;
  const char* pipe;
  const char* fault;
};

constexpr FaultCase kFaults[] = {
    {"both given",                "150,150A,40,",
     "line 2, column pipe_size: given with pipe_id: a row gives the inner diameter or the "
     "nominal size, not both"                                                             },
    {"neither given",             ",,,",                   "line 2, column pipe_id: empty"},
    {"DN names no table",         ",DN150,40,",
     "line 2, column pipe_standard: empty: a DN size names no pipe table (give jis-g3452, "
     "jis-g3454, jis-g3459, asme-b36.10m or asme-b36.19m)"                                },
    {"schedule not in the table", ",150A,XXS,",
     "line 2, column schedule: schedule \"XXS\" is not in jis-g3454 for \"150A\" (it has 20, "
     "40, 60, 80)"                                                                        },
    {"schedule needed",           ",150A,,",
     "line 2, column schedule: empty: jis-g3454 has several walls for \"150A\" (schedules 20, "
     "40, 60, 80)"                                                                        },
    {"size not in the table",     ",175A,40,",
     "line 2, column pipe_size: size \"175A\" is not in jis-g3454"                        },
    {"inch size with SGP",        ",6\",SGP,",
     "line 2, column schedule: the size \"6\"\" and the schedule \"SGP\" name different pipe "
     "tables"                                                                             },
    {"A size in an ASME table",   ",150A,40,asme-b36.10m",
     "line 2, column pipe_standard: the size \"150A\", the schedule \"40\" and asme-b36.10m "
     "name different pipe tables"                                                         },
    {"unreadable size",           ",6 inch,40,",
     "line 2, column pipe_size: not a nominal pipe size \"6 inch\" (150A, 6\", 6in, NPS 6, "
     "1-1/2\", DN150)"                                                                    },
    {"unreadable schedule",       ",6\",41,",
     "line 2, column schedule: unknown schedule \"41\" (accepted: 5 to 160, 5S to 80S, STD, XS, "
     "XXS, SGP, STPG 40 ...)"                                                             },
};

TEST(RowPipe, ARowThatNamesNoPipeOfATableIsAFault) {
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.name);
    const Parsed parsed = parse(c.pipe);
    ASSERT_TRUE(parsed.fault);
    EXPECT_EQ(*parsed.fault, c.fault);
  }
}

TEST(RowPipe, AHeaderWithNeitherColumnLacksPipeId) {
  StringSource source(
      "taps,flow_max,density,temperature,viscosity,pipe_material,plate_material,"
      "dp,schedule\n");
  CsvReader reader(source);
  CsvRecord record;
  ASSERT_TRUE(reader.readRecord(record));
  EXPECT_EQ(mapHeader(record, Solve::bore).error, "missing column 'pipe_id'");
}

}  // namespace
}  // namespace batch
