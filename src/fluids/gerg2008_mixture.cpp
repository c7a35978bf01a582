#include "fluids/gerg2008_mixture.hpp"

#include <cassert>
#include <cmath>

#include "fluids/gas_density_solver.hpp"
#include "fluids/gas_tables.hpp"
#include "fluids/helmholtz_state.hpp"

namespace fluids {

namespace {

using gas_tables::kGerg2008Binaries;
using gas_tables::kGerg2008DepartureTerms;
using gas_tables::kGerg2008PureFluids;
using gas_tables::kGerg2008PureTerms;

constexpr double kMolPerDm3 = 1000;  // mol/m3

double x(const Composition& composition, GasComponent component) {
  return composition.fraction(component);
}

}  // namespace

void Gerg2008Mixture::setFractionFigures(const Composition& composition) {
  molarMassKgPerMol_ = 0;
  for (std::size_t i = 0; i < kGasComponentCount; ++i) {
    molarMassKgPerMol_ += composition.fractions()[i] * kGerg2008PureFluids[i].molarMassGPerMol;
  }
  molarMassKgPerMol_ /= 1000;

  // Reducing functions (Kunz and Wagner 2012, eqs. 7.9 and 7.10).
  double volume = 0;  // dm3/mol
  double temperature = 0;
  for (std::size_t i = 0; i < kGasComponentCount; ++i) {
    const double xi = composition.fractions()[i];
    volume += xi * xi / kGerg2008PureFluids[i].criticalDensityMolPerDm3;
    temperature += xi * xi * kGerg2008PureFluids[i].criticalTemperatureK;
  }
  for (const auto& pair : kGerg2008Binaries) {
    const double xi = x(composition, pair.i);
    const double xj = x(composition, pair.j);
    if (xi <= 0 || xj <= 0) continue;
    const auto& fi = kGerg2008PureFluids[componentIndex(pair.i)];
    const auto& fj = kGerg2008PureFluids[componentIndex(pair.j)];
    const double cubeRoots =
        1 / std::cbrt(fi.criticalDensityMolPerDm3) + 1 / std::cbrt(fj.criticalDensityMolPerDm3);
    const double weight = 2 * xi * xj * (xi + xj);
    volume += weight * pair.betaV * pair.gammaV / (pair.betaV * pair.betaV * xi + xj) * cubeRoots *
              cubeRoots * cubeRoots / 8;
    temperature += weight * pair.betaT * pair.gammaT / (pair.betaT * pair.betaT * xi + xj) *
                   std::sqrt(fi.criticalTemperatureK * fj.criticalTemperatureK);
  }
  reducingDensityMolPerM3_ = kMolPerDm3 / volume;
  reducingTemperatureK_ = temperature;
}

Gerg2008Mixture::Gerg2008Mixture(const Composition& composition)
    : ideal_(composition, kGasConstant) {
  setFractionFigures(composition);
  for (std::size_t i = 0; i < kGasComponentCount; ++i) {
    present_[i] = composition.fractions()[i] > 0;
  }

  // Terms of the pure components, merged across the components that share their exponents.
  // Each term's share is recorded with where it went, so that withComposition can add the
  // shares of another composition of the same components in the same order.
  auto addPolynomial = [this](int d, double t, double n) {
    for (std::size_t k = 0; k < polynomialTerms_.size(); ++k) {
      if (polynomialTerms_[k].d == d && polynomialTerms_[k].t == t) {
        polynomialTerms_[k].n += n;
        return k;
      }
    }
    polynomialTerms_.push_back({d, t, n, tauIndex(t)});
    return polynomialTerms_.size() - 1;
  };
  for (std::size_t source = 0; source < kGerg2008PureTerms.size(); ++source) {
    const auto& term = kGerg2008PureTerms[source];
    const double xi = x(composition, term.component);
    if (xi <= 0) continue;
    if (term.c == 0) {
      shares_.push_back({Share::Target::polynomial, false,
                         addPolynomial(term.d, term.t, xi * term.n), source, 0});
      continue;
    }
    std::size_t target = exponentialTerms_.size();
    for (std::size_t k = 0; k < exponentialTerms_.size(); ++k) {
      auto& e = exponentialTerms_[k];
      if (e.c == term.c && e.d == term.d && e.t == term.t) {
        e.n += xi * term.n;
        target = k;
        break;
      }
    }
    if (target == exponentialTerms_.size()) {
      exponentialTerms_.push_back({term.c, term.d, term.t, xi * term.n, tauIndex(term.t)});
    }
    shares_.push_back({Share::Target::exponential, false, target, source, 0});
    hasExponent_[static_cast<std::size_t>(term.c)] = true;
  }

  // Departure functions of the pairs present, weighted by x_i x_j F_ij; their polynomial terms
  // merge with the pure components' (the generalized function's are one set for all its pairs).
  for (std::size_t p = 0; p < kGerg2008Binaries.size(); ++p) {
    const auto& pair = kGerg2008Binaries[p];
    const double weight = x(composition, pair.i) * x(composition, pair.j) * pair.f;
    if (!pair.hasDeparture || weight == 0) continue;
    departurePairs_.push_back(p);
    for (std::size_t source = 0; source < kGerg2008DepartureTerms.size(); ++source) {
      const auto& term = kGerg2008DepartureTerms[source];
      if (term.function != pair.departure) continue;
      if (!term.exponential) {
        shares_.push_back({Share::Target::polynomial, true,
                           addPolynomial(term.d, term.t, weight * term.n), source, p});
        continue;
      }
      // -eta (delta - epsilon)^2 - beta (delta - gamma) as a delta^2 + b delta + e.
      gaussianTerms_.push_back(
          {term.d, term.t, weight * term.n, -term.eta, 2 * term.eta * term.epsilon - term.beta,
           -term.eta * term.epsilon * term.epsilon + term.beta * term.gamma, tauIndex(term.t)});
      shares_.push_back({Share::Target::gaussian, true, gaussianTerms_.size() - 1, source, p});
    }
  }
  assert(polynomialTerms_.size() <= kMaxPolynomialTerms);
  assert(exponentialTerms_.size() <= kMaxExponentialTerms);
  assert(gaussianTerms_.size() <= kMaxGaussianTerms);
  assert(tauExponents_.size() <= kMaxTauExponents);
}

Gerg2008Mixture Gerg2008Mixture::withComposition(const Composition& composition) const {
  for (std::size_t i = 0; i < kGasComponentCount; ++i) {
    if (present_[i] != (composition.fractions()[i] > 0)) return Gerg2008Mixture(composition);
  }
  for (std::size_t p : departurePairs_) {
    const auto& pair = kGerg2008Binaries[p];
    if (x(composition, pair.i) * x(composition, pair.j) * pair.f == 0) {
      return Gerg2008Mixture(composition);
    }
  }
  Gerg2008Mixture mixture = *this;
  mixture.ideal_ = IdealGasHeatCapacity(composition, kGasConstant);
  mixture.setFractionFigures(composition);
  for (auto& term : mixture.polynomialTerms_) term.n = 0;
  for (auto& term : mixture.exponentialTerms_) term.n = 0;
  for (auto& term : mixture.gaussianTerms_) term.n = 0;
  // The shares in the order the constructor added them: the same sums, rounded alike (0 + a is
  // a exactly).
  for (const Share& share : shares_) {
    if (share.target == Share::Target::exponential) {
      const auto& term = kGerg2008PureTerms[share.source];
      mixture.exponentialTerms_[share.index].n += x(composition, term.component) * term.n;
      continue;
    }
    if (share.target == Share::Target::gaussian) {
      const auto& pair = kGerg2008Binaries[share.pair];
      const double weight = x(composition, pair.i) * x(composition, pair.j) * pair.f;
      mixture.gaussianTerms_[share.index].n += weight * kGerg2008DepartureTerms[share.source].n;
      continue;
    }
    double n = 0;
    if (share.fromDeparture) {
      const auto& pair = kGerg2008Binaries[share.pair];
      const double weight = x(composition, pair.i) * x(composition, pair.j) * pair.f;
      n = weight * kGerg2008DepartureTerms[share.source].n;
    } else {
      const auto& term = kGerg2008PureTerms[share.source];
      n = x(composition, term.component) * term.n;
    }
    mixture.polynomialTerms_[share.index].n += n;
  }
  return mixture;
}

std::size_t Gerg2008Mixture::tauIndex(double t) {
  for (std::size_t k = 0; k < tauExponents_.size(); ++k) {
    if (tauExponents_[k] == t) return k;
  }
  tauExponents_.push_back(t);
  return tauExponents_.size() - 1;
}

Gerg2008Mixture::TauTerms Gerg2008Mixture::tauTermsAt(double temperatureK) const {
  const double logTau = std::log(reducingTemperatureK_ / temperatureK);
  std::array<double, kMaxTauExponents> power{};
  for (std::size_t k = 0; k < tauExponents_.size(); ++k) {
    power[k] = tauExponents_[k] == 0 ? 1 : std::exp(tauExponents_[k] * logTau);
  }
  TauTerms tau;
  for (std::size_t k = 0; k < polynomialTerms_.size(); ++k) {
    tau.polynomial[k] = polynomialTerms_[k].n * power[polynomialTerms_[k].tauIndex];
  }
  for (std::size_t k = 0; k < exponentialTerms_.size(); ++k) {
    tau.exponential[k] = exponentialTerms_[k].n * power[exponentialTerms_[k].tauIndex];
  }
  for (std::size_t k = 0; k < gaussianTerms_.size(); ++k) {
    tau.gaussian[k] = gaussianTerms_[k].n * power[gaussianTerms_[k].tauIndex];
  }
  return tau;
}

template <bool withTemperature>
ResidualHelmholtz Gerg2008Mixture::residualAt(double delta, const TauTerms& tau) const {
  std::array<double, 8> deltaPower{};
  deltaPower[0] = 1;
  for (std::size_t k = 1; k < deltaPower.size(); ++k) deltaPower[k] = deltaPower[k - 1] * delta;
  std::array<double, 7> expMinusDeltaPower{};
  for (std::size_t c = 1; c < expMinusDeltaPower.size(); ++c) {
    if (hasExponent_[c]) expMinusDeltaPower[c] = std::exp(-deltaPower[c]);
  }

  ResidualHelmholtz r;
  for (std::size_t k = 0; k < polynomialTerms_.size(); ++k) {
    const PolynomialTerm& term = polynomialTerms_[k];
    const double value = tau.polynomial[k] * deltaPower[static_cast<std::size_t>(term.d)];
    const double d = term.d;
    r.alpha += value;
    r.delta += value * d;
    r.deltaDelta += value * d * (d - 1);
    if constexpr (withTemperature) {
      r.tau += value * term.t;
      r.tauTau += value * term.t * (term.t - 1);
      r.deltaTau += value * term.t * d;
    }
  }
  for (std::size_t k = 0; k < exponentialTerms_.size(); ++k) {
    const ExponentialTerm& term = exponentialTerms_[k];
    const auto c = static_cast<std::size_t>(term.c);
    const double value =
        tau.exponential[k] * deltaPower[static_cast<std::size_t>(term.d)] * expMinusDeltaPower[c];
    const double cDeltaC = term.c * deltaPower[c];
    const double ex = term.d - cDeltaC;
    r.alpha += value;
    r.delta += value * ex;
    r.deltaDelta += value * (ex * (ex - 1) - term.c * cDeltaC);
    if constexpr (withTemperature) {
      r.tau += value * term.t;
      r.tauTau += value * term.t * (term.t - 1);
      r.deltaTau += value * term.t * ex;
    }
  }
  for (std::size_t k = 0; k < gaussianTerms_.size(); ++k) {
    const GaussianTerm& term = gaussianTerms_[k];
    const double aDelta2 = term.a * deltaPower[2];
    const double value = tau.gaussian[k] * deltaPower[static_cast<std::size_t>(term.d)] *
                         std::exp(aDelta2 + term.b * delta + term.e);
    const double ex = term.d + 2 * aDelta2 + term.b * delta;
    r.alpha += value;
    r.delta += value * ex;
    r.deltaDelta += value * (ex * ex - term.d + 2 * aDelta2);
    if constexpr (withTemperature) {
      r.tau += value * term.t;
      r.tauTau += value * term.t * (term.t - 1);
      r.deltaTau += value * term.t * ex;
    }
  }
  return r;
}

GasState Gerg2008Mixture::stateFrom(double molarDensityMolPerM3, double temperatureK,
                                    const TauTerms& tau) const {
  return helmholtzState({molarDensityMolPerM3, temperatureK, kGasConstant, molarMassKgPerMol_,
                         ideal_.isochoricOverR(temperatureK),
                         residualAt<true>(molarDensityMolPerM3 / reducingDensityMolPerM3_, tau)});
}

GasState Gerg2008Mixture::stateAtDensity(double molarDensityMolPerM3, double temperatureK) const {
  return stateFrom(molarDensityMolPerM3, temperatureK, tauTermsAt(temperatureK));
}

PressureAtDensity Gerg2008Mixture::pressureFrom(double molarDensityMolPerM3, double temperatureK,
                                                const TauTerms& tau) const {
  const ResidualHelmholtz r =
      residualAt<false>(molarDensityMolPerM3 / reducingDensityMolPerM3_, tau);
  const double rt = kGasConstant * temperatureK;
  return {molarDensityMolPerM3 * rt * (1 + r.delta), rt * (1 + 2 * r.delta + r.deltaDelta)};
}

PressureAtDensity Gerg2008Mixture::pressureAtDensity(double molarDensityMolPerM3,
                                                     double temperatureK) const {
  return pressureFrom(molarDensityMolPerM3, temperatureK, tauTermsAt(temperatureK));
}

double Gerg2008Mixture::residualHelmholtz(double molarDensityMolPerM3, double temperatureK) const {
  return isothermAt(temperatureK).residualHelmholtz(molarDensityMolPerM3);
}

Gerg2008Mixture::Isotherm Gerg2008Mixture::isothermAt(double temperatureK) const {
  return {*this, temperatureK};
}

PressureAtDensity Gerg2008Mixture::Isotherm::pressureAtDensity(double molarDensityMolPerM3) const {
  return mixture_->pressureFrom(molarDensityMolPerM3, temperatureK_, tau_);
}

double Gerg2008Mixture::Isotherm::residualHelmholtz(double molarDensityMolPerM3) const {
  return mixture_
      ->residualAt<false>(molarDensityMolPerM3 / mixture_->reducingDensityMolPerM3_, tau_)
      .alpha;
}

GasStateResult Gerg2008Mixture::stateAt(double pressurePa, double temperatureK) const {
  GasStateResult result;
  if (!std::isfinite(pressurePa) || !std::isfinite(temperatureK)) {
    result.failure = GasStateFailure::notANumber;
    return result;
  }
  if (pressurePa <= 0) {
    result.failure = GasStateFailure::pressureNotPositive;
    return result;
  }
  if (temperatureK <= 0) {
    result.failure = GasStateFailure::temperatureNotPositive;
    return result;
  }
  const TauTerms tau = tauTermsAt(temperatureK);
  const double rt = kGasConstant * temperatureK;
  const std::optional<double> density =
      solveGasDensity(pressurePa, pressurePa / rt, [&](double rho) {
        const ResidualHelmholtz r = residualAt<false>(rho / reducingDensityMolPerM3_, tau);
        return PressureAtDensity{rho * rt * (1 + r.delta), rt * (1 + 2 * r.delta + r.deltaDelta)};
      });
  if (!density) {
    result.failure = GasStateFailure::noGasRoot;
    return result;
  }
  if (temperatureK<reducingTemperatureK_&& * density> reducingDensityMolPerM3_) {
    result.failure = GasStateFailure::liquidLikeRoot;
    return result;
  }
  result.state = stateFrom(*density, temperatureK, tau);
  result.state->pressurePa = pressurePa;
  return result;
}

}  // namespace fluids
