// One printed report from its printer job: the page layout alone, and the whole PDF (layout,
// pangocairo with IPAGothic, the embedded font subset). The PDF's size is a counter. And one
// report added to a PDF print file that already holds 0 or 200 (an incremental update, synced):
// the time must not grow with the reports before it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialogue/program.hpp"
#include "platform/buffer_devices.hpp"
#include "print/job_pdf.hpp"
#include "print/printing_spooler.hpp"
#include "print_engine/page_layout.hpp"
#include "print_engine/pdf_writer.hpp"
#include "textio/io_units.hpp"

namespace {

const std::string kPrintedCaseA =
    "1\nFT-101\nJ-2026-001\nWATER\n3\n1\n120\n80\n990\n80\n5\n0.8\n1\n150\n6\n2500\n\n1\n\n3\n";

std::string reportJob() {
  platform::BufferDevices devices(kPrintedCaseA);
  textio::IoUnits io(devices.devices(), encoding::TerminalEncoding::cp932);
  dialogue::runProgram(io);
  return devices.printJobs().at(0);
}

void layOutReport(benchmark::State& state) {
  const std::string job = reportJob();
  for (auto _ : state) {
    benchmark::DoNotOptimize(print::layOutJob(job, print::pageGeometryFor(print::kA4).grid));
  }
}

void renderReportPdf(benchmark::State& state) {
  const std::string job = reportJob();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const print::PdfResult pdf = print::renderJobPdf(job, "FT-101");
    if (pdf.failure) state.SkipWithError(pdf.failure->c_str());
    bytes = pdf.pdf.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

// The jobs would go to lp without a file; none is ever handed on here.
class NoSpooler : public platform::PrintSpooler {
 public:
  std::optional<platform::Failure> submit(const platform::PrintJob& /*job*/) override {
    return platform::Failure{0, "no spooler"};
  }
};

void addReportToPrintFile(benchmark::State& state) {
  const platform::PrintJob job{reportJob(), "FT-101"};
  char folder[] = "/tmp/orifice-bench-XXXXXX";
  if (::mkdtemp(folder) == nullptr) state.SkipWithError("cannot make a folder");
  const std::string path = std::string(folder) + "/reports.pdf";
  NoSpooler lp;
  print::PrintingSpooler spooler(lp, {"pdf", path});
  for (int64_t i = 0; i < state.range(0); ++i) {
    if (auto failure = spooler.submit(job)) state.SkipWithError(failure->text().c_str());
  }
  for (auto _ : state) {
    if (auto failure = spooler.submit(job)) state.SkipWithError(failure->text().c_str());
  }
  std::remove(path.c_str());
  ::rmdir(folder);
}

BENCHMARK(layOutReport);
BENCHMARK(renderReportPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(addReportToPrintFile)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
