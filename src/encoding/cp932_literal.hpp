#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "encoding/cp932_characters.hpp"

namespace encoding {

namespace detail {

template <std::size_t N>
struct Utf8Literal {
  char8_t bytes[N];
  consteval Utf8Literal(const char8_t (&text)[N]) {  // NOLINT(google-explicit-constructor)
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

constexpr std::uint16_t cp932Of(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<std::uint16_t>(codePoint);
  for (const Cp932Mapping& row : kCp932Characters) {
    if (row.codePoint == codePoint) return row.cp932;
  }
  throw "character missing from kCp932Characters";  // a compile error in a constant expression
}

// Calls `emit` with the CP932 code of each character of the UTF-8 text (a view of char or of
// char8_t).
template <typename Text, typename Emit>
constexpr void forEachCp932Of(Text utf8, Emit emit) {
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t codePoint = lead;
    std::size_t length = 1;
    if (lead >= 0xF0) {
      codePoint = lead & 0x07U, length = 4;
    } else if (lead >= 0xE0) {
      codePoint = lead & 0x0FU, length = 3;
    } else if (lead >= 0xC0) {
      codePoint = lead & 0x1FU, length = 2;
    }
    for (std::size_t k = 1; k < length; ++k) {
      codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3FU);
    }
    emit(cp932Of(codePoint));
    i += length;
  }
}

// Calls `emit` with the CP932 code of each character of the UTF-8 text (terminating NUL excluded).
template <std::size_t N, typename Emit>
constexpr void forEachCp932(const char8_t (&utf8)[N], Emit emit) {
  forEachCp932Of(std::u8string_view(utf8, N - 1), emit);
}

template <Utf8Literal L>
constexpr std::size_t cp932Length() {
  std::size_t length = 0;
  forEachCp932(L.bytes, [&](std::uint16_t code) { length += code > 0xFF ? 2 : 1; });
  return length;
}

template <Utf8Literal L>
inline constexpr auto cp932Bytes = [] {
  std::array<char, cp932Length<L>()> out{};
  std::size_t k = 0;
  forEachCp932(L.bytes, [&](std::uint16_t code) {
    if (code > 0xFF) out[k++] = static_cast<char>(code >> 8);
    out[k++] = static_cast<char>(code & 0xFF);
  });
  return out;
}();

}  // namespace detail

/// Cp932Text: the CP932 bytes of a UTF-8 text converted while compiling, held in `Capacity`
/// bytes (a text that does not fit is a compile error).
template <std::size_t Capacity>
struct Cp932Text {
  std::array<char, Capacity> bytes{};
  std::size_t size = 0;

  constexpr std::string_view view() const { return {bytes.data(), size}; }
};

/// toCp932: the CP932 bytes of the UTF-8 text `utf8` (a character that CP932 lacks is a
/// compile error), for tables that hold each text once, in UTF-8.
template <std::size_t Capacity>
constexpr Cp932Text<Capacity> toCp932(std::string_view utf8) {
  Cp932Text<Capacity> out;
  detail::forEachCp932Of(utf8, [&](std::uint16_t code) {
    if (out.size + (code > 0xFF ? 2 : 1) > Capacity) throw "text longer than its Cp932Text";
    if (code > 0xFF) out.bytes[out.size++] = static_cast<char>(code >> 8);
    out.bytes[out.size++] = static_cast<char>(code & 0xFF);
  });
  return out;
}

/// cp932: the CP932 bytes of a UTF-8 literal, converted while compiling, as a view with static
/// storage duration. `cp932<u8"入力エラーです">` is 14 bytes. Widths and columns of the program's
/// records count these bytes.
template <detail::Utf8Literal L>
inline constexpr std::string_view cp932{detail::cp932Bytes<L>.data(), detail::cp932Bytes<L>.size()};

}  // namespace encoding
