#pragma once

// Figures of ISO 5167-2:2003 computed by an independent implementation (python3-fluids) once,
// by iso5167_2003_oracle.py, and kept as tables: the tests never need Python.

#include "sizing/tap_type.hpp"

namespace sizing::oracle {

// C_Reader_Harris_Gallagher(D, Do, rho, mu, m, taps).
struct OracleCoefficient {
  TapType taps;
  double pipeDMm;
  double boreMm;
  double densityKgPerM3;
  double viscosityPaS;
  double massFlowKgPerS;
  double c;
};

// orifice_expansibility and orifice_expansibility_1989 (D, Do, P1, P2, k).
struct OracleExpansibility {
  double pipeDMm;
  double boreMm;
  double p1Pa;
  double p2Pa;
  double kappa;
  double epsilon2003;
  double epsilon1991;
};

// dP_orifice(D, Do, P1, P2, C).
struct OraclePressureLoss {
  double pipeDMm;
  double boreMm;
  double dpPa;
  double c;
  double lossPa;
};

// differential_pressure_meter_solver for m (from d, p1, p2), then for d (from m) and for p2
// (from m and d). `kappa` 0: a liquid (ε = 1).
struct OracleSolve {
  TapType taps;
  double pipeDMm;
  double boreMm;
  double densityKgPerM3;
  double viscosityPaS;
  double p1Pa;
  double p2Pa;
  double kappa;
  double massFlowKgPerS;
  double boreBackMm;
  double p2BackPa;
};

#include "sizing/iso5167_2003_oracle.inc"

}  // namespace sizing::oracle
