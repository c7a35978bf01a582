#include "textio/terminal_codec.hpp"

#include <cctype>
#include <cstring>
#include <optional>

#include "textio/cp932_unicode.hpp"

namespace textio {

namespace {

bool isLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Length of the well-formed UTF-8 sequence at the start of `bytes`, 0 if there is none; so that
// a character CP932 lacks becomes one "?" while each stray byte becomes a "?" of its own.
std::size_t utf8SequenceLength(std::string_view bytes) {
  const auto b0 = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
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

// The code point of the well-formed UTF-8 sequence at the start of `bytes`.
char32_t codePointOfUtf8(std::string_view bytes) {
  const auto b0 = static_cast<unsigned char>(bytes[0]);
  if (b0 < 0x80) return b0;
  const std::size_t length = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
  char32_t codePoint = b0 & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    codePoint = (codePoint << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3FU);
  }
  return codePoint;
}

// End of the run of ASCII bytes that starts at `from`. Most of a screen, and of an answer, is
// ASCII: it is copied whole, tested eight bytes at a time.
std::size_t asciiRunEnd(std::string_view text, std::size_t from) {
  std::size_t run = from;
  for (std::uint64_t word = 0; run + 8 <= text.size(); run += 8) {
    std::memcpy(&word, text.data() + run, 8);
    if ((word & 0x8080808080808080ULL) != 0) break;
  }
  while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80) ++run;
  return run;
}

}  // namespace

TerminalEncoding terminalEncodingFromCodeset(std::string_view codeset) {
  std::string upper(codeset);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::string_view name :
       {"SHIFT_JIS", "SHIFT-JIS", "SJIS", "CP932", "WINDOWS-31J", "MS932"}) {
    if (upper == name) return TerminalEncoding::cp932;
  }
  return TerminalEncoding::utf8;
}

std::string_view TerminalCodec::toTerminal(std::string_view cp932, std::string& buffer) const {
  if (encoding_ == TerminalEncoding::cp932) return cp932;
  // Every CP932 byte becomes at most three UTF-8 bytes (a half-width katakana takes three). The
  // buffer only grows, so that it is not cleared again for every screen.
  const std::size_t size = cp932.size();
  if (buffer.size() < 3 * size) buffer.resize(3 * size);
  char* const first = buffer.data();
  char* put = first;
  for (std::size_t i = 0; i < size;) {
    const auto b = static_cast<unsigned char>(cp932[i]);
    if (b < 0x80) {
      const std::size_t run = asciiRunEnd(cp932, i);
      std::memcpy(put, cp932.data() + i, run - i);
      put += run - i;
      i = run;
      continue;
    }
    const bool lead = isLeadByte(b);
    std::uint32_t utf8 = 0;
    if (!lead) {
      utf8 = utf8OfCp932(b);
    } else if (i + 1 < size) {
      utf8 = utf8OfCp932(
          static_cast<std::uint16_t>((b << 8) | static_cast<unsigned char>(cp932[i + 1])));
    }
    if (utf8 == 0) {
      // A lead byte without its trail (a text cut at its last byte) or a code CP932 lacks.
      *put++ = '?';
      ++i;
      continue;
    }
    // All three bytes are stored and the count of them kept: the buffer has room for them.
    put[0] = static_cast<char>(utf8 & 0xFFU);
    put[1] = static_cast<char>((utf8 >> 8) & 0xFFU);
    put[2] = static_cast<char>((utf8 >> 16) & 0xFFU);
    put += utf8 >> 24;
    i += lead ? 2 : 1;
  }
  return {first, static_cast<std::size_t>(put - first)};
}

void TerminalCodec::fromTerminal(std::string_view terminal, std::string& out) const {
  if (encoding_ == TerminalEncoding::cp932) {
    out.append(terminal);
    return;
  }
  const std::size_t size = terminal.size();
  for (std::size_t i = 0; i < size;) {
    const std::size_t run = asciiRunEnd(terminal, i);
    out.append(terminal.data() + i, run - i);
    i = run;
    if (i == size) break;
    const std::size_t length = utf8SequenceLength(terminal.substr(i));
    if (length == 0) {
      out.push_back('?');
      ++i;
      continue;
    }
    const std::optional<Cp932Bytes> cp932 = cp932OfUnicode(codePointOfUtf8(terminal.substr(i)));
    i += length;
    if (!cp932) {
      out.push_back('?');
    } else if (cp932->length == 2) {
      out.push_back(static_cast<char>(cp932->code >> 8));
      out.push_back(static_cast<char>(cp932->code & 0xFF));
    } else if (cp932->length == 1) {
      out.push_back(static_cast<char>(cp932->code));
    }
  }
}

}  // namespace textio
