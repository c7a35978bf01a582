// A 2003 flange-tap plate in a 150A Sch 40 pipe, 30 D after a single bend, sized by
// orifice::solveCase with the uncertainty of its flow from those of its ΔP and its density.
#include <cmath>
#include <cstdio>
#include <string>

#include "orifice/orifice.hpp"

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "installation: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main() {
  orifice::Case kase;
  kase.standard = orifice::Standard::iso2003;
  kase.taps = orifice::Taps::flange;
  kase.temperatureK = 293.15;
  kase.fluid.densityKgPerM3 = 998;
  kase.fluid.viscosityPaS = 1e-3;
  kase.flowMax = 100.0 / 3600.0;                                        // m3/s
  kase.dpPa = 2500 * 9.80665;                                           // 2500 mmH2O
  kase.nominalPipe = orifice::NominalPipe{"150A", "40", std::nullopt};  // JIS G 3454
  kase.run.upstreamFitting = orifice::Fitting::singleBend;
  kase.run.upstreamLengthD = 30;
  kase.uncertainty.dpPercent = 0.5;       // of the reading, k = 2
  kase.uncertainty.densityPercent = 0.1;  // k = 2
  const orifice::Result result = orifice::solveCase(kase);
  if (result.failure) return fail(result.failure->message);
  const orifice::Figures& f = result.figures;
  std::printf("D %.1f mm, A %.1f D, B %.1f D, u_flow %.3f %%\n", *f.pipeD20M * 1000,
              *f.upstreamLengthA, *f.upstreamLengthB, *f.flowUncertaintyPercent);
  for (const orifice::Finding& finding : result.findings) {
    std::printf("%s: %s\n", finding.code.c_str(), finding.message.c_str());
  }
  if (std::abs(*f.pipeD20M - 0.151) > 1e-12) return fail("not the table's 151.0 mm");
  if (!(*f.flowUncertaintyPercent > 0.5)) return fail("no uncertainty of the flow");
  return 0;
}
