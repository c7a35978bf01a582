#include "encoding/terminal_codec.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

#include "encoding/cp932_characters.hpp"
#include "support/iconv_codec.hpp"

namespace encoding {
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

// Random texts for each direction, built from the pieces where a conversion can go wrong: ASCII
// runs, characters CP932 has and lacks, several codes of one character, lead bytes without
// their trail, stray and cut sequences.
std::string randomCp932(std::mt19937& random) {
  std::string text;
  const int pieces = std::uniform_int_distribution<int>(0, 12)(random);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < pieces; ++i) {
    switch (std::uniform_int_distribution<int>(0, 4)(random)) {
      case 0:
        text.append("FT-101 ");
        break;
      case 1:
        text.push_back(static_cast<char>(byte(random)));
        break;
      case 2:  // a lead byte and any byte
        text.push_back(static_cast<char>(0x81 + byte(random) % 31));
        text.push_back(static_cast<char>(byte(random)));
        break;
      case 3:
        text.push_back(static_cast<char>(0xE0 + byte(random) % 29));
        text.push_back(static_cast<char>(0x40 + byte(random) % 0xBD));
        break;
      default:
        text.append(byte(random) % 2 == 0 ? "\xED\x40" : "\xFA\x5C\x95\x5C");
        break;
    }
  }
  return text;
}

std::string randomUtf8(std::mt19937& random) {
  auto utf8 = [](char32_t c) {
    std::string out;
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) {
      out = {static_cast<char>(0xC0 | (c >> 6))};
    } else if (c < 0x10000) {
      out = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F))};
    } else {
      out = {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
             static_cast<char>(0x80 | ((c >> 6) & 0x3F))};
    }
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    return out;
  };
  std::string text;
  const int pieces = std::uniform_int_distribution<int>(0, 12)(random);
  std::uniform_int_distribution<std::uint32_t> any(0, 0x10FFFF);
  for (int i = 0; i < pieces; ++i) {
    const char32_t c = any(random);
    switch (std::uniform_int_distribution<int>(0, 6)(random)) {
      case 0:
        text.append("150.4 ");
        break;
      case 1:
        text.append(utf8(0x3000 + c % 0x100));
        break;  // kana and punctuation
      case 2:
        text.append(utf8(0x4E00 + c % 0x5200));
        break;  // kanji, some CP932 lacks
      case 3:
        text.append(utf8(0xFF00 + c % 0x100));
        break;  // full- and half-width forms
      case 4:
        if (c < 0xD800 || c >= 0xE000) text.append(utf8(c));
        break;
      case 5:
        text.append(utf8(0xE0000 + c % 0x100));
        break;  // tag characters and beyond
      default:  // a byte of its own: stray, a lead cut short, an overlong or surrogate start
        text.push_back(static_cast<char>(0x80 + c % 0x80));
        break;
    }
  }
  return text;
}

TEST(TerminalCodec, GeneratedTextsConvertAsIconvConvertsThem) {
  test_support::IconvCodec iconv;
  ASSERT_TRUE(iconv.opened());
  TerminalCodec codec(TerminalEncoding::utf8);
  std::mt19937 random(23);
  for (int i = 0; i < 20000; ++i) {
    const std::string cp932 = randomCp932(random);
    ASSERT_EQ(toTerminal(codec, cp932), iconv.toUtf8(cp932)) << ::testing::PrintToString(cp932);
    const std::string utf8 = randomUtf8(random);
    ASSERT_EQ(fromTerminal(codec, utf8), iconv.fromUtf8(utf8)) << ::testing::PrintToString(utf8);
  }
}

TEST(TerminalCodec, Cp932TerminalPassesBytesUnchanged) {
  TerminalCodec codec(TerminalEncoding::cp932);
  const std::string bytes = "\x93\xfc\x97\xcd\xff\x80";
  EXPECT_EQ(toTerminal(codec, bytes), bytes);
  EXPECT_EQ(fromTerminal(codec, bytes), bytes);
}

}  // namespace
}  // namespace encoding
