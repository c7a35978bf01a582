#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

/// FoldedName: a name with A-Z read as a-z, its bytes zero-padded and packed into words, byte i
/// of the name in bits 8·(i mod 8) of word i / 8; compared word by word.
struct FoldedName {
  std::array<std::uint64_t, kMaxIndexedName / 8> words{};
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
/// names of one length by their words. Zero exactly when the names are equal ASCII
/// case-insensitively.
constexpr int compareFolded(const FoldedName& a, const FoldedName& b) {
  if (a.size != b.size) return a.size < b.size ? -1 : 1;
  for (std::size_t w = 0; w * 8 < a.size; ++w) {
    if (a.words[w] != b.words[w]) return a.words[w] < b.words[w] ? -1 : 1;
  }
  return 0;
}

/// foldedName: `name` folded, or a FoldedName of size 0 when it is longer than kMaxIndexedName.
constexpr FoldedName foldedName(std::string_view name, std::int32_t value = 0) {
  FoldedName folded;
  if (name.size() > kMaxIndexedName) return folded;
  for (std::size_t i = 0; i < name.size(); ++i) {
    folded.words[i / 8] |= std::uint64_t{static_cast<unsigned char>(foldedByte(name[i]))}
                           << (8 * (i % 8));
  }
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

/// packedWord: the `count` bytes (1 to 8) at `at` packed as in a FoldedName, zeros above them;
/// by loads of a size known at compile time, which stay in registers where a copy of `count`
/// bytes is a call of memcpy.
inline std::uint64_t packedWord(const char* at, std::size_t count) {
  const auto load = [](const char* from, auto word) {
    std::memcpy(&word, from, sizeof word);
    return static_cast<std::uint64_t>(word);
  };
  if (count == 8) return load(at, std::uint64_t{0});
  if (count >= 4) {
    // Two loads that overlap: the bytes in both are the same, so or-ing them changes none.
    return load(at, std::uint32_t{0}) | load(at + count - 4, std::uint32_t{0}) << (8 * (count - 4));
  }
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) {
    word |= std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
  }
  return word;
}

/// lookUpName: the value of `name` in `index` (ASCII case-insensitive; `name` as it is, blanks
/// included), or -1: the name folded once, eight bytes at a time, then a binary search of about
/// log2 of the index's size steps, most of them decided by the length alone.
inline std::int32_t lookUpName(NameIndex index, std::string_view name) {
  static_assert(std::endian::native == std::endian::little, "words are packed little-endian");
  if (name.empty() || name.size() > kMaxIndexedName) return -1;
  FoldedName key;
  key.size = name.size();
  for (std::size_t w = 0; w * 8 < key.size; ++w) {
    // 0x80 in each byte from 'A' to 'Z' (bytes above 0x7F excluded), turned into 0x20 added.
    const std::uint64_t x =
        packedWord(name.data() + 8 * w, std::min<std::size_t>(8, key.size - 8 * w));
    constexpr std::uint64_t kOnes = 0x0101010101010101U;
    const std::uint64_t ascii = ~x & (0x80 * kOnes);
    const std::uint64_t low = x & (0x7F * kOnes);
    const std::uint64_t fromA = (low + (0x80 - 'A') * kOnes) & ascii;
    const std::uint64_t pastZ = (low + (0x80 - 'Z' - 1) * kOnes) & ascii;
    key.words[w] = x + ((fromA & ~pastZ) >> 2);
  }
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
