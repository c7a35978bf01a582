#pragma once

#include <iconv.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace textio {

/// TerminalEncoding: what the console speaks. CP932 bytes pass through unchanged; UTF-8 is
/// converted with glibc's CP932 table both ways.
enum class TerminalEncoding : std::uint8_t { cp932, utf8 };

/// terminalEncodingFromCodeset: CP932 for the Shift-JIS family of codeset names (SHIFT_JIS,
/// SJIS, CP932, WINDOWS-31J, MS932, any case), UTF-8 for every other name, "ANSI_X3.4-1968"
/// of the C locale included.
TerminalEncoding terminalEncodingFromCodeset(std::string_view codeset);

/// TerminalCodec: converts console text between CP932 and the terminal's encoding. On output a
/// byte that is not a valid CP932 character becomes "?"; on input a character that CP932 lacks,
/// and every byte that is not valid UTF-8, becomes "?". Not copyable: it owns iconv handles.
class TerminalCodec {
 public:
  explicit TerminalCodec(TerminalEncoding encoding);
  ~TerminalCodec();
  TerminalCodec(const TerminalCodec&) = delete;
  TerminalCodec& operator=(const TerminalCodec&) = delete;

  TerminalEncoding encoding() const { return encoding_; }

  /// openError: the errno of a conversion between UTF-8 and CP932 that the C library could not
  /// open (a UTF-8 terminal only), or 0. Without it UTF-8 bytes would reach the CP932 field
  /// readers unconverted, so the program does not start (IoUnits::startFailure).
  int openError() const { return openError_; }

  /// toTerminal: the terminal form of the CP932 bytes, converted into `buffer` (reused from call
  /// to call) or, for a CP932 terminal, the bytes themselves.
  std::string_view toTerminal(std::string_view cp932, std::string& buffer);
  /// fromTerminal: appends the CP932 form of the terminal's bytes to `out`.
  void fromTerminal(std::string_view terminal, std::string& out);

 private:
  std::uint32_t utf8OfCp932(std::uint16_t code);
  std::uint32_t lookUpUtf8(std::uint16_t code);

  TerminalEncoding encoding_;
  int openError_ = 0;
  iconv_t toUtf8_ = reinterpret_cast<iconv_t>(-1);    // NOLINT(performance-no-int-to-ptr)
  iconv_t fromUtf8_ = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
  // UTF-8 of each CP932 code seen so far, looked up in iconv once: 0 unknown, else the bytes
  // in the low 24 bits and their count in the top 8 (a count of 0xFF marks an invalid code).
  std::vector<std::uint32_t> utf8Memo_;
};

}  // namespace textio
