#pragma once

#include <optional>

#include "cases/case_figures.hpp"
#include "installation/straight_lengths.hpp"
#include "sizing/primary_device.hpp"

namespace cases {

/// StraightRun: the straight pipe about a case's device: the fitting upstream of it and the
/// straight lengths before and after it, in multiples of the pipe's inner diameter D. All empty:
/// the case says nothing of its run, and none of its figures or findings is made.
struct StraightRun {
  std::optional<installation::Fitting> upstreamFitting;
  std::optional<double> upstreamLengthD;
  std::optional<double> downstreamLengthD;

  bool given() const { return upstreamFitting || upstreamLengthD || downstreamLengthD; }
};

/// StraightRunFindings: what the straight-length tables say of a case's run: the device's table
/// and its verdict (installation::StraightLengths: the lengths asked, each given length judged),
/// or why there is none (`lengths.failure`: no table for the device, none carried, the fitting not
/// in it, β outside it). A length between B and A adds 0.5 % to the uncertainty of C
/// (CaseFigures::dischargeUncertaintyPercent); one below B puts the case outside the standard,
/// and C then has no uncertainty.
struct StraightRunFindings {
  installation::StraightLengths lengths;
  // What they were judged by: the fitting, the given lengths (D) and β.
  std::optional<installation::Fitting> upstreamFitting;
  std::optional<double> upstreamLengthD;
  std::optional<double> downstreamLengthD;
  double beta = 0;
  bool hadDischargeUncertainty = false;  // the case had an uncertainty of C to move
  bool halfPercentAdded() const { return lengths.dischargeUncertaintyAdditionPercent > 0.0; }
};

/// judgeStraightRun: the findings of `run` for a solved case of `device` whose figures are
/// `figures` (β and Re_D at the maximum flow), with the lengths asked among the figures
/// (upstreamLengthA, …, in multiples of D) and the uncertainty of C moved as the verdict says;
/// std::nullopt for a run that gives nothing.
std::optional<StraightRunFindings> judgeStraightRun(const StraightRun& run,
                                                    sizing::PrimaryDevice device,
                                                    CaseFigures& figures);

}  // namespace cases
