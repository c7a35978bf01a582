#pragma once

namespace sizing {

/// SizingResults: every figure that `sizeOrifice` computes for one SizingInputs.
struct SizingResults {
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
  float xu = 0;      // mm, tap types 2 and 4; 0 for the others
  float xd = 0;      // mm, tap types 2 and 4; 0 for the others
  float pl = 0;      // mmH2O
  float e1 = 0;
  float e2 = 0;
  float qcal = 0;  // m3/h (flow unit 1) or t/h (flow unit 2)
};

}  // namespace sizing
