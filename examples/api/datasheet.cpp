// The data sheet of the flange-tap case of examples/index.csv, written as a PDF by
// orifice::writeDataSheet; and the failure of a sheet of a case without a solution.
#include <cstdio>
#include <fstream>
#include <string>

#include "orifice/orifice.hpp"

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "datasheet: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return fail("usage: datasheet FOLDER");
  const std::string path = std::string(argv[1]) + "/FT-101.pdf";
  orifice::Case kase;
  kase.taps = orifice::Taps::flange;
  kase.plateMaterial = orifice::Material::sus304;
  kase.pipeD20M = 0.150;
  kase.temperatureK = 353.15;
  kase.fluid.densityKgPerM3 = 990;
  kase.fluid.viscosityPaS = 0.8e-3;
  kase.flowMax = 120.0 / 3600.0;
  kase.flowAvg = 80.0 / 3600.0;
  kase.dpPa = 2500 * 9.80665;

  orifice::SheetLabels labels;
  labels.tag = "FT-101";
  const std::optional<std::string> failure = orifice::writeDataSheet(kase, path, labels);
  if (failure) return fail(*failure);
  std::ifstream pdf(path, std::ios::binary);
  std::string start(5, '\0');
  pdf.read(start.data(), 5);
  if (start != "%PDF-") return fail(path + " is not a PDF");
  std::printf("%s\n", path.c_str());

  orifice::Case wide = kase;
  wide.solve = orifice::Solve::flow;
  wide.boreD20M = 0.151;  // wider than the pipe
  const std::optional<std::string> none = orifice::writeDataSheet(wide, path + ".wide", labels);
  if (!none) return fail("a sheet of a case without a solution");
  std::printf("%s\n", none->c_str());
  return 0;
}
