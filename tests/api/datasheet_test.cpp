#include "orifice/datasheet.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/byte_source.hpp"
#include "batch/csv_reader.hpp"
#include "batch/report_output.hpp"
#include "batch/run_batch.hpp"
#include "platform/buffer_devices.hpp"
#include "support/scratch_folder.hpp"

namespace orifice {
namespace {

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every row of examples/index.csv: its sheet from the API is the file that
// `orifice batch --report DIR --report-format datasheet` writes for it, byte for byte.
TEST(WriteRowDataSheet, IsBatchsSheetByteForByte) {
  ASSERT_EQ(::setenv("SOURCE_DATE_EPOCH", "1767225600", 1), 0);
  const std::filesystem::path index = std::filesystem::path(ORIFICE_EXAMPLES_DIR) / "index.csv";
  const support::ScratchFolder batchScratch("api-datasheets-batch");
  const std::filesystem::path& batchFolder = batchScratch.path();
  batch::BatchOptions options;
  options.input = index.string();
  options.reportFolder = batchFolder.string();
  options.reportFormat = batch::ReportChoice::datasheet;
  options.jobs = 1;
  platform::BufferDevices buffers("");
  const platform::Devices devices = buffers.devices();
  (void)batch::runBatch(options, {0, devices.screen, devices.errors, devices.spooler});

  const std::string bytes = fileText(index);
  batch::StringSource source(bytes);
  batch::CsvReader reader(source);
  batch::CsvRecord record;
  ASSERT_TRUE(reader.readRecord(record));
  const std::vector<std::string> columns(record.cells.begin(), record.cells.end());
  const support::ScratchFolder apiScratch("api-datasheets");
  const std::filesystem::path& apiFolder = apiScratch.path();
  std::size_t compared = 0;
  for (std::size_t number = 1; reader.readRecord(record); ++number) {
    std::vector<Cell> cells;
    for (const std::string_view cell : record.cells) cells.emplace_back(std::string(cell));
    const std::string name = batch::reportFileName(number, record.cells.at(0), ".pdf");
    const std::filesystem::path path = apiFolder / name;
    const std::optional<std::string> failure = writeRowDataSheet(columns, cells, path.string());
    if (!std::filesystem::exists(batchFolder / name)) {
      EXPECT_TRUE(failure) << name << ": batch wrote no sheet, the API did";
      continue;
    }
    ASSERT_FALSE(failure) << name << ": " << *failure;
    EXPECT_EQ(fileText(path), fileText(batchFolder / name)) << name;
    ++compared;
  }
  EXPECT_GE(compared, 3U);
}

TEST(WriteDataSheet, SaysWhyItWroteNothing) {
  const support::ScratchFolder scratch("api-datasheet-failures");
  const std::filesystem::path& folder = scratch.path();
  Case wide;
  wide.solve = Solve::flow;
  wide.pipeD20M = 0.150;
  wide.boreD20M = 0.151;
  wide.temperatureK = 293.15;
  wide.fluid.densityKgPerM3 = 998;
  wide.fluid.viscosityPaS = 1e-3;
  wide.dpPa = 1e4;
  const std::optional<std::string> failure = writeDataSheet(wide, (folder / "wide.pdf").string());
  ASSERT_TRUE(failure);
  EXPECT_EQ(*failure, "no data sheet: column bore: not below the pipe at working temperature");
  EXPECT_FALSE(std::filesystem::exists(folder / "wide.pdf"));

  Case fine = wide;
  fine.boreD20M = 0.1;
  const std::optional<std::string> noFolder =
      writeDataSheet(fine, (folder / "missing" / "fine.pdf").string());
  ASSERT_TRUE(noFolder);
  EXPECT_NE(noFolder->find("missing/fine.pdf: cannot create: No such file or directory"),
            std::string::npos)
      << *noFolder;
}

}  // namespace
}  // namespace orifice
