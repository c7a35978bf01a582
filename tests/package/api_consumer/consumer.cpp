// Sizes the flange-tap case of examples/index.csv through the installed API, once as a case in
// SI units and once as a row of cells, and prints both bores; given a folder, writes the case's
// data sheet there and says whether it could.
#include <cstdio>
#include <orifice/orifice.hpp>
#include <string>
#include <variant>
#include <vector>

int main(int argc, char** argv) {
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
  const orifice::Result result = orifice::solveCase(kase);
  if (result.failure || !result.figures.boreD20M) return 1;

  const std::vector<std::string> columns{"tag",           "taps",           "flow_max",  "flow_avg",
                                         "density",       "temperature",    "viscosity", "pipe_id",
                                         "pipe_material", "plate_material", "dp"};
  const std::vector<std::vector<orifice::Cell>> rows{
      {"FT-101", "flange", 120.0, 80.0, 990.0, 80.0, 0.8, 150.0, "SS41P", "SUS304", 2500.0}
  };
  const orifice::TableResult table = orifice::solveTable(columns, rows);
  if (!table.error.empty() || table.rows.size() != 1) return 1;
  for (std::size_t k = 0; k < table.columns.size(); ++k) {
    if (table.columns[k] != "bore") continue;
    const double* bore = std::get_if<double>(&table.rows[0][k]);
    if (bore == nullptr) return 1;
    std::printf("%.3f %.5f\n", *result.figures.boreD20M * 1000, *bore);
    // The sheet, or why not: the module from its installed place, wherever this program is.
    if (argc > 1) {
      const auto failure = orifice::writeDataSheet(kase, std::string(argv[1]) + "/sheet.pdf");
      std::printf("sheet: %s\n", failure ? failure->c_str() : "ok");
    }
    return 0;
  }
  return 1;
}
