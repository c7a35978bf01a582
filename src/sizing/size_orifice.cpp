#include "sizing/size_orifice.hpp"

#include <cmath>

#include "materials/expansion_table.hpp"
#include "sizing/downstream_tap.hpp"
#include "sizing/reynolds.hpp"
#include "sizing/round_to_float.hpp"
#include "sizing/stolz.hpp"
#include "sizing/tap_type.hpp"
#include "sizing/units.hpp"
#include "sizing/vena_contracta.hpp"

namespace sizing {
namespace {

// 1 + factor·k·(T − 20): the linear (factor 1) or area (factor 2) expansion from 20 DEG-C, in
// double as a part of the formula that uses it.
double expansionFactor(double factor, float coefficient, float temperature) {
  return 1.0 + factor * coefficient * (static_cast<double>(temperature) - 20.0);
}

}  // namespace

SizingResults sizeOrifice(const SizingInputs& inputs) {
  return solveSizing(inputs).results;
}

SizingSolution solveSizing(const SizingInputs& inputs) {
  const SizingInputs& in = inputs;
  SizingSolution solution;
  SizingResults& out = solution.results;
  const float pipeExpansion =
      materials::expansionCoefficient(in.pipeMaterial, in.t1).value_or(0.0f);

  float massFlowMax;  // kg/h
  float massFlowAv;   // kg/h
  if (in.flowUnit == FlowUnit::mass) {
    massFlowMax = roundToFloat(static_cast<double>(in.wmax) * kTonneKg);
    massFlowAv = roundToFloat(static_cast<double>(in.wav) * kTonneKg);
  } else {
    massFlowMax = roundToFloat(static_cast<double>(in.gamma) * in.qmax);
    massFlowAv = roundToFloat(static_cast<double>(in.gamma) * in.qav);
  }

  out.pipeDt =
      roundToFloat(static_cast<double>(in.pipeD20) * expansionFactor(1.0, pipeExpansion, in.t1));
  const double pipeDt = out.pipeDt;
  out.ab2 = roundToFloat(massFlowMax / (kOrificeConstant * pipeDt * pipeDt *
                                        std::sqrt(static_cast<double>(in.gamma) * in.dp)));
  out.redMax = reynoldsNumber(massFlowMax, out.pipeDt, in.viscosity);
  out.redAv = reynoldsNumber(massFlowAv, out.pipeDt, in.viscosity);

  // The vena contracta equation gives α directly, the Stolz equation C.
  const bool venaEquation = tapFacts(in.itap).hasVenaContractaEquation;
  if (venaEquation) {
    const VenaContractaSolution solved = solveVenaContracta(out.redAv, out.pipeDt, out.ab2);
    const VenaContractaResult& vena = solved.result;
    solution.flowCoefficientSolved = solved.solved;
    out.beta = vena.beta;
    out.m = vena.m;
    out.alpha = vena.alpha;
  } else {
    const StolzResult stolz = stolzFlowCoefficient(in.itap, out.pipeDt, out.ab2, out.redAv);
    out.beta = stolz.beta;
    out.m = stolz.m;
    out.c = stolz.c;
    out.e = stolz.e;
    out.alpha = stolz.alpha;
  }

  const float orificeExpansion =
      materials::expansionCoefficient(in.orificeMaterial, in.t1).value_or(0.0f);
  out.boreDt = roundToFloat(pipeDt * out.beta);
  out.bore20 = roundToFloat(out.boreDt / expansionFactor(1.0, orificeExpansion, in.t1));

  // The tap positions are measured from the diameter as entered, not the one at temperature.
  switch (in.itap) {
    case TapType::venaContracta:
      out.xu = in.pipeD20;
      out.xd = roundToFloat(static_cast<double>(in.pipeD20) * downstreamTapRatio(out.beta));
      break;
    case TapType::dAndDHalf:
      out.xu = in.pipeD20;
      out.xd = roundToFloat(0.5f * static_cast<double>(in.pipeD20));
      break;
    case TapType::corner:
    case TapType::flange:
      break;  // no tap positions: the taps are at the plate
  }

  const double ab2 = out.ab2;
  out.pl = roundToFloat(in.dp * (1.0 - ab2) / (1.0 + ab2));
  out.e1 = roundToFloat(expansionFactor(2.0, pipeExpansion, in.t1));
  out.e2 = roundToFloat(expansionFactor(2.0, orificeExpansion, in.t1));

  if (venaEquation) {
    // The vena contracta equation gives α directly; C and E are shown for the report only, so α
    // is in general not C·E here.
    const double m = out.m;
    out.c = 0.6f;
    out.e = roundToFloat(1.0 / std::sqrt(1.0 - m * m));
  }

  out.qcal = roundToFloat(kOrificeConstant * ab2 * pipeDt * pipeDt *
                          std::sqrt(static_cast<double>(in.dp) / in.gamma));
  if (in.flowUnit == FlowUnit::mass) {
    out.qcal = roundToFloat(static_cast<double>(out.qcal) * in.gamma / kTonneKg);
  }
  return solution;
}

}  // namespace sizing
