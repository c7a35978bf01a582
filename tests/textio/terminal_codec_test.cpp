#include "textio/terminal_codec.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "textio/cp932_characters.hpp"

namespace textio {
namespace {

std::string toTerminal(TerminalCodec& codec, std::string_view cp932) {
  std::string buffer;
  return std::string(codec.toTerminal(cp932, buffer));
}

std::string fromTerminal(TerminalCodec& codec, std::string_view bytes) {
  std::string out;
  codec.fromTerminal(bytes, out);
  return out;
}

std::string joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text.append(part);
  return text;
}

TEST(TerminalEncoding, ShiftJisFamilyPassesRawBytesEverythingElseIsUtf8) {
  for (const char* name : {"SHIFT_JIS", "sjis", "CP932", "WINDOWS-31J", "MS932", "Shift-JIS"}) {
    EXPECT_EQ(terminalEncodingFromCodeset(name), TerminalEncoding::cp932) << name;
  }
  for (const char* name : {"UTF-8", "ANSI_X3.4-1968", "EUC-JP", ""}) {
    EXPECT_EQ(terminalEncodingFromCodeset(name), TerminalEncoding::utf8) << name;
  }
}

TEST(TerminalCodec, EveryCharacterOfTheProgramsTextsMatchesIconvBothWays) {
  TerminalCodec codec(TerminalEncoding::utf8);
  for (const Cp932Mapping& row : kCp932Characters) {
    std::string cp932;
    if (row.cp932 > 0xFF) cp932.push_back(static_cast<char>(row.cp932 >> 8));
    cp932.push_back(static_cast<char>(row.cp932 & 0xFF));
    std::string utf8;
    const char32_t c = row.codePoint;
    if (c < 0x800) {
      utf8 = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    } else {
      utf8 = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
              static_cast<char>(0x80 | (c & 0x3F))};
    }
    EXPECT_EQ(toTerminal(codec, cp932), utf8) << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(fromTerminal(codec, utf8), cp932) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(TerminalCodec, InvalidBytesBecomeQuestionMarks) {
  TerminalCodec codec(TerminalEncoding::utf8);
  EXPECT_EQ(toTerminal(codec, "ab\x93"), "ab?");                 // lead byte cut at the end
  EXPECT_EQ(toTerminal(codec, "\x93 x"), "? x");                 // lead byte before a blank
  EXPECT_EQ(toTerminal(codec, "\x95\x5C\\"), "\xE8\xA1\xA8\\");  // 5C as a trail byte
  EXPECT_EQ(fromTerminal(codec,
                         "a\xFF"
                         "b"),
            "a?b");                                            // not UTF-8
  EXPECT_EQ(fromTerminal(codec, "\xF0\x9F\x98\x80!"), "?!");   // a character CP932 lacks
  EXPECT_EQ(fromTerminal(codec, "x\xE3\x81"), "x??");          // cut sequence at the end
  EXPECT_EQ(fromTerminal(codec, "\xEF\xBC\x91"), "\x82\x50");  // full-width digit one
}

TEST(TerminalCodec, AsciiRunsOfEveryLengthAroundAWholeWordKeepTheirNeighbours) {
  // ASCII is copied eight bytes at a time: a character outside ASCII at every position of texts
  // from 0 to 24 bytes, in front of a tail, must come out exactly where it stands.
  TerminalCodec codec(TerminalEncoding::utf8);
  const std::string kana = "\xB1";  // half-width katakana A: one CP932 byte, three UTF-8 bytes
  const std::string kanaUtf8 = "\xEF\xBD\xB1";
  const std::string kanji = "\x88\x9F";  // the first level-1 kanji, two bytes both ways
  const std::string kanjiUtf8 = "\xE4\xBA\x9C";
  for (std::size_t length = 0; length <= 24; ++length) {
    std::string ascii;
    for (std::size_t i = 0; i < length; ++i) ascii.push_back(static_cast<char>('!' + i));
    EXPECT_EQ(toTerminal(codec, ascii), ascii) << length;
    for (std::size_t at = 0; at <= length; ++at) {
      SCOPED_TRACE(::testing::Message() << "length " << length << " at " << at);
      const std::string head = ascii.substr(0, at);
      const std::string tail = ascii.substr(at);
      EXPECT_EQ(toTerminal(codec, joined({head, kana, tail})), joined({head, kanaUtf8, tail}));
      EXPECT_EQ(toTerminal(codec, joined({head, kanji, tail, kana})),
                joined({head, kanjiUtf8, tail, kanaUtf8}));
    }
  }
}

TEST(TerminalCodec, Cp932TerminalPassesBytesUnchanged) {
  TerminalCodec codec(TerminalEncoding::cp932);
  const std::string bytes = "\x93\xfc\x97\xcd\xff\x80";
  EXPECT_EQ(toTerminal(codec, bytes), bytes);
  EXPECT_EQ(fromTerminal(codec, bytes), bytes);
}

}  // namespace
}  // namespace textio
