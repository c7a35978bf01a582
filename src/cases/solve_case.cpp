#include "cases/solve_case.hpp"

#include <array>

#include "cases/input_findings.hpp"
#include "cases/orifice_plate.hpp"
#include "cases/validity_gate.hpp"

namespace cases {
namespace {

// DeviceEquations: a primary device's equations under one standard.
struct DeviceEquations {
  PrimaryDevice device;
  Standard standard;
  CaseResult (*solve)(const Case&);
};

// One row per device and standard.
constexpr std::array<DeviceEquations, 2> kDevices{
    {
     {PrimaryDevice::orificePlate, Standard::iso1991, solveOrificePlate1991},
     {PrimaryDevice::orificePlate, Standard::iso2003, solveOrificePlate2003},
     }
};

CaseInput unknownInput(Solve solve) {
  switch (solve) {
    case Solve::bore:
      return CaseInput::bore;
    case Solve::flow:
      return CaseInput::flowMax;
    case Solve::dp:
      break;
  }
  return CaseInput::dp;
}

CaseResult withoutFigures(CaseFailure failure) {
  CaseResult result;
  result.failure = failure;
  return result;
}

}  // namespace

CaseResult solveCase(const Case& kase) {
  const DeviceEquations* equations = nullptr;
  for (const DeviceEquations& row : kDevices) {
    if (row.device == kase.device && row.standard == kase.standard) equations = &row;
  }
  if (equations == nullptr) {
    return withoutFigures({CaseInput::taps, FailureReason::noEquation, std::nullopt, 0.0});
  }
  CaseResult result = equations->solve(kase);
  if (!result.failure) result.failure = validityGate(result.figures, unknownInput(kase.solve));
  if (result.failure) return withoutFigures(*result.failure);
  addInputFindings(kase, result.figures, result.findings);
  return result;
}

}  // namespace cases
