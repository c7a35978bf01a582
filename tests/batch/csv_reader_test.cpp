#include "batch/csv_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/byte_source.hpp"

namespace batch {
namespace {

struct ReadRecord {
  std::size_t line;
  std::vector<std::string> cells;
  std::string fault;
};

struct ReadAll {
  std::vector<ReadRecord> records;
  char separator;
  TextEncoding encoding;
};

ReadAll readAll(std::string_view bytes, std::size_t blockSize) {
  StringSource source(bytes, blockSize);
  CsvReader reader(source);
  CsvRecord record;
  ReadAll all{};
  while (reader.readRecord(record)) {
    ReadRecord r{record.line, {}, std::string(record.fault)};
    for (const std::string_view cell : record.cells) r.cells.emplace_back(cell);
    all.records.push_back(r);
  }
  all.separator = reader.separator();
  all.encoding = reader.encoding();
  return all;
}

struct Case {
  const char* name;
  std::string bytes;
  char separator;
  TextEncoding encoding;
  std::vector<ReadRecord> records;
};

const std::vector<Case> kCases = {
    {"plain, LF",
     "a,b\n1,2\n",                         ',',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}}                                               },
    {"CR LF, last line without end",
     "a,b\r\n1,2",                         ',',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}}                                               },
    {"quoted cells",
     "a,b\n\"x,y\",\"say \"\"hi\"\"\"\n",  ',',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {2, {"x,y", "say \"hi\""}, ""}}                                    },
    {"line end inside quotes counts lines",
     "a,b\n\"1\r\n2\",3\n4,5\n",           ',',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {2, {"1\r\n2", "3"}, ""}, {4, {"4", "5"}, ""}}                     },
    {"empty lines skipped, empty cells kept",
     "a,b\n\n,\n\r\n",                     ',',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {3, {"", ""}, ""}}                                                 },
    {"semicolon from the header",
     "a;b,c;d\n1;2,5;3\n",                 ';',
     TextEncoding::undecided,
     {{1, {"a", "b,c", "d"}, ""}, {2, {"1", "2,5", "3"}, ""}}                                 },
    {"tab from the header",
     "a\tb\n1\t2\n",                       '\t',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}}                                               },
    {"quoted separator does not count",
     "\"a;b;c\",d\n",                      ',',
     TextEncoding::undecided,
     {{1, {"a;b;c", "d"}, ""}}                                                                },
    {"BOM dropped",
     "\xEF\xBB\xBFtag\nx\n",               ',',
     TextEncoding::utf8,
     {{1, {"tag"}, ""}, {2, {"x"}, ""}}                                                       },
    {"UTF-8",
     "tag\n\xE5\x86\xB7\xE5\x8D\xB4\n",    ',',
     TextEncoding::utf8,
     {{1, {"tag"}, ""}, {2, {"\xE5\x86\xB7\xE5\x8D\xB4"}, ""}}                                },
 // 表 is 95 5C in CP932: the trail byte is a backslash, which must not confuse anything.
    {"CP932 with a 5C trail byte",
     "tag,n\n\x95\x5C,\x97\xE2\x8B\x70\n", ',',
     TextEncoding::cp932,
     {{1, {"tag", "n"}, ""}, {2, {"\xE8\xA1\xA8", "\xE5\x86\xB7\xE5\x8D\xB4"}, ""}}           },
    {"invalid UTF-8 after UTF-8",
     "tag\n\xC3\xA9\n\xFF\n",              ',',
     TextEncoding::utf8,
     {{1, {"tag"}, ""}, {2, {"\xC3\xA9"}, ""}, {3, {"\xFF"}, "not valid UTF-8"}}              },
    {"unterminated quote",
     "a\n\"open,1\n2\n",                   ',',
     TextEncoding::undecided,
     {{1, {"a"}, ""}, {2, {"open,1\n2\n"}, "unterminated quoted cell"}}                       },
    {"text after closing quote",
     "a,b\n\"x\"y,2\n3,4\n",               ',',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {2, {"x", "2"}, "text after a closing quote"}, {3, {"3", "4"}, ""}}},
};

TEST(CsvReader, ReadsRecordsAtEveryBlockSize) {
  for (const Case& c : kCases) {
    for (std::size_t block = 1; block <= c.bytes.size() + 1; ++block) {
      const ReadAll all = readAll(c.bytes, block);
      EXPECT_EQ(all.separator, c.separator) << c.name;
      EXPECT_EQ(all.encoding, c.encoding) << c.name;
      ASSERT_EQ(all.records.size(), c.records.size()) << c.name << ", block " << block;
      for (std::size_t k = 0; k < c.records.size(); ++k) {
        EXPECT_EQ(all.records[k].line, c.records[k].line) << c.name << ", record " << k;
        EXPECT_EQ(all.records[k].cells, c.records[k].cells) << c.name << ", record " << k;
        EXPECT_EQ(all.records[k].fault, c.records[k].fault) << c.name << ", record " << k;
      }
    }
  }
}

TEST(CsvReader, LongRecordsGrowTheBuffer) {
  const std::string big(3'000'000, 'x');
  const ReadAll all = readAll("a,b\n" + big + ",\"" + big + "\"\n1,2\n", 1 << 16);
  ASSERT_EQ(all.records.size(), 3u);
  EXPECT_EQ(all.records[1].cells[0].size(), big.size());
  EXPECT_EQ(all.records[1].cells[1].size(), big.size());
  EXPECT_EQ(all.records[2].cells, (std::vector<std::string>{"1", "2"}));
}

}  // namespace
}  // namespace batch
