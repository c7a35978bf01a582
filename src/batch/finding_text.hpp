#pragma once

#include <string>
#include <string_view>

#include "batch/columns.hpp"
#include "batch/row.hpp"
#include "cases/case_result.hpp"
#include "checks/finding.hpp"
#include "checks/velocity_bounds.hpp"

namespace batch {

// The codes and English texts of a row's findings, as the writers write them (rowTexts).

/// findingCode: the stable code of `finding` in the `warnings` column: "bore", "pipe", "beta",
/// "reynolds", "pressure-ratio", "flow-avg-above-max" or "temperature-outside-tables" (the same
/// code for both standards where the quantity is the same).
std::string_view findingCode(checks::Finding finding);

/// findingText: the English text of `finding` for the row of `row`: the range of the row's
/// standard and tap arrangement (or of its device's part) that the case leaves, or what the
/// input does.
std::string findingText(checks::Finding finding, const RowFacts& row);

/// cavitationCode, cavitationText: "cavitation" with σ, its bound and where the bound comes from,
/// and p2 and pv in kPaA; or "flashing" with the recovered pressure and pv.
std::string_view cavitationCode(const cases::CavitationFinding& found);
std::string cavitationText(const cases::CavitationFinding& found);

/// velocityText: the text of the warning "velocity": the mean pipe velocity at the maximum flow
/// and its bound, and for a gas the Mach number at its speed of sound.
std::string velocityText(const cases::VelocityFinding& found);

/// kappaText: the text of the warning "kappa": a typed κ outside the range of real process gases.
std::string kappaText(const cases::KappaFinding& found);

/// nearSaturationText: the text of the warning "near-saturation": Ts (`saturationK`, K) in DEG-C
/// and the saturated state of `phase` that the row takes.
std::string nearSaturationText(double saturationK, Phase phase);

/// viscosityExtrapolatedText: the text of the warning "viscosity-extrapolated".
std::string_view viscosityExtrapolatedText();

/// gasRangeText: the text of a natural gas's figure outside a range of its equation
/// (`publication`: "GERG-2008"): the warning "eos-range" outside the normal range, the error
/// outside the extended range (DETAIL: its range of use), the figure and the bound in DEG-C, MPaA
/// or mol%, and whether the bound is confirmed in its publication.
std::string gasRangeText(const cases::GasRangeFinding& found, std::string_view publication);

/// compositionNormalizedText: the text of the warning "composition-normalized": the sum as
/// given (`sum`, mole fraction) of a composition that was scaled to 100 %.
std::string compositionNormalizedText(double sum);

/// gasPhaseCode, gasPhaseText: the warning "dew-point" of a natural gas whose state GERG-2008's
/// phase-stability test finds two-phase, or "dew-point-unchecked" where it found no verdict.
std::string_view gasPhaseCode(cases::GasPhaseCheck check);
std::string_view gasPhaseText(cases::GasPhaseCheck check);

/// viscosityEstimatedText: the note of a natural gas's viscosity that its model estimated.
std::string_view viscosityEstimatedText();

/// throatVelocityText: the error of a liquid row whose velocity in the device's least open area,
/// `judgement`, is above its bound: "no solution: the velocity in the throat ...".
std::string throatVelocityText(const checks::VelocityJudgement& judgement);

}  // namespace batch
