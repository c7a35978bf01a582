#pragma once

#include <cstddef>
#include <string_view>

#include "batch/row.hpp"
#include "materials/material_code.hpp"
#include "sizing/rating.hpp"
#include "sizing/sizing_inputs.hpp"
#include "sizing/tap_type.hpp"

namespace batch {

// The row's quantities in the units of the engine, and the small steps every solve of a row
// shares. A row holds its quantities in the columns' default units (m3/h or t/h, kg/m3, DEG-C,
// kgf/cm2 G, cP, mm, mmH2O).

/// flowUnitToBase: base units (m3/h or t/h) per unit of the row's flow; a normal volume flow's
/// factor includes `density_normal`.
double flowUnitToBase(const RowCase& row);

/// flowInRowUnit: the mass flow `massFlowKgPerH` in the row's flow unit.
double flowInRowUnit(const RowCase& row, double massFlowKgPerH);

/// massFlowOf: the flow quantity `flow` of the row as a mass flow in kg/h.
double massFlowOf(const RowCase& row, const Quantity& flow);

/// absolutePressurePa: the row's `pressure` (kgf/cm2 G) as an absolute pressure in Pa.
double absolutePressurePa(const RowCase& row);

/// hasTapPositions: whether the output gives `xu` and `xd` (D and D/2, vena contracta taps).
bool hasTapPositions(sizing::TapType itap);

/// areaExpansion: 1 + 2k·(T − 20) for material `code` at `temperature` DEG-C, in double.
double areaExpansion(materials::MaterialCode code, double temperature);

/// ratingPlateOf: the row's plate at working temperature (pipe and bore expanded from their
/// 20 DEG-C values with the materials' tables, in double) with its fluid, as rating takes it.
sizing::RatingPlate ratingPlateOf(const RowCase& row);

/// sizingInputsOf: the row's inputs as the dialogue holds them, in single precision (the
/// average flow is the maximum flow when the row has none).
sizing::SizingInputs sizingInputsOf(const RowCase& row);

/// failRow: makes `outcome` an error row: "line L, column NAME: what", every figure empty.
void failRow(RowOutcome& outcome, std::size_t line, std::string_view column, std::string_view what);

/// addWarning: appends a stable `code` to `warnings` and its `message` to `messages` (each
/// list `;`- or `; `-separated) and makes an ok row a warning row.
void addWarning(RowOutcome& outcome, std::string_view code, std::string_view message);

/// addMessage: appends a note to `messages` without a code; the status stays.
void addMessage(RowOutcome& outcome, std::string_view message);

}  // namespace batch
