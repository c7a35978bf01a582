#include "materials/material_list.hpp"

#include <array>
#include <string_view>

#include "textio/cp932_literal.hpp"

namespace materials {

namespace {

using textio::cp932;
using textio::EditItem;

constexpr std::array<std::string_view, 16> kBoxLines{
    "********************************************",
    "*                                          *",
    cp932<u8"*  配管・オリフィス・ノズル・ベンチュリ管  *">,
    cp932<u8"*  ----------  一  覧  表  --------------  *">,
    "*                                          *",
    cp932<u8"*  1･･SS41P (SS41,SGP,STPG etc.)           *">,
    cp932<u8"*  2･･SCPH2 (SCPH2,SCPH21,MCB etc.)        *">,
    cp932<u8"*  3･･FC20  (FC20,FCBM,SC49,etc.)          *">,
    cp932<u8"*  4･･SUS410(SUS410,SUS430,630,440A etc.)  *">,
    cp932<u8"*  5･･SUS310(SUS310S,NAR-A,NAR-B etc.)     *">,
    cp932<u8"*  6･･SUS304(SUS304,SUS309 etc.)           *">,
    cp932<u8"*  7･･SUS316(SUS316,317,SUS347 etc.)       *">,
    cp932<u8"*  8･･HC    (H-C etc.)                     *">,
    cp932<u8"*  9･･TITAN (Titan etc.)                   *">,
    "*                               May.26,92  *",
    "********************************************",
};

constexpr bool allLinesAre44Bytes() {
  for (std::string_view line : kBoxLines) {
    if (line.size() != 44) return false;
  }
  return true;
}
static_assert(allLinesAre44Bytes());

// Each line is " ", 1X, the line, "/": the last record break leaves the empty record that
// closes the box.
constexpr std::size_t kItemsPerLine = 4;
constexpr auto kListFormat = [] {
  std::array<EditItem, kBoxLines.size() * kItemsPerLine> items{};
  std::size_t k = 0;
  for (std::string_view line : kBoxLines) {
    items[k++] = textio::lit(" ");
    items[k++] = textio::skip(1);
    items[k++] = textio::lit(line);
    items[k++] = textio::recordBreak;
  }
  return items;
}();

}  // namespace

void writeMaterialList(textio::Units& units, textio::OutputUnit unit) {
  textio::writeFormatted(units, unit, kListFormat);
}

}  // namespace materials
