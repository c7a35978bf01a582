#include "dialogue/check_messages.hpp"

#include <cassert>

#include "textio/cp932_literal.hpp"

namespace dialogue {

namespace {

using textio::cp932;

constexpr std::string_view kBoreMessage = cp932<u8"      絞り径(dt)が適用範囲を満足しません">;
constexpr std::string_view kPipeMessage = cp932<u8"      管内径(Dt)が適用範囲を満足しません">;
constexpr std::string_view kCornerBetaMessage = cp932<u8"       BETA が適用範囲を満足しません">;
constexpr std::string_view kBetaMessage = cp932<u8"      BETA が適用範囲を満足しません">;
constexpr std::string_view kReynoldsMessage =
    cp932<u8"      Red(ﾚｲﾉﾙｽﾞ･ｽｳ)が適用範囲を外れています。">;

constexpr std::string_view kVenaPipeMessage = cp932<u8"      管内径が範囲を外れています。">;
constexpr std::string_view kVenaBetaMessage = cp932<u8"      Beta が範囲を外れています。">;
constexpr std::string_view kVenaReynoldsMessage =
    cp932<u8"      レイノズル数が範囲を外れています。">;

std::string_view venaContractaMessage(checks::Violation violation) {
  switch (violation) {
    case checks::Violation::pipe:
      return kVenaPipeMessage;
    case checks::Violation::beta:
      return kVenaBetaMessage;
    case checks::Violation::reynolds:
      return kVenaReynoldsMessage;
    case checks::Violation::bore:
      break;
  }
  assert(false && "the vena contracta check has no bore range");
  return {};
}

std::string_view stolzMessage(sizing::TapType itap, checks::Violation violation) {
  switch (violation) {
    case checks::Violation::bore:
      return kBoreMessage;
    case checks::Violation::pipe:
      return kPipeMessage;
    case checks::Violation::beta:
      return itap == sizing::TapType::corner ? kCornerBetaMessage : kBetaMessage;
    case checks::Violation::reynolds:
      return kReynoldsMessage;
  }
  return {};
}

}  // namespace

std::string_view checkMessage(sizing::TapType itap, checks::Violation violation) {
  if (itap == sizing::TapType::venaContracta) return venaContractaMessage(violation);
  return stolzMessage(itap, violation);
}

}  // namespace dialogue
