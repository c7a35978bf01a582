#include "encoding/utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace encoding {
namespace {

struct Sequence {
  std::string_view bytes;
  std::size_t length;  // of the character at the start, 0 for none
};

// The edges of RFC 3629 on both sides: the shortest and longest of each length, overlong
// forms, surrogates, the last code point and the first beyond it, cut sequences.
constexpr Sequence kSequences[] = {
    {"",                     0},
    {"A",                    1},
    {"\x7F",                 1},
    {"\x80",                 0}, // a trail byte alone
    {"\xC0\x80",             0}, // overlong NUL
    {"\xC1\xBF",             0}, // overlong U+007F
    {"\xC2\x80",             2}, // U+0080
    {"\xDF\xBF",             2}, // U+07FF
    {"\xE0\x9F\xBF",         0}, // overlong U+07FF
    {"\xE0\xA0\x80",         3}, // U+0800
    {"\xED\x9F\xBF",         3}, // U+D7FF
    {"\xED\xA0\x80",         0}, // U+D800, a surrogate
    {"\xED\xBF\xBF",         0}, // U+DFFF
    {"\xEF\xBF\xBD",         3}, // U+FFFD
    {"\xF0\x8F\xBF\xBF",     0}, // overlong U+FFFF
    {"\xF0\x90\x80\x80",     4}, // U+10000
    {"\xF4\x8F\xBF\xBF",     4}, // U+10FFFF
    {"\xF4\x90\x80\x80",     0}, // U+110000
    {"\xF5\x80\x80\x80",     0}, // no lead byte
    {"\xE3\x81",             0}, // cut
    {"\xE3\x81\x41",         0}, // a trail that is not one
    {"\xF0\x9F\x98\x80rest", 4}, // only the first character counts
};

TEST(Utf8, SequenceLengthAndValidityFollowRfc3629AtEveryEdge) {
  for (const Sequence& c : kSequences) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(utf8SequenceLength(c.bytes), c.length);
    if (c.length == c.bytes.size()) {
      EXPECT_TRUE(isValidUtf8(c.bytes));
    } else if (c.length == 0) {
      EXPECT_FALSE(isValidUtf8(c.bytes));
    }
  }
  EXPECT_TRUE(isValidUtf8("plain ASCII \xE6\xB5\x81\xE9\x87\x8F"));
  EXPECT_FALSE(isValidUtf8("\xE6\xB5\x81\xE9\x87"));  // the last character cut
}

TEST(Utf8, CodePointsOfEachLength) {
  EXPECT_EQ(codePointOfUtf8("A"), U'A');
  EXPECT_EQ(codePointOfUtf8("\xCE\xBD"), U'\u03BD');
  EXPECT_EQ(codePointOfUtf8("\xE6\xB5\x81"), U'\u6D41');
  EXPECT_EQ(codePointOfUtf8("\xF4\x8F\xBF\xBF"), U'\U0010FFFF');
}

TEST(Utf8, RepairReplacesEachStrayByteAndKeepsEveryWellFormedOne) {
  struct Repair {
    std::string_view in;
    std::string_view out;
  };
  constexpr Repair kRepairs[] = {
      {"",                     ""                                    },
      {"ok \xE6\xB5\x81",      "ok \xE6\xB5\x81"                     },
      {"a\xFF"
       "b",             "a\xEF\xBF\xBD"
       "b"                                         },
 // A cut character is a stray byte per byte; the character after it is whole.
      {"\xE3\x81\xE6\xB5\x81", "\xEF\xBF\xBD\xEF\xBF\xBD\xE6\xB5\x81"},
      {"\xED\xA0\x80",         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"end\xC3",              "end\xEF\xBF\xBD"                     },
  };
  for (const Repair& r : kRepairs) {
    std::string out = "kept:";
    appendRepairedUtf8(r.in, out);
    EXPECT_EQ(out, "kept:" + std::string(r.out)) << testing::PrintToString(std::string(r.in));
    EXPECT_TRUE(isValidUtf8(out));
  }
}

}  // namespace
}  // namespace encoding
