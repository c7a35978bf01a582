// The flange-tap case of examples/flange-taps-m3h in SI units, sized by orifice::solveCase; its
// findings and a failure of the same case rated at a ΔP below zero absolute downstream.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "orifice/orifice.hpp"

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "solve_case: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main() {
  orifice::Case kase;
  kase.taps = orifice::Taps::flange;
  kase.plateMaterial = orifice::Material::sus304;
  kase.pipeD20M = 0.150;       // m
  kase.temperatureK = 353.15;  // 80 DEG-C
  kase.fluid.densityKgPerM3 = 990;
  kase.fluid.viscosityPaS = 0.8e-3;
  kase.flowMax = 120.0 / 3600.0;  // m3/s
  kase.flowAvg = 80.0 / 3600.0;
  kase.dpPa = 2500 * 9.80665;  // 2500 mmH2O
  const orifice::Result result = orifice::solveCase(kase);
  if (result.failure) return fail(result.failure->message);
  std::printf("bore %.3f mm\n", *result.figures.boreD20M * 1000);  // bore 95.223 mm
  if (std::abs(*result.figures.boreD20M * 1000 - 95.22326) > 5e-5) return fail("not the bore");

  for (const orifice::Finding& finding : result.findings) {
    std::printf("%s: %s\n", finding.code.c_str(), finding.message.c_str());
  }

  // The same plate rated at 5 MPa of ΔP with 0.2 MPa absolute upstream: no liquid flows so.
  orifice::Case rated = kase;
  rated.solve = orifice::Solve::flow;
  rated.boreD20M = *result.figures.boreD20M;
  rated.pressurePa = 0.2e6;
  rated.dpPa = 5e6;
  const std::vector<orifice::Case> cases{rated};
  std::vector<orifice::Result> results;
  results.reserve(cases.size());
  orifice::Solver solver;  // one per thread: keeps its fluid models' caches
  for (const orifice::Case& c : cases) results.push_back(solver.solve(c));
  const std::optional<orifice::Failure>& failure = results.front().failure;
  if (!failure) return fail("no failure below zero absolute");
  std::printf("%s (%s): %s\n", failure->reason.c_str(), failure->input.c_str(),
              failure->message.c_str());
  if (failure->reason != "downstream-tap-below-zero" || failure->input != "dp") {
    return fail("not the downstream tap's failure");
  }
  return 0;
}
