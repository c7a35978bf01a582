#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fluids/gas_composition.hpp"
#include "fluids/gas_density_solver.hpp"
#include "fluids/gas_state.hpp"
#include "fluids/ideal_gas_heat_capacity.hpp"
#include "fluids/residual_helmholtz.hpp"

namespace fluids {

/// Gerg2008Mixture: a gas of one composition by the GERG-2008 wide-range equation of state
/// (Kunz and Wagner, J. Chem. Eng. Data 57 (2012) 3032; ISO 20765-2; AGA Report No. 8 Part 2),
/// with everything that depends only on the composition worked out once when it is made: the
/// reducing temperature and density, and the terms of the pure components and of the departure
/// functions of the pairs present, merged where they share their exponents. A state then costs
/// the temperature's powers once and, per density step, one exponential per distinct density
/// exponent and per Gaussian departure term. Immutable and cheap to copy by value; safe to use
/// from many threads at once. The range of the equation is the caller's to check
/// (gerg2008RangeFindings), and so is the phase: inside the two-phase envelope the equation
/// still gives a gas root (gerg2008GasPhaseStability tells).
///
/// Example:
///   const Gerg2008Mixture gas(*makeComposition(fractions).composition);
///   const GasStateResult at = gas.stateAt(5e6, 288.15);  // 5 MPa, 15 DEG-C
///   if (at.state) use(at.state->densityKgPerM3, at.state->isentropicExponent);
class Gerg2008Mixture {
 public:
  explicit Gerg2008Mixture(const Composition& composition);

  /// stateAt: the gas at `pressurePa` (absolute, above 0) and `temperatureK` (above 0), its
  /// density solved for the gas root of p(rho, T) = p (solveGasDensity from the ideal-gas
  /// density). Failure when the inputs are not finite or not above 0, when the gas branch ends
  /// below the pressure (noGasRoot), or when the root lies on the liquid side: below the
  /// mixture's reducing temperature at a density above its reducing density (liquidLikeRoot).
  [[nodiscard]] GasStateResult stateAt(double pressurePa, double temperatureK) const;

  /// stateAtDensity: the gas at `molarDensityMolPerM3` and `temperatureK` (both above 0), with
  /// no test of phase or stability (the pressure is the equation's, whatever its sign).
  [[nodiscard]] GasState stateAtDensity(double molarDensityMolPerM3, double temperatureK) const;

  /// pressureAtDensity: the equation's pressure (Pa, any sign) and dp/drho (Pa per mol/m3) at
  /// `molarDensityMolPerM3` and `temperatureK` (both above 0), without the temperature
  /// derivatives that a state needs.
  [[nodiscard]] PressureAtDensity pressureAtDensity(double molarDensityMolPerM3,
                                                    double temperatureK) const;

  /// residualHelmholtz: the reduced residual Helmholtz energy alpha^r = a^r/(R T) at
  /// `molarDensityMolPerM3` and `temperatureK` (both above 0).
  [[nodiscard]] double residualHelmholtz(double molarDensityMolPerM3, double temperatureK) const;

  /// withComposition: the mixture of `composition`, figure for figure Gerg2008Mixture(composition),
  /// made from this mixture's merged terms when `composition` holds the same components (its
  /// shares of each term added again in the same order, no term searched for or merged): a few
  /// times cheaper for a composition that only moves, such as a trial phase. Otherwise it is
  /// made anew.
  [[nodiscard]] Gerg2008Mixture withComposition(const Composition& composition) const;

  class Isotherm;
  /// isothermAt: the mixture at `temperatureK` (above 0), its temperature's powers raised once,
  /// for many densities at that temperature (a density solve). Holds a pointer to this mixture,
  /// which must outlive it.
  [[nodiscard]] Isotherm isothermAt(double temperatureK) const;

  /// molarMassKgPerMol: the mixture's molar mass from the molar masses of GERG-2008.
  double molarMassKgPerMol() const { return molarMassKgPerMol_; }
  /// reducingTemperatureK, reducingDensityMolPerM3: the reducing functions at the composition.
  double reducingTemperatureK() const { return reducingTemperatureK_; }
  double reducingDensityMolPerM3() const { return reducingDensityMolPerM3_; }

  /// The molar gas constant of GERG-2008, J/(mol K).
  static constexpr double kGasConstant = 8.314472;

 private:
  // Each term's coefficient times tau^t at one temperature.
  static constexpr std::size_t kMaxPolynomialTerms = 64;
  static constexpr std::size_t kMaxExponentialTerms = 64;
  static constexpr std::size_t kMaxGaussianTerms = 32;
  struct TauTerms {
    std::array<double, kMaxPolynomialTerms> polynomial;
    std::array<double, kMaxExponentialTerms> exponential;
    std::array<double, kMaxGaussianTerms> gaussian;
  };
  // The molar mass and the reducing functions, which depend on the fractions alone.
  void setFractionFigures(const Composition& composition);
  TauTerms tauTermsAt(double temperatureK) const;
  PressureAtDensity pressureFrom(double molarDensityMolPerM3, double temperatureK,
                                 const TauTerms& tau) const;
  // withTemperature false: alpha^r's density derivatives alone (what the density solve needs).
  template <bool withTemperature>
  ResidualHelmholtz residualAt(double delta, const TauTerms& tau) const;
  std::size_t tauIndex(double t);
  GasState stateFrom(double molarDensityMolPerM3, double temperatureK, const TauTerms& tau) const;

  // n delta^d tau^t.
  struct PolynomialTerm {
    int d;
    double t;
    double n;
    std::size_t tauIndex;  // of t in tauExponents_
  };
  // n delta^d tau^t exp(-delta^c).
  struct ExponentialTerm {
    int c;
    int d;
    double t;
    double n;
    std::size_t tauIndex;
  };
  // n delta^d tau^t exp(a delta^2 + b delta + e): a Gaussian term of a departure function.
  struct GaussianTerm {
    int d;
    double t;
    double n;
    double a;
    double b;
    double e;
    std::size_t tauIndex;
  };
  // The distinct exponents t of tau, each raised once per temperature.
  static constexpr std::size_t kMaxTauExponents = 80;
  double molarMassKgPerMol_ = 0;
  double reducingTemperatureK_ = 0;
  double reducingDensityMolPerM3_ = 0;
  IdealGasHeatCapacity ideal_;
  std::vector<double> tauExponents_;
  std::vector<PolynomialTerm> polynomialTerms_;
  std::vector<ExponentialTerm> exponentialTerms_;
  std::vector<GaussianTerm> gaussianTerms_;
  std::array<bool, 7> hasExponent_{};  // some exponential term has c = index
  // One share of a merged term: a pure component's term (source in kGerg2008PureTerms) or a
  // departure term of a pair (source in kGerg2008DepartureTerms, pair in kGerg2008Binaries),
  // in the order the constructor added them.
  struct Share {
    enum class Target : std::uint8_t { polynomial, exponential, gaussian };
    Target target;
    bool fromDeparture;
    std::size_t index;  // in the target's terms
    std::size_t source;
    std::size_t pair;
  };
  std::vector<Share> shares_;
  std::vector<std::size_t> departurePairs_;         // the pairs whose departure function is in
  std::array<bool, kGasComponentCount> present_{};  // the components held
};

/// Gerg2008Mixture::Isotherm: pressureAtDensity and residualHelmholtz of the mixture at one
/// temperature, figure for figure the mixture's own at that temperature, without raising the
/// temperature's powers on each call.
class Gerg2008Mixture::Isotherm {
 public:
  /// pressureAtDensity: as Gerg2008Mixture::pressureAtDensity at the isotherm's temperature.
  [[nodiscard]] PressureAtDensity pressureAtDensity(double molarDensityMolPerM3) const;
  /// residualHelmholtz: as Gerg2008Mixture::residualHelmholtz at the isotherm's temperature.
  [[nodiscard]] double residualHelmholtz(double molarDensityMolPerM3) const;
  /// temperatureK: the isotherm's temperature.
  double temperatureK() const { return temperatureK_; }

 private:
  friend class Gerg2008Mixture;
  Isotherm(const Gerg2008Mixture& mixture, double temperatureK)
      : mixture_(&mixture), temperatureK_(temperatureK), tau_(mixture.tauTermsAt(temperatureK)) {}
  const Gerg2008Mixture* mixture_;
  double temperatureK_;
  TauTerms tau_;
};

}  // namespace fluids
