#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "sizing/finding.hpp"
#include "sizing/isentropic_expansibility.hpp"
#include "sizing/primary_device.hpp"
#include "sizing/tap_type.hpp"

namespace sizing {

// One description per primary device: everything a solver needs to size or rate it with the
// common flow equation
//   qm = C/√(1 − β⁴) · ε · (π/4)(βD)² · √(2·Δp·ρ1),
// where βD is the throat diameter of a plate, nozzle or Venturi tube and the equivalent diameter of
// a cone or wedge meter. Diameters are in mm, everything else in SI units; uncertainties are
// relative, in percent.

/// DeviceLimit: one limit of use as data: `figure` must lie in [lower·β^lowerBetaPower,
/// upper·β^upperBetaPower] (inclusive; ±infinity where a side is open), and the limit applies only
/// for betaFrom ≤ β < betaBelow (for a Reynolds range that changes with β). A device lists a
/// figure once for every β.
struct DeviceLimit {
  Finding figure;  // a limit of use: bore, pipe, beta, heightRatio, reynolds, pressureRatio
  double lower;
  double lowerBetaPower;
  double upper;
  double upperBetaPower;
  double betaFrom;
  double betaBelow;
};

/// ExpansibilityTerms: what a device's ε takes of p2/p1 and κ alone, computed once for a search
/// over β (DeviceEquations::expansibilityTerms); each device fills the fields its form uses.
struct ExpansibilityTerms {
  double pressureRatio = 0;  // p2/p1
  double kappa = 0;          // κ
  double plateTerm = 0;      // 1 − (p2/p1)^(1/κ) (expansibilityPressureTerm2003)
  IsentropicTerms isentropic{};
};

/// DeviceEquations: the description of one primary device. Function members are plain pointers
/// to the device's forms (never null); a figure the device's part does not give is std::nullopt.
struct DeviceEquations {
  PrimaryDevice device;
  DevicePart part;
  DeviceGeometry geometry;
  /// The tap arrangements the device accepts; empty when its pressure tappings are part of its
  /// design, so that no tap arrangement is chosen.
  std::span<const TapType> taps;
  /// Whether the part asks for a calibrated C; dischargeCoefficient then gives its value for an
  /// uncalibrated device.
  bool calibrationExpected;
  /// Whether C depends on the Reynolds number (a rating then solves for the flow).
  bool cDependsOnReynolds;
  /// Whether the part ties the lowest Re_D of C to β in a table that is not built in: the lower
  /// bound of the Reynolds limit is then only that table's smallest figure, and a case above it
  /// is not known to be inside the limit.
  bool lowestReynoldsUnchecked;
  /// β from the device's dimension `boreMm` (see DeviceGeometry) and the pipe diameter.
  double (*beta)(double boreMm, double pipeDMm);
  /// The device's dimension for β, β's inverse; std::nullopt when there is none.
  std::optional<double> (*boreForBeta)(double beta, double pipeDMm);
  /// The factor of C that the pipe Reynolds number Re_D alone sets, computed once for a search
  /// over β: (10⁶/Re_D)^1.15 for the ISA 1932 nozzle, (10⁶/Re_D)^0.5 for the long radius nozzle,
  /// Re_D itself for the others.
  double (*reynoldsTerm)(double reynoldsD);
  /// C at β, that factor of Re_D and the pipe diameter, for the tap arrangement `taps` (consulted
  /// by the orifice only).
  double (*dischargeCoefficientWith)(TapType taps, double beta, double reynoldsTerm,
                                     double pipeDMm);
  /// The same C within about 1e-15 relative (never beyond 1e-13), its powers of β formed from one
  /// exp and log: for a search that comes near a root before it evaluates C itself. The same
  /// function where C takes no fractional power of β.
  double (*dischargeCoefficientNear)(TapType taps, double beta, double reynoldsTerm,
                                     double pipeDMm);
  /// A figure that C is not above for any β in [low, high] (0 < low ≤ high < 1) at that factor of
  /// Re_D and D: for a bore search's proof that no β of an interval passes the flow.
  double (*dischargeCoefficientBound)(TapType taps, double low, double high, double reynoldsTerm,
                                      double pipeDMm);
  /// ε of a gas at β, p2/p1 and the isentropic exponent κ. Every device's ε falls as β rises.
  double (*expansibility)(double beta, double pressureRatio, double kappa);
  /// What ε takes of p2/p1 and κ alone, and ε at β from it, the same bits as `expansibility`:
  /// for a search over β at one Δp.
  ExpansibilityTerms (*expansibilityTerms)(double pressureRatio, double kappa);
  double (*expansibilityWith)(double beta, const ExpansibilityTerms& terms);
  /// The pressure loss Δϖ in the unit of `dp` at β, C and the pipe diameter.
  std::optional<double> (*pressureLoss)(double beta, double c, double pipeDMm, double dp);
  /// The uncertainty of C at β, the pipe diameter and Re_D, within the limits of use.
  std::optional<double> (*cUncertainty)(double beta, double pipeDMm, double reynoldsD);
  /// The uncertainty of ε at β, p2/p1 and κ.
  std::optional<double> (*epsilonUncertainty)(double beta, double pressureRatio, double kappa);
  /// The limits of use, in the order of Finding. The orifice lists none here: its limits
  /// depend on its taps and are checks::limitsOfUse2003's.
  std::span<const DeviceLimit> limits;

  /// dischargeCoefficient: C at β (`diameterRatio`), the pipe Reynolds number Re_D and the pipe
  /// diameter, for the tap arrangement `tapType` (consulted by the orifice only).
  [[nodiscard]] double dischargeCoefficient(TapType tapType, double diameterRatio, double reynoldsD,
                                            double pipeDMm) const {
    return dischargeCoefficientWith(tapType, diameterRatio, reynoldsTerm(reynoldsD), pipeDMm);
  }
};

/// deviceEquations: the description of `device`. Every value of PrimaryDevice has one.
const DeviceEquations& deviceEquations(PrimaryDevice device);

}  // namespace sizing
