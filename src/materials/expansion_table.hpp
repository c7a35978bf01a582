#pragma once

#include <optional>
#include <span>

#include "materials/material_code.hpp"

namespace materials {

/// ExpansionBand: one step of a material's expansion table. The band covers every temperature
/// above the previous band's `upperLimit` up to and including its own; the first band has no
/// lower end and the last band of a table has no upper end (its `upperLimit` is +infinity).
struct ExpansionBand {
  float upperLimit;   // DEG-C
  float coefficient;  // linear expansion coefficient, 1/DEG-C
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
/// A code outside 1 to 9 gives no value (std::nullopt); nothing else fails.
std::optional<float> expansionCoefficient(MaterialCode code, float temperature);

}  // namespace materials
