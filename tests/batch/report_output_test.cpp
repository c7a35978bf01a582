#include "batch/report_output.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace batch {
namespace {

// Whether `text` is well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool validUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;  // 0: no lead byte
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      length = 2;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      length = 4;
    }
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0u) != 0x80u) return false;
    }
    const auto second = static_cast<unsigned char>(text[i + 1 < text.size() ? i + 1 : i]);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
      return false;
    }
    i += length;
  }
  return true;
}

std::string times(std::size_t count, std::string_view piece) {
  std::string text;
  for (std::size_t n = 0; n < count; ++n) text += piece;
  return text;
}

TEST(ReportFileName, ANumberAndASafeTagCutOnACharacterBoundary) {
  const std::string a61(61, 'a');
  const std::string a62(62, 'a');
  const std::string a63(63, 'a');
  struct Case {
    const char* name;
    std::size_t row;
    std::string tag;
    std::string expected;
  };
  // "é" is 2 bytes, "流" 3, "😀" 4; the tag keeps at most 64 bytes, so a character that
  // crosses byte 64 ("N bytes in": how many of its bytes lie within them) goes whole.
  // clang-format off
  const Case cases[] = {
      {"plain",                      1,        "FT-101",              "000001-FT-101.pdf"       },
      {"empty tag: no separator",    42,       "",                    "000042.pdf"              },
      {"row above 999,999",          1234567,  "A",                   "1234567-A.pdf"           },
      {"row of six digits",          999999,   "A",                   "999999-A.pdf"            },
      {"control bytes",              7,        "A\tB\x01\x1F\x7F\n",  "000007-A_B____.pdf"      },
      {"unsafe characters",          7,        "/\\:*?\"<>| x",       "000007-__________x.pdf"  },
      {"dots stay",                  7,        "..",                  "000007-...pdf"           },
      {"64 bytes whole",             3,        a62 + "é",             "000003-" + a62 + "é.pdf" },
      {"2-byte, 1 byte in",         3,        a63 + "é",             "000003-" + a63 + ".pdf"  },
      {"3-byte, 2 bytes in",        3,        a62 + "流",            "000003-" + a62 + ".pdf"  },
      {"3-byte, 1 byte in",         3,        a63 + "流",            "000003-" + a63 + ".pdf"  },
      {"4-byte, 3 bytes in",        3,        a61 + "😀",            "000003-" + a61 + ".pdf"  },
      {"4-byte, 2 bytes in",        3,        a62 + "😀",            "000003-" + a62 + ".pdf"  },
      {"4-byte, 1 byte in",         3,        a63 + "😀",            "000003-" + a63 + ".pdf"  },
      {"3-byte characters only",     3,        times(30, "流"),       "000003-" + times(21, "流") + ".pdf"},
      {"4-byte characters only",     3,        times(20, "😀"),       "000003-" + times(16, "😀") + ".pdf"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = reportFileName(c.row, c.tag, ".pdf");
    EXPECT_EQ(name, c.expected);
    EXPECT_TRUE(validUtf8(name));
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_LE(name.size(), std::to_string(c.row).size() + 6 + 1 + 64 + 4);
  }
  EXPECT_EQ(reportFileName(5, "T", ".prn"), "000005-T.prn");
}

}  // namespace
}  // namespace batch
