#include "checks/cavitation.hpp"

#include <cmath>

namespace checks {

std::optional<double> publishedIncipientIndex(sizing::PrimaryDevice device) {
  using sizing::PrimaryDevice;
  switch (device) {
    case PrimaryDevice::orifice:
    case PrimaryDevice::eccentricOrifice:
    case PrimaryDevice::quarterCircleOrifice:
    case PrimaryDevice::conicalEntranceOrifice:
    case PrimaryDevice::restrictionOrifice:
      return kIncipientCavitationIndexOrificePlate;
    case PrimaryDevice::isa1932Nozzle:
    case PrimaryDevice::longRadiusNozzle:
    case PrimaryDevice::venturiNozzle:
    case PrimaryDevice::venturiAsCast:
    case PrimaryDevice::venturiMachined:
    case PrimaryDevice::venturiRoughWelded:
    case PrimaryDevice::cone:
    case PrimaryDevice::wedge:
      break;
  }
  return std::nullopt;
}

double cavitationIndex(double upstreamPa, double recoveredPa, double vapourPa) {
  const double loss = upstreamPa - recoveredPa;
  if (!(loss > 0.0)) return std::nan("");
  return (recoveredPa - vapourPa) / loss;
}

CavitationJudgement judgeCavitation(const CavitationInputs& in) {
  CavitationJudgement j;
  j.recoveredByLoss = in.pressureLossPa && *in.pressureLossPa > 0.0;
  const double loss = j.recoveredByLoss ? *in.pressureLossPa : in.dpPa;
  j.recoveredPa = in.upstreamPa - loss;
  j.sigma = cavitationIndex(in.upstreamPa, j.recoveredPa, in.vapourPa);
  // At σ = (Δp − Δϖ)/Δϖ the tap's p1 − Δp equals pv: below it the tap is below pv.
  j.tapIndex = (in.dpPa - loss) / loss;
  j.incipientIndex = publishedIncipientIndex(in.device);
  if (j.recoveredByLoss && j.recoveredPa < in.vapourPa) {
    j.verdict = CavitationVerdict::flashing;
  } else if (j.sigma < j.bound()) {
    j.verdict = CavitationVerdict::cavitation;
  }
  return j;
}

}  // namespace checks
