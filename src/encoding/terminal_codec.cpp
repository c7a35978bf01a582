#include "encoding/terminal_codec.hpp"

#include <cctype>
#include <cstring>
#include <optional>

#include "encoding/cp932_lead_byte.hpp"
#include "encoding/cp932_unicode.hpp"
#include "encoding/utf8.hpp"

namespace encoding {

namespace {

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
    const bool lead = isCp932LeadByte(b);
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
    // A character CP932 lacks becomes one "?", each stray byte a "?" of its own.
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

}  // namespace encoding
