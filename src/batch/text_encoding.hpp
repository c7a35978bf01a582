#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace batch {

/// isValidUtf8: whether `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, nothing
/// above U+10FFFF). ASCII is valid UTF-8.
bool isValidUtf8(std::string_view bytes);

/// appendRepairedUtf8: appends `bytes` to `out` with every byte that does not belong to a
/// well-formed UTF-8 sequence replaced by U+FFFD, so that `out` stays valid UTF-8.
void appendRepairedUtf8(std::string_view bytes, std::string& out);

/// hasNonAscii: whether any byte of `bytes` is 0x80 or above.
bool hasNonAscii(std::string_view bytes);

/// onlyHalfWidthKatakana: whether every byte of `bytes` above 0x7F is one of 0xA1 to 0xDF, the
/// single-byte half-width katakana of CP932 (such text may also be well-formed UTF-8 by chance:
/// "ﾃｱ" is C3 B1, which UTF-8 reads as "ñ").
bool onlyHalfWidthKatakana(std::string_view bytes);

/// kReplacementCharacter: U+FFFD in UTF-8, written for bytes that do not decode.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

/// Cp932Decoder: converts CP932 text (as Japanese Excel saves it) to UTF-8 with glibc's
/// "CP932" table, strictly. Not copyable: it owns an iconv handle.
class Cp932Decoder {
 public:
  Cp932Decoder();
  ~Cp932Decoder();
  Cp932Decoder(const Cp932Decoder&) = delete;
  Cp932Decoder& operator=(const Cp932Decoder&) = delete;

  /// appendUtf8: appends the UTF-8 form of `cp932` to `out`, a byte that does not begin a CP932
  /// character (or the whole text, when the converter cannot be opened) as U+FFFD; false when
  /// any byte was replaced.
  bool appendUtf8(std::string_view cp932, std::string& out);

 private:
  iconv_t toUtf8_;
};

}  // namespace batch
