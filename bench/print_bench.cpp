// One printed report from its printer job: the page layout alone, and the whole PDF (layout,
// pangocairo with IPAGothic, the embedded font subset). The PDF's size is a counter.
#include <benchmark/benchmark.h>

#include <string>

#include "dialogue/program.hpp"
#include "print/page_layout.hpp"
#include "print/pdf_writer.hpp"
#include "textio/buffer_devices.hpp"
#include "textio/io_units.hpp"

namespace {

const std::string kPrintedCaseA =
    "1\nFT-101\nJ-2026-001\nWATER\n3\n1\n120\n80\n990\n80\n5\n0.8\n1\n150\n6\n2500\n\n1\n\n3\n";

std::string reportJob() {
  textio::BufferDevices devices(kPrintedCaseA);
  textio::IoUnits io(devices.devices(), textio::TerminalEncoding::cp932);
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

BENCHMARK(layOutReport);
BENCHMARK(renderReportPdf)->Unit(benchmark::kMillisecond);

}  // namespace
