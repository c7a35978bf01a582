#include "batch/record_boundary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "batch/byte_source.hpp"
#include "batch/csv_reader.hpp"

namespace batch {
namespace {

TEST(RecordBoundary, FollowsTheQuoteStateOfTheReader) {
  struct Case {
    std::string_view bytes;
    char separator;
    std::size_t end;
  };
  const Case cases[] = {
      {"a,b\nc,d\n",       ',', 8},
      {"a,b\nc,d",         ',', 4}, // the last record has no line end yet
      {"\"x\ny\",b\nc",    ',', 8}, // an LF in a quoted cell ends nothing
      {"a\"b\nc\n",        ',', 6}, // a quote inside an unquoted cell is text
      {"\"a\"\"\n\"\n",    ',', 7}, // a doubled quote stays in the cell
      {"\"a\"x\"y\nz\n",   ',', 9}, // after text after a closing quote, a quote is text
      {"a,\"b\"",          ',', 0}, // a last quote may be the first of a doubled pair
      {";\"x\n\"\n",       ';', 6}, // a quote after the separator opens a cell
      {";\"x\n\"\n",       ',', 4}, // ... and is text after any other byte
      {"\r\n\"a\nb\"\r\n", ',', 9}, // after an empty CR LF line, a quoted cell
      {"\"open\n\n",       ',', 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lastRecordEnd(c.bytes, c.separator), c.end) << c.bytes;
  }
}

struct Read {
  std::size_t line;
  std::vector<std::string> cells;
  std::string fault;
  bool operator==(const Read&) const = default;
};

void readInto(CsvReader& reader, std::vector<Read>& records) {
  CsvRecord record;
  while (reader.readRecord(record)) {
    records.push_back({
        record.line, {record.cells.begin(), record.cells.end()},
         std::string(record.fault)
    });
  }
}

// Cut at the last record end of every prefix, the two parts read by a reader and a reader resumed
// from its state give the records that one pass gives: lines, cells, faults and the encoding
// decided in the first part (CP932 here, so that a later UTF-8 record is a fault).
TEST(RecordBoundary, APartResumedFromTheStateReadsAsOnePass) {
  const std::string header = "tag,note\n";
  const std::string body =
      "A,\"x\ny\"\r\n\n,\nB,\"\x97\xac\"\nC,2\" "
      "pipe\n\"D\"x,\"a\"\"b\"\nE,\xe6\xb5\x81\xe9\x87\x8f\nF,z\n";
  const std::string index = header + body;
  StringSource whole(index);
  CsvReader oneReader(whole);
  std::vector<Read> one;
  readInto(oneReader, one);
  ASSERT_EQ(one.size(), 7U);
  EXPECT_FALSE(one[5].fault.empty());  // E: UTF-8 text in a file read as CP932

  for (std::size_t prefix = 0; prefix <= body.size(); ++prefix) {
    const std::size_t cut = lastRecordEnd(std::string_view(body).substr(0, prefix), ',');
    const std::string first = header + body.substr(0, cut);
    const std::string rest = body.substr(cut);
    StringSource firstSource(first);
    CsvReader firstReader(firstSource);
    std::vector<Read> parts;
    readInto(firstReader, parts);
    StringSource restSource(rest);
    CsvReader restReader(restSource, {}, firstReader.separator(), firstReader.state());
    readInto(restReader, parts);
    EXPECT_EQ(parts, one) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace batch
