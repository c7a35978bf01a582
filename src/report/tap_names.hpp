#pragma once

#include <array>
#include <string_view>

#include "encoding/cp932_literal.hpp"
#include "sizing/tap_type.hpp"

namespace report {

/// TapName: the name of a tap arrangement, as the report's tap line writes it, in
/// UTF-8 (the names that an index may give) and in CP932 (the report's bytes).
struct TapName {
  sizing::TapType taps;
  std::string_view utf8;
};

/// kTapNames: one row per sizing::TapType, in the order of sizing::tapIndex.
inline constexpr std::array<TapName, 4> kTapNames{
    {
     {sizing::TapType::corner, "コ－ナ－タップ"},
     {sizing::TapType::dAndDHalf, "Ｄ・Ｄ／２タップ"},
     {sizing::TapType::flange, "フランジタップ"},
     {sizing::TapType::venaContracta, "縮　流タップ"},
     }
};

constexpr bool tapNamesInOrder() {
  for (std::size_t i = 0; i < kTapNames.size(); ++i) {
    if (sizing::tapIndex(kTapNames[i].taps) != i) return false;
  }
  return kTapNames.size() == sizing::kTapFacts.size();
}
static_assert(tapNamesInOrder(), "kTapNames holds one row per TapType, in the order of tapIndex");

/// kTapNamesCp932: kTapNames' names in CP932, converted while compiling, row for row.
inline constexpr auto kTapNamesCp932 = [] {
  std::array<encoding::Cp932Text<24>, kTapNames.size()> names{};
  for (std::size_t i = 0; i < kTapNames.size(); ++i) {
    names[i] = encoding::toCp932<24>(kTapNames[i].utf8);
  }
  return names;
}();

}  // namespace report
