#include "cases/validity_gate.hpp"

#include <cmath>

#include "sizing/find_root.hpp"

namespace cases {
namespace {

// Each test is written as "inside" so that a NaN fails it.
bool insideZeroToOne(double value, bool closedAbove) {
  return value > 0.0 && (closedAbove ? value <= 1.0 : value < 1.0);
}

}  // namespace

std::optional<CaseFailure> validityGate(const CaseFigures& figures, CaseInput input) {
  const auto fail = [&](FailureReason reason, Figure figure, double value) {
    return CaseFailure{input, reason, figure, value, 0.0};
  };
  // A β that the root finder cannot tell from 1 is the end of its bracket, not a root: the
  // equation's 1/√(1 − β⁴) grows without bound there, so any flow "fits" at it.
  const bool betaAtOne =
      figures.beta && 1.0 - *figures.beta <= sizing::kRootRelativeTolerance * *figures.beta;
  if (figures.beta && (betaAtOne || !insideZeroToOne(*figures.beta, false))) {
    return fail(FailureReason::betaNotBelowOne, Figure::beta, *figures.beta);
  }
  if (figures.c && !insideZeroToOne(*figures.c, true)) {
    return fail(FailureReason::outsideZeroToOne, Figure::c, *figures.c);
  }
  if (figures.epsilon && !insideZeroToOne(*figures.epsilon, true)) {
    return fail(FailureReason::outsideZeroToOne, Figure::epsilon, *figures.epsilon);
  }
  if (figures.pressureLossMmH2O && *figures.pressureLossMmH2O < 0.0) {
    return fail(FailureReason::negativePressureLoss, Figure::pressureLoss,
                *figures.pressureLossMmH2O);
  }
  for (const FigureField& field : kFigureFields) {
    const std::optional<double>& value = figures.*field.field;
    if (value && !std::isfinite(*value)) {
      return fail(FailureReason::notFinite, field.figure, *value);
    }
  }
  return std::nullopt;
}

}  // namespace cases
