#include "encoding/cp932_decoding.hpp"

#include <cstdint>

#include "encoding/cp932_lead_byte.hpp"
#include "encoding/cp932_unicode.hpp"
#include "encoding/utf8.hpp"

namespace encoding {

bool appendUtf8OfCp932(std::string_view cp932, std::string& out) {
  bool clean = true;
  for (std::size_t i = 0; i < cp932.size();) {
    const auto b = static_cast<unsigned char>(cp932[i]);
    const bool pair = isCp932LeadByte(b) && i + 1 < cp932.size();
    const auto code =
        static_cast<std::uint16_t>(pair ? (b << 8U) | static_cast<unsigned char>(cp932[i + 1]) : b);
    const std::uint32_t utf8 = utf8OfCp932(code);
    if (utf8 == 0) {
      // A lead byte alone or before a byte that is no trail, or a byte with no character: the
      // conversion goes on at the next byte, as the C library's does after EILSEQ.
      out.append(kReplacementCharacter);
      clean = false;
      ++i;
      continue;
    }
    for (std::uint32_t k = 0; k < utf8 >> 24U; ++k) {
      out.push_back(static_cast<char>((utf8 >> (8 * k)) & 0xFFU));
    }
    i += pair ? 2 : 1;
  }
  return clean;
}

bool onlyHalfWidthKatakana(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && (byte < 0xA1 || byte > 0xDF)) return false;
  }
  return true;
}

}  // namespace encoding
