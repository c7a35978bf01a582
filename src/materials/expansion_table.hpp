#pragma once

#include <optional>
#include <span>

#include "materials/material_code.hpp"

namespace materials {

/// ExpansionBand: one step of a material's expansion table. The band covers every temperature
/// above the previous band's `upperLimit` up to and including its own; the first band has no
/// lower end and the last band of a table has no upper end (its `upperLimit` is +infinity).
struct ExpansionBand {
  float upperLimit;    // DEG-C
  double coefficient;  // linear expansion coefficient, 1/DEG-C: the catalogue's decimal figure
};

/// ExpansionTable: the bands of one material in ascending temperature.
using ExpansionTable = std::span<const ExpansionBand>;

/// expansionTable: the step table of `code` (1 to 9), or an empty table for any other value.
ExpansionTable expansionTable(MaterialCode code);

/// expansionCoefficient: the mean linear expansion coefficient (1/DEG-C) of material `code`
/// between 20 DEG-C and `temperature` (DEG-C, any value), taken from the band that holds the
/// temperature. Limits are compared in single precision, and a temperature on a limit takes the
/// band below it (code 7 at exactly 0 takes 1.58E-5). Temperatures below the first or above the
/// last limit take the first or last band; NaN takes the last band. No interpolation.
/// A code outside 1 to 9 gives no value (std::nullopt); nothing else fails. The figure is the
/// catalogue's decimal in single precision, as the dialogue's sizing takes it.
std::optional<float> expansionCoefficient(MaterialCode code, float temperature);

/// expansionCoefficientDecimal: the same band's coefficient as the double nearest its decimal
/// figure, as rating takes it (free of the single-precision figure's noise).
std::optional<double> expansionCoefficientDecimal(MaterialCode code, float temperature);

/// TemperatureRange: the temperatures (DEG-C, both ends included) that a material's expansion
/// table covers; beyond them expansionCoefficient takes the first or last band.
struct TemperatureRange {
  float lowest;
  float highest;
};

/// expansionTableRange: the range of the table of `code` (see the README's list): from -73
/// DEG-C to 500 (SS41P), 340 (SCPH2, FC20, SUS410, SUS310), 538 (SUS304, HC) or 650 (SUS316,
/// TITAN). A code outside 1 to 9 gives an empty range (every temperature outside it).
TemperatureRange expansionTableRange(MaterialCode code);

}  // namespace materials
