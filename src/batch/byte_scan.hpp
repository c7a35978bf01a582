#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace batch::byte_scan {

// Eight bytes of a text tested at a time: (x - n * kOnes) & ~x & kHighs is not zero exactly when
// a byte of x is below n (n at most 128), so with n = 1 it finds a zero byte of
// `word ^ (c * kOnes)`, a byte c of `word`. The writers' tests of a cell (must a CSV cell be
// quoted, must a JSON string be escaped) are each a `special` test of such words.

inline constexpr std::uint64_t kOnes = 0x0101010101010101U;
inline constexpr std::uint64_t kHighs = 0x8080808080808080U;

/// below: not zero exactly when a byte of `x` is below `n` (1 to 128).
constexpr std::uint64_t below(std::uint64_t x, std::uint64_t n) {
  return (x - n * kOnes) & ~x & kHighs;
}

/// load: the `Word` at `at` (any alignment), widened to 64 bits.
template <typename Word>
std::uint64_t load(const char* at) {
  Word word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

/// anyWord: whether `special` holds for a word of `text`'s bytes. A text of eight bytes or more is
/// tested in words of eight, the last one overlapping; a shorter one as one word of its own bytes,
/// some taken twice (overlapping loads), so that `special` sees no byte from outside the text.
template <typename Special>
[[gnu::always_inline]] inline bool anyWord(std::string_view text, const Special& special) {
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  if (size >= 8) {
    for (std::size_t at = 0; at + 8 < size; at += 8) {
      if (special(load<std::uint64_t>(bytes + at))) return true;
    }
    return special(load<std::uint64_t>(bytes + size - 8));
  }
  if (size >= 4) {
    return special(load<std::uint32_t>(bytes) | load<std::uint32_t>(bytes + size - 4) << 32);
  }
  if (size == 0) return false;
  const std::uint64_t three = load<std::uint8_t>(bytes) |
                              load<std::uint8_t>(bytes + size / 2) << 8 |
                              load<std::uint8_t>(bytes + size - 1) << 16;
  return special(three | three << 24 | three << 48);
}

}  // namespace batch::byte_scan
