#pragma once

// Test support: the console conversion done by the C library's iconv, one call per character
// from CP932 and one call per text from UTF-8, with the same "?" rules as textio's
// TerminalCodec, so that the codec's committed tables can be compared with iconv on any text.

#include <iconv.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

namespace test_support {

class IconvCodec {
 public:
  IconvCodec() : toUtf8_(iconv_open("UTF-8", "CP932")), fromUtf8_(iconv_open("CP932", "UTF-8")) {}
  ~IconvCodec() {
    if (opened()) {
      iconv_close(toUtf8_);
      iconv_close(fromUtf8_);
    }
  }
  IconvCodec(const IconvCodec&) = delete;
  IconvCodec& operator=(const IconvCodec&) = delete;

  bool opened() const { return toUtf8_ != kNoIconv && fromUtf8_ != kNoIconv; }

  /// convert: what one iconv call from the initial state writes for all of `in`, or nullopt
  /// when it fails or leaves bytes unconverted.
  std::optional<std::string> convert(bool toUtf8, std::string_view in) {
    iconv_t handle = toUtf8 ? toUtf8_ : fromUtf8_;
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
    std::array<char, 16> out{};
    char* inPtr = const_cast<char*>(in.data());  // iconv's signature; it does not write
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    if (iconv(handle, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        inLeft != 0) {
      return std::nullopt;
    }
    return std::string(out.data(), out.size() - outLeft);
  }

  /// toUtf8: the CP932 text for a UTF-8 terminal: ASCII as it is, each other character by
  /// itself through iconv, "?" for a byte that does not start a valid character.
  std::string toUtf8(std::string_view cp932) {
    std::string out;
    for (std::size_t i = 0; i < cp932.size();) {
      const auto b = static_cast<unsigned char>(cp932[i]);
      if (b < 0x80) {
        out.push_back(cp932[i++]);
        continue;
      }
      const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
      std::optional<std::string> utf8;
      if (!lead || i + 1 < cp932.size()) utf8 = convert(true, cp932.substr(i, lead ? 2 : 1));
      if (!utf8 || utf8->empty()) {
        out.push_back('?');
        ++i;
        continue;
      }
      out.append(*utf8);
      i += lead ? 2 : 1;
    }
    return out;
  }

  /// fromUtf8: the terminal's UTF-8 in CP932, the whole text through iconv; where it stops, "?"
  /// for the well-formed character it cannot convert, else for the one byte.
  std::string fromUtf8(std::string_view text) {
    std::string out;
    std::array<char, 256> buffer{};
    iconv(fromUtf8_, nullptr, nullptr, nullptr, nullptr);
    while (!text.empty()) {
      char* inPtr = const_cast<char*>(text.data());
      std::size_t inLeft = text.size();
      char* outPtr = buffer.data();
      std::size_t outLeft = buffer.size();
      const std::size_t result = iconv(fromUtf8_, &inPtr, &inLeft, &outPtr, &outLeft);
      const int error = errno;
      out.append(buffer.data(), buffer.size() - outLeft);
      text.remove_prefix(text.size() - inLeft);
      if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
      out.push_back('?');
      const std::size_t length = wellFormedLength(text);
      text.remove_prefix(length == 0 ? 1 : length);
      iconv(fromUtf8_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

  /// wellFormedLength: the length of the well-formed UTF-8 sequence at the start of `bytes`
  /// (Unicode's table 3-7), 0 if there is none.
  static std::size_t wellFormedLength(std::string_view bytes) {
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (b0 < 0x80) return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      length = 3;
      low = b0 == 0xE0 ? 0xA0 : low;
      high = b0 == 0xED ? 0x9F : high;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      length = 4;
      low = b0 == 0xF0 ? 0x90 : low;
      high = b0 == 0xF4 ? 0x8F : high;
    } else {
      return 0;
    }
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
  }

 private:
  static inline const iconv_t kNoIconv = reinterpret_cast<iconv_t>(-1);  // NOLINT
  iconv_t toUtf8_;
  iconv_t fromUtf8_;
};

}  // namespace test_support
