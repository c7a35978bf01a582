#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace encoding {

namespace detail {

// Direct-lookup tables spread from the committed rows while compiling (cp932_unicode.cpp), so
// that a run neither builds nor fills anything. 0 marks a code, or code point, without a
// character: no code from 0x80 up gives U+0000 and no code point from U+0080 up becomes 00.
// A character is kept as its UTF-8 bytes, packed as utf8OfCp932 answers them.
inline constexpr std::size_t kCp932LeadBytes = 60;  // 81 to 9F and E0 to FC
inline constexpr std::size_t kCp932HighSingleBytes = 0x80;
extern const std::array<std::uint32_t, kCp932HighSingleBytes + kCp932LeadBytes * 0x100>
    kUtf8OfCp932;
extern const std::array<std::uint16_t, 0x10000> kCp932OfUnicode;

// Index of a code from 0x80 up in kUtf8OfCp932, or its size when it has no place there.
constexpr std::size_t cp932Index(std::uint16_t code) {
  if (code < 0x100) return code - 0x80U;
  const unsigned lead = code >> 8U;
  std::size_t row = kCp932LeadBytes;
  if (lead >= 0x81 && lead <= 0x9F) row = lead - 0x81;
  if (lead >= 0xE0 && lead <= 0xFC) row = lead - 0xE0 + 31;
  if (row == kCp932LeadBytes) return kCp932HighSingleBytes + kCp932LeadBytes * 0x100;
  return kCp932HighSingleBytes + row * 0x100 + (code & 0xFFU);
}

}  // namespace detail

/// utf8OfCp932: the UTF-8 bytes that the C library's CP932 conversion (glibc's iconv) writes
/// for `code`: a byte below 0x100, else lead byte * 256 + trail byte. Packed: byte i of the
/// UTF-8 in bits 8i to 8i+7, their count (1 to 3: every character lies below U+10000) in bits 24
/// to 31; 0 for a code that the conversion rejects (a lead byte alone, 80, A0, FD to FF, an
/// unassigned double-byte code). A byte below 0x80 is itself (5C the backslash, 7E the tilde).
/// Several codes give one character (ED40 and FA5C both give U+7E8A). A committed table: no
/// iconv call.
inline std::uint32_t utf8OfCp932(std::uint16_t code) {
  if (code < 0x80) return (1U << 24U) | code;
  const std::size_t index = detail::cp932Index(code);
  return index < detail::kUtf8OfCp932.size() ? detail::kUtf8OfCp932[index] : 0;
}

/// Cp932Bytes: the CP932 form of one character: `length` 1 (`code` a byte) or 2 (`code` lead
/// byte * 256 + trail byte), or 0 for a character that the conversion writes as nothing.
struct Cp932Bytes {
  std::uint16_t code;
  std::uint8_t length;
};

/// cp932OfUnicode: what the C library's CP932 conversion writes for the code point (any value;
/// ASCII is itself), or nullopt for a character that CP932 lacks, a surrogate, and a value
/// above U+10FFFF. It is not the inverse of utf8OfCp932: U+7E8A becomes FA5C, U+00A5 (no
/// CP932 code gives it) becomes 5C, the tag characters U+E0000 to U+E007F become nothing. A
/// committed table: no iconv call.
std::optional<Cp932Bytes> cp932OfUnicode(char32_t codePoint);

}  // namespace encoding
