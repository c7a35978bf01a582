#pragma once

#include <cstdint>

namespace sizing {

/// PrimaryDevice: the kind of primary element a case measures with. `orifice` is the concentric
/// square-edged plate (ISO 5167-2:2003 or ISO 5167-1:1991); every other device has one
/// publication only (see DevicePart).
enum class PrimaryDevice : std::uint8_t {
  orifice,
  isa1932Nozzle,           // ISO 5167-3:2003
  longRadiusNozzle,        // ISO 5167-3:2003
  venturiNozzle,           // ISO 5167-3:2003
  venturiAsCast,           // ISO 5167-4:2003, as-cast convergent section
  venturiMachined,         // ISO 5167-4:2003, machined convergent section
  venturiRoughWelded,      // ISO 5167-4:2003, rough-welded sheet-iron convergent section
  cone,                    // ISO 5167-5:2016
  wedge,                   // ISO 5167-6:2019
  eccentricOrifice,        // ISO/TR 15377:2007
  quarterCircleOrifice,    // ISO/TR 15377:2007
  conicalEntranceOrifice,  // ISO/TR 15377:2007
  restrictionOrifice,      // a plate that takes a permanent pressure drop (src/restriction)
};

/// kPrimaryDeviceCount: the flow meters, every device before restrictionOrifice, each a row of
/// sizing's device table (deviceEquations). The restriction orifice meters nothing: its
/// equations are the restriction library's.
inline constexpr std::uint8_t kPrimaryDeviceCount = 12;

/// DevicePart: the publication, with its edition, whose equations a device follows.
enum class DevicePart : std::uint8_t {
  iso5167Part2Of2003,
  iso5167Part3Of2003,
  iso5167Part4Of2003,
  iso5167Part5Of2016,
  iso5167Part6Of2019,
  isoTr15377Of2007,
};

/// DeviceGeometry: what the device's one solvable dimension (the batch's `bore`) is.
enum class DeviceGeometry : std::uint8_t {
  throatDiameter,  // d: the bore of a plate, the throat of a nozzle or Venturi tube; β = d/D
  coneDiameter,    // dc, the cone's largest diameter; β = √(1 − dc²/D²)
  wedgeHeight,     // h, the height of the segment below the wedge; β from h/D (wedgeBeta)
};

}  // namespace sizing
