#include "cases/straight_run.hpp"

namespace cases {

std::optional<StraightRunFindings> judgeStraightRun(const StraightRun& run,
                                                    sizing::PrimaryDevice device,
                                                    CaseFigures& figures) {
  if (!run.given() || !figures.beta) return std::nullopt;
  installation::StraightLengthRequest request{};
  request.device = device;
  request.beta = *figures.beta;
  request.upstreamFitting = run.upstreamFitting;
  request.upstreamLengthD = run.upstreamLengthD;
  request.downstreamLengthD = run.downstreamLengthD;
  request.reynoldsD = figures.reynoldsMax;
  StraightRunFindings found{installation::straightLengths(request),
                            run.upstreamFitting,
                            run.upstreamLengthD,
                            run.downstreamLengthD,
                            request.beta,
                            figures.dischargeUncertaintyPercent.has_value()};
  const installation::StraightLengths& lengths = found.lengths;
  if (lengths.upstream) {
    figures.upstreamLengthA = lengths.upstream->a;
    figures.upstreamLengthB = lengths.upstream->b;
  }
  if (lengths.downstream) {
    figures.downstreamLengthA = lengths.downstream->a;
    figures.downstreamLengthB = lengths.downstream->b;
  }
  // ISO 5167-2:2003 6.2.4 (and -4 6.2.4 likewise): between B and A, 0.5 % is added
  // arithmetically to the uncertainty of C; below B the part gives no uncertainty at all.
  if (lengths.belowB) {
    figures.dischargeUncertaintyPercent.reset();
  } else if (figures.dischargeUncertaintyPercent) {
    *figures.dischargeUncertaintyPercent += lengths.dischargeUncertaintyAdditionPercent;
  }
  return found;
}

}  // namespace cases
