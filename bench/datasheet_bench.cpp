// One data sheet: its model (the blocks' texts and the chart's 50 points, each a solve of the
// case for ΔP), and its PDF, written by a run's one writer or by a writer of its own (which finds
// and loads the fonts for that sheet alone). The PDF's size is a counter.
#include <benchmark/benchmark.h>

#include <string>

#include "batch/byte_source.hpp"
#include "batch/csv_reader.hpp"
#include "batch/datasheet_model.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_solver.hpp"
#include "print_engine/datasheet_pdf.hpp"

namespace {

// A 2003 natural-gas row sized for its bore, with a Reynolds number and p2/p1 that stay within
// the limits of use at its flows.
const std::string kIndex =
    "tag,standard,phase,solve,taps,flow_max,flow_avg,flow_unit,density,density_normal,"
    "temperature,pressure,pressure_unit,viscosity,kappa,pipe_material,pipe_id,plate_material,dp,"
    "dp_unit\n"
    "FT-403,2003,gas,bore,flange,36000,30000,Nm3/h,32.1,0.78,15,40,barA,0.012,1.3,SS41P,200,"
    "SUS304,50,kPa\n";

struct SolvedRow {
  batch::StringSource source{kIndex};
  batch::CsvReader reader{source};
  batch::CsvRecord record;
  batch::RowCase row;
  batch::RowOutcome outcome;

  SolvedRow() {
    reader.readRecord(record);
    const batch::HeaderMapping header = batch::mapHeader(record, batch::Solve::bore);
    reader.readRecord(record);
    static_cast<void>(
        batch::parseRow(record, header.map, batch::Solve::bore, row, batch::Standard::iso1991));
    outcome = batch::solveRow(row, record.line);
  }
};

void datasheetModel(benchmark::State& state) {
  const SolvedRow solved;
  for (auto _ : state) benchmark::DoNotOptimize(batch::datasheetOf(solved.row, solved.outcome));
}

void datasheetPdf(benchmark::State& state) {
  const SolvedRow solved;
  const print::Datasheet sheet = batch::datasheetOf(solved.row, solved.outcome);
  print::DatasheetPdfWriter writer;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const print::PdfResult pdf = writer.write(sheet);
    if (pdf.failure) state.SkipWithError(pdf.failure->c_str());
    bytes = pdf.pdf.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

void datasheetPdfOwnWriter(benchmark::State& state) {
  const SolvedRow solved;
  const print::Datasheet sheet = batch::datasheetOf(solved.row, solved.outcome);
  for (auto _ : state) benchmark::DoNotOptimize(print::writeDatasheetPdf(sheet));
}

}  // namespace

BENCHMARK(datasheetModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(datasheetPdf)->Unit(benchmark::kMicrosecond);
BENCHMARK(datasheetPdfOwnWriter)->Unit(benchmark::kMicrosecond);
