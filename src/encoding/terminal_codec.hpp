#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace encoding {

/// TerminalEncoding: what the console speaks. CP932 bytes pass through unchanged; UTF-8 is
/// converted with glibc's CP932 table both ways (committed: cp932_unicode.hpp).
enum class TerminalEncoding : std::uint8_t { cp932, utf8 };

/// terminalEncodingFromCodeset: CP932 for the Shift-JIS family of codeset names (SHIFT_JIS,
/// SJIS, CP932, WINDOWS-31J, MS932, any case), UTF-8 for every other name, "ANSI_X3.4-1968"
/// of the C locale included.
TerminalEncoding terminalEncodingFromCodeset(std::string_view codeset);

/// TerminalCodec: converts console text between CP932 and the terminal's encoding. On output a
/// byte that is not a valid CP932 character becomes "?"; on input a character that CP932 lacks,
/// and every byte that is not valid UTF-8, becomes "?"; a character that the C library's
/// conversion writes as nothing (a tag character) is dropped. The bytes are those of glibc's
/// iconv, without an iconv call: it cannot fail to start.
class TerminalCodec {
 public:
  explicit TerminalCodec(TerminalEncoding encoding) : encoding_(encoding) {}

  TerminalEncoding encoding() const { return encoding_; }

  /// toTerminal: the terminal form of the CP932 bytes, converted into `buffer` (reused from call
  /// to call) or, for a CP932 terminal, the bytes themselves.
  std::string_view toTerminal(std::string_view cp932, std::string& buffer) const;
  /// fromTerminal: appends the CP932 form of the terminal's bytes to `out`.
  void fromTerminal(std::string_view terminal, std::string& out) const;

 private:
  TerminalEncoding encoding_;
};

}  // namespace encoding
