#pragma once

#include "materials/material_code.hpp"
#include "sizing/flow_unit.hpp"
#include "sizing/tap_type.hpp"

namespace sizing {

/// SizingInputs: the numbers and codes from which `sizeOrifice` sizes one bore. Only the flow
/// pair of `flowUnit` is used; the other pair may hold anything.
struct SizingInputs {
  TapType itap{};
  FlowUnit flowUnit{};
  float qmax = 0;       // m3/h
  float qav = 0;        // m3/h
  float wmax = 0;       // t/h
  float wav = 0;        // t/h
  float gamma = 0;      // kg/m3
  float t1 = 0;         // DEG-C
  float p1 = 0;         // kg/cm2 G, shown only
  float viscosity = 0;  // cP
  materials::MaterialCode pipeMaterial{};
  float pipeD20 = 0;  // mm, as entered (taken as its value at 20 DEG-C)
  materials::MaterialCode orificeMaterial{};
  float dp = 0;  // mmH2O at maximum flow
};

}  // namespace sizing
