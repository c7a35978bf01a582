#include "sizing/size_orifice.hpp"

#include <cmath>

#include "materials/expansion_table.hpp"
#include "sizing/downstream_tap.hpp"
#include "sizing/reynolds.hpp"
#include "sizing/round_to_float.hpp"
#include "sizing/stolz.hpp"
#include "sizing/vena_contracta.hpp"

namespace sizing {
namespace {

// The orifice equation W = 0.012522·α·m·Dt²·√(ΔP·γ) in kg/h, mm, mmH2O and kg/m3.
constexpr float kOrificeConstant = 0.012522f;

// 1 + factor·k·(T − 20): the linear (factor 1) or area (factor 2) expansion from 20 DEG-C, in
// double as a part of the formula that uses it.
double expansionFactor(double factor, float coefficient, float temperature) {
  return 1.0 + factor * coefficient * (static_cast<double>(temperature) - 20.0);
}

}  // namespace

SizingResults sizeOrifice(const SizingInputs& inputs) {
  const SizingInputs& s = inputs;
  SizingResults r;
  const float pipeExpansion = materials::expansionCoefficient(s.pipeMaterial, s.t1).value_or(0.0f);

  float massFlowMax;  // kg/h
  float massFlowAv;   // kg/h
  if (s.flowUnit == FlowUnit::mass) {
    massFlowMax = roundToFloat(static_cast<double>(s.wmax) * 1000.0f);
    massFlowAv = roundToFloat(static_cast<double>(s.wav) * 1000.0f);
  } else {
    massFlowMax = roundToFloat(static_cast<double>(s.gamma) * s.qmax);
    massFlowAv = roundToFloat(static_cast<double>(s.gamma) * s.qav);
  }

  r.pipeDt =
      roundToFloat(static_cast<double>(s.pipeD20) * expansionFactor(1.0, pipeExpansion, s.t1));
  const double pipeDt = r.pipeDt;
  r.ab2 = roundToFloat(massFlowMax / (kOrificeConstant * pipeDt * pipeDt *
                                      std::sqrt(static_cast<double>(s.gamma) * s.dp)));
  r.redMax = reynoldsNumber(massFlowMax, r.pipeDt, s.viscosity);
  r.redAv = reynoldsNumber(massFlowAv, r.pipeDt, s.viscosity);

  if (s.itap == TapType::venaContracta) {
    const VenaContractaResult vena = venaContractaFlowCoefficient(r.redAv, r.pipeDt, r.ab2);
    r.beta = vena.beta;
    r.m = vena.m;
    r.alpha = vena.alpha;
  } else {
    const StolzResult stolz = stolzFlowCoefficient(s.itap, r.pipeDt, r.ab2, r.redAv);
    r.beta = stolz.beta;
    r.m = stolz.m;
    r.c = stolz.c;
    r.e = stolz.e;
    r.alpha = stolz.alpha;
  }

  const float orificeExpansion =
      materials::expansionCoefficient(s.orificeMaterial, s.t1).value_or(0.0f);
  r.boreDt = roundToFloat(pipeDt * r.beta);
  r.bore20 = roundToFloat(r.boreDt / expansionFactor(1.0, orificeExpansion, s.t1));

  // The tap positions are measured from the diameter as entered, not the one at temperature.
  if (s.itap == TapType::venaContracta) {
    r.xu = s.pipeD20;
    r.xd = roundToFloat(static_cast<double>(s.pipeD20) * downstreamTapRatio(r.beta));
  } else if (s.itap == TapType::dAndDHalf) {
    r.xu = s.pipeD20;
    r.xd = roundToFloat(0.5f * static_cast<double>(s.pipeD20));
  }

  const double ab2 = r.ab2;
  r.pl = roundToFloat(s.dp * (1.0 - ab2) / (1.0 + ab2));
  r.e1 = roundToFloat(expansionFactor(2.0, pipeExpansion, s.t1));
  r.e2 = roundToFloat(expansionFactor(2.0, orificeExpansion, s.t1));

  if (s.itap == TapType::venaContracta) {
    // The vena contracta equation gives α directly; C and E are shown for the report only, so α
    // is in general not C·E here.
    const double m = r.m;
    r.c = 0.6f;
    r.e = roundToFloat(1.0 / std::sqrt(1.0 - m * m));
  }

  r.qcal = roundToFloat(kOrificeConstant * ab2 * pipeDt * pipeDt *
                        std::sqrt(static_cast<double>(s.dp) / s.gamma));
  if (s.flowUnit == FlowUnit::mass) {
    r.qcal = roundToFloat(static_cast<double>(r.qcal) * s.gamma / 1000.0f);
  }
  return r;
}

}  // namespace sizing
