#include "cases/solve_case.hpp"

#include <array>
#include <optional>

#include "cases/input_findings.hpp"
#include "cases/operating_point.hpp"
#include "cases/orifice_plate.hpp"
#include "cases/primary_device.hpp"
#include "cases/state_findings.hpp"
#include "cases/validity_gate.hpp"

namespace cases {
namespace {

// DeviceEquations: a primary device's equations under one standard, or under its own part
// (no standard: the case's standard is not consulted).
struct DeviceEquations {
  PrimaryDevice device;
  std::optional<Standard> standard;
  void (*solve)(const Case&, const FluidState&, CaseResult&);
};

// One row per device and standard.
// clang-format off
constexpr std::array<DeviceEquations, sizing::kPrimaryDeviceCount + 1> kDevices{{
    {PrimaryDevice::orifice,                Standard::iso1991, solveOrificePlate1991},
    {PrimaryDevice::orifice,                Standard::iso2003, solveOrificePlate2003},
    {PrimaryDevice::isa1932Nozzle,          std::nullopt,      solvePrimaryDevice},
    {PrimaryDevice::longRadiusNozzle,       std::nullopt,      solvePrimaryDevice},
    {PrimaryDevice::venturiNozzle,          std::nullopt,      solvePrimaryDevice},
    {PrimaryDevice::venturiAsCast,          std::nullopt,      solvePrimaryDevice},
    {PrimaryDevice::venturiMachined,        std::nullopt,      solvePrimaryDevice},
    {PrimaryDevice::venturiRoughWelded,     std::nullopt,      solvePrimaryDevice},
    {PrimaryDevice::cone,                   std::nullopt,      solvePrimaryDevice},
    {PrimaryDevice::wedge,                  std::nullopt,      solvePrimaryDevice},
    {PrimaryDevice::eccentricOrifice,       std::nullopt,      solvePrimaryDevice},
    {PrimaryDevice::quarterCircleOrifice,   std::nullopt,      solvePrimaryDevice},
    {PrimaryDevice::conicalEntranceOrifice, std::nullopt,      solvePrimaryDevice},
}};
// clang-format on

// What a solution that is not one gave goes: the failure and the fluid's state stay.
void keepFailureOnly(CaseResult& result, const FluidState& fluid) {
  const CaseFailure failure = *result.failure;
  result = CaseResult{};
  result.failure = failure;
  result.fluid = fluid;
}

// The fluid's state among the figures, as the case was solved with it: κ of a gas only.
void setFluidFigures(const FluidState& fluid, CaseFigures& figures) {
  figures.densityKgPerM3 = fluid.densityKgPerM3;
  figures.viscosityPaS = fluid.viscosityPaS;
  if (fluid.phase == Phase::gas) figures.kappa = fluid.kappa;
  if (fluid.region) figures.region = *fluid.region;
  figures.saturationPressurePa = fluid.saturationPressurePa;
}

// The case by its device's equations under its standard, for the fluid's state `fluid`, into
// `result` (empty).
void solveEquations(const Case& kase, const FluidState& fluid, CaseResult& result) {
  const auto fail = [&](CaseInput input, FailureReason reason) {
    result.failure = CaseFailure{input, reason, std::nullopt, 0.0, 0.0};
  };
  if (kase.flowKind == FlowKind::baseVolume && fluid.phase == Phase::liquid) {
    fail(CaseInput::flowKind, FailureReason::baseVolumeOfLiquid);
    return;
  }
  const DeviceEquations* equations = nullptr;
  for (const DeviceEquations& row : kDevices) {
    if (row.device == kase.device && (!row.standard || *row.standard == kase.standard)) {
      equations = &row;
      break;
    }
  }
  if (equations == nullptr) {
    fail(CaseInput::device, FailureReason::noDeviceEquations);
    return;
  }
  // The 1991 sizing is the dialogue's fixed procedure, whose passes compute C themselves.
  if (kase.device == PrimaryDevice::orifice && kase.standard == Standard::iso1991 &&
      kase.dischargeCoefficient) {
    fail(CaseInput::device, FailureReason::noGivenCoefficient);
    return;
  }
  equations->solve(kase, fluid, result);
}

}  // namespace

ModelCache* CaseSolver::cacheOf(const PropertyModel& model) {
  for (std::size_t k = 0; k < firstUsed_; ++k) {
    if (first_[k].model == &model) return first_[k].cache.get();
  }
  for (const Cache& held : more_) {
    if (held.model == &model) return held.cache.get();
  }
  Cache& made = firstUsed_ < first_.size() ? first_[firstUsed_++] : more_.emplace_back();
  made.model = &model;
  made.cache = model.makeCache();
  return made.cache.get();
}

FluidEvaluation CaseSolver::fluidState(const Case& kase) {
  const PropertyModel& model = kase.fluid.model != nullptr ? *kase.fluid.model->model : kGivenModel;
  return model.state(kase.fluid, kase.pressurePa, kase.temperatureK, cacheOf(model));
}

CaseResult CaseSolver::solve(const Case& kase, SolveScope scope) {
  CaseResult result;
  solve(kase, result, scope);
  return result;
}

void CaseSolver::solve(const Case& kase, CaseResult& result, SolveScope scope) {
  const FluidEvaluation evaluated = fluidState(kase);
  if (!evaluated.state) {
    result.failure = evaluated.failure;
    return;
  }
  const FluidState& fluid = *evaluated.state;
  solveEquations(kase, fluid, result);
  if (!result.failure) {
    const double dpPa = kase.solve == Solve::dp ? result.figures.dpPa.value_or(0.0) : kase.dpPa;
    result.failure = validityGate(result.figures, unknownInput(kase.solve), dpPa);
  }
  if (!result.failure) {
    result.operatingPoint = operatingPoint(kase, fluid, result.figures);
    if (scope == SolveScope::whole) result.failure = operatingFailure(kase, fluid, result);
  }
  if (result.failure) {
    keepFailureOnly(result, fluid);
    return;
  }
  result.fluid = fluid;
  setFluidFigures(fluid, result.figures);
  addInputFindings(kase, fluid, result.figures, result.findings);
  if (scope == SolveScope::whole) addStateFindings(kase, fluid, result);
}

CaseResult solveCase(const Case& kase, SolveScope scope) {
  return CaseSolver().solve(kase, scope);
}

}  // namespace cases
