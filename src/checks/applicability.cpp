#include "checks/applicability.hpp"

#include <string_view>

#include "textio/cp932_literal.hpp"

namespace checks {

namespace {

using textio::cp932;

constexpr std::string_view kBoreMessage = cp932<u8"      絞り径(dt)が適用範囲を満足しません">;
constexpr std::string_view kPipeMessage = cp932<u8"      管内径(Dt)が適用範囲を満足しません">;
constexpr std::string_view kCornerBetaMessage = cp932<u8"       BETA が適用範囲を満足しません">;
constexpr std::string_view kBetaMessage = cp932<u8"      BETA が適用範囲を満足しません">;
constexpr std::string_view kReynoldsMessage =
    cp932<u8"      Red(ﾚｲﾉﾙｽﾞ･ｽｳ)が適用範囲を外れています。">;
static_assert(kBoreMessage.size() == 40);
static_assert(kPipeMessage.size() == 40);
static_assert(kCornerBetaMessage.size() == 36);
static_assert(kBetaMessage.size() == 35);
static_assert(kReynoldsMessage.size() == 46);

constexpr std::string_view kVenaPipeMessage = cp932<u8"      管内径が範囲を外れています。">;
constexpr std::string_view kVenaBetaMessage = cp932<u8"      Beta が範囲を外れています。">;
constexpr std::string_view kVenaReynoldsMessage =
    cp932<u8"      レイノズル数が範囲を外れています。">;
static_assert(kVenaPipeMessage.size() == 34);
static_assert(kVenaBetaMessage.size() == 33);
static_assert(kVenaReynoldsMessage.size() == 40);

// Range: both bounds inside.
struct Range {
  float low;
  float high;
};

// The limits of the Stolz equation for one group of tap types; diameters in mm.
struct StolzLimits {
  float minBoreMm;
  Range pipeMm;
  Range beta;
  float maxReynolds;
  std::string_view betaMessage;
};

// clang-format off
constexpr StolzLimits kCornerLimits     {12.5F, {50.0F, 1000.0F}, {0.23F, 0.8F }, 1.0E8F, kCornerBetaMessage};
constexpr StolzLimits kDAndFlangeLimits {12.5F, {50.0F, 760.0F }, {0.2F,  0.75F}, 1.0E8F, kBetaMessage};
// clang-format on

// The lower Reynolds limit of corner taps, by beta up to and including `maxBeta`; above the
// last step the first limit holds again.
struct CornerReynoldsStep {
  float maxBeta;
  float minReynolds;
};
constexpr CornerReynoldsStep kCornerReynoldsSteps[] = {
    {0.45F, 5000.0F },
    {0.77F, 10000.0F},
    {0.8F,  20000.0F},
};
constexpr float kCornerReynoldsAboveSteps = 5000.0F;

// The limits of the vena contracta equation; the pipe is taken as entered, in mm.
struct VenaContractaLimits {
  Range pipeMm;
  Range beta;
  Range reynolds;
};
constexpr VenaContractaLimits kVenaContractaLimits{
    {50.0F,   760.0F},
    {0.1F,    0.8F  },
    {6000.0F, 1.0E7F},
};

// Written as "not inside" so that NaN, for which every comparison is false, lands outside.
bool outside(float value, Range range) {
  return !(value >= range.low && value <= range.high);
}

float cornerMinReynolds(float beta) {
  for (const CornerReynoldsStep& step : kCornerReynoldsSteps) {
    if (beta <= step.maxBeta) return step.minReynolds;
  }
  return kCornerReynoldsAboveSteps;
}

void report(textio::Units& units, std::string_view message) {
  textio::writeListed(units, textio::OutputUnit::screen);
  textio::writeListed(units, textio::OutputUnit::screen, {message});
}

}  // namespace

void stolzApplicability(textio::Units& units, sizing::TapType itap, float pipeDt, float boreDt,
                        float beta, float redAv) {
  const bool corner = itap == sizing::TapType::corner;
  const StolzLimits& limits = corner ? kCornerLimits : kDAndFlangeLimits;
  if (!(boreDt >= limits.minBoreMm)) report(units, kBoreMessage);
  if (outside(pipeDt, limits.pipeMm)) report(units, kPipeMessage);
  if (outside(beta, limits.beta)) report(units, limits.betaMessage);
  // Each product is rounded to single precision, in the order written.
  const float minReynolds = corner ? cornerMinReynolds(beta) : pipeDt * beta * beta * 1260.0F;
  if (outside(redAv, {minReynolds, limits.maxReynolds})) report(units, kReynoldsMessage);
}

void venaContractaApplicability(textio::Units& units, sizing::TapType /*itap*/, float pipeD20,
                                float beta, float redAv) {
  const VenaContractaLimits& limits = kVenaContractaLimits;
  if (outside(pipeD20, limits.pipeMm)) report(units, kVenaPipeMessage);
  if (outside(beta, limits.beta)) report(units, kVenaBetaMessage);
  if (outside(redAv, limits.reynolds)) report(units, kVenaReynoldsMessage);
}

}  // namespace checks
