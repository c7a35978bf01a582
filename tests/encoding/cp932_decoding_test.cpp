#include "encoding/cp932_decoding.hpp"

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <cerrno>
#include <random>
#include <string>
#include <string_view>

#include "encoding/utf8.hpp"

namespace encoding {
namespace {

// The C library's strict CP932 conversion of a whole text, one byte replaced by U+FFFD
// wherever it stops (EILSEQ, or a character cut at the end) and the rest converted on.
struct IconvDecoding {
  std::string utf8;
  bool clean = true;
};

IconvDecoding iconvDecode(iconv_t handle, std::string_view cp932) {
  IconvDecoding result;
  iconv(handle, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(cp932.data());  // iconv's signature; it does not write
  std::size_t inLeft = cp932.size();
  std::array<char, 256> block{};
  while (inLeft > 0) {
    char* out = block.data();
    std::size_t outLeft = block.size();
    const std::size_t done = iconv(handle, &in, &inLeft, &out, &outLeft);
    result.utf8.append(block.data(), block.size() - outLeft);
    if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    result.utf8.append(kReplacementCharacter);
    result.clean = false;
    ++in;
    --inLeft;
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
  }
  return result;
}

TEST(Cp932Decoding, EdgesOfTheCodeSpace) {
  struct Case {
    std::string_view cp932;
    std::string_view utf8;
    bool clean;
  };
  constexpr Case kCases[] = {
      {"",                     "",                                                             true },
      {"TAG\\~",               "TAG\\~",                                                       true }, // 5C and 7E are themselves
      {"\x97\xAC\x97\xCA",     "\xE6\xB5\x81\xE9\x87\x8F",                                     true }, // 流量
      {"\xB1\xDF",             "\xEF\xBD\xB1\xEF\xBE\x9F",                                     true }, // half-width katakana
      {"\xED\x40|\xFA\x5C",    "\xE7\xBA\x8A|\xE7\xBA\x8A",                                    true }, // two codes, one character
      {"a\x82",                "a\xEF\xBF\xBD",                                                false}, // a lead byte cut at the end
      {"\x82\x0A"
       "b",             "\xEF\xBF\xBD\nb",                                              false}, // a lead byte before a non-trail
      {"\x80\xA0\xFD\xFE\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
       false                                                                                        },
  };
  for (const Case& c : kCases) {
    std::string out = "kept:";
    EXPECT_EQ(appendUtf8OfCp932(c.cp932, out), c.clean);
    EXPECT_EQ(out, "kept:" + std::string(c.utf8)) << testing::PrintToString(std::string(c.cp932));
  }
}

TEST(Cp932Decoding, RandomTextsDecodeAsTheCLibraryDecodesThem) {
  iconv_t handle = iconv_open("UTF-8", "CP932");
  ASSERT_NE(handle, reinterpret_cast<iconv_t>(-1));  // NOLINT
  std::mt19937 random(932);
  // Lead bytes, trail bytes, katakana and the bytes without a character, often side by side.
  constexpr std::string_view kBytes =
      "A\\~\n\x81\x82\x88\x9F\xE0\xEA\xED\xEE\xF0\xFA\xFC\x40\x7E\x80\x9E\xA0\xA1\xB1\xDF\xFD\xFF";
  std::uniform_int_distribution<std::size_t> pick(0, kBytes.size() - 1);
  std::uniform_int_distribution<std::size_t> anyByte(0, 255);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const auto length = static_cast<std::size_t>(round % 9);
    for (std::size_t i = 0; i < length; ++i) {
      text.push_back(round % 4 == 0 ? static_cast<char>(anyByte(random)) : kBytes[pick(random)]);
    }
    const IconvDecoding expected = iconvDecode(handle, text);
    std::string out;
    const bool clean = appendUtf8OfCp932(text, out);
    ASSERT_EQ(out, expected.utf8) << testing::PrintToString(text);
    ASSERT_EQ(clean, expected.clean) << testing::PrintToString(text);
    ASSERT_TRUE(isValidUtf8(out));
  }
  iconv_close(handle);
}

TEST(Cp932Decoding, OnlyHalfWidthKatakanaLooksAtTheBytesAboveAscii) {
  EXPECT_TRUE(onlyHalfWidthKatakana(""));
  EXPECT_TRUE(onlyHalfWidthKatakana("FT-\xC3\xB1"));  // ﾃｱ, also well-formed UTF-8 "ñ"
  EXPECT_TRUE(onlyHalfWidthKatakana("\xA1\xDF"));
  EXPECT_FALSE(onlyHalfWidthKatakana("\xA0"));
  EXPECT_FALSE(onlyHalfWidthKatakana("\xE0"));
  EXPECT_FALSE(onlyHalfWidthKatakana("\x97\xAC"));
}

}  // namespace
}  // namespace encoding
