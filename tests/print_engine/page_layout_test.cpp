#include "print_engine/page_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "encoding/cp932_literal.hpp"
#include "support/session.hpp"

namespace print {
namespace {

using encoding::cp932;

// Where a run of a job's pages stands: job and page from 0, line and column from 0.
struct Placed {
  int job;
  int page;
  int line;
  int column;
  std::string text;

  friend bool operator==(const Placed&, const Placed&) = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& p) {
  return out << "{job " << p.job << ", page " << p.page << ", line " << p.line << ", column "
             << p.column << ", \"" << p.text << "\"}";
}

// The jobs that the printer unit hands the spooler for these records: the bytes a raw queue
// gets, so that the pages are laid out from exactly what a line printer would print.
std::vector<std::string> printerJobs(const std::vector<std::string>& records) {
  test_support::Session session;
  session.io.openPrinter();
  for (const std::string& record : records) {
    session.io.writeRecord(textio::OutputUnit::printer, record, false);
  }
  session.io.closeUnits();
  return session.devices.printJobs();
}

std::vector<Placed> placedRuns(const std::vector<std::string>& jobs, PageGrid grid) {
  std::vector<Placed> placed;
  for (std::size_t j = 0; j < jobs.size(); ++j) {
    const std::vector<Page> pages = layOutJob(jobs[j], grid);
    for (std::size_t p = 0; p < pages.size(); ++p) {
      for (const PlacedRun& run : pages[p].runs) {
        placed.push_back(
            {static_cast<int>(j), static_cast<int>(p), run.line, run.column, run.cp932});
      }
    }
  }
  return placed;
}

constexpr PageGrid kSmallGrid{10, 4};  // 10 columns, 4 lines: the edges are near

struct LayoutCase {
  const char* name;
  std::vector<std::string> records;
  std::vector<Placed> expected;
};

TEST(PageLayoutTest, RecordsLandOnTheirLinesAndColumns) {
  const std::string wideW(cp932<u8"Ｔ">);
  const std::string report(cp932<u8"計算">);
  // clang-format off
  const LayoutCase cases[] = {
      {"blank: next line",          {" AB", " CD"},          {{0, 0, 0, 0, "AB"}, {0, 0, 1, 0, "CD"}}},
      {"zero: one empty line first", {" A", "0B"},           {{0, 0, 0, 0, "A"}, {0, 0, 2, 0, "B"}}},
      {"zero as the first record",  {"0A"},                  {{0, 0, 1, 0, "A"}}},
      {"plus: the same line again", {" AB", "+_"},           {{0, 0, 0, 0, "AB"}, {0, 0, 0, 0, "_"}}},
      {"leading blanks, inner kept", {"   A B  "},           {{0, 0, 0, 2, "A B"}}},
      {"double-byte: two columns",  {" " + report + "X"},
                                                             {{0, 0, 0, 0, report + "X"}}},
      {"half-width katakana: one",  {" \xB1" "X"},           {{0, 0, 0, 0, "\xB1" "X"}}},
      {"full-width fits the edge",  {" 12345678" + wideW},
                                                             {{0, 0, 0, 0, "12345678" + wideW}}},
      {"full-width past the edge",  {" 123456789" + wideW},
                                                             {{0, 0, 0, 0, "123456789"}, {0, 0, 1, 0, wideW}}},
      {"half-width past the edge",  {" 1234567890X"},        {{0, 0, 0, 0, "1234567890"}, {0, 0, 1, 0, "X"}}},
      {"line below the last: new page", {" 1", " 2", " 3", " 4", " 5"},
                                                             {{0, 0, 0, 0, "1"}, {0, 0, 1, 0, "2"}, {0, 0, 2, 0, "3"},
                                                              {0, 0, 3, 0, "4"}, {0, 1, 0, 0, "5"}}},
      {"two reports: two jobs of one page", {"0A", "1", "0B", "1"},
                                                             {{0, 0, 1, 0, "A"}, {1, 0, 2, 0, "B"}}},
      {"new page within a record",  {" A", "1B"},            {{0, 0, 0, 0, "A"}, {0, 1, 0, 0, "B"}}},
      {"only the bytes that end a job", {"1"},               {}},
  };
  // clang-format on
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(placedRuns(printerJobs(c.records), kSmallGrid), c.expected);
  }
}

TEST(PageLayoutTest, ControlBytesOfAJob) {
  struct Case {
    const char* name;
    std::string_view job;
    std::vector<Placed> expected;
  };
  // clang-format off
  const Case cases[] = {
      {"the bytes that end a job leave no page", "A\r\n\f\b \r",  {{0, 0, 0, 0, "A"}}},
      {"two form feeds: two pages",            "A\r\fB\f",        {{0, 0, 0, 0, "A"}, {0, 1, 0, 0, "B"}}},
      {"form feed keeps the column",           "AB\fC",           {{0, 0, 0, 0, "AB"}, {0, 1, 0, 2, "C"}}},
      {"backspace overstrikes",                "AB\b_",           {{0, 0, 0, 0, "AB"}, {0, 0, 0, 1, "_"}}},
      {"backspace stops at column 0",          "\b\bA",           {{0, 0, 0, 0, "A"}}},
      {"line feed keeps the column",           "AB\nC",           {{0, 0, 0, 0, "AB"}, {0, 0, 1, 2, "C"}}},
      {"other control bytes take no cell",     "A\x1A\x07" "B",   {{0, 0, 0, 0, "AB"}}},
      {"a lone lead byte at the end: one cell", "A\x82",          {{0, 0, 0, 0, "A\x82"}}},
      {"blanks only: no page",                 "   \r\n  \f",     {}},
      {"empty job",                            "",                {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(placedRuns({std::string(c.job)}, kSmallGrid), c.expected);
  }
}

}  // namespace
}  // namespace print
