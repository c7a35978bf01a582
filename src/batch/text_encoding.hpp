#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace batch {

/// isValidUtf8: whether `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, nothing
/// above U+10FFFF). ASCII is valid UTF-8.
bool isValidUtf8(std::string_view bytes);

/// hasNonAscii: whether any byte of `bytes` is 0x80 or above.
bool hasNonAscii(std::string_view bytes);

/// Cp932Decoder: converts CP932 text (as Japanese Excel saves it) to UTF-8 with glibc's
/// "CP932" table, strictly. Not copyable: it owns an iconv handle.
class Cp932Decoder {
 public:
  Cp932Decoder();
  ~Cp932Decoder();
  Cp932Decoder(const Cp932Decoder&) = delete;
  Cp932Decoder& operator=(const Cp932Decoder&) = delete;

  /// appendUtf8: appends the UTF-8 form of `cp932` to `out`; false (with `out` holding a
  /// partial conversion) when a byte sequence is not a CP932 character.
  bool appendUtf8(std::string_view cp932, std::string& out);

 private:
  iconv_t toUtf8_;
};

}  // namespace batch
