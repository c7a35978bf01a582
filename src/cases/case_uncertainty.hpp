#pragma once

#include <optional>

#include "cases/case.hpp"
#include "cases/case_figures.hpp"
#include "cases/fluid_models.hpp"
#include "cases/fluid_state.hpp"
#include "cases/uncertainty_findings.hpp"
#include "installation/flow_uncertainty.hpp"

namespace cases {

/// DensitySlopes: ∂ρ/∂p (kg/m3 per Pa) and ∂ρ/∂T (kg/m3 per K) of the case's fluid model at its
/// upstream state.
struct DensitySlopes {
  double perPa = 0;
  double perK = 0;
};

/// statedDensityUncertaintyPercent: the uncertainty (%, k = 2) that a fluid model's publication
/// states for its density at `temperatureK` (K) and `pressurePa` (Pa, absolute), or none where it
/// states none that was read or the state lies outside the range it is stated for:
///   GERG-2008 (Kunz and Wagner, J. Chem. Eng. Data 57 (2012) 3032): 0.1 % for the gas phase
///   from 250 to 450 K up to 35 MPa;
///   AGA 8 DETAIL (AGA Report No. 8, 1994): 0.1 % in its region 1, 265 to 335 K up to 12 MPa;
///   IAPWS-IF97: its release shows its uncertainty of v in a figure of regions that could not be
///   read here, so none is taken; `given`: none.
std::optional<double> statedDensityUncertaintyPercent(const FluidModelEntry* model,
                                                      double temperatureK, double pressurePa);

/// addFlowUncertainty: the relative uncertainty of `kase`'s flow (installation::flowUncertainty:
/// q_m for a mass flow, q_v = q_m/ρ1 for a volume flow, q_b = q_m/ρ_b at base conditions) from
/// its UncertaintyInputs and its solved figures (β, the uncertainties of C, the straight lengths'
/// 0.5 % included, and of ε; `figures`), into `figures` (flowUncertainty and each term's
/// contribution), or why it has none (the result). D's uncertainty defaults to the nominal pipe's
/// mill tolerance (installation::nominalInsideUncertaintyPercent) for a case with a nominalPipe,
/// else to the part's tolerance of a measured D. ρ1's from p and T takes `slopes` (none: the
/// model gave none) and the model's stated uncertainty; ρ_b's is the model's stated one at the
/// base conditions. A case of the `given` model has neither. The budget is the combination's
/// terms (installation::FlowUncertainty), for a front end's table of them.
struct FlowUncertaintyOutcome {
  UncertaintyFindings findings;
  std::optional<installation::FlowUncertainty> budget;  // each term: input, sensitivity, part
};
FlowUncertaintyOutcome addFlowUncertainty(const Case& kase, const FluidState& fluid,
                                          const std::optional<DensitySlopes>& slopes,
                                          CaseFigures& figures);

}  // namespace cases
