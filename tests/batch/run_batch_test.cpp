#include "batch/run_batch.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "platform/buffer_devices.hpp"

namespace batch {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view kHeader =
    "tag,taps,flow_max,density,temperature,viscosity,pipe_material,pipe_id,plate_material,dp\n";

// One run of runBatch on an index held in memory (a memfd as standard input), with the output,
// standard error and the spooler as buffers.
struct Outcome {
  int status = -1;
  std::vector<std::string> outputLines;
  std::string errors;
  std::vector<std::string> printTitles;
};

Outcome runOn(std::string_view index, const BatchOptions& options = {},
              platform::BufferDevices buffers = platform::BufferDevices("")) {
  const int fd = ::memfd_create("index", MFD_CLOEXEC);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(::write(fd, index.data(), index.size()), static_cast<ssize_t>(index.size()));
  ::lseek(fd, 0, SEEK_SET);
  const platform::Devices devices = buffers.devices();
  Outcome run;
  run.status = runBatch(options, {fd, devices.screen, devices.errors, devices.spooler});
  ::close(fd);
  std::istringstream lines(buffers.screen());
  for (std::string line; std::getline(lines, line);) run.outputLines.push_back(line);
  run.errors = buffers.errors();
  run.printTitles = buffers.printTitles();
  return run;
}

TEST(RunBatch, EveryRowInInputOrderAndASummaryNamingTheFailedLines) {
  const std::string index = std::string(kHeader) +
                            "FT-1,flange,120,990,80,0.8,1,150,6,2500\n"
                            "\n"  // an empty line is no row, but counts as a line
                            "BAD,flange,120,990,80,0.8,1,-150,6,2500\n"
                            "FT-3,corner,100,990,80,0.8,1,150,6,2500\n";
  const Outcome run = runOn(index);
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.outputLines.size(), 4U);
  EXPECT_THAT(run.outputLines[0], StartsWith("tag,"));
  EXPECT_THAT(run.outputLines[1], StartsWith("FT-1,"));
  EXPECT_THAT(run.outputLines[2], StartsWith("BAD,"));
  EXPECT_THAT(run.outputLines[2], HasSubstr(",error,"));
  EXPECT_THAT(run.outputLines[3], StartsWith("FT-3,"));
  EXPECT_THAT(run.outputLines[3], Not(HasSubstr(",error,")));
  EXPECT_EQ(run.errors, "orifice: standard input: 1 of 3 rows failed (line 4)\n");

  const Outcome clean = runOn(std::string(kHeader) + "FT-1,flange,120,990,80,0.8,1,150,6,2500\n");
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.errors, "");
}

TEST(RunBatch, AFileLevelFaultIsOneLineOnStandardErrorAndNoOutput) {
  const struct {
    std::string index;
    std::string errors;
  } kFaults[] = {
      {"",                                                      "orifice: standard input: no header\n"},
      {                            "tag,taps\nA,1\n", "orifice: standard input: missing column 'flow_max'\n"                                      },
      { std::string(kHeader.substr(0,     kHeader.size() - 1)) + ",tag\n",
       "orifice: standard input: duplicate column 'tag'\n"},
  };
  for (const auto& fault : kFaults) {
    const Outcome run = runOn(fault.index);
    EXPECT_EQ(run.status, 2) << fault.index;
    EXPECT_EQ(run.errors, fault.errors) << fault.index;
    EXPECT_TRUE(run.outputLines.empty()) << fault.index;
  }
}

TEST(RunBatch, AnOutputThatRefusesAWriteStopsTheRunWithOneLine) {
  platform::BufferDevices buffers("");
  buffers.failScreen(ENOSPC);
  const Outcome run = runOn(std::string(kHeader) + "FT-1,flange,120,990,80,0.8,1,150,6,2500\n", {},
                            std::move(buffers));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "orifice: standard output: write error: No space left on device\n");
}

TEST(RunBatch, PrintSpoolsOneJobPerSolvedRowAndASpoolerFailureFailsItsRow) {
  const std::string index = std::string(kHeader) +
                            "FT-1,flange,120,990,80,0.8,1,150,6,2500\n"
                            "BAD,flange,120,990,80,0.8,1,-150,6,2500\n"
                            "FT-3,flange,100,990,80,0.8,1,150,6,2500\n";
  BatchOptions options;
  options.print = true;
  const Outcome printed = runOn(index, options);
  EXPECT_EQ(printed.status, 1);  // the BAD row alone
  EXPECT_THAT(printed.printTitles, ElementsAre("FT-1", "FT-3"));

  platform::BufferDevices failing("");
  failing.failSpooler("lp exited with status 1");
  const Outcome refused = runOn(index, options, std::move(failing));
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.printTitles.empty());
  ASSERT_EQ(refused.outputLines.size(), 4U);
  EXPECT_THAT(refused.outputLines[1], HasSubstr(",error,"));
  EXPECT_THAT(refused.outputLines[1], HasSubstr("lp exited with status 1"));
  EXPECT_THAT(refused.errors, HasSubstr("3 of 3 rows failed (lines 2, 3, 4)"));
}

}  // namespace
}  // namespace batch
