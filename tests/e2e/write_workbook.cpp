// usage: write_workbook INDEX OUTPUT SHEET_ROWS
// orifice batch --format xlsx -o OUTPUT INDEX with results sheets of SHEET_ROWS rows (the two
// header rows included) in place of Excel's 1048576, so that a test sees the rows go on in a
// second sheet without a million rows.
#include <cstdlib>
#include <string>

#include "batch/run_batch.hpp"
#include "platform/posix_devices.hpp"

namespace {

class NoSpooler : public platform::PrintSpooler {
 public:
  std::optional<platform::Failure> submit(const platform::PrintJob&) override {
    return platform::Failure{0, "no spooler"};
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  batch::BatchOptions options;
  options.input = argv[1];
  options.output = argv[2];
  options.format = batch::OutputFormat::xlsx;
  options.sheetRows = std::stoul(argv[3]);
  platform::FdSink output(1);
  platform::FdSink errors(2);
  NoSpooler spooler;
  return batch::runBatch(options, {0, output, errors, spooler, 1, false});
}
