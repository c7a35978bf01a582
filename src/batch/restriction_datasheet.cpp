#include "batch/restriction_datasheet.hpp"

#include <string>
#include <utility>
#include <vector>

#include "batch/datasheet_model.hpp"
#include "batch/restriction_row.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_quantities.hpp"
#include "batch/row_texts.hpp"
#include "batch/row_writer.hpp"
#include "materials/catalogue.hpp"
#include "restriction/stage_sharing.hpp"
#include "units/constants.hpp"
#include "version/version.hpp"

namespace batch {
namespace {

using print::SheetBlock;
using print::SheetRow;

std::string withUnit(const std::string& number, std::string_view unit) {
  return unit.empty() ? number : number + " " + std::string(unit);
}

std::string quantity(double value, std::string_view unit) {
  return withUnit(sheetNumber(value, kQuantity), unit);
}

SheetBlock makeBlock(std::string title, std::vector<std::string> headings,
                     std::vector<double> widths) {
  SheetBlock block;
  block.title = std::move(title);
  block.headings = std::move(headings);
  block.widths = std::move(widths);
  return block;
}

SheetRow cells(std::vector<std::string> texts) {
  return {std::move(texts), false};
}

SheetRow solvedRow(std::vector<std::string> texts, bool solved) {
  SheetRow row{std::move(texts), solved};
  if (solved) row.cells.emplace_back(kSolvedMark);
  return row;
}

std::string materialName(materials::MaterialCode code) {
  const materials::MaterialEntry* entry = materials::findMaterial(code);
  return entry != nullptr ? std::string(entry->designation) : std::string();
}

std::string_view modelName(restriction::PlateModel model) {
  switch (model) {
    case restriction::PlateModel::iso5167Thin:
      break;
    case restriction::PlateModel::idelchik:
      return "Idelchik, thick-edged orifice (Diagram 4-15)";
  }
  return "ISO 5167-2:2003, thin plate (corner taps' C, 5.4.1's loss)";
}

std::string solvedName(Solve solve) {
  switch (solve) {
    case Solve::bore:
      return "the bores at 20 DEG-C";
    case Solve::flow:
      return "the maximum flow at the pressure drop";
    case Solve::dp:
      break;
  }
  return "the pressure drop at the maximum flow";
}

}  // namespace

print::Datasheet restrictionDatasheet(const RowCase& row, const RowOutcome& outcome,
                                      std::string_view service) {
  const cases::RestrictionFigures& r = *outcome.result.restriction;
  const cases::FluidState fluid = outcome.result.fluid.value_or(cases::FluidState{});
  const bool gas = fluid.phase == Phase::gas;
  const std::string flowUnit(row.flowUnit->name);
  const std::string pressureUnit(row.pressureUnit->name);
  const std::string dropUnit(row.pressureDropUnit->name);
  const std::string boreUnit(row.boreUnit->name);
  const double flow = row.solve == Solve::flow ? solvedCell(outcome).value_or(0.0)
                                               : row.flowMax.value / flowUnitToBase(row);
  const double drop = row.solve == Solve::dp
                          ? solvedCell(outcome).value_or(0.0)
                          : row.pressureDrop.value / row.pressureDropUnit->toBase;

  SheetBlock identification = makeBlock("Identification", {}, {0.36, 0.64});
  identification.rows.push_back(cells({"TAG No.", std::string(row.tag)}));
  identification.rows.push_back(cells({"Job No.", std::string(row.job)}));
  identification.rows.push_back(cells({"Fluid", std::string(row.fluid)}));
  if (!service.empty()) identification.rows.push_back(cells({"Service", std::string(service)}));
  identification.rows.push_back(cells({"Date", sheetDate()}));
  identification.rows.push_back(cells({"Program", "orifice " + std::string(version::kVersion)}));
  identification.rows.push_back(cells({"Solved for", solvedName(row.solve)}));
  identification.rows.push_back(cells({"Status", std::string(statusName(outcome.status))}));

  const UsedFluid used = usedFluid(row, fluid);
  SheetBlock process = makeBlock("Process conditions", {}, {0.5, 0.34, 0.16});
  process.rows.push_back(
      solvedRow({"Maximum flow", quantity(flow, flowUnit)}, row.solve == Solve::flow));
  process.rows.push_back(
      cells({"Inlet pressure p1",
             quantity(pressureInRowUnit(row, r.stages.front().inletPa), pressureUnit)}));
  process.rows.push_back(
      cells({"Outlet pressure p2",
             quantity(pressureInRowUnit(row, r.stages.back().outletPa), pressureUnit)}));
  process.rows.push_back(
      solvedRow({"Pressure drop p1 - p2", quantity(drop, dropUnit)}, row.solve == Solve::dp));
  process.rows.push_back(cells({"Temperature", quantity(row.temperature.value, "DEG-C")}));
  process.rows.push_back(cells({"Density at p1", quantity(used.densityKgPerM3, "kg/m3")}));
  process.rows.push_back(cells({"Viscosity", quantity(used.viscosityCp, "cP")}));
  if (used.kappa) process.rows.push_back(cells({"Isentropic exponent", quantity(*used.kappa, "")}));
  if (!gas && fluid.vapourPressurePa) {
    process.rows.push_back(cells(
        {"Vapour pressure", quantity(*fluid.vapourPressurePa / units::kPascalPerKPa, "kPaA")}));
  }
  process.rows.push_back(cells({"Phase", gas ? "gas" : "liquid"}));

  SheetBlock plate = makeBlock("Plate", {}, {0.5, 0.5});
  plate.rows.push_back(cells({"Primary device", "restriction orifice"}));
  plate.rows.push_back(cells({"Pipe material", materialName(row.pipeMaterial)}));
  plate.rows.push_back(cells({"Plate material", materialName(row.plateMaterial)}));
  plate.rows.push_back(
      cells({"Pipe inner diameter D at 20 DEG-C", quantity(row.pipeId.value, "mm")}));
  plate.rows.push_back(cells({"Plate thickness", quantity(row.plateThickness.value, "mm")}));
  const int holes = row.holes.given ? static_cast<int>(row.holes.value) : 1;
  plate.rows.push_back(cells({"Holes per plate", std::to_string(holes)}));
  plate.rows.push_back(
      cells({"Stages", std::to_string(r.stages.size()) + (row.stages.automatic ? " (auto)" : "")}));
  plate.rows.push_back(cells({"Coefficients", std::string(modelName(r.model))}));
  if (r.stages.size() > 1) {
    plate.rows.push_back(
        cells({"Least spacing of the stages",
               quantity(r.stageSpacingM * units::kMmPerMetre, "mm") + " (" +
                   sheetNumber(restriction::kStageSpacingPipeDiameters, kQuantity) + " D)"}));
  }

  SheetBlock results = makeBlock("Results", {}, {0.5, 0.34, 0.16});
  if (const auto c = rowFigure(outcome, cases::Figure::c)) {
    results.rows.push_back(
        cells({gas ? "Coefficient c (choked where a stage chokes)" : "Coefficient c",
               sheetNumber(*c, kRatio)}));
  }
  if (const auto beta = rowFigure(outcome, cases::Figure::beta)) {
    results.rows.push_back(
        cells({"Equivalent diameter ratio, stage 1", sheetNumber(*beta, kRatio)}));
  }
  if (const auto re = rowFigure(outcome, cases::Figure::reynoldsMax)) {
    results.rows.push_back(cells({"Pipe Reynolds number", sheetNumber(*re, kWhole)}));
  }

  std::vector<std::string> headings{"stage", "bore (" + boreUnit + ")"};
  headings.push_back("p in (" + pressureUnit + ")");
  headings.push_back("p out (" + pressureUnit + ")");
  headings.insert(headings.end(), {"p2/p1", "c", gas ? "choked" : "sigma"});
  SheetBlock stages =
      makeBlock("Stages", std::move(headings), {0.08, 0.15, 0.17, 0.17, 0.13, 0.12, 0.18});
  stages.cutNote = "the output's stage_bores and stage_pressures hold every stage";
  const std::vector<double> bores = stageList(outcome, StageList::bores);
  for (std::size_t k = 0; k < r.stages.size(); ++k) {
    const restriction::StageFigures& s = r.stages[k];
    std::string last;
    if (gas) {
      last = s.choked ? "yes" : "no";
    } else if (s.sigma) {
      last = sheetNumber(*s.sigma, kQuantity) + (s.cavitates ? " (cavitates)" : "");
    } else {
      last = std::string(kMissing) + " no pv";
    }
    stages.rows.push_back(
        solvedRow({std::to_string(k + 1), k < bores.size() ? sheetNumber(bores[k], kQuantity) : "",
                   sheetNumber(pressureInRowUnit(row, s.inletPa), kQuantity),
                   sheetNumber(pressureInRowUnit(row, s.outletPa), kQuantity),
                   sheetNumber(s.pressureRatio, kRatio), sheetNumber(s.c, kRatio), last},
                  false));
    stages.rows.back().solved = row.solve == Solve::bore;
  }

  SheetBlock messages = makeBlock("Warnings and notes", {}, {1.0});
  messages.cutNote = "the output's messages column holds every one whole";
  for (std::string& message : rowMessages(outcome)) {
    messages.rows.push_back(cells({std::move(message)}));
  }
  if (messages.rows.empty()) {
    messages.rows.push_back(cells({"none: no stage is choked or cavitates"}));
  }

  print::Datasheet sheet;
  sheet.title = "Restriction orifice data sheet  " + std::string(row.tag);
  sheet.subtitle = "restriction orifice, " + std::to_string(r.stages.size()) +
                   (r.stages.size() == 1 ? " stage" : " stages") + " · solved for " +
                   solvedName(row.solve);
  sheet.creator = "orifice " + std::string(version::kVersion);
  sheet.left = {std::move(identification), std::move(process), std::move(plate)};
  sheet.right = {std::move(results)};
  sheet.wide = {std::move(stages), std::move(messages)};
  return sheet;
}

}  // namespace batch
