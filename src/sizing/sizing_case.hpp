#pragma once

#include <cstdint>

#include "materials/material_code.hpp"
#include "textio/text20.hpp"

namespace sizing {

/// TapType: the pressure-tap arrangement. 1 to 3 use the Stolz equation, 4 the vena contracta
/// equation. The report's tap line names every value other than 1 to 3 as vena contracta taps.
enum class TapType : std::int32_t {
  corner = 1,
  dAndDHalf = 2,
  flange = 3,
  venaContracta = 4,
};

/// FlowUnit: 1 volume flow in m3/h (`qmax`, `qav`), 2 mass flow in t/h (`wmax`, `wav`).
enum class FlowUnit : std::int32_t {
  volume = 1,
  mass = 2,
};

using textio::Text20;

/// SizingCase: the one calculation case of a run. Condition entry and the data change write the
/// inputs; `sizeOrifice` writes the results. Nothing is reset between cases: every field keeps
/// its value until it is written again (`xu` and `xd` for tap types 1 and 3 included).
struct SizingCase {
  // Inputs.
  Text20 tagNo{};
  Text20 jobNo{};
  Text20 fluidName{};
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

  // Results.
  float pipeDt = 0;  // mm at working temperature
  float ab2 = 0;     // flow term alpha*m at maximum flow
  float redMax = 0;  // Reynolds number at maximum flow, cut to a multiple of 10
  float redAv = 0;   // Reynolds number at average flow, cut to a multiple of 10
  float beta = 0;
  float m = 0;
  float c = 0;
  float e = 0;
  float alpha = 0;
  float boreDt = 0;  // mm at working temperature
  float bore20 = 0;  // mm at 20 DEG-C
  float xu = 0;      // mm, tap types 2 and 4 only
  float xd = 0;      // mm, tap types 2 and 4 only
  float pl = 0;      // mmH2O
  float e1 = 0;
  float e2 = 0;
  float qcal = 0;  // m3/h (flow unit 1) or t/h (flow unit 2)
};

}  // namespace sizing
