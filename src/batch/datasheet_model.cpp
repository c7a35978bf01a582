#include "batch/datasheet_model.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <ctime>
#include <optional>
#include <vector>

#include "batch/datasheet_chart.hpp"
#include "batch/device_texts.hpp"
#include "batch/finding_text.hpp"
#include "batch/restriction_datasheet.hpp"
#include "batch/row_case.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_pipe.hpp"
#include "batch/row_quantities.hpp"
#include "batch/row_texts.hpp"
#include "batch/row_writer.hpp"
#include "checks/finding.hpp"
#include "materials/catalogue.hpp"
#include "print_boundary/source_date.hpp"
#include "sizing/device_equations.hpp"
#include "units/constants.hpp"
#include "version/version.hpp"

namespace batch {
namespace {

using cases::Figure;
using checks::Finding;
using print::SheetBlock;
using print::SheetRow;

std::string withUnit(const std::string& number, std::string_view unit) {
  if (unit.empty()) return number;
  return number + " " + std::string(unit);
}

std::string quantity(double value, std::string_view unit) {
  return withUnit(sheetNumber(value, kQuantity), unit);
}

// A cell without its figure: the dash, and why the figure is missing.
std::string missing(std::string_view why) {
  return std::string(kMissing) + " " + std::string(why);
}
constexpr std::string_view kNoneForThisRow = "none for this row";

std::string_view standardName(Standard standard) {
  switch (standard) {
    case Standard::iso1991:
      return "ISO 5167-1:1991";
    case Standard::iso2003:
      break;
  }
  return "ISO 5167-2:2003";
}

// The publication a row is computed by: the orifice's standard, or the device's part.
std::string_view rowStandardName(const RowCase& row) {
  if (row.device == cases::PrimaryDevice::orifice) return standardName(row.standard);
  return partText(sizing::deviceEquations(row.device).part).name;
}

std::string_view tapName(sizing::TapType taps) {
  switch (taps) {
    case sizing::TapType::corner:
      return "corner taps";
    case sizing::TapType::dAndDHalf:
      return "D and D/2 taps";
    case sizing::TapType::flange:
      return "flange taps";
    case sizing::TapType::venaContracta:
      break;
  }
  return "vena contracta taps";
}

// Where a device whose taps are part of its design has them.
std::string byThePart(const RowCase& row) {
  return "as " + std::string(rowStandardName(row)) + " places them";
}

// Why the tap distances are not figures of the row: taps at a fixed place, or the device's.
std::string noTapDistances(const RowCase& row) {
  if (sizing::deviceEquations(row.device).taps.empty()) return missing(byThePart(row));
  switch (row.itap) {
    case sizing::TapType::corner:
      return missing("corner taps: at the plate's faces");
    case sizing::TapType::flange:
      return missing("flange taps: 25.4 mm from the plate's faces");
    case sizing::TapType::dAndDHalf:
    case sizing::TapType::venaContracta:
      break;
  }
  return missing(kNoneForThisRow);
}

std::string solvedName(const RowCase& row) {
  switch (row.solve) {
    case Solve::bore: {
      std::string name(deviceText(row.device).dimensionName);
      name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
      return "the " + name + " at 20 DEG-C";
    }
    case Solve::flow:
      return "the maximum flow at the differential pressure";
    case Solve::dp:
      break;
  }
  return "the differential pressure at the maximum flow";
}

std::string materialName(materials::MaterialCode code) {
  const materials::MaterialEntry* entry = materials::findMaterial(code);
  return entry != nullptr ? std::string(entry->designation) : std::string();
}

// The phase that the row was solved in.
Phase phaseOf(const RowCase& row, const RowOutcome& outcome) {
  return outcome.result.fluid ? outcome.result.fluid->phase : row.phase;
}

// Whether the row's case leaves the limit of `finding`.
bool hasWarning(const RowOutcome& outcome, Finding finding) {
  return outcome.result.findings.contains(finding);
}

SheetBlock makeBlock(std::string title, std::vector<std::string> headings,
                     std::vector<double> widths) {
  return {std::move(title), std::move(headings), std::move(widths), {}, {}};
}

SheetRow cells(std::vector<std::string> texts) {
  return {std::move(texts), false};
}

SheetRow row2(std::string label, std::string value) {
  return cells({std::move(label), std::move(value)});
}

// The row's quantities that are given or solved, in the row's units; ΔP at the average flow.
struct SheetValues {
  double flowMax = 0;  // the row's flow unit
  double flowAvg = 0;
  double boreD20 = 0;  // mm
  double dpMax = 0;    // the row's dp unit
  DpAtFlowResult atAverage;
};

SheetBlock identification(const RowCase& row, const RowOutcome& outcome, std::string_view service) {
  SheetBlock block = makeBlock("Identification", {}, {0.36, 0.64});
  block.rows.push_back(row2("TAG No.", std::string(row.tag)));
  block.rows.push_back(row2("Job No.", std::string(row.job)));
  block.rows.push_back(row2("Fluid", std::string(row.fluid)));
  if (!service.empty()) block.rows.push_back(row2("Service", std::string(service)));
  block.rows.push_back(row2("Date", sheetDate()));
  block.rows.push_back(row2("Program", "orifice " + std::string(version::kVersion)));
  block.rows.push_back(row2("Standard", std::string(rowStandardName(row))));
  block.rows.push_back(row2("Solved for", solvedName(row)));
  block.rows.push_back(row2("Status", std::string(statusName(outcome.status))));
  return block;
}

// The state's Z and molar mass and the composition as used (mol%), of a natural gas's model; the
// base conditions of its base density go with the model's name (naturalGasModel).
void addNaturalGas(const cases::FluidState& state, SheetBlock& block) {
  const cases::NaturalGasState& gas = *state.naturalGas;
  block.rows.push_back(cells({"Z, molar mass", quantity(gas.compressibilityFactor, ""),
                              quantity(gas.molarMassKgPerMol * 1000.0, "g/mol")}));
  // By formula, to four digits, eight components a line.
  static constexpr std::array<std::string_view, cases::kGasComponentCount> kFormulas{
      "CH4", "N2",  "CO2",  "C2H6", "C3H8", "iC4", "nC4", "iC5", "nC5", "nC6", "nC7",
      "nC8", "nC9", "nC10", "H2",   "O2",   "CO",  "H2O", "H2S", "He",  "Ar"};
  std::string shares;
  int inLine = 0;
  bool first = true;
  const auto flush = [&] {
    block.rows.push_back(cells({first ? "Composition, mol%" : "", shares}));
    first = false;
    shares.clear();
    inLine = 0;
  };
  for (std::size_t i = 0; i < gas.composition.size(); ++i) {
    if (gas.composition[i] == 0.0) continue;
    if (inLine == 8) flush();
    if (!shares.empty()) shares += ", ";
    shares += fmt::format("{} {:.4g}", kFormulas[i], gas.composition[i] * 100.0);
    ++inLine;
  }
  if (!shares.empty()) flush();
}

// "GERG-2008, base conditions normal (0 DEG-C, 101.325 kPa)": the model of a natural gas, and
// the base conditions of the base density it gave.
std::string naturalGasModel(const RowCase& row, const cases::FluidState& state) {
  std::string model(row.fluidModel->publication);
  if (!state.baseDensityKgPerM3) return model;
  const cases::BaseState base = baseStateOf(row.baseConditions);
  return model + ", base conditions " + std::string(baseConditionsName(row.baseConditions)) + " (" +
         quantity(base.temperatureK - units::kZeroCelsiusK, "DEG-C") + ", " +
         quantity(base.pressurePa / units::kPascalPerKPa, "kPa") + ")";
}

SheetBlock processConditions(const RowCase& row, const cases::FluidState& state,
                             const SheetValues& v) {
  const UsedFluid fluid = usedFluid(row, state);
  SheetBlock block =
      makeBlock("Process conditions", {"", "row's unit", "SI", ""}, {0.34, 0.26, 0.26, 0.14});
  const double toBase = flowUnitToBase(row, state);
  const bool mass = row.flowUnit->mass;
  // Base flows: m3/h of volume or t/h of mass; SI: m3/s or kg/s.
  const auto flowSi = [&](double flow) {
    return mass ? quantity(flow * toBase / (units::kSecondsPerHour / units::kKgPerTonne), "kg/s")
                : quantity(flow * toBase / units::kSecondsPerHour, "m3/s");
  };
  const std::string unit(row.flowUnit->name);
  SheetRow max = cells({"Maximum flow", quantity(v.flowMax, unit), flowSi(v.flowMax)});
  if (row.solve == Solve::flow) {
    max.solved = true;
    max.cells.emplace_back(kSolvedMark);
  }
  block.rows.push_back(max);
  block.rows.push_back(cells({"Average flow", quantity(v.flowAvg, unit), flowSi(v.flowAvg)}));
  if (row.flowUnit->base != FlowBase::none) {
    const bool normal = row.baseConditions == BaseConditions::normal;
    const double base = state.baseDensityKgPerM3.value_or(row.densityBase.value);
    block.rows.push_back(
        cells({normal ? "Density at normal conditions" : "Density at base conditions",
               quantity(base, normal ? "kg/Nm3" : "kg/m3"), quantity(base, "kg/m3")}));
  }
  const double pa = absolutePressurePa(row);
  const QuantityUnit& pu = *row.pressureUnit;
  if (row.pressure.given) {
    block.rows.push_back(
        cells({"Upstream pressure", quantity((row.pressure.value - pu.offset) / pu.toBase, pu.name),
               quantity(pa / units::kPascalPerKPa, "kPa abs")}));
  } else {
    block.rows.push_back(
        cells({"Upstream pressure",
               missing(fluid.phase == Phase::liquid ? "not given: a liquid row needs none"
                                                    : "not given")}));
  }
  block.rows.push_back(cells({"Temperature", quantity(row.temperature.value, "DEG-C"),
                              quantity(row.temperature.value + units::kZeroCelsiusK, "K")}));
  block.rows.push_back(cells({"Density", quantity(fluid.densityKgPerM3, "kg/m3"),
                              quantity(fluid.densityKgPerM3, "kg/m3")}));
  block.rows.push_back(
      cells({"Viscosity",
             quantity(fluid.viscosityCp / row.viscosityUnit->toBase, row.viscosityUnit->name),
             quantity(fluid.viscosityCp / units::kCentipoisePerPascalSecond, "Pa.s")}));
  if (fluid.kappa) {
    block.rows.push_back(
        cells({"Isentropic exponent", quantity(*fluid.kappa, ""), quantity(*fluid.kappa, "")}));
  }
  std::string phase = fluid.phase == Phase::gas ? "gas" : "liquid";
  std::string model = "as given";
  if (state.region) {
    model = std::string(row.fluidModel->publication) + ", region " + std::to_string(*state.region);
  }
  if (state.naturalGas) {
    model = naturalGasModel(row, state);
    addNaturalGas(state, block);
  }
  block.rows.push_back(cells({"Phase, properties", phase + ", " + model}));
  return block;
}

SheetBlock element(const RowCase& row, const RowOutcome& outcome, const SheetValues& v) {
  const std::string hot = "at " + sheetNumber(row.temperature.value, kQuantity) + " DEG-C";
  const bool orifice = row.device == cases::PrimaryDevice::orifice;
  const bool chosenTaps = !sizing::deviceEquations(row.device).taps.empty();
  SheetBlock block = makeBlock("Element", {"", "at 20 DEG-C", hot, ""}, {0.34, 0.26, 0.26, 0.14});
  block.rows.push_back(cells({"Primary device", std::string(deviceText(row.device).name)}));
  block.rows.push_back(cells(
      {"Pressure taps", chosenTaps ? std::string(tapName(row.itap)) : missing(byThePart(row))}));
  block.rows.push_back(cells({"Pipe material", materialName(row.pipeMaterial)}));
  block.rows.push_back(
      cells({orifice ? "Plate material" : "Element material", materialName(row.plateMaterial)}));
  const auto mm = [](const std::optional<double>& x) {
    return x ? sheetNumber(*x, kMillimetres) + " mm" : missing(kNoneForThisRow);
  };
  block.rows.push_back(cells(
      {"Pipe inner diameter D", mm(row.pipeId.value), mm(rowFigure(outcome, Figure::pipeDt))}));
  if (row.pipe) {
    // A table's D is nominal: the pipe as made lies within the wall's mill tolerance of it.
    block.rows.push_back(cells({"Pipe size, schedule", pipeDescription(row),
                                std::string(installation::pipeStandardName(row.pipe->standard))}));
    block.rows.push_back(
        cells({"Pipe OD, wall", sheetNumber(row.pipe->outsideMm, kQuantity) + " mm, " +
                                    sheetNumber(row.pipe->wallMm, kQuantity) + " mm"}));
    block.rows.push_back(cells({"D nominal: measure before the bore is cut"}));
  }
  SheetRow bore = cells({std::string(deviceText(row.device).dimensionName), mm(v.boreD20),
                         mm(rowFigure(outcome, Figure::boreDt))});
  if (row.solve == Solve::bore) {
    bore.solved = true;
    bore.cells.emplace_back(kSolvedMark);
  }
  block.rows.push_back(bore);
  if (const auto beta = rowFigure(outcome, Figure::beta)) {
    block.rows.push_back(cells({"Diameter ratio beta", "", sheetNumber(*beta, kRatio)}));
  }
  const auto xu = rowFigure(outcome, Figure::upstreamTap);
  const auto xd = rowFigure(outcome, Figure::downstreamTap);
  block.rows.push_back(cells({"Tap distances upstream / downstream",
                              xu && xd ? mm(xu) + " / " + mm(xd) : noTapDistances(row)}));
  return block;
}

SheetBlock results(const RowCase& row, const RowOutcome& outcome, const SheetValues& v) {
  SheetBlock block = makeBlock("Results", {}, {0.5, 0.34, 0.16});
  const auto figure = [&](const char* label, Figure r, SheetNumber format) {
    if (const auto x = rowFigure(outcome, r)) {
      block.rows.push_back(row2(label, sheetNumber(*x, format)));
    }
  };
  const auto ratio = [&](const char* label, Figure r) { figure(label, r, kRatio); };
  ratio("Discharge coefficient C", Figure::c);
  ratio("Velocity of approach factor E", Figure::e);
  ratio("Expansibility factor epsilon", Figure::epsilon);
  ratio("Flow coefficient alpha = C E", Figure::alpha);
  const auto whole = [&](const char* label, Figure r) { figure(label, r, kWhole); };
  whole("Reynolds number at maximum flow", Figure::reynoldsMax);
  whole("Reynolds number at average flow", Figure::reynoldsAverage);
  const std::string dpUnit(row.dpUnit->name);
  SheetRow dpMax = row2("Differential pressure at maximum flow", quantity(v.dpMax, dpUnit));
  if (row.solve == Solve::dp) {
    dpMax.solved = true;
    dpMax.cells.emplace_back(kSolvedMark);
  }
  block.rows.push_back(dpMax);
  block.rows.push_back(row2(
      "Differential pressure at average flow",
      v.atAverage.point ? quantity(v.atAverage.point->dp, dpUnit) : missing(v.atAverage.failure)));
  if (const auto loss = rowFigure(outcome, Figure::pressureLoss)) {
    block.rows.push_back(row2("Pressure loss at maximum flow", quantity(*loss, dpUnit)));
  }
  const auto percent = [&](const char* label, Figure r) {
    if (const auto x = rowFigure(outcome, r)) {
      block.rows.push_back(row2(label, withUnit(sheetNumber(*x, kPercent), "%")));
    }
  };
  percent("Uncertainty of C", Figure::dischargeUncertainty);
  percent("Uncertainty of epsilon", Figure::expansibilityUncertainty);
  return block;
}

// One limit: the quantity, its bound, the row's value and whether it holds.
SheetRow limitRow(std::string quantityName, std::string bound, const std::optional<double>& value,
                  SheetNumber format, bool holds) {
  return cells({std::move(quantityName), std::move(bound),
                value ? sheetNumber(*value, format) : missing(kNoneForThisRow),
                holds ? "holds" : "outside"});
}

// A bound as the warnings write it: from a million up, a power of ten's multiple as 1E8.
std::string boundNumber(double value) {
  if (value >= 1e6) {
    const int exponent = static_cast<int>(std::floor(std::log10(value)));
    const double mantissa = value / std::pow(10.0, exponent);
    if (std::fabs(mantissa - std::round(mantissa)) < 1e-9) {
      return sheetNumber(std::round(mantissa), kQuantity) + "E" + std::to_string(exponent);
    }
  }
  return sheetNumber(value, kQuantity);
}

std::string range(double low, double high, std::string_view unit) {
  return withUnit(boundNumber(low) + " to " + boundNumber(high), unit);
}

std::string atLeast(double low, std::string_view unit) {
  return withUnit("at least " + boundNumber(low), unit);
}

// A limit's bounds as the case's check evaluated them: "from ... to", "at least" or "up to", an
// open side left out.
std::string boundText(double low, double high, std::string_view unit) {
  if (std::isfinite(low) && std::isfinite(high)) return range(low, high, unit);
  if (std::isfinite(low)) return atLeast(low, unit);
  return withUnit("up to " + boundNumber(high), unit);
}

// The limits of use of the row's equations, as the case's check evaluated them (the engine's
// LimitFigures: its bounds at the case's beta and D), each with the row's figure it bounds and
// whether the row keeps it. The lowest Reynolds number of an orifice plate is a whole number:
// rounded as the 1991 check's product is, up to the next one for 2003.
SheetBlock limitsOfUse(const RowCase& row, const RowOutcome& outcome) {
  SheetBlock block = makeBlock("Limits of use", {"", "bound", "row", ""}, {0.34, 0.34, 0.18, 0.14});
  const bool device = row.device != cases::PrimaryDevice::orifice;
  const bool iso1991 = !device && row.standard == Standard::iso1991;
  const std::optional<double> dt = rowFigure(outcome, Figure::boreDt);
  const std::optional<double> pipe = rowFigure(outcome, Figure::pipeDt);
  const std::optional<double> beta = rowFigure(outcome, Figure::beta);
  for (const checks::LimitFigure& limit : outcome.result.limits) {
    const bool holds = !hasWarning(outcome, limit.limit);
    const auto add = [&](const char* name, std::string_view unit, std::optional<double> value,
                         SheetNumber format) {
      block.rows.push_back(
          limitRow(name, boundText(limit.lower, limit.upper, unit), value, format, holds));
    };
    switch (limit.limit) {
      case Finding::bore:
        add(device ? "d at working temperature" : "Bore d at working temperature", "mm", dt,
            kMillimetres);
        break;
      case Finding::pipe:
        if (iso1991 && row.itap == sizing::TapType::venaContracta) {
          add("Pipe D at 20 DEG-C", "mm", row.pipeId.value, kMillimetres);
        } else {
          add("Pipe D at working temperature", "mm", pipe, kMillimetres);
        }
        break;
      case Finding::beta:
        add("beta", "", beta, kRatio);
        break;
      case Finding::heightRatio:
        add("h/D", "", dt && pipe ? std::optional<double>(*dt / *pipe) : std::nullopt, kRatio);
        break;
      case Finding::reynolds:
        if (iso1991) {
          block.rows.push_back(limitRow(
              "Reynolds number, average flow", range(std::round(limit.lower), limit.upper, ""),
              rowFigure(outcome, Figure::reynoldsAverage), kWhole, holds));
        } else if (!device) {
          block.rows.push_back(limitRow("Reynolds number, maximum flow",
                                        atLeast(std::ceil(limit.lower), ""),
                                        rowFigure(outcome, Figure::reynoldsMax), kWhole, holds));
        } else {
          add("Reynolds number, maximum flow", "", rowFigure(outcome, Figure::reynoldsMax), kWhole);
        }
        break;
      case Finding::pressureRatio:
        if (phaseOf(row, outcome) == Phase::gas) {
          add("Pressure ratio p2/p1", "", rowFigure(outcome, Figure::pressureRatio), kRatio);
        }
        break;
      case Finding::reynoldsUnchecked:
      case Finding::flowAvgAboveMax:
      case Finding::temperatureOutsideTables:
        break;  // not limits of use
    }
  }
  return block;
}

SheetBlock messages(const RowOutcome& outcome) {
  SheetBlock block = makeBlock("Warnings and notes", {}, {1.0});
  block.cutNote = "the output's messages column holds every one whole";
  for (std::string& message : rowMessages(outcome)) {
    block.rows.push_back(cells({std::move(message)}));
  }
  if (block.rows.empty()) block.rows.push_back(cells({"none: the case keeps within every limit"}));
  return block;
}

}  // namespace

std::string sheetNumber(double value, SheetNumber format) {
  if (!std::isfinite(value)) return std::string(kMissing) + " not a finite number";
  if (!format.significant) return fmt::format("{:.{}f}", value, format.digits);
  if (value == 0) return "0";
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = std::max(0, format.digits - 1 - magnitude);
  std::string text = fmt::format("{:.{}f}", value, decimals);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string sheetDate() {
  if (std::optional<std::string> date = print::sourceDate("%Y-%m-%d")) return *date;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (::localtime_r(&now, &local) == nullptr) return {};
  return fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// The run about the device: the fitting, and each straight length given beside what the
// device's table asks (in multiples of D).
SheetBlock straightRun(const cases::StraightRunFindings& run) {
  SheetBlock block = makeBlock("Straight lengths", {"", "given", "A", "B"}, {0.4, 0.2, 0.2, 0.2});
  const auto diameters = [](const std::optional<double>& x) {
    return x ? sheetNumber(*x, kQuantity) + " D" : std::string(kMissing);
  };
  block.rows.push_back(
      cells({"Upstream fitting",
             run.upstreamFitting
                 ? std::string(kFittingChoices[static_cast<std::size_t>(*run.upstreamFitting)].name)
                 : std::string(kMissing)}));
  const auto length = [&](const char* label, const std::optional<double>& given,
                          const std::optional<installation::RequiredLength>& asked) {
    block.rows.push_back(
        cells({label, diameters(given), asked ? diameters(asked->a) : std::string(kMissing),
               asked ? diameters(asked->b) : std::string(kMissing)}));
  };
  length("Upstream straight length", run.upstreamLengthD, run.lengths.upstream);
  length("Downstream straight length", run.downstreamLengthD, run.lengths.downstream);
  return block;
}

// The flow's uncertainty at the maximum flow, term by term: each input's uncertainty, its
// sensitivity and its part (%, k = 2).
SheetBlock flowBudget(const installation::FlowUncertainty& budget) {
  SheetBlock block = makeBlock("Uncertainty of the flow (k = 2)",
                               {"", "input", "sensitivity", "part"}, {0.4, 0.2, 0.2, 0.2});
  const auto name = [](installation::UncertaintySource source) -> std::string {
    using installation::UncertaintySource;
    switch (source) {
      case UncertaintySource::dischargeCoefficient:
        return "Discharge coefficient C";
      case UncertaintySource::expansibility:
        return "Expansibility epsilon";
      case UncertaintySource::pipeDiameter:
        return "Pipe diameter D";
      case UncertaintySource::bore:
        return "Bore d";
      case UncertaintySource::differentialPressure:
        return "Differential pressure";
      case UncertaintySource::density:
        return "Density, flowing";
      case UncertaintySource::baseDensity:
        break;
    }
    return "Density, base conditions";
  };
  for (std::size_t i = 0; i < budget.termCount; ++i) {
    const installation::UncertaintyTerm& term = budget.terms[i];
    block.rows.push_back(
        cells({name(term.source), withUnit(sheetNumber(term.inputPercent, kPercent), "%"),
               sheetNumber(term.sensitivity, kPercent),
               withUnit(sheetNumber(term.contributionPercent, kPercent), "%")}));
  }
  SheetRow total = cells(
      {"Flow at its maximum", "", "", withUnit(sheetNumber(budget.flowPercent, kPercent), "%")});
  block.rows.push_back(total);
  return block;
}

print::Datasheet datasheetOf(const RowCase& row, const RowOutcome& outcome,
                             std::string_view service) {
  // A restriction orifice meters nothing: its sheet is its stages'.
  if (row.device == cases::PrimaryDevice::restrictionOrifice && outcome.result.restriction) {
    return restrictionDatasheet(row, outcome, service);
  }
  SheetValues v;
  const double toBase = flowUnitToBase(row);
  v.flowMax =
      row.solve == Solve::flow ? solvedCell(outcome).value_or(0.0) : row.flowMax.value / toBase;
  v.flowAvg = row.flowAvg.given ? row.flowAvg.value / toBase : v.flowMax;
  v.boreD20 = row.solve == Solve::bore
                  ? toDefaultUnit(*row.boreUnit, solvedCell(outcome).value_or(0.0))
                  : row.bore.value;
  v.dpMax = row.solve == Solve::dp ? solvedCell(outcome).value_or(0.0)
                                   : row.dp.value / row.dpUnit->toBase;
  v.atAverage = dpAtFlow(row, v.boreD20, v.flowAvg);

  print::Datasheet sheet;
  sheet.title = "Flow element data sheet  " + std::string(row.tag);
  sheet.subtitle = std::string(deviceText(row.device).name);
  if (!sizing::deviceEquations(row.device).taps.empty()) {
    sheet.subtitle += ", " + std::string(tapName(row.itap));
  }
  sheet.subtitle += " · " + std::string(rowStandardName(row)) + " · solved for " + solvedName(row);
  sheet.creator = "orifice " + std::string(version::kVersion);
  sheet.left = {identification(row, outcome, service),
                processConditions(row, outcome.result.fluid.value_or(cases::FluidState{}), v),
                element(row, outcome, v)};
  sheet.right = {results(row, outcome, v), limitsOfUse(row, outcome)};
  if (outcome.result.straightRun) sheet.right.push_back(straightRun(*outcome.result.straightRun));
  if (outcome.result.flowBudget) sheet.right.push_back(flowBudget(*outcome.result.flowBudget));
  sheet.wide = {messages(outcome)};
  sheet.chart = dpChart(row, v.boreD20, v.flowMax, v.flowAvg);
  return sheet;
}

}  // namespace batch
