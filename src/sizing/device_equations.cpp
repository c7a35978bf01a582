#include "sizing/device_equations.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "sizing/cone_meter.hpp"
#include "sizing/expansibility.hpp"
#include "sizing/isentropic_expansibility.hpp"
#include "sizing/nozzles.hpp"
#include "sizing/orifice_plates_15377.hpp"
#include "sizing/pressure_loss.hpp"
#include "sizing/reader_harris_gallagher.hpp"
#include "sizing/uncertainty.hpp"
#include "sizing/venturi_tubes.hpp"
#include "sizing/wedge_meter.hpp"

namespace sizing {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::optional<double> given(double value) {
  if (std::isnan(value)) return std::nullopt;
  return value;
}

// Geometry.
double throatBeta(double boreMm, double pipeDMm) {
  return boreMm / pipeDMm;
}
std::optional<double> throatForBeta(double beta, double pipeDMm) {
  return beta * pipeDMm;
}
std::optional<double> coneForBeta(double beta, double pipeDMm) {
  return coneDiameterForBeta(beta, pipeDMm);
}

// The factor of C that Re_D alone sets.
double reynoldsItself(double reynoldsD) {
  return reynoldsD;
}
double longRadiusRoot(double reynoldsD) {
  return std::sqrt(1.0e6 / reynoldsD);
}

// Discharge coefficients, from that factor.
double orificeC(TapType taps, double beta, double reynoldsD, double pipeDMm) {
  return readerHarrisGallagher(taps, beta, reynoldsD, pipeDMm);
}
double orificeCNear(TapType taps, double beta, double reynoldsD, double pipeDMm) {
  return ReaderHarrisGallagherPipe(taps, pipeDMm)
      .cNear(beta, ReaderHarrisGallagherPipe::reynoldsPowers(reynoldsD));
}
double isa1932C(TapType /*taps*/, double beta, double reynoldsPower, double /*pipeDMm*/) {
  return isa1932NozzleCWith(beta, reynoldsPower);
}
double isa1932CNear(TapType /*taps*/, double beta, double reynoldsPower, double /*pipeDMm*/) {
  return isa1932NozzleCNear(beta, reynoldsPower);
}
double longRadiusC(TapType /*taps*/, double beta, double reynoldsRoot, double /*pipeDMm*/) {
  return longRadiusNozzleCWith(beta, reynoldsRoot);
}
double venturiNozzleCOf(TapType /*taps*/, double beta, double /*reynoldsD*/, double /*pipeDMm*/) {
  return venturiNozzleC(beta);
}
double venturiNozzleCNearOf(TapType /*taps*/, double beta, double /*reynoldsD*/,
                            double /*pipeDMm*/) {
  return venturiNozzleCNear(beta);
}
template <const VenturiTubeConstants& kTube>
double venturiTubeC(TapType /*taps*/, double /*beta*/, double /*reynoldsD*/, double /*pipeDMm*/) {
  return kTube.c;
}
double coneC(TapType /*taps*/, double /*beta*/, double /*reynoldsD*/, double /*pipeDMm*/) {
  return kConeUncalibratedC;
}
double wedgeCOf(TapType /*taps*/, double beta, double /*reynoldsD*/, double /*pipeDMm*/) {
  return wedgeC(beta);
}
double eccentricC(TapType /*taps*/, double beta, double /*reynoldsD*/, double /*pipeDMm*/) {
  return eccentricOrificeC(beta);
}
double quarterCircleC(TapType /*taps*/, double beta, double /*reynoldsD*/, double /*pipeDMm*/) {
  return quarterCircleOrificeC(beta);
}
double conicalEntranceC(TapType /*taps*/, double /*beta*/, double /*reynoldsD*/,
                        double /*pipeDMm*/) {
  return kConicalEntranceOrificeC;
}

// Bounds of C over β in [low, high]: a constant C, or C at the end towards which it rises.
double orificeCBound(TapType taps, double low, double high, double reynoldsD, double pipeDMm) {
  return ReaderHarrisGallagherPipe(taps, pipeDMm)
      .upperBound(low, high, ReaderHarrisGallagherPipe::reynoldsPowers(reynoldsD));
}
double isa1932CBound(TapType /*taps*/, double low, double high, double reynoldsPower,
                     double /*pipeDMm*/) {
  return isa1932NozzleCUpperBound(low, high, reynoldsPower);
}
double longRadiusCBound(TapType /*taps*/, double low, double /*high*/, double reynoldsRoot,
                        double /*pipeDMm*/) {
  return longRadiusNozzleCWith(low, reynoldsRoot);
}
double venturiNozzleCBound(TapType /*taps*/, double low, double /*high*/, double /*reynoldsD*/,
                           double /*pipeDMm*/) {
  return venturiNozzleC(low);
}
template <const VenturiTubeConstants& kTube>
double venturiTubeCBound(TapType /*taps*/, double /*low*/, double /*high*/, double /*reynoldsD*/,
                         double /*pipeDMm*/) {
  return kTube.c;
}
double coneCBound(TapType /*taps*/, double /*low*/, double /*high*/, double /*reynoldsD*/,
                  double /*pipeDMm*/) {
  return kConeUncalibratedC;
}
double wedgeCBound(TapType /*taps*/, double low, double /*high*/, double /*reynoldsD*/,
                   double /*pipeDMm*/) {
  return wedgeC(low);
}
double eccentricCBound(TapType /*taps*/, double low, double high, double /*reynoldsD*/,
                       double /*pipeDMm*/) {
  return eccentricOrificeCUpperBound(low, high);
}
double quarterCircleCBound(TapType /*taps*/, double /*low*/, double high, double /*reynoldsD*/,
                           double /*pipeDMm*/) {
  return quarterCircleOrificeC(high);
}
double conicalEntranceCBound(TapType /*taps*/, double /*low*/, double /*high*/,
                             double /*reynoldsD*/, double /*pipeDMm*/) {
  return kConicalEntranceOrificeC;
}

// Expansibility factors, from what p2/p1 and κ alone set.
ExpansibilityTerms plateTerms(double pressureRatio, double kappa) {
  ExpansibilityTerms t;
  t.pressureRatio = pressureRatio;
  t.kappa = kappa;
  t.plateTerm = expansibilityPressureTerm2003(pressureRatio, kappa);
  return t;
}
double plateEpsilon(double beta, const ExpansibilityTerms& t) {
  return expansibility2003(beta, t.plateTerm);
}
ExpansibilityTerms nozzleTerms(double pressureRatio, double kappa) {
  ExpansibilityTerms t;
  t.pressureRatio = pressureRatio;
  t.kappa = kappa;
  t.isentropic = isentropicTerms(pressureRatio, kappa);
  return t;
}
double nozzleEpsilon(double beta, const ExpansibilityTerms& t) {
  return isentropicExpansibility(beta, t.isentropic);
}
ExpansibilityTerms coneTerms(double pressureRatio, double kappa) {
  ExpansibilityTerms t;
  t.pressureRatio = pressureRatio;
  t.kappa = kappa;
  return t;
}
double coneEpsilon(double beta, const ExpansibilityTerms& t) {
  return coneExpansibility(beta, t.pressureRatio, t.kappa);
}
ExpansibilityTerms conicalEntranceTerms(double pressureRatio, double kappa) {
  ExpansibilityTerms t = plateTerms(pressureRatio, kappa);
  t.isentropic = isentropicTerms(pressureRatio, kappa);
  return t;
}
// conicalEntranceExpansibility, by the same operations.
double conicalEntranceEpsilon(double beta, const ExpansibilityTerms& t) {
  return 0.5 * (expansibility2003(beta, t.plateTerm) + isentropicExpansibility(beta, t.isentropic));
}

// Pressure losses.
std::optional<double> plateLoss(double beta, double c, double /*pipeDMm*/, double dp) {
  return pressureLoss2003(beta, c, dp);
}
std::optional<double> noLoss(double /*beta*/, double /*c*/, double /*pipeDMm*/, double /*dp*/) {
  return std::nullopt;
}
std::optional<double> venturiTubeLoss(double beta, double /*c*/, double pipeDMm, double dp) {
  return venturiTubeLossRatio(beta, pipeDMm) * dp;
}
std::optional<double> coneLoss(double beta, double /*c*/, double /*pipeDMm*/, double dp) {
  return coneLossRatio(beta) * dp;
}
std::optional<double> wedgeLoss(double beta, double /*c*/, double /*pipeDMm*/, double dp) {
  return wedgeLossRatio(beta) * dp;
}

// Uncertainties of C.
std::optional<double> orificeCU(double beta, double pipeDMm, double reynoldsD) {
  return given(dischargeUncertainty2003(beta, pipeDMm, reynoldsD));
}
std::optional<double> isa1932CU(double beta, double /*pipeDMm*/, double /*reynoldsD*/) {
  return given(isa1932NozzleCUncertainty(beta));
}
std::optional<double> longRadiusCU(double /*beta*/, double /*pipeDMm*/, double /*reynoldsD*/) {
  return kLongRadiusNozzleCUncertainty;
}
std::optional<double> venturiNozzleCU(double beta, double /*pipeDMm*/, double /*reynoldsD*/) {
  return given(venturiNozzleCUncertainty(beta));
}
template <const VenturiTubeConstants& kTube>
std::optional<double> venturiTubeCU(double /*beta*/, double /*pipeDMm*/, double /*reynoldsD*/) {
  return kTube.cUncertaintyPercent;
}
std::optional<double> coneCU(double /*beta*/, double /*pipeDMm*/, double /*reynoldsD*/) {
  return kConeUncalibratedCUncertainty;
}
std::optional<double> wedgeCU(double /*beta*/, double /*pipeDMm*/, double /*reynoldsD*/) {
  return kWedgeCUncertainty;
}
std::optional<double> eccentricCU(double beta, double /*pipeDMm*/, double /*reynoldsD*/) {
  return given(eccentricOrificeCUncertainty(beta));
}
std::optional<double> quarterCircleCU(double beta, double /*pipeDMm*/, double /*reynoldsD*/) {
  return given(quarterCircleOrificeCUncertainty(beta));
}
std::optional<double> conicalEntranceCU(double /*beta*/, double /*pipeDMm*/, double /*reynoldsD*/) {
  return kConicalEntranceOrificeCUncertainty;
}

// Uncertainties of ε.
std::optional<double> plateEpsilonU(double /*beta*/, double pressureRatio, double kappa) {
  return given(expansibilityUncertainty2003(1.0 - pressureRatio, 1.0, kappa));
}
std::optional<double> nozzleEpsilonU(double /*beta*/, double pressureRatio, double /*kappa*/) {
  return given(nozzleExpansibilityUncertainty(pressureRatio));
}
std::optional<double> venturiEpsilonU(double beta, double pressureRatio, double /*kappa*/) {
  return given(venturiExpansibilityUncertainty(beta, pressureRatio));
}
std::optional<double> noEpsilonU(double /*beta*/, double /*pressureRatio*/, double /*kappa*/) {
  return std::nullopt;
}

// Taps.
constexpr std::array kOrificeTaps{TapType::corner, TapType::dAndDHalf, TapType::flange};
constexpr std::array kPlateTaps15377{TapType::corner, TapType::flange};

// Limits of use, one table per device, in the order of Finding.
using F = Finding;
// clang-format off
//                                    figure          lower   β^    upper   β^    for β from  below
constexpr DeviceLimit kIsa1932Limits[] = {
    {F::pipe,          50.0,   0.0, 500.0,  0.0, -kInf, kInf},
    {F::beta,          0.3,    0.0, 0.8,    0.0, -kInf, kInf},
    {F::reynolds,      7.0e4,  0.0, 1.0e7,  0.0, -kInf, 0.44},
    {F::reynolds,      2.0e4,  0.0, 1.0e7,  0.0, 0.44,  kInf},
    {F::pressureRatio, 0.75,   0.0, kInf,   0.0, -kInf, kInf},
};
constexpr DeviceLimit kLongRadiusLimits[] = {
    {F::pipe,          50.0,   0.0, 630.0,  0.0, -kInf, kInf},
    {F::beta,          0.2,    0.0, 0.8,    0.0, -kInf, kInf},
    {F::reynolds,      1.0e4,  0.0, 1.0e7,  0.0, -kInf, kInf},
    {F::pressureRatio, 0.75,   0.0, kInf,   0.0, -kInf, kInf},
};
constexpr DeviceLimit kVenturiNozzleLimits[] = {
    {F::bore,          50.0,   0.0, kInf,   0.0, -kInf, kInf},
    {F::pipe,          65.0,   0.0, 500.0,  0.0, -kInf, kInf},
    {F::beta,          0.316,  0.0, 0.775,  0.0, -kInf, kInf},
    {F::reynolds,      1.5e5,  0.0, 2.0e6,  0.0, -kInf, kInf},
    {F::pressureRatio, 0.75,   0.0, kInf,   0.0, -kInf, kInf},
};
constexpr DeviceLimit kVenturiAsCastLimits[] = {
    {F::pipe,          100.0,  0.0, 800.0,  0.0, -kInf, kInf},
    {F::beta,          0.3,    0.0, 0.75,   0.0, -kInf, kInf},
    {F::reynolds,      2.0e5,  0.0, 2.0e6,  0.0, -kInf, kInf},
    {F::pressureRatio, 0.75,   0.0, kInf,   0.0, -kInf, kInf},
};
constexpr DeviceLimit kVenturiMachinedLimits[] = {
    {F::pipe,          50.0,   0.0, 250.0,  0.0, -kInf, kInf},
    {F::beta,          0.4,    0.0, 0.75,   0.0, -kInf, kInf},
    {F::reynolds,      2.0e5,  0.0, 1.0e6,  0.0, -kInf, kInf},
    {F::pressureRatio, 0.75,   0.0, kInf,   0.0, -kInf, kInf},
};
constexpr DeviceLimit kVenturiRoughWeldedLimits[] = {
    {F::pipe,          200.0,  0.0, 1200.0, 0.0, -kInf, kInf},
    {F::beta,          0.4,    0.0, 0.7,    0.0, -kInf, kInf},
    {F::reynolds,      2.0e5,  0.0, 2.0e6,  0.0, -kInf, kInf},
    {F::pressureRatio, 0.75,   0.0, kInf,   0.0, -kInf, kInf},
};
constexpr DeviceLimit kConeLimits[] = {
    {F::pipe,          50.0,   0.0, 500.0,  0.0, -kInf, kInf},
    {F::beta,          0.45,   0.0, 0.75,   0.0, -kInf, kInf},
    {F::reynolds,      8.0e4,  0.0, 1.2e7,  0.0, -kInf, kInf},
    {F::pressureRatio, 0.75,   0.0, kInf,   0.0, -kInf, kInf},
};
constexpr DeviceLimit kWedgeLimits[] = {
    {F::pipe,          50.0,   0.0, 600.0,  0.0, -kInf, kInf},
    {F::heightRatio,   0.2,    0.0, 0.6,    0.0, -kInf, kInf},
    {F::reynolds,      1.0e4,  0.0, 9.0e6,  0.0, -kInf, kInf},
    {F::pressureRatio, 0.75,   0.0, kInf,   0.0, -kInf, kInf},
};
constexpr DeviceLimit kEccentricLimits[] = {
    {F::bore,          50.0,   0.0, kInf,   0.0, -kInf, kInf},
    {F::pipe,          100.0,  0.0, 1000.0, 0.0, -kInf, kInf},
    {F::beta,          0.46,   0.0, 0.84,   0.0, -kInf, kInf},
    {F::reynolds,      2.0e5,  2.0, 1.0e6,  1.0, -kInf, kInf},
    {F::pressureRatio, 0.75,   0.0, kInf,   0.0, -kInf, kInf},
};
// ISO/TR 15377 gives the quarter-circle plate's lowest Re_D for each β in a table that is not
// built in: its lower bound here is the smallest figure quoted for any β, 250 (quadrant-edge
// plates, 250 to 3200 by β: the table of Reynolds-number constraints of "Orifice Edge",
// processengineer.info), so that a row below it leaves the limit whatever its β; the rows
// above it are not known to be inside it (lowestReynoldsUnchecked).
constexpr DeviceLimit kQuarterCircleLimits[] = {
    {F::bore,          15.0,   0.0, kInf,   0.0, -kInf, kInf},
    {F::pipe,          -kInf,  0.0, 500.0,  0.0, -kInf, kInf},
    {F::beta,          0.245,  0.0, 0.6,    0.0, -kInf, kInf},
    {F::reynolds,      250.0,  0.0, 1.0e5,  1.0, -kInf, kInf},
    {F::pressureRatio, 0.75,   0.0, kInf,   0.0, -kInf, kInf},
};
constexpr DeviceLimit kConicalEntranceLimits[] = {
    {F::bore,          6.0,    0.0, kInf,   0.0, -kInf, kInf},
    {F::pipe,          -kInf,  0.0, 500.0,  0.0, -kInf, kInf},
    {F::beta,          0.1,    0.0, 0.316,  0.0, -kInf, kInf},
    {F::reynolds,      250.0,  1.0, 2.0e5,  1.0, -kInf, kInf},
    {F::pressureRatio, 0.75,   0.0, kInf,   0.0, -kInf, kInf},
};
// clang-format on

using P = PrimaryDevice;
using Part = DevicePart;
using G = DeviceGeometry;

// One entry per PrimaryDevice, in its order.
// clang-format off
constexpr std::array<DeviceEquations, kPrimaryDeviceCount> kDevices{{
    {P::orifice,                Part::iso5167Part2Of2003, G::throatDiameter, kOrificeTaps,    false, true,  false,
     throatBeta, throatForBeta,      reynoldsItself,       orificeC,                          orificeCNear,                      orificeCBound,
     expansibility2003,            plateTerms,           plateEpsilon,           plateLoss,       orificeCU,                          plateEpsilonU,   {}},
    {P::isa1932Nozzle,          Part::iso5167Part3Of2003, G::throatDiameter, {},              false, true,  false,
     throatBeta, throatForBeta,      isa1932ReynoldsPower, isa1932C,                          isa1932CNear,                      isa1932CBound,
     isentropicExpansibility,      nozzleTerms,          nozzleEpsilon,          plateLoss,       isa1932CU,                          nozzleEpsilonU,  kIsa1932Limits},
    {P::longRadiusNozzle,       Part::iso5167Part3Of2003, G::throatDiameter, {},              false, true,  false,
     throatBeta, throatForBeta,      longRadiusRoot,       longRadiusC,                       longRadiusC,                       longRadiusCBound,
     isentropicExpansibility,      nozzleTerms,          nozzleEpsilon,          plateLoss,       longRadiusCU,                       nozzleEpsilonU,  kLongRadiusLimits},
    {P::venturiNozzle,          Part::iso5167Part3Of2003, G::throatDiameter, {},              false, false, false,
     throatBeta, throatForBeta,      reynoldsItself,       venturiNozzleCOf,                  venturiNozzleCNearOf,              venturiNozzleCBound,
     isentropicExpansibility,      nozzleTerms,          nozzleEpsilon,          noLoss,          venturiNozzleCU,                    venturiEpsilonU, kVenturiNozzleLimits},
    {P::venturiAsCast,          Part::iso5167Part4Of2003, G::throatDiameter, {},              false, false, false,
     throatBeta, throatForBeta,      reynoldsItself,       venturiTubeC<kVenturiAsCast>,      venturiTubeC<kVenturiAsCast>,      venturiTubeCBound<kVenturiAsCast>,
     isentropicExpansibility,      nozzleTerms,          nozzleEpsilon,          venturiTubeLoss, venturiTubeCU<kVenturiAsCast>,      venturiEpsilonU, kVenturiAsCastLimits},
    {P::venturiMachined,        Part::iso5167Part4Of2003, G::throatDiameter, {},              false, false, false,
     throatBeta, throatForBeta,      reynoldsItself,       venturiTubeC<kVenturiMachined>,    venturiTubeC<kVenturiMachined>,    venturiTubeCBound<kVenturiMachined>,
     isentropicExpansibility,      nozzleTerms,          nozzleEpsilon,          venturiTubeLoss, venturiTubeCU<kVenturiMachined>,    venturiEpsilonU, kVenturiMachinedLimits},
    {P::venturiRoughWelded,     Part::iso5167Part4Of2003, G::throatDiameter, {},              false, false, false,
     throatBeta, throatForBeta,      reynoldsItself,       venturiTubeC<kVenturiRoughWelded>, venturiTubeC<kVenturiRoughWelded>, venturiTubeCBound<kVenturiRoughWelded>,
     isentropicExpansibility,      nozzleTerms,          nozzleEpsilon,          venturiTubeLoss, venturiTubeCU<kVenturiRoughWelded>, venturiEpsilonU, kVenturiRoughWeldedLimits},
    {P::cone,                   Part::iso5167Part5Of2016, G::coneDiameter,   {},              true,  false, false,
     coneBeta,   coneForBeta,        reynoldsItself,       coneC,                             coneC,                             coneCBound,
     coneExpansibility,            coneTerms,            coneEpsilon,            coneLoss,        coneCU,                             noEpsilonU,      kConeLimits},
    {P::wedge,                  Part::iso5167Part6Of2019, G::wedgeHeight,    {},              false, false, false,
     wedgeBeta,  wedgeHeightForBeta, reynoldsItself,       wedgeCOf,                          wedgeCOf,                          wedgeCBound,
     isentropicExpansibility,      nozzleTerms,          nozzleEpsilon,          wedgeLoss,       wedgeCU,                            noEpsilonU,      kWedgeLimits},
    {P::eccentricOrifice,       Part::isoTr15377Of2007,   G::throatDiameter, kPlateTaps15377, false, false, false,
     throatBeta, throatForBeta,      reynoldsItself,       eccentricC,                        eccentricC,                        eccentricCBound,
     expansibility2003,            plateTerms,           plateEpsilon,           plateLoss,       eccentricCU,                        plateEpsilonU,   kEccentricLimits},
    {P::quarterCircleOrifice,   Part::isoTr15377Of2007,   G::throatDiameter, kPlateTaps15377, false, false, true,
     throatBeta, throatForBeta,      reynoldsItself,       quarterCircleC,                    quarterCircleC,                    quarterCircleCBound,
     expansibility2003,            plateTerms,           plateEpsilon,           plateLoss,       quarterCircleCU,                    plateEpsilonU,   kQuarterCircleLimits},
    {P::conicalEntranceOrifice, Part::isoTr15377Of2007,   G::throatDiameter, kPlateTaps15377, false, false, false,
     throatBeta, throatForBeta,      reynoldsItself,       conicalEntranceC,                  conicalEntranceC,                  conicalEntranceCBound,
     conicalEntranceExpansibility, conicalEntranceTerms, conicalEntranceEpsilon, plateLoss,       conicalEntranceCU,                  noEpsilonU,      kConicalEntranceLimits},
}};
// clang-format on

constexpr bool inEnumOrder() {
  for (std::size_t i = 0; i < kDevices.size(); ++i) {
    if (kDevices[i].device != static_cast<PrimaryDevice>(i)) return false;
  }
  return true;
}
static_assert(inEnumOrder(), "kDevices must list the devices in the order of PrimaryDevice");

}  // namespace

const DeviceEquations& deviceEquations(PrimaryDevice device) {
  return kDevices[static_cast<std::size_t>(device)];
}

}  // namespace sizing
