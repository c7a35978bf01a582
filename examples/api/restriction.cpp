// A restriction orifice that takes 18 bar from 800 kg/h of a gas at 20 barA, sized by
// orifice::solveCase with the fewest stages that keep each stage unchoked.
#include <cstddef>
#include <cstdio>
#include <string>

#include "orifice/orifice.hpp"

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "restriction: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main() {
  orifice::Case kase;
  kase.device = orifice::Device::restrictionOrifice;
  kase.pipeD20M = 0.0527;      // m
  kase.temperatureK = 293.15;  // 20 DEG-C
  kase.pressurePa = 20e5;      // p1, absolute
  kase.fluid.phase = orifice::Phase::gas;
  kase.fluid.densityKgPerM3 = 20;
  kase.fluid.viscosityPaS = 1.8e-5;
  kase.fluid.kappa = 1.4;
  kase.flowKind = orifice::FlowKind::mass;
  kase.flowMax = 800.0 / 3600.0;  // kg/s
  kase.restriction.plateThicknessM = 0.004;
  kase.restriction.pressureDropPa = 18e5;  // p1 - p2
  kase.restriction.stages = orifice::kAutoStages;
  const orifice::Result result = orifice::solveCase(kase);
  if (result.failure) return fail(result.failure->message);
  const orifice::Figures& f = result.figures;
  for (std::size_t i = 0; i < f.stageBoresD20M.size(); ++i) {
    std::printf("stage %zu: bore %.3f mm, %.3f barA after it\n", i + 1, f.stageBoresD20M[i] * 1000,
                f.stagePressuresPa[i + 1] / 1e5);
  }
  if (f.stageBoresD20M.size() < 2) return fail("one stage would choke");
  if (f.stagePressuresPa.size() != f.stageBoresD20M.size() + 1) return fail("not p1 .. p2");
  return 0;
}
