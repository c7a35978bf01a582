#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "textio/format.hpp"
#include "textio/record_writer.hpp"

namespace textio {

/// BoxEnd: whether a record break after the last line leaves an empty record behind the block.
enum class BoxEnd : bool { emptyRecord, lastLine };

/// boxFormat: the format of a block of lines (a banner, a box, a menu), one record per line:
/// carriage control `firstControl` ('0' or ' ') for the first line and ' ' for the others, then
/// the line (CP932 bytes with static storage) from printed column `firstColumn` (1 or more).
template <BoxEnd End = BoxEnd::emptyRecord, std::size_t N>
consteval auto boxFormat(char firstControl, int firstColumn, const std::string_view (&lines)[N]) {
  constexpr std::size_t kItems = 4 * N - (End == BoxEnd::lastLine ? 1 : 0);
  std::array<EditItem, kItems> items{};
  std::size_t k = 0;
  for (std::size_t i = 0; i < N; ++i) {
    items[k++] = lit(i == 0 && firstControl == '0' ? "0" : " ");
    items[k++] = column(firstColumn);
    items[k++] = lit(lines[i]);
    if (k < kItems) items[k++] = recordBreak;
  }
  return items;
}

/// allLinesWide: whether every line of a block is `width` bytes wide.
template <std::size_t N>
constexpr bool allLinesWide(const std::string_view (&lines)[N], std::size_t width) {
  for (std::string_view line : lines) {
    if (line.size() != width) return false;
  }
  return true;
}

}  // namespace textio
