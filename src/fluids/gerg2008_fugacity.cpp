#include "fluids/gerg2008_fugacity.hpp"

#include <array>
#include <cmath>
#include <cstddef>

#include "fluids/gas_tables.hpp"

namespace fluids {

namespace {

using gas_tables::Gerg2008Departure;
using gas_tables::kGerg2008Binaries;
using gas_tables::kGerg2008DepartureTerms;
using gas_tables::kGerg2008PureFluids;
using gas_tables::kGerg2008PureTerms;

constexpr double kMolPerDm3 = 1000;  // mol/m3
constexpr std::size_t kDepartureCount = 8;

// A part of alpha^r and its reduced derivatives delta d/d delta and tau d/d tau.
struct Part {
  double alpha = 0;
  double deltaAlphaDelta = 0;
  double tauAlphaTau = 0;
};

// One reducing function Y = sum x_i^2 Y_i + sum 2 x_i x_j (x_i + x_j) beta gamma Y_ij /
// (beta^2 x_i + x_j) over the pairs (Kunz and Wagner 2012, eqs. 7.9 and 7.10) and its derivatives
// dY/dx_k with the mole fractions taken as independent.
struct Reducing {
  double value = 0;
  MoleFractions derivative{};

  void addPair(std::size_t i, std::size_t j, double xi, double xj, double beta, double c) {
    const double b2 = beta * beta;
    const double s = b2 * xi + xj;
    const double sum = xi + xj;
    const double f = xi * xj * sum / s;
    value += c * f;
    derivative[i] += c * (xj * sum / s + xi * xj / s - f * b2 / s);
    derivative[j] += c * (xi * sum / s + xi * xj / s - f / s);
  }
};

// delta^d for d up to 10 and exp(-delta^c) for c up to 6.
struct DeltaPowers {
  std::array<double, 11> power{};
  std::array<double, 7> expMinusPower{};
  explicit DeltaPowers(double delta) {
    power[0] = 1;
    for (std::size_t k = 1; k < power.size(); ++k) power[k] = power[k - 1] * delta;
    for (std::size_t c = 1; c < expMinusPower.size(); ++c) expMinusPower[c] = std::exp(-power[c]);
  }
};

}  // namespace

MoleFractions gerg2008LogFugacityCoefficients(const Composition& composition,
                                              double molarDensityMolPerM3, double temperatureK) {
  const MoleFractions& x = composition.fractions();

  Reducing volume;       // dm3/mol
  Reducing temperature;  // K
  for (std::size_t i = 0; i < kGasComponentCount; ++i) {
    volume.value += x[i] * x[i] / kGerg2008PureFluids[i].criticalDensityMolPerDm3;
    volume.derivative[i] += 2 * x[i] / kGerg2008PureFluids[i].criticalDensityMolPerDm3;
    temperature.value += x[i] * x[i] * kGerg2008PureFluids[i].criticalTemperatureK;
    temperature.derivative[i] += 2 * x[i] * kGerg2008PureFluids[i].criticalTemperatureK;
  }
  for (const auto& pair : kGerg2008Binaries) {
    const std::size_t i = componentIndex(pair.i);
    const std::size_t j = componentIndex(pair.j);
    if (x[i] <= 0 || x[j] <= 0) continue;  // then every term and derivative of the pair is 0
    const auto& fi = kGerg2008PureFluids[i];
    const auto& fj = kGerg2008PureFluids[j];
    const double cubeRoots =
        1 / std::cbrt(fi.criticalDensityMolPerDm3) + 1 / std::cbrt(fj.criticalDensityMolPerDm3);
    volume.addPair(i, j, x[i], x[j], pair.betaV,
                   2 * pair.betaV * pair.gammaV * cubeRoots * cubeRoots * cubeRoots / 8);
    temperature.addPair(i, j, x[i], x[j], pair.betaT,
                        2 * pair.betaT * pair.gammaT *
                            std::sqrt(fi.criticalTemperatureK * fj.criticalTemperatureK));
  }

  const double delta = molarDensityMolPerM3 * volume.value / kMolPerDm3;
  const double tau = temperature.value / temperatureK;
  const double logTau = std::log(tau);
  const DeltaPowers powers(delta);
  auto tauPower = [logTau](double t) { return t == 0 ? 1.0 : std::exp(t * logTau); };

  // alpha^r_oi of each component present.
  std::array<Part, kGasComponentCount> pure{};
  for (const auto& term : kGerg2008PureTerms) {
    const std::size_t i = componentIndex(term.component);
    if (x[i] <= 0) continue;
    const auto c = static_cast<std::size_t>(term.c);
    const double deltaC = term.c == 0 ? 0 : powers.power[c];
    const double value = term.n * powers.power[static_cast<std::size_t>(term.d)] *
                         tauPower(term.t) * (term.c == 0 ? 1 : powers.expMinusPower[c]);
    pure[i].alpha += value;
    pure[i].deltaAlphaDelta += value * (term.d - term.c * deltaC);
    pure[i].tauAlphaTau += value * term.t;
  }

  // alpha^r_ij of each departure function that some pair present uses, once for all its pairs.
  std::array<bool, kDepartureCount> needed{};
  for (const auto& pair : kGerg2008Binaries) {
    if (pair.hasDeparture && pair.f != 0 && x[componentIndex(pair.i)] > 0 &&
        x[componentIndex(pair.j)] > 0) {
      needed[static_cast<std::size_t>(pair.departure)] = true;
    }
  }
  std::array<Part, kDepartureCount> departure{};
  for (const auto& term : kGerg2008DepartureTerms) {
    const auto function = static_cast<std::size_t>(term.function);
    if (!needed[function]) continue;
    double value = term.n * powers.power[static_cast<std::size_t>(term.d)] * tauPower(term.t);
    double exponent = term.d;
    if (term.exponential) {
      const double offset = delta - term.epsilon;
      value *= std::exp(-term.eta * offset * offset - term.beta * (delta - term.gamma));
      exponent -= 2 * term.eta * delta * offset + term.beta * delta;
    }
    departure[function].alpha += value;
    departure[function].deltaAlphaDelta += value * exponent;
    departure[function].tauAlphaTau += value * term.t;
  }

  // The mixture's alpha^r and its derivatives, and d alpha^r/dx_k at constant delta and tau.
  Part mixture;
  MoleFractions alphaX{};
  for (std::size_t i = 0; i < kGasComponentCount; ++i) {
    if (x[i] <= 0) continue;
    mixture.alpha += x[i] * pure[i].alpha;
    mixture.deltaAlphaDelta += x[i] * pure[i].deltaAlphaDelta;
    mixture.tauAlphaTau += x[i] * pure[i].tauAlphaTau;
    alphaX[i] = pure[i].alpha;
  }
  for (const auto& pair : kGerg2008Binaries) {
    const std::size_t i = componentIndex(pair.i);
    const std::size_t j = componentIndex(pair.j);
    if (!pair.hasDeparture || pair.f == 0 || x[i] <= 0 || x[j] <= 0) continue;
    const Part& d = departure[static_cast<std::size_t>(pair.departure)];
    const double weight = x[i] * x[j] * pair.f;
    mixture.alpha += weight * d.alpha;
    mixture.deltaAlphaDelta += weight * d.deltaAlphaDelta;
    mixture.tauAlphaTau += weight * d.tauAlphaTau;
    alphaX[i] += x[j] * pair.f * d.alpha;
    alphaX[j] += x[i] * pair.f * d.alpha;
  }

  // n d/dn_i of a function of the mole fractions is d/dx_i less sum_k x_k d/dx_k, since
  // n dx_k/dn_i = [k = i] - x_k.
  double volumeMean = 0;
  double temperatureMean = 0;
  double alphaMean = 0;
  for (std::size_t k = 0; k < kGasComponentCount; ++k) {
    volumeMean += x[k] * volume.derivative[k];
    temperatureMean += x[k] * temperature.derivative[k];
    alphaMean += x[k] * alphaX[k];
  }
  const double lnZ = std::log(1 + mixture.deltaAlphaDelta);
  MoleFractions lnPhi{};
  for (std::size_t i = 0; i < kGasComponentCount; ++i) {
    if (x[i] <= 0) continue;
    // n d delta/dn_i = delta (1 + n dv_r/dn_i / v_r), n d tau/dn_i = tau n dT_r/dn_i / T_r.
    const double volumeShare = (volume.derivative[i] - volumeMean) / volume.value;
    const double temperatureShare =
        (temperature.derivative[i] - temperatureMean) / temperature.value;
    const double nAlphaN = mixture.deltaAlphaDelta * (1 + volumeShare) +
                           mixture.tauAlphaTau * temperatureShare + alphaX[i] - alphaMean;
    lnPhi[i] = mixture.alpha + nAlphaN - lnZ;
  }
  return lnPhi;
}

}  // namespace fluids
