#include "encoding/cp932_unicode.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "support/iconv_codec.hpp"

namespace encoding {
namespace {

std::string utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out = {static_cast<char>(c)};
  } else if (c < 0x800) {
    out = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
  } else if (c < 0x10000) {
    out = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
           static_cast<char>(0x80 | (c & 0x3F))};
  } else {
    out = {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
           static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
  }
  return out;
}

std::string bytesOf(std::uint16_t code) {
  if (code < 0x100) return {static_cast<char>(code)};
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

TEST(Cp932Unicode, EveryCodeDecodesAsIconvDecodesIt) {
  test_support::IconvCodec iconv;
  ASSERT_TRUE(iconv.opened());
  int characters = 0;
  for (std::uint32_t code = 0; code <= 0xFFFF; ++code) {
    const std::optional<std::string> expected =
        iconv.convert(true, bytesOf(static_cast<std::uint16_t>(code)));
    const std::uint32_t packed = utf8OfCp932(static_cast<std::uint16_t>(code));
    std::optional<std::string> actual;
    if (packed != 0) {
      actual.emplace();
      for (std::uint32_t i = 0; i < packed >> 24; ++i) {
        actual->push_back(static_cast<char>(packed >> (8 * i)));
      }
    }
    // A two-byte code whose first byte is no lead byte is two characters to iconv and none here.
    const auto lead = code >> 8;
    const bool twoCharacters =
        code > 0xFF && !(lead >= 0x81 && lead <= 0x9F) && !(lead >= 0xE0 && lead <= 0xFC);
    if (twoCharacters) {
      EXPECT_EQ(actual, std::nullopt) << std::hex << code;
      continue;
    }
    ASSERT_EQ(actual.has_value(), expected.has_value()) << std::hex << code;
    if (actual) {
      EXPECT_EQ(*actual, *expected) << std::hex << code;
      ++characters;
    }
  }
  EXPECT_GT(characters, 9000);  // the table is there at all: 128 ASCII, 63 kana, 9604 others
}

TEST(Cp932Unicode, EveryCodePointEncodesAsIconvEncodesIt) {
  test_support::IconvCodec iconv;
  ASSERT_TRUE(iconv.opened());
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c < 0xE000) {
      EXPECT_EQ(cp932OfUnicode(c).has_value(), false)
          << std::hex << static_cast<unsigned>(c);  // no UTF-8 form
      continue;
    }
    const std::optional<std::string> expected = iconv.convert(false, utf8Of(c));
    const std::optional<Cp932Bytes> actual = cp932OfUnicode(c);
    ASSERT_EQ(actual.has_value(), expected.has_value()) << std::hex << static_cast<unsigned>(c);
    if (actual) {
      const std::string bytes = actual->length == 0 ? "" : bytesOf(actual->code);
      EXPECT_EQ(bytes.size(), actual->length);
      EXPECT_EQ(bytes, *expected) << std::hex << static_cast<unsigned>(c);
    }
  }
  EXPECT_EQ(cp932OfUnicode(0x110000).has_value(), false);
}

TEST(Cp932Unicode, DirectionsAreNotInversesOfEachOther) {
  struct Case {
    const char* name;
    char32_t codePoint;
    std::uint16_t cp932;
    std::uint8_t length;
  };
  for (const Case& c : {
           Case{"two codes give U+7E8A; FA5C comes back", 0x7E8A,  0xFA5C, 2},
           Case{"yen sign, which no code gives",          0x00A5,  0x5C,   1},
           Case{"tag character, written as nothing",      0xE0041, 0,      0}
  }) {
    const std::optional<Cp932Bytes> bytes = cp932OfUnicode(c.codePoint);
    ASSERT_TRUE(bytes) << c.name;
    EXPECT_EQ(bytes->code, c.cp932) << c.name;
    EXPECT_EQ(bytes->length, c.length) << c.name;
  }
  for (const int code : {0xED40, 0xFA5C}) {  // both give U+7E8A, E7 BA 8A
    EXPECT_EQ(utf8OfCp932(static_cast<std::uint16_t>(code)), 0x038ABAE7U) << code;
  }
}

}  // namespace
}  // namespace encoding
