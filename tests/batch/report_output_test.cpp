#include "batch/report_output.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "encoding/utf8.hpp"

namespace batch {
namespace {

using encoding::isValidUtf8;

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
    EXPECT_TRUE(isValidUtf8(name));
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_LE(name.size(), std::to_string(c.row).size() + 6 + 1 + 64 + 4);
  }
  EXPECT_EQ(reportFileName(5, "T", ".prn"), "000005-T.prn");
}

// The text of a failure, "" for none.
std::string textOf(const std::optional<platform::Failure>& failure) {
  return failure ? failure->text() : "";
}

TEST(ReportFolder, OpensOrMakesOneLevelAndWritesWholeFilesInIt) {
  const std::string root = testing::TempDir() + "report-folder-" + std::to_string(::getpid());
  ::mkdir(root.c_str(), 0700);
  {
    ReportFolder folder;
    EXPECT_EQ(textOf(folder.open(root + "/made")), "");
    EXPECT_EQ(textOf(folder.write("000001-FT-1.prn", "job bytes")), "");
    EXPECT_EQ(textOf(folder.write("000001-FT-1.prn", "again")), "");
    struct stat written {};
    ASSERT_EQ(::stat((root + "/made/000001-FT-1.prn").c_str(), &written), 0);
    EXPECT_EQ(written.st_size, 5);
    ASSERT_EQ(::mkdir((root + "/made/000002").c_str(), 0700), 0);
    EXPECT_EQ(textOf(folder.write("000002", "x")),
              "cannot write: the name is held by a folder, not a regular file");
  }
  ReportFolder deeper;
  EXPECT_EQ(textOf(deeper.open(root + "/missing/made")),
            "cannot create: No such file or directory");
  ReportFolder file;
  EXPECT_EQ(textOf(file.open(root + "/made/000001-FT-1.prn")), "cannot open: Not a directory");
  std::system(("rm -rf '" + root + "'").c_str());
}

}  // namespace
}  // namespace batch
