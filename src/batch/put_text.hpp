#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace batch {

/// putText: copies `text` to `put`, which has room for text.size() bytes; returns the end of the
/// copy. For the writers that build a line through a pointer into a buffer sized beforehand.
inline char* putText(char* put, std::string_view text);

namespace put_text_detail {

template <std::size_t N>
void copyWord(char* to, const char* from) {
  std::array<char, N> word{};
  std::memcpy(word.data(), from, N);
  std::memcpy(to, word.data(), N);
}

}  // namespace put_text_detail

// Most cells are a few bytes long: up to 16 they are copied as two overlapping words of a fixed
// size, which stay in registers, where a copy of their own size is a call of memcpy.
inline char* putText(char* put, std::string_view text) {
  using put_text_detail::copyWord;
  const char* const from = text.data();
  const std::size_t size = text.size();
  if (size >= 8 && size <= 16) {
    copyWord<8>(put, from);
    copyWord<8>(put + size - 8, from + size - 8);
  } else if (size >= 4 && size < 8) {
    copyWord<4>(put, from);
    copyWord<4>(put + size - 4, from + size - 4);
  } else if (size > 16) {
    std::memcpy(put, from, size);
  } else if (size > 0) {
    // An absent cell is a view without data, which memcpy may not take even for no bytes.
    put[0] = from[0];
    put[size / 2] = from[size / 2];
    put[size - 1] = from[size - 1];
  }
  return put + size;
}

}  // namespace batch
