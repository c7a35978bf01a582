#include "orifice/datasheet.hpp"

#include <fcntl.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <utility>

#include "api/record_of_cells.hpp"
#include "batch/columns.hpp"
#include "batch/datasheet_model.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_solver.hpp"
#include "batch/row_texts.hpp"
#include "cases/solve_case.hpp"
#include "installation/pipe_standard.hpp"
#include "installation/straight_lengths.hpp"
#include "materials/catalogue.hpp"
#include "platform/replace_file.hpp"
#include "print/pdf_renderer.hpp"
#include "units/constants.hpp"

namespace orifice {
namespace {

// The PDF of a sheet, or why there is none.
struct SheetBytes {
  std::string pdf;
  std::optional<std::string> failure;
};

// The sheet of `cells` under `columns`, as batch makes it for that row of such an index.
SheetBytes rowSheet(std::span<const std::string> columns, std::span<const Cell> cells,
                    const TableOptions& options) {
  const detail::TableDefaults defaults = detail::tableDefaults(options);
  if (!defaults.error.empty()) return {{}, defaults.error};
  batch::CsvRecord header;
  header.line = 1;
  header.cells.assign(columns.begin(), columns.end());
  const batch::HeaderMapping mapping =
      batch::mapHeader(header, defaults.solve, options.keepColumns);
  if (!mapping.error.empty()) return {{}, mapping.error};
  const batch::ColumnMap& map = mapping.map;
  detail::RecordOfCells recordOfCells;
  const batch::CsvRecord& record = recordOfCells.make(cells, 0);
  cases::CaseSolver solver;
  batch::RowCase row;
  batch::RowOutcome outcome;
  const bool parsed =
      batch::solveRecord(record, map, defaults.solve, defaults.standard, solver, row, outcome);
  if (!parsed || outcome.status == batch::Status::error) {
    return {{}, "no data sheet: " + batch::rowTexts(outcome).messages};
  }
  // The carried `service` column, as the run finds it.
  std::string_view service;
  for (const std::size_t cell : map.extra) {
    if (batch::equalsIgnoringCase(map.cellNames[cell], "service") && cell < record.cells.size()) {
      service = batch::trimBlanks(record.cells[cell]);
    }
  }
  print::PdfRenderer renderer;
  print::PdfResult sheet = renderer.datasheet(batch::datasheetOf(row, outcome, service));
  return {std::move(sheet.pdf), std::move(sheet.failure)};
}

std::optional<std::string> writeSheet(const SheetBytes& sheet, const std::string& path) {
  if (sheet.failure) return sheet.failure;
  if (const auto failure = platform::replaceFile(AT_FDCWD, path, sheet.pdf, {})) {
    return path + ": " + failure->text();
  }
  return std::nullopt;
}

// A row of cells with the case's quantities in SI units (the units that batch's unit columns
// name for them), so that the row's numbers are the case's own.
struct CaseRow {
  std::vector<std::string> columns;
  std::vector<Cell> cells;
  void add(std::string_view column, Cell cell) {
    columns.emplace_back(column);
    cells.push_back(std::move(cell));
  }
  void add(std::string_view column, double value) { add(column, Cell(value)); }
  void add(std::string_view column, const char* text) { add(column, Cell(std::string(text))); }
  void addGiven(std::string_view column, const std::optional<double>& value) {
    if (value) add(column, Cell(*value));
  }
};

std::string joined(const std::vector<double>& values) {
  std::string text;
  for (const double value : values) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    if (!text.empty()) text += ';';
    text.append(digits.data(), end);
  }
  return text;
}

// The cells of the case's pipe by nominal size, its straight run, its inputs' uncertainties
// (in the units of the row's other cells: Pa, kPa of pressure, K) and a restriction orifice's
// plates (mm of thickness, as the column takes it; drop in Pa; bores in m).
void addParts(const Case& kase, CaseRow& r) {
  if (kase.nominalPipe) {
    const NominalPipe& pipe = *kase.nominalPipe;
    r.add("pipe_size", pipe.size);
    r.add("schedule", pipe.schedule);
    if (pipe.standard) {
      r.add("pipe_standard", std::string(installation::pipeStandardName(
                                 static_cast<installation::PipeStandard>(*pipe.standard))));
    }
  }
  const StraightRun& run = kase.run;
  if (run.upstreamFitting) {
    r.add("upstream_fitting", std::string(installation::fittingName(
                                  static_cast<installation::Fitting>(*run.upstreamFitting))));
  }
  r.addGiven("upstream_length", run.upstreamLengthD);
  r.addGiven("downstream_length", run.downstreamLengthD);
  const InputUncertainties& u = kase.uncertainty;
  r.addGiven("u_pipe_id", u.pipeDiameterPercent);
  r.addGiven("u_bore", u.borePercent);
  r.addGiven("u_dp", u.dpPercent);
  r.addGiven("dp_span", u.dpSpanPa);
  r.addGiven("u_density", u.densityPercent);
  if (u.pressurePa) r.add("u_pressure", *u.pressurePa / units::kPascalPerKPa);
  r.addGiven("u_temperature", u.temperatureK);
  if (kase.device != Device::restrictionOrifice) return;
  const Restriction& plates = kase.restriction;
  r.add("plate_thickness", plates.plateThicknessM * units::kMmPerMetre);
  r.add("holes", static_cast<double>(plates.holes));
  if (kase.solve == Solve::bore || plates.stageBoresD20M.empty()) {
    r.add("stages",
          plates.stages == kAutoStages ? std::string("auto") : std::to_string(plates.stages));
  } else {
    r.add("stage_bores", joined(plates.stageBoresD20M));
  }
  if (kase.solve != Solve::dp) {
    r.add("pressure_drop", plates.pressureDropPa);
    r.add("pressure_drop_unit", "Pa");
  }
}

constexpr std::string_view kTapNames[] = {"corner", "d-and-d/2", "flange", "vena-contracta"};
constexpr std::string_view kSolveNames[] = {"bore", "flow", "dp"};

CaseRow caseRow(const Case& kase, const SheetLabels& labels) {
  CaseRow r;
  r.add("tag", labels.tag);
  r.add("job", labels.job);
  r.add("fluid", labels.fluid);
  r.add("service", labels.service);
  r.add("primary_device",
        std::string(batch::primaryDeviceName(static_cast<batch::PrimaryDevice>(kase.device))));
  if (kase.device == Device::orifice) {
    r.add("standard", kase.standard == Standard::iso2003 ? "2003" : "1991");
    r.add("taps", std::string(kTapNames[static_cast<std::size_t>(kase.taps)]));
  }
  r.add("solve", std::string(kSolveNames[static_cast<std::size_t>(kase.solve)]));
  r.add(
      "pipe_material",
      std::string(
          materials::kMaterialCatalogue[static_cast<std::size_t>(kase.pipeMaterial)].designation));
  r.add(
      "plate_material",
      std::string(
          materials::kMaterialCatalogue[static_cast<std::size_t>(kase.plateMaterial)].designation));
  if (kase.pipeD20M != 0 || !kase.nominalPipe) {
    r.add("pipe_id", kase.pipeD20M);
    r.add("pipe_id_unit", "m");
  }
  addParts(kase, r);
  if (kase.solve != Solve::bore) {
    const std::vector<double>& stages = kase.restriction.stageBoresD20M;
    const bool listed = kase.device == Device::restrictionOrifice && !stages.empty();
    r.add("bore", listed ? stages.front() : kase.boreD20M);
    r.add("bore_unit", "m");
  }
  r.add("temperature", kase.temperatureK);
  r.add("temperature_unit", "K");
  if (kase.pressurePa) r.add("pressure", *kase.pressurePa / units::kPascalPerKPa);
  if (kase.pressurePa || kase.uncertainty.pressurePa) r.add("pressure_unit", "kPaA");
  const Fluid& fluid = kase.fluid;
  r.add("fluid_model", fluid.model);
  if (fluid.phase) r.add("phase", *fluid.phase == Phase::gas ? "gas" : "liquid");
  r.addGiven("density", fluid.densityKgPerM3);
  r.addGiven("viscosity", fluid.viscosityPaS);
  r.add("viscosity_unit", "Pa.s");
  r.addGiven("kappa", fluid.kappa);
  if (fluid.vapourPressurePa) {
    r.add("vapour_pressure", *fluid.vapourPressurePa / units::kPascalPerKPa);
  }
  r.addGiven("density_base", fluid.baseDensityKgPerM3);
  if (fluid.composition) {
    const auto first = static_cast<std::size_t>(batch::InputIndex::methane);
    for (std::size_t i = 0; i < fluid.composition->size(); ++i) {
      r.add(batch::kInputColumns[first + i].name, (*fluid.composition)[i]);
    }
    r.add("composition_unit", "mole-fraction");
  }
  if (kase.solve != Solve::flow) {
    r.add("flow_max", kase.flowMax);
    r.addGiven("flow_avg", kase.flowAvg);
  }
  r.add("flow_unit", kase.flowKind == FlowKind::mass ? "kg/s" : "m3/s");
  const bool restriction = kase.device == Device::restrictionOrifice;
  if (kase.solve != Solve::dp && !restriction) r.add("dp", kase.dpPa);
  r.add("dp_unit", "Pa");
  if (!restriction) r.addGiven("discharge_coefficient", kase.dischargeCoefficient);
  r.addGiven("u_c", kase.dischargeUncertaintyPercent);
  return r;
}

}  // namespace

std::optional<std::string> writeRowDataSheet(std::span<const std::string> columns,
                                             std::span<const Cell> row, const std::string& path,
                                             const TableOptions& options) {
  return writeSheet(rowSheet(columns, row, options), path);
}

std::optional<std::string> writeDataSheet(const Case& kase, const std::string& path,
                                          const SheetLabels& labels) {
  if (kase.flowKind == FlowKind::baseVolume) {
    return "no data sheet: a flow at base conditions takes a table row with its flow_unit";
  }
  const CaseRow row = caseRow(kase, labels);
  SheetBytes sheet = rowSheet(row.columns, row.cells, {});
  // A case has no lines: its failure is named by its column alone.
  constexpr std::string_view kLine = "no data sheet: line 2, ";
  if (sheet.failure && sheet.failure->starts_with(kLine)) {
    sheet.failure->erase(kLine.size() - 8, 8);  // "line 2, "
  }
  return writeSheet(sheet, path);
}

}  // namespace orifice
