#pragma once

#include <cstdint>

#include "sizing/primary_device.hpp"

namespace cases {

/// PrimaryDevice: the flow element of a case (sizing::PrimaryDevice). Each device is one row of
/// the device table (solve_case.cpp): its equations under each standard, or under its own part.
using sizing::PrimaryDevice;

/// Standard: the equations a case is computed by.
enum class Standard : std::int32_t {
  iso1991 = 1991,  // ISO 5167-1:1991 (Stolz), the dialogue's equations
  iso2003 = 2003,  // ISO 5167-2:2003 (Reader-Harris/Gallagher)
};

/// Phase: a liquid (ε = 1 exactly) or a gas (ε of the case's standard, from κ and the
/// absolute upstream pressure).
enum class Phase : std::int32_t { liquid = 1, gas = 2 };

/// Solve: the unknown of a case.
enum class Solve : std::int32_t {
  bore = 1,  // the bore for the maximum flow at ΔP
  flow = 2,  // the flow at ΔP through the given bore
  dp = 3,    // ΔP at the maximum flow through the given bore
};

}  // namespace cases
