#pragma once

// Water and steam properties computed by an independent implementation (python3-iapws) once, by
// iapws_oracle.py, and kept as tables: the tests never need Python.

namespace fluids::oracle {

// IAPWS97(T, P): region, density, speed of sound and viscosity.
struct OracleState {
  double temperatureK;
  double pressurePa;
  int region;
  double densityKgPerM3;
  double speedOfSoundMPerS;
  double viscosityPaS;
};

enum class Side { liquid, vapour };

// IAPWS97(P, x) with x = 0 (liquid) or 1 (vapour).
struct OracleSaturated {
  double pressurePa;
  Side side;
  double temperatureK;
  double densityKgPerM3;
  double speedOfSoundMPerS;
  double viscosityPaS;
};

// _PSat_T(T).
struct OracleSaturationPressure {
  double temperatureK;
  double pressurePa;
};

#include "fluids/iapws_oracle.inc"

}  // namespace fluids::oracle
