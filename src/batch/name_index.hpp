#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace batch {

/// IndexedName: an accepted name of a cell and what it stands for (a choice's code, or a unit's
/// place in its table).
struct IndexedName {
  std::string_view name;
  std::int32_t value;
};

/// kMaxIndexedName: the longest name that a NameIndex holds, in bytes.
inline constexpr std::size_t kMaxIndexedName = 32;

/// FoldedName: an IndexedName with A-Z read as a-z, its bytes zero-padded.
struct FoldedName {
  std::array<char, kMaxIndexedName> key{};
  std::size_t size = 0;
  std::int32_t value = 0;
};

/// NameIndex: names folded and sorted by compareFolded, for lookUpName's binary search.
using NameIndex = std::span<const FoldedName>;

/// foldedByte: `c` with A-Z read as a-z (every other byte, UTF-8 ones too, as it is).
constexpr char foldedByte(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

/// compareFolded: the order of a NameIndex, negative, zero or positive: the shorter name first,
/// names of one length by their folded bytes (as unsigned bytes).
constexpr int compareFolded(const FoldedName& a, const FoldedName& b) {
  if (a.size != b.size) return a.size < b.size ? -1 : 1;
  for (std::size_t i = 0; i < a.size; ++i) {
    const auto x = static_cast<unsigned char>(a.key[i]);
    const auto y = static_cast<unsigned char>(b.key[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

/// foldedName: `name` folded, or a FoldedName of size 0 when it is longer than kMaxIndexedName.
constexpr FoldedName foldedName(std::string_view name, std::int32_t value = 0) {
  FoldedName folded;
  if (name.size() > kMaxIndexedName) return folded;
  for (std::size_t i = 0; i < name.size(); ++i) folded.key[i] = foldedByte(name[i]);
  folded.size = name.size();
  folded.value = value;
  return folded;
}

/// sortedNames: `names` folded, in the order of a NameIndex.
template <std::size_t N>
constexpr std::array<FoldedName, N> sortedNames(const std::array<IndexedName, N>& names) {
  std::array<FoldedName, N> folded{};
  for (std::size_t i = 0; i < N; ++i) folded[i] = foldedName(names[i].name, names[i].value);
  std::sort(folded.begin(), folded.end(),
            [](const FoldedName& a, const FoldedName& b) { return compareFolded(a, b) < 0; });
  return folded;
}

/// unambiguous: whether every name of a sorted index fits (neither empty nor longer than
/// kMaxIndexedName) and no two names that are equal ASCII case-insensitively stand for
/// different values (so that any of them found is the first in the table's order).
template <std::size_t N>
constexpr bool unambiguous(const std::array<FoldedName, N>& sorted) {
  for (std::size_t i = 0; i < N; ++i) {
    if (sorted[i].size == 0) return false;
    if (i > 0 && compareFolded(sorted[i - 1], sorted[i]) == 0 &&
        sorted[i - 1].value != sorted[i].value) {
      return false;
    }
  }
  return true;
}

/// lookUpName: the value of `name` in `index` (ASCII case-insensitive; `name` as it is, blanks
/// included), or -1: the name folded once, then a binary search of about log2 of the index's
/// size steps, most of them decided by the length alone.
constexpr std::int32_t lookUpName(NameIndex index, std::string_view name) {
  if (name.empty() || name.size() > kMaxIndexedName) return -1;
  const FoldedName key = foldedName(name);
  std::size_t low = 0;
  std::size_t high = index.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const int order = compareFolded(index[middle], key);
    if (order == 0) return index[middle].value;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return -1;
}

}  // namespace batch
