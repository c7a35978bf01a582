#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "sizing/primary_device.hpp"

namespace batch {

// How the batch names each device and each device's part: one row per sizing::PrimaryDevice and
// per sizing::DevicePart, in their order. What the engine holds of a device (its part, the kind
// of its dimension, its taps, its limits) is its row of sizing::deviceEquations; a device added
// to the engine is a row there and a row here (the checks below fail until it has both). The
// restriction orifice, last, meters nothing and has no row of sizing's: its equations are the
// restriction library's.

/// DeviceText: a device's code (the `primary_device` cell a row writes), the name a data sheet
/// gives it, the name of its one solvable dimension (the `bore` column) on a data sheet and, for
/// a device whose part expects a calibrated C (sizing::DeviceEquations::calibrationExpected),
/// the note of a row that gives none.
struct DeviceText {
  sizing::PrimaryDevice device;
  std::string_view code;
  std::string_view name;
  std::string_view dimensionName;
  std::string_view uncalibratedNote;
};

inline constexpr std::string_view kUncalibratedCone =
    "uncalibrated cone meter: C = 0.82 with an uncertainty of 5 % (give discharge_coefficient "
    "from a calibration)";

// clang-format off
inline constexpr std::array<DeviceText, sizing::kPrimaryDeviceCount + 1> kDeviceTexts{{
    {sizing::PrimaryDevice::orifice,                "orifice",                  "orifice plate, concentric, square-edged", "Bore d",           ""},
    {sizing::PrimaryDevice::isa1932Nozzle,          "isa1932-nozzle",           "ISA 1932 nozzle",                         "Throat d",         ""},
    {sizing::PrimaryDevice::longRadiusNozzle,       "long-radius-nozzle",       "long radius nozzle",                      "Throat d",         ""},
    {sizing::PrimaryDevice::venturiNozzle,          "venturi-nozzle",           "Venturi nozzle",                          "Throat d",         ""},
    {sizing::PrimaryDevice::venturiAsCast,          "venturi-as-cast",          "Venturi tube, as-cast convergent",        "Throat d",         ""},
    {sizing::PrimaryDevice::venturiMachined,        "venturi-machined",         "Venturi tube, machined convergent",       "Throat d",         ""},
    {sizing::PrimaryDevice::venturiRoughWelded,     "venturi-rough-welded",     "Venturi tube, rough-welded convergent",   "Throat d",         ""},
    {sizing::PrimaryDevice::cone,                   "cone",                     "cone meter",                              "Cone diameter dc", kUncalibratedCone},
    {sizing::PrimaryDevice::wedge,                  "wedge",                    "wedge meter",                             "Segment height h", ""},
    {sizing::PrimaryDevice::eccentricOrifice,       "eccentric-orifice",        "eccentric orifice plate",                 "Bore d",           ""},
    {sizing::PrimaryDevice::quarterCircleOrifice,   "quarter-circle-orifice",   "quarter-circle orifice plate",            "Bore d",           ""},
    {sizing::PrimaryDevice::conicalEntranceOrifice, "conical-entrance-orifice", "conical entrance orifice plate",          "Bore d",           ""},
    {sizing::PrimaryDevice::restrictionOrifice,     "restriction-orifice",      "restriction orifice",                     "Bore d",           ""},
}};
// clang-format on

/// PartText: a part's code in a `standard` cell (as a device row writes it; empty for the
/// orifice plate's part, whose cell is its standard, 2003) and its publication's name.
struct PartText {
  sizing::DevicePart part;
  std::string_view code;
  std::string_view name;
};

// clang-format off
inline constexpr std::array<PartText, 6> kPartTexts{{
    {sizing::DevicePart::iso5167Part2Of2003, "",             "ISO 5167-2:2003"  },
    {sizing::DevicePart::iso5167Part3Of2003, "5167-3:2003",  "ISO 5167-3:2003"  },
    {sizing::DevicePart::iso5167Part4Of2003, "5167-4:2003",  "ISO 5167-4:2003"  },
    {sizing::DevicePart::iso5167Part5Of2016, "5167-5:2016",  "ISO 5167-5:2016"  },
    {sizing::DevicePart::iso5167Part6Of2019, "5167-6:2019",  "ISO 5167-6:2019"  },
    {sizing::DevicePart::isoTr15377Of2007,   "TR15377:2007", "ISO/TR 15377:2007"},
}};
// clang-format on

/// deviceText, partText: the row of `device`, of `part`.
constexpr const DeviceText& deviceText(sizing::PrimaryDevice device) {
  return kDeviceTexts[static_cast<std::size_t>(device)];
}
constexpr const PartText& partText(sizing::DevicePart part) {
  return kPartTexts[static_cast<std::size_t>(part)];
}

namespace detail {

constexpr bool deviceTextsInOrder() {
  for (std::size_t i = 0; i < kDeviceTexts.size(); ++i) {
    if (kDeviceTexts[i].device != static_cast<sizing::PrimaryDevice>(i)) return false;
    if (kDeviceTexts[i].code.empty() || kDeviceTexts[i].name.empty()) return false;
  }
  for (std::size_t i = 0; i < kPartTexts.size(); ++i) {
    if (kPartTexts[i].part != static_cast<sizing::DevicePart>(i)) return false;
  }
  return kPartTexts.back().part == sizing::DevicePart::isoTr15377Of2007;
}

}  // namespace detail

static_assert(detail::deviceTextsInOrder(),
              "kDeviceTexts and kPartTexts hold one row per device and per part, in their order");

}  // namespace batch
