#include "orifice/solve.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "api/case_parts.hpp"
#include "api/failure_reason.hpp"
#include "batch/columns.hpp"
#include "batch/failure_text.hpp"
#include "batch/row_figures.hpp"
#include "batch/row_texts.hpp"
#include "cases/fluid_models.hpp"
#include "cases/solve_case.hpp"
#include "units/constants.hpp"

namespace orifice {
namespace {

// The engine's case and result behind an orifice::Result, with what batch's texts take of a row
// of it (its facts, in batch's default units).
struct Solved {
  cases::Case kase;
  cases::CaseResult result;
  batch::RowFacts facts;
};

// The public enumerations follow the engine's in order; the casts below rest on it.
static_assert(static_cast<int>(Device::conicalEntranceOrifice) + 1 == sizing::kPrimaryDeviceCount);
static_assert(static_cast<int>(cases::PrimaryDevice::conicalEntranceOrifice) ==
              static_cast<int>(Device::conicalEntranceOrifice));
static_assert(static_cast<int>(cases::PrimaryDevice::restrictionOrifice) ==
              static_cast<int>(Device::restrictionOrifice));
static_assert(static_cast<int>(Material::titan) + 1 == materials::kMaterialCatalogue.size());
static_assert(kGasComponentCount == cases::kGasComponentCount);

constexpr sizing::TapType tapType(Taps taps) {
  switch (taps) {
    case Taps::corner:
      return sizing::TapType::corner;
    case Taps::dAndDHalf:
      return sizing::TapType::dAndDHalf;
    case Taps::flange:
      return sizing::TapType::flange;
    case Taps::venaContracta:
      break;
  }
  return sizing::TapType::venaContracta;
}

constexpr cases::Solve engineSolve(Solve solve) {
  switch (solve) {
    case Solve::bore:
      return cases::Solve::bore;
    case Solve::flow:
      return cases::Solve::flow;
    case Solve::dp:
      break;
  }
  return cases::Solve::dp;
}

constexpr cases::FlowKind engineFlowKind(FlowKind kind) {
  switch (kind) {
    case FlowKind::volume:
      return cases::FlowKind::volume;
    case FlowKind::mass:
      return cases::FlowKind::mass;
    case FlowKind::baseVolume:
      break;
  }
  return cases::FlowKind::baseVolume;
}

constexpr cases::Phase enginePhase(Phase phase) {
  return phase == Phase::gas ? cases::Phase::gas : cases::Phase::liquid;
}

materials::MaterialCode materialCode(Material material) {
  return materials::kMaterialCatalogue[static_cast<std::size_t>(material)].code;
}

// The model's entry by its name or an alias, ASCII case-insensitive, or nullptr.
const cases::FluidModelEntry* findModel(std::string_view name) {
  for (const cases::FluidModelEntry& entry : cases::kFluidModels) {
    if (batch::equalsIgnoringCase(entry.name, name)) return &entry;
    for (const std::string_view alias : entry.aliases) {
      if (!alias.empty() && batch::equalsIgnoringCase(alias, name)) return &entry;
    }
  }
  return nullptr;
}

cases::Case engineCase(const Case& kase, const cases::FluidModelEntry* model) {
  cases::Case c;
  c.device = static_cast<cases::PrimaryDevice>(kase.device);
  c.taps = tapType(kase.taps);
  c.standard =
      kase.standard == Standard::iso2003 ? cases::Standard::iso2003 : cases::Standard::iso1991;
  c.solve = engineSolve(kase.solve);
  c.pipeMaterial = materialCode(kase.pipeMaterial);
  c.plateMaterial = materialCode(kase.plateMaterial);
  c.pipeD20M = kase.pipeD20M;
  c.boreD20M = kase.boreD20M;
  c.temperatureK = kase.temperatureK;
  c.pressurePa = kase.pressurePa;
  c.fluid.model = model;
  if (kase.fluid.phase) c.fluid.phase = enginePhase(*kase.fluid.phase);
  c.fluid.densityKgPerM3 = kase.fluid.densityKgPerM3;
  c.fluid.viscosityPaS = kase.fluid.viscosityPaS;
  c.fluid.kappa = kase.fluid.kappa;
  c.fluid.vapourPressurePa = kase.fluid.vapourPressurePa;
  c.fluid.baseDensityKgPerM3 = kase.fluid.baseDensityKgPerM3;
  if (kase.fluid.composition) c.fluid.composition = *kase.fluid.composition;
  c.flowKind = engineFlowKind(kase.flowKind);
  c.flowMax = kase.flowMax;
  c.flowAvg = kase.flowAvg;
  if (kase.base) c.base = cases::BaseState{kase.base->temperatureK, kase.base->pressurePa};
  c.dpPa = kase.dpPa;
  c.dischargeCoefficient = kase.dischargeCoefficient;
  c.dischargeUncertaintyPercent = kase.dischargeUncertaintyPercent;
  return c;
}

// What batch's texts take of a row of this case in the columns' default units: mmH2O, and
// m3/h or t/h by the kind of its flows.
batch::RowFacts factsOf(const Case& kase, const cases::Case& c, const cases::CaseResult& result) {
  batch::RowFacts facts;
  facts.device = c.device;
  facts.standard = c.standard;
  facts.taps = c.taps;
  facts.solve = c.solve;
  facts.givenPhase = c.fluid.phase.value_or(cases::Phase::liquid);
  facts.pipeMaterial = c.pipeMaterial;
  facts.plateMaterial = c.plateMaterial;
  facts.temperatureC = kase.temperatureK - units::kZeroCelsiusK;
  facts.fluidModel = c.fluid.model;
  facts.units.dpUnit = batch::kDpUnits.data();
  facts.units.flowUnit = batch::kFlowUnits.data();
  if (c.flowKind != cases::FlowKind::volume) {
    for (const batch::QuantityUnit& unit : batch::kFlowUnits) {
      if (unit.mass && unit.toBase == 1.0 && unit.base == batch::FlowBase::none) {
        facts.units.flowUnit = &unit;  // t/h
        break;
      }
    }
  }
  facts.units.flowKind = c.flowKind;
  facts.units.densityKgPerM3 = result.fluid ? result.fluid->densityKgPerM3 : 0.0;
  return facts;
}

Figures figuresOf(const cases::CaseResult& result) {
  Figures f;
  const cases::CaseFigures& c = result.figures;
  f.pipeDtM = c.pipeDtM;
  f.boreDtM = c.boreDtM;
  f.beta = c.beta;
  f.m = c.m;
  f.c = c.c;
  f.e = c.e;
  f.alpha = c.alpha;
  f.reynoldsMax = c.reynoldsMax;
  f.reynoldsAverage = c.reynoldsAverage;
  f.upstreamTapM = c.upstreamTapM;
  f.downstreamTapM = c.downstreamTapM;
  f.pressureLossPa = c.pressureLossPa;
  f.pipeAreaExpansion = c.pipeAreaExpansion;
  f.plateAreaExpansion = c.plateAreaExpansion;
  f.calculatedFlowKgPerS = c.calculatedFlowKgPerS;
  f.epsilon = c.epsilon;
  f.dischargeUncertaintyPercent = c.dischargeUncertaintyPercent;
  f.expansibilityUncertaintyPercent = c.expansibilityUncertaintyPercent;
  f.boreD20M = c.boreD20M;
  f.flowMaxKgPerS = c.flowMaxKgPerS;
  f.dpPa = c.dpPa;
  if (result.fluid) {
    const cases::FluidState& fluid = *result.fluid;
    f.densityKgPerM3 = fluid.densityKgPerM3;
    f.viscosityPaS = fluid.viscosityPaS;
    if (fluid.phase == cases::Phase::gas) f.kappa = fluid.kappa;
    f.if97Region = fluid.region;
    f.saturationPressurePa = fluid.saturationPressurePa;
    f.baseDensityKgPerM3 = fluid.baseDensityKgPerM3;
    if (fluid.naturalGas) {
      f.compressibilityFactor = fluid.naturalGas->compressibilityFactor;
      f.molarMassKgPerMol = fluid.naturalGas->molarMassKgPerMol;
    }
  }
  return f;
}

// The findings with their codes and texts, as batch's `warnings` and `messages` list them (the
// notes without a code, which follow the coded ones there, are a row's, not a case's).
std::vector<Finding> findingsOf(const Solved& solved) {
  batch::RowOutcome outcome;
  outcome.result = solved.result;
  outcome.facts = solved.facts;
  const std::vector<std::string_view> codes = batch::rowWarningCodes(outcome);
  std::vector<std::string> messages = batch::rowMessages(outcome);
  std::vector<Finding> findings;
  findings.reserve(codes.size());
  for (std::size_t i = 0; i < codes.size() && i < messages.size(); ++i) {
    findings.push_back({std::string(codes[i]), std::move(messages[i])});
  }
  return findings;
}

Result unknownModel(const Case& kase) {
  Result result;
  Failure& f = result.failure.emplace();
  f.reason = std::string(detail::kUnknownFluidModel);
  f.input = "fluid_model";
  f.message = "unknown fluid model '" + kase.fluid.model + "'";
  return result;
}

Result solveWith(cases::CaseSolver& solver, const Case& kase) {
  const cases::FluidModelEntry* model = findModel(kase.fluid.model);
  if (model == nullptr) return unknownModel(kase);
  Solved solved;
  solved.kase = engineCase(kase, model);
  if (std::optional<Failure> failure = detail::applyCaseParts(kase, solved.kase)) {
    Result result;
    result.failure = std::move(failure);
    return result;
  }
  solver.solve(solved.kase, solved.result);
  solved.facts = factsOf(kase, solved.kase, solved.result);
  Result result;
  result.figures = figuresOf(solved.result);
  detail::addPartFigures(solved.result, result.figures);
  if (solved.result.failure) {
    result.failure = detail::failureOf(*solved.result.failure, solved.facts);
  } else {
    result.findings = findingsOf(solved);
  }
  return result;
}

// The names and aliases of the engine's models, in its table's order.
constexpr auto kModelNames = [] {
  std::array<std::string_view, batch::kFluidModelChoices.size()> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = batch::kFluidModelChoices[i].name;
  return names;
}();

}  // namespace

struct Solver::State {
  cases::CaseSolver solver;
};

Solver::Solver() : state_(std::make_unique<State>()) {}
Solver::~Solver() = default;
Solver::Solver(Solver&&) noexcept = default;
Solver& Solver::operator=(Solver&&) noexcept = default;

Result Solver::solve(const Case& kase) {
  return solveWith(state_->solver, kase);
}

Result solveCase(const Case& kase) {
  cases::CaseSolver solver;
  return solveWith(solver, kase);
}

std::span<const std::string_view> fluidModels() {
  return kModelNames;
}

}  // namespace orifice
