#pragma once

#include "cases/case.hpp"
#include "materials/material_code.hpp"
#include "sizing/rating.hpp"
#include "sizing/sizing_inputs.hpp"

namespace cases {

// The case's quantities in the units of the equations: the conversions that every device and
// standard shares.

/// massFlowKgPerH: the flow `flow` of `kase` (m3/h or t/h by its flow unit) as kg/h.
double massFlowKgPerH(const Case& kase, const Entered& flow);

/// flowInCaseUnit: the mass flow `kgPerH` in the case's flow unit (m3/h through the density,
/// or t/h).
double flowInCaseUnit(const Case& kase, double kgPerH);

/// absolutePressurePa: the gauge pressure `kgfCm2G` (kgf/cm2 G) as an absolute pressure in Pa.
double absolutePressurePa(double kgfCm2G);

/// areaExpansion: 1 + 2k·(T − 20) for material `code` at `temperature` DEG-C, in double.
double areaExpansion(materials::MaterialCode code, double temperature);

/// ratingPlate: the case's plate at working temperature (pipe and bore expanded from their
/// 20 DEG-C values with the materials' tables, in double) with its fluid, as rating takes it.
sizing::RatingPlate ratingPlate(const Case& kase);

/// singlePrecisionInputs: the case as the dialogue holds it, in single precision (the average
/// flow is the maximum flow when the case has none): what the 1991 liquid sizing takes, and
/// what its report shows.
sizing::SizingInputs singlePrecisionInputs(const Case& kase);

}  // namespace cases
