#include "batch/csv_reader.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <string>
#include <utility>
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
  std::string stop;
};

ReadAll readAll(std::string_view bytes, std::size_t blockSize, ReaderOptions options = {}) {
  StringSource source(bytes, blockSize);
  CsvReader reader(source, options);
  CsvRecord record;
  ReadAll all{};
  while (reader.readRecord(record)) {
    ReadRecord r{record.line, {}, std::string(record.fault)};
    for (const std::string_view cell : record.cells) r.cells.emplace_back(cell);
    all.records.push_back(r);
  }
  all.separator = reader.separator();
  all.encoding = reader.encoding();
  all.stop = reader.stopFault();
  return all;
}

struct Case {
  const char* name;
  std::string bytes;
  char separator;
  TextEncoding encoding;
  std::vector<ReadRecord> records;
  std::string stop = {};
  ReaderOptions options = {};
};

const std::vector<Case> kCases = {
    {"plain, LF",
     "a,b\n1,2\n",                                       ',',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}}                                                                                  },
    {"CR LF, last line without end",
     "a,b\r\n1,2",                                       ',',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}}                                                                                  },
    {"quoted cells",
     "a,b\n\"x,y\",\"say \"\"hi\"\"\"\n",                ',',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {2, {"x,y", "say \"hi\""}, ""}}                                                                       },
    {"line end inside quotes counts lines",
     "a,b\n\"1\r\n2\",3\n4,5\n",                         ',',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {2, {"1\r\n2", "3"}, ""}, {4, {"4", "5"}, ""}}                                                        },
    {"empty lines and rows of empty or blank cells skipped, whatever their width",
     "a,b\n\n,\n,,,,\r\n\"\",\n\r\n ,\t, ,\n  \r\n1,\n", ',',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {9, {"1", ""}, ""}}                                                                                   },
    {"rows of blank cells skipped with tab separators",
     "a\tb\n \t \t\n\t\n1\t \n",                         '\t',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {4, {"1", " "}, ""}}                                                                                  },
    {"semicolon from the header",
     "a;b,c;d\n1;2,5;3\n",                               ';',
     TextEncoding::undecided,
     {{1, {"a", "b,c", "d"}, ""}, {2, {"1", "2,5", "3"}, ""}}                                                                    },
    {"tab from the header",
     "a\tb\n1\t2\n",                                     '\t',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}}                                                                                  },
    {"quoted separator does not count",
     "\"a;b;c\",d\n",                                    ',',
     TextEncoding::undecided,
     {{1, {"a;b;c", "d"}, ""}}                                                                                                   },
    {"BOM dropped",
     "\xEF\xBB\xBFtag\nx\n",                             ',',
     TextEncoding::utf8,
     {{1, {"tag"}, ""}, {2, {"x"}, ""}}                                                                                          },
    {"UTF-8",
     "tag\n\xE5\x86\xB7\xE5\x8D\xB4\n",                  ',',
     TextEncoding::utf8,
     {{1, {"tag"}, ""}, {2, {"\xE5\x86\xB7\xE5\x8D\xB4"}, ""}}                                                                   },
 // 表 is 95 5C in CP932: the trail byte is a backslash, which must not confuse anything.
    {"CP932 with a 5C trail byte",
     "tag,n\n\x95\x5C,\x97\xE2\x8B\x70\n",               ',',
     TextEncoding::cp932,
     {{1, {"tag", "n"}, ""}, {2, {"\xE8\xA1\xA8", "\xE5\x86\xB7\xE5\x8D\xB4"}, ""}}                                              },
    {"invalid UTF-8 after UTF-8: replaced, and the line that decided named",
     "tag\n\xC3\xA9\n\xFFz\n",                           ',',
     TextEncoding::utf8,
     {{1, {"tag"}, ""},
      {2, {"\xC3\xA9"}, ""},
      {3,
       {"\xEF\xBF\xBDz"},
       "not valid UTF-8 (line 2 decided UTF-8 for the file; --input-encoding cp932 reads it as "
       "CP932); bytes that do not decode are written as U+FFFD"}}                                                                },
    {"cells longer than a word, a separator or line end at each place of one",
     "a\nabcdefghijk,r\nabcdefg,hijklmnop\r\n",          ',',
     TextEncoding::undecided,
     {{1, {"a"}, ""}, {2, {"abcdefghijk", "r"}, ""}, {3, {"abcdefg", "hijklmnop"}, ""}}                                          },
    {"a byte above 0x7F a few bytes into the next record decides nothing for this one",
     "tag\n1\n\xC3\xA9\n\xFFz\n",                        ',',
     TextEncoding::utf8,
     {{1, {"tag"}, ""},
      {2, {"1"}, ""},
      {3, {"\xC3\xA9"}, ""},
      {4,
       {"\xEF\xBF\xBDz"},
       "not valid UTF-8 (line 3 decided UTF-8 for the file; --input-encoding cp932 reads it as "
       "CP932); bytes that do not decode are written as U+FFFD"}}                                                                },
    {"invalid UTF-8 after a BOM",
     "\xEF\xBB\xBFtag\n\xB0\n",                          ',',
     TextEncoding::utf8,
     {{1, {"tag"}, ""},
      {2,
       {"\xEF\xBF\xBD"},
       "not valid UTF-8 (the file starts with a UTF-8 byte-order mark); bytes that do not decode "
       "are written as U+FFFD"}}                                                                                                 },
 // A Latin-1 degree sign (B0) is a half-width katakana in CP932: it decides CP932.
    {"UTF-8 Japanese in a file that a Latin-1 byte decided as CP932",
     "tag,n\n\xB0,1\n\xE5\x86\xB7,2\n",                  ',',
     TextEncoding::cp932,
     {{1, {"tag", "n"}, ""},
      {2, {"\xEF\xBD\xB0", "1"}, ""},
      {3,
       {"\xE5\x86\xB7", "2"},
       "UTF-8 text in a file read as CP932 (line 2 decided CP932 for the file; --input-encoding "
       "utf-8 reads it as UTF-8)"}}                                                                                              },
    {"half-width katakana that are also UTF-8 stay CP932",
     "tag\n\xB0\n\xC3\xB1\n",                            ',',
     TextEncoding::cp932,
     {{1, {"tag"}, ""}, {2, {"\xEF\xBD\xB0"}, ""}, {3, {"\xEF\xBE\x83\xEF\xBD\xB1"}, ""}}                                        },
    {"invalid CP932 after CP932: replaced",
     "tag\n\x95\x5C\n\x95\x5C\xFFz\n",                   ',',
     TextEncoding::cp932,
     {{1, {"tag"}, ""},
      {2, {"\xE8\xA1\xA8"}, ""},
      {3,
       {"\xE8\xA1\xA8\xEF\xBF\xBDz"},
       "not valid CP932 (line 2 decided CP932 for the file; --input-encoding utf-8 reads it as "
       "UTF-8); bytes that do not decode are written as U+FFFD"}}                                                                },
    {"--input-encoding utf-8: a CP932 record is invalid UTF-8",
     "tag\n\xB0\n",                                      ',',
     TextEncoding::utf8,
     {{1, {"tag"}, ""},
      {2,
       {"\xEF\xBF\xBD"},
       "not valid UTF-8 (--input-encoding utf-8); bytes that do not decode are written as "
       "U+FFFD"}},
     "", {InputEncoding::utf8}},
    {"--input-encoding cp932: a UTF-8-looking record is read as CP932",
     "tag\n\xB0\n\xE5\x86\xB7\n",                           ',',
     TextEncoding::cp932,
     {{1, {"tag"}, ""}, {2, {"\xEF\xBD\xB0"}, ""}, {3, {"\xE8\x9C\x80\xEF\xBD\xB7"}, ""}},
     "", {InputEncoding::cp932}},
    {"--input-encoding cp932: a UTF-8 BOM is dropped",
     "\xEF\xBB\xBFtag\n\x95\x5C\n",                                                 ',',
     TextEncoding::cp932,
     {{1, {"tag"}, ""}, {2, {"\xE8\xA1\xA8"}, ""}},
     "", {InputEncoding::cp932}},
    {"a record of the cap, with LF or CR LF",
     "12345678\n\"1\n3456\"\r\n1234567\r",                                ',',
     TextEncoding::undecided,
     {{1, {"12345678"}, ""}, {2, {"1\n3456"}, ""}, {4, {"1234567"}, ""}},
     "", {InputEncoding::guess, 8}},
    {"a cap beyond any memory is no cap",
     "a,b\n1,2\n",               ',',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}},
     "", {InputEncoding::guess, std::numeric_limits<std::size_t>::max()}},
    {"a record over the cap stops after the rows before it",
     "a\nb\n123456789\nc\n",                       ',',
     TextEncoding::undecided,
     {{1, {"a"}, ""}, {2, {"b"}, ""}},
     "line 3: a record longer than 8 bytes, the cap on a record (--max-record-bytes raises it)", {InputEncoding::guess, 8}},
    {"a quoted cell still open at the cap",
     "a\n\"1\n2\n3\n4\n5\n",                                                 ',',
     TextEncoding::undecided,
     {{1, {"a"}, ""}},
     "line 2: a quoted cell still open after 8 bytes, the cap on a record (--max-record-bytes "
     "raises it)", {InputEncoding::guess, 8}},
    {"quote still open at the end of the file stops after the rows before it",
     "a\nx\n\"open,1\n2\n",                            ',',
     TextEncoding::undecided,
     {{1, {"a"}, ""}, {2, {"x"}, ""}},
     "line 3: a quoted cell still open at the end of the file"},
    {"line ends of a CR alone stop before the first record",
     "a,b\r1,2\r",                             ',',
     TextEncoding::undecided,
     {},
     "line 1: the lines end in a CR alone; save the index with LF or CR LF line ends"},
    {"text after closing quote",
     "a,b\n\"x\"y,2\n3,4\n",                       ',',
     TextEncoding::undecided,
     {{1, {"a", "b"}, ""}, {2, {"x", "2"}, "text after a closing quote"}, {3, {"3", "4"}, ""}}                                                                       },
};

TEST(CsvReader, ReadsRecordsAtEveryBlockSize) {
  for (const Case& c : kCases) {
    for (std::size_t block = 1; block <= c.bytes.size() + 1; ++block) {
      const ReadAll all = readAll(c.bytes, block, c.options);
      EXPECT_EQ(all.separator, c.separator) << c.name;
      EXPECT_EQ(all.encoding, c.encoding) << c.name;
      EXPECT_EQ(all.stop, c.stop) << c.name << ", block " << block;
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
  const ReadAll all =
      readAll("a,b\n" + big + ",\"" + big + "\"\n1,2\n", 1 << 16, {InputEncoding::guess, 1 << 23});
  ASSERT_EQ(all.records.size(), 3u);
  EXPECT_EQ(all.records[1].cells[0].size(), big.size());
  EXPECT_EQ(all.records[1].cells[1].size(), big.size());
  EXPECT_EQ(all.records[2].cells, (std::vector<std::string>{"1", "2"}));
}

// An endless input (as /dev/zero): the reader stops at the cap, having read and held no more than
// a few times the cap, whatever the record is made of.
class EndlessSource : public ByteSource {
 public:
  EndlessSource(std::string prefix, std::string pattern)
      : prefix_(std::move(prefix)), pattern_(std::move(pattern)) {}
  ReadOutcome read(std::span<char> buffer) override {
    for (char& c : buffer) {
      c = handedOut_ < prefix_.size() ? prefix_[handedOut_]
                                      : pattern_[(handedOut_ - prefix_.size()) % pattern_.size()];
      ++handedOut_;
    }
    return {buffer.size(), 0};
  }
  std::size_t handedOut() const { return handedOut_; }

 private:
  std::string prefix_;
  std::string pattern_;
  std::size_t handedOut_ = 0;
};

TEST(CsvReader, AnEndlessRecordStopsAtTheCap) {
  constexpr std::size_t kCap = 1 << 20;
  const std::vector<std::pair<std::string, std::string>> inputs{
      {"", std::string(1, '\0')},
      {"a,b\n\"",  "x\n"      },
      {"",  "a,"       }
  };
  for (const auto& [prefix, pattern] : inputs) {
    EndlessSource source(prefix, pattern);
    CsvReader reader(source);
    CsvRecord record;
    while (reader.readRecord(record)) {
    }
    EXPECT_EQ(reader.stopFault().rfind("line " + std::to_string(record.line) + ": a ", 0), 0u)
        << reader.stopFault();
    EXPECT_LE(source.handedOut(), 4 * kCap);
  }
}

}  // namespace
}  // namespace batch
