#include "batch/limit_of_use_text.hpp"

#include <array>
#include <cstddef>

namespace batch {
namespace {

using checks::LimitOfUse;

// One row per checks::LimitOfUse, in its order; the Reynolds row has a second message for
// flange taps.
struct LimitRow {
  LimitOfUse limit;
  std::string_view code;
  std::string_view message;
  std::string_view flangeMessage;
};

// clang-format off
constexpr std::array<LimitRow, checks::kLimitOfUseCount> kLimitRows{{
    {LimitOfUse::bore,          "bore",           "bore at working temperature below 12.5 mm",                                   {}},
    {LimitOfUse::pipe,          "pipe",           "pipe diameter outside 50 to 1000 mm",                                         {}},
    {LimitOfUse::beta,          "beta",           "beta outside 0.1 to 0.75",                                                    {}},
    {LimitOfUse::reynolds,      "reynolds",       "Reynolds number below 5000 (beta up to 0.56) or 16000 beta^2 (beta above 0.56)", "Reynolds number below 5000 or 170 beta^2 D (D in mm)"},
    {LimitOfUse::pressureRatio, "pressure-ratio", "pressure ratio p2/p1 below 0.75",                                             {}},
}};
// clang-format on

constexpr bool inEnumOrder() {
  for (std::size_t i = 0; i < kLimitRows.size(); ++i) {
    if (kLimitRows[i].limit != static_cast<LimitOfUse>(i)) return false;
  }
  return true;
}
static_assert(inEnumOrder(), "kLimitRows must list the limits in the order of LimitOfUse");

}  // namespace

LimitOfUseText limitOfUseText(LimitOfUse limit, sizing::TapType taps) {
  const LimitRow& row = kLimitRows[static_cast<std::size_t>(limit)];
  const bool flange = limit == LimitOfUse::reynolds && taps != sizing::TapType::corner &&
                      taps != sizing::TapType::dAndDHalf;
  return {row.code, flange ? row.flangeMessage : row.message};
}

}  // namespace batch
