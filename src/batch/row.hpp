#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/quantity_units.hpp"
#include "cases/case.hpp"
#include "cases/case_result.hpp"
#include "cases/fluid_models.hpp"
#include "cases/vocabulary.hpp"
#include "installation/pipe_dimensions.hpp"
#include "installation/pipe_standard.hpp"
#include "installation/straight_lengths.hpp"
#include "materials/material_code.hpp"
#include "restriction/restriction_solve.hpp"
#include "sizing/tap_type.hpp"

namespace batch {

// The engine's vocabulary: what a row solves for, its standard and its phase.
using cases::Phase;
using cases::Solve;
using cases::Standard;
using sizing::DevicePart;
using sizing::PrimaryDevice;

/// StraightLengthUnit: how a row gives its straight lengths: in multiples of D, or in mm.
enum class StraightLengthUnit : std::uint8_t { diameters, millimetres };

/// DpBasis: what a row's `u_dp` is a percentage of: the ΔP read, or the transmitter's span.
enum class DpBasis : std::uint8_t { reading, span };

/// Quantity: a number cell in its column's default unit, in double and in single precision.
/// A cell in the default unit is read straight to `single` (as the dialogue reads answers);
/// otherwise `single` is `value` rounded. `given` is false for an empty cell.
struct Quantity {
  double value = 0;
  float single = 0;
  bool given = false;
  double inCellUnit = 0;  // the cell's figure in its own unit, as read
};

/// RowCase: one row of the index, read and checked. The views point into the record and stay
/// valid until the next record is read.
struct RowCase {
  std::string_view tag, job, fluid;
  Solve solve = Solve::bore;
  Standard standard = Standard::iso1991;  // orifice rows; `standardGiven` when the cell has it
  bool standardGiven = false;
  std::optional<DevicePart> standardPart;  // a `standard` cell naming a device's part
  PrimaryDevice device = PrimaryDevice::orifice;
  // The `phase` cell (liquid without one): a fluid model decides the phase it solves in
  // (RowOutcome::fluid), the `given` model takes this one.
  Phase phase = Phase::liquid;
  sizing::TapType itap = sizing::TapType::corner;
  materials::MaterialCode pipeMaterial = materials::MaterialCode::ss41p;
  materials::MaterialCode plateMaterial = materials::MaterialCode::ss41p;
  Quantity flowMax, flowAvg, density, temperature, pressure, viscosity, pipeId, dp, bore, kappa,
      densityBase, vapourPressure, dischargeCoefficient;
  // A restriction orifice's: its permanent drop p1 − p2 (in pressure_drop_unit, stored in
  // mmH2O), its plate's thickness (mm), its holes and its stages (`stagesGiven`: the row has a
  // `stages` cell).
  Quantity pressureDrop, plateThickness, holes;
  restriction::StageCount stages;
  bool stagesGiven = false;
  // A flow or dp row's `stage_bores` cell: each stage's bore at 20 DEG-C, mm (empty: `stages`
  // plates of `bore` each).
  std::vector<double> stageBores;
  // A base volume flow's reference state: the row's `base_conditions` cell (or normal for an
  // index whose column is named `density_normal`), else the flow unit's own.
  std::optional<BaseConditions> baseConditionsGiven;
  BaseConditions baseConditions = BaseConditions::normal;
  // The `u_c` cell of a row with a `discharge_coefficient` cell: the uncertainty of that C, in
  // percent (a `u_c` cell of any other row is an earlier run's result, and not read).
  std::optional<double> dischargeUncertaintyPercent;
  // The property model of the row's fluid, an entry of cases::kFluidModels (`given` when the row
  // has no `fluid_model` cell).
  const cases::FluidModelEntry* fluidModel = cases::kGivenFluidModel;
  bool phaseGiven = false;  // the row has a `phase` cell: `phase` is the given one
  const QuantityUnit* flowUnit = kFlowUnits.data();
  const QuantityUnit* pressureUnit = kPressureUnits.data();
  const QuantityUnit* viscosityUnit = kViscosityUnits.data();
  const QuantityUnit* dpUnit = kDpUnits.data();
  const QuantityUnit* vapourPressureUnit = kVapourPressureUnits.data();
  const QuantityUnit* densityUnit = kDensityUnits.data();
  const QuantityUnit* temperatureUnit = kTemperatureUnits.data();
  const QuantityUnit* pipeIdUnit = kLengthUnits.data();
  const QuantityUnit* boreUnit = kLengthUnits.data();
  const QuantityUnit* densityBaseUnit = kBaseDensityUnits.data();
  // A natural gas's composition, one cell per component in mol% (its unit `compositionUnit`);
  // an empty cell is zero (kCompositionFields gives the order).
  Quantity methane, nitrogen, carbonDioxide, ethane, propane, isobutane, nButane, isopentane,
      nPentane, nHexane, nHeptane, nOctane, nNonane, nDecane, hydrogen, oxygen, carbonMonoxide,
      water, hydrogenSulfide, helium, argon;
  const QuantityUnit* compositionUnit = kCompositionUnits.data();
  // The pipe by its nominal size: the `pipe_size` and `schedule` cells as given, the
  // `pipe_standard` cell's table, and the pipe of the table that the row's `pipeId` then holds
  // (resolvePipe).
  std::string_view pipeSize, schedule;
  std::optional<installation::PipeStandard> pipeStandard;
  std::optional<installation::PipeDimensions> pipe;
  const QuantityUnit* pressureDropUnit = kDpUnits.data();  // a restriction orifice's drop
  // The straight run: the fitting upstream, the straight lengths (in `straightLengthUnit`: the
  // cells as given, in D or in mm).
  std::optional<installation::Fitting> upstreamFitting;
  Quantity upstreamLength, downstreamLength;
  StraightLengthUnit straightLengthUnit = StraightLengthUnit::diameters;
  // The uncertainties of the inputs (k = 2): of D, d, the ΔP (of the reading, or of `dpSpan` in
  // the dp unit with `dpBasis` span) and ρ1 in percent; of p1 and T1 in the row's pressure and
  // temperature units, as differences.
  Quantity uPipeId, uBore, uDp, dpSpan, uDensity, uPressure, uTemperature;
  DpBasis dpBasis = DpBasis::reading;
  bool dpBasisGiven = false;
};

/// kCompositionFields: the composition's cells of a RowCase, in the order of the engine's
/// components (cases::GasComponent).
inline constexpr std::array<Quantity RowCase::*, cases::kGasComponentCount> kCompositionFields{
    &RowCase::methane,        &RowCase::nitrogen,  &RowCase::carbonDioxide,   &RowCase::ethane,
    &RowCase::propane,        &RowCase::isobutane, &RowCase::nButane,         &RowCase::isopentane,
    &RowCase::nPentane,       &RowCase::nHexane,   &RowCase::nHeptane,        &RowCase::nOctane,
    &RowCase::nNonane,        &RowCase::nDecane,   &RowCase::hydrogen,        &RowCase::oxygen,
    &RowCase::carbonMonoxide, &RowCase::water,     &RowCase::hydrogenSulfide, &RowCase::helium,
    &RowCase::argon,
};

/// hasComposition: whether `row` gives a share of any component.
inline bool hasComposition(const RowCase& row) {
  for (Quantity RowCase::*field : kCompositionFields) {
    if ((row.*field).given) return true;
  }
  return false;
}

/// Status: the outcome of a row.
enum class Status : std::uint8_t { ok, warning, error };

/// NoReport: why a row has no dialogue's report (none: it has one): it is a gas's (the report is
/// for liquids), of 2003 (it holds the 1991 equations), of a device other than the plate, or of
/// a restriction orifice (whose data sheet is its own).
enum class NoReport : std::uint8_t { none, gas, standard2003, device, restriction };

/// RowUnits: how a row shows the engine's SI figures: its dp and flow units, the base units (m3/h
/// or t/h) per unit of its flow (a base volume flow's `density_base` included), the kind of its
/// case's flows and its fluid's density (kg/m3), through which a volume flow is a mass; the units
/// of its density, viscosity, pressure and bore columns; and, for a row that gives its viscosity
/// (fluid model `given`), that cell in cP, which the row shows as the viscosity it was solved with
/// (a round trip through Pa·s would move it by an ulp).
struct RowUnits {
  const QuantityUnit* dpUnit = kDpUnits.data();
  const QuantityUnit* flowUnit = kFlowUnits.data();
  double flowUnitToBase = 1.0;
  cases::FlowKind flowKind = cases::FlowKind::volume;
  double densityKgPerM3 = 0.0;
  const QuantityUnit* densityUnit = kDensityUnits.data();
  const QuantityUnit* viscosityUnit = kViscosityUnits.data();
  const QuantityUnit* pressureUnit = kPressureUnits.data();
  const QuantityUnit* boreUnit = kLengthUnits.data();
  std::optional<double> givenViscosityCp;
  const QuantityUnit* baseDensityUnit = kBaseDensityUnits.data();
  const QuantityUnit* pressureDropUnit = kDpUnits.data();  // a restriction orifice's
};

/// RowFacts: what the texts of a row's outcome take of the row, so that they are made from the
/// outcome alone, on whatever thread writes it.
struct RowFacts {
  std::size_t line = 0;
  PrimaryDevice device = PrimaryDevice::orifice;
  Standard standard = Standard::iso1991;
  sizing::TapType taps = sizing::TapType::corner;
  Solve solve = Solve::bore;
  Phase givenPhase = Phase::liquid;  // the `phase` cell (liquid without one)
  materials::MaterialCode pipeMaterial = materials::MaterialCode::ss41p;
  materials::MaterialCode plateMaterial = materials::MaterialCode::ss41p;
  double temperatureC = 0.0;
  double pressureInRowUnit = 0.0;  // the `pressure` cell as read, the first stage pressure
  const cases::FluidModelEntry* fluidModel = cases::kGivenFluidModel;
  RowUnits units;
};

/// RowOutcome: what reading and solving a row gave, as values: the fault of its cells, or its
/// case's result (its figures in SI, its failure, its findings, its fluid's state, the case as
/// the report stores it) with what the texts and the figures in the row's units take of the row
/// (rowFigure, solvedCell); and the notes of its report. The `warnings` and `messages` cells are
/// made of it when the row is written (rowTexts).
struct RowOutcome {
  Status status = Status::ok;
  // A fault of the row's cells, as the parser words it ("line L, column NAME: what"); empty for
  // a row that was read.
  std::string fault;
  cases::CaseResult result;
  RowFacts facts;
  // The row's cells are written as they were given, none applied: a fault of the fluid's, found
  // as the parser finds the faults of its cells.
  bool writtenAsGiven = false;
  // A device whose part expects a calibrated C, given none: its note (kDeviceTexts).
  bool uncalibrated = false;
  NoReport noReport = NoReport::none;
  bool noReportNoted = false;  // the messages say why the row has no report (a --print run)
  // What of its report file or print job failed, each said after "line L: " (the writing
  // thread's notes): the row is an error.
  std::vector<std::string> reportFailures;
};

}  // namespace batch
