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
     {PrimaryDevice::orifice, Standard::iso1991, solveOrificePlate1991},
     {PrimaryDevice::orifice, Standard::iso2003, solveOrificePlate2003},
     }
};

}  // namespace

CaseResult solveCase(const Case& kase) {
  const DeviceEquations* equations = nullptr;
  for (const DeviceEquations& row : kDevices) {
    if (row.device == kase.device && row.standard == kase.standard) equations = &row;
  }
  if (equations == nullptr) {
    return failedCase(CaseInput::device, FailureReason::noDeviceEquations);
  }
  CaseResult result = equations->solve(kase);
  if (!result.failure) result.failure = validityGate(result.figures, unknownInput(kase.solve));
  if (result.failure) {
    CaseResult failed;  // without the figures and findings of a solution that is not one
    failed.failure = result.failure;
    return failed;
  }
  addInputFindings(kase, result.figures, result.findings);
  return result;
}

}  // namespace cases
