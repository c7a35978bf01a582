// Fuzz target: the console encoding both ways on any bytes, for both terminal encodings.
#include "encoding/terminal_codec.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "require.hpp"
#include "utf8.hpp"

namespace {

using encoding::TerminalCodec;
using encoding::TerminalEncoding;
using fuzz::isUtf8;
using fuzz::require;
using fuzz::utf8Character;

bool isLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The number of CP932 characters that are "?", counting from the start so that a trail byte
// 3F of a double-byte character is not one of them.
std::size_t questionMarks(std::string_view cp932) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < cp932.size(); ++i) {
    const auto b = static_cast<unsigned char>(cp932[i]);
    if (b == '?') ++count;
    if (isLeadByte(b)) ++i;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // One codec of each kind for the whole run, as in the program: what it converted before must
  // not change what later conversions give.
  static TerminalCodec raw(TerminalEncoding::cp932);
  static TerminalCodec utf8(TerminalEncoding::utf8);
  std::string buffer;
  require(raw.toTerminal(bytes, buffer) == bytes, "CP932 console: output not passed unchanged");
  std::string out = "<";  // input is appended: what stands before it stays
  raw.fromTerminal(bytes, out);
  require(out == "<" + std::string(bytes), "CP932 console: input not passed through unchanged");

  // Output: every CP932 character becomes one UTF-8 character (at most 3 bytes), every byte
  // that is no character a "?". The buffer is reused by the second conversion below.
  const std::string shown(utf8.toTerminal(bytes, buffer));
  require(isUtf8(shown), "UTF-8 console: toTerminal wrote bytes that are not UTF-8");
  require(shown.size() <= 3 * bytes.size(), "UTF-8 console: toTerminal output too long");

  // Input: a UTF-8 character of n bytes becomes at most one CP932 character of at most 2 bytes
  // (2 only for n >= 2), a byte that is not UTF-8 one "?"; so never more bytes than came in.
  std::string typed = "<";
  utf8.fromTerminal(bytes, typed);
  require(typed[0] == '<', "UTF-8 console: fromTerminal changed the bytes before its output");
  typed.erase(0, 1);
  require(typed.size() <= bytes.size(), "UTF-8 console: fromTerminal output longer than input");
  if (isUtf8(bytes) && bytes.find('?') == std::string_view::npos) {
    // Without a "?" in the input, each "?" stands for one character, so at most that many.
    std::size_t characters = 0;
    for (std::string_view rest = bytes; !rest.empty(); rest.remove_prefix(utf8Character(rest))) {
      ++characters;
    }
    require(questionMarks(typed) <= characters, "UTF-8 console: more \"?\" than characters");
  }

  // What came in as CP932 shows again with no "?" of its own, and reads back the same.
  const std::string again(utf8.toTerminal(typed, buffer));
  require(std::count(again.begin(), again.end(), '?') ==
              static_cast<std::ptrdiff_t>(questionMarks(typed)),
          "UTF-8 console: a character read from the terminal cannot be shown");
  std::string roundTrip;
  utf8.fromTerminal(again, roundTrip);
  require(roundTrip == typed, "UTF-8 console: a character read, shown and read again changed");
  return 0;
}
