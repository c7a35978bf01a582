#pragma once

#include <string>
#include <string_view>

namespace encoding {

/// appendUtf8OfCp932: appends to `out` the UTF-8 form of the CP932 text `cp932` (as Japanese
/// spreadsheets save it) that the C library's strict CP932 conversion writes, from the
/// committed tables (cp932_unicode.hpp, no iconv call). A byte that does not begin a CP932
/// character, a lead byte at the end included, becomes U+FFFD and the conversion goes on at
/// the next byte. False when any byte was replaced.
[[nodiscard]] bool appendUtf8OfCp932(std::string_view cp932, std::string& out);

/// onlyHalfWidthKatakana: whether every byte of `bytes` above 0x7F is one of 0xA1 to 0xDF, the
/// single-byte half-width katakana of CP932 (such text may also be well-formed UTF-8 by chance:
/// "ﾃｱ" is C3 B1, which UTF-8 reads as "ñ").
bool onlyHalfWidthKatakana(std::string_view bytes);

}  // namespace encoding
