#include "print/render_wire.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace print {
namespace {

// A sheet with every member set, no two texts or figures alike, the lists of several lengths
// (none empty where a list could hide a fault of the one beside it), and the doubles that a
// careless form changes: -0, infinities, a NaN with a payload, the least subnormal.
Datasheet everyMember() {
  const double nan = std::bit_cast<double>(std::uint64_t{0x7FF8'0000'0000'1234});
  Datasheet sheet;
  sheet.title = "Flow element data sheet \xE2\x80\x94 FT-101";
  sheet.subtitle = "冷却水 CW-3";
  sheet.creator = "orifice 9.9.9";
  sheet.left = {
      {"Identification",
       {"", "row's unit"},
       {0.4, 0.6},
       {{{"TAG No.", "FT-101"}, false}, {{"Bore d", "95.223 mm", "solved"}, true}},
       ""                                                                                        },
      {"Process conditions", {}, {}, {{{}, false}},                                 "see the CSV"},
  };
  sheet.right = {
      {"Element", {"a", "b", "c"}, {0.25, 0.25, 0.5}, {}, ""}
  };
  sheet.wide = {};
  sheet.chart.flowAxis = "Flow (m3/h)";
  sheet.chart.dpAxis = "Differential pressure (mmH2O)";
  sheet.chart.points = {
      {0,   -0.0,                                      1e-300, true },
      {60,  std::numeric_limits<double>::infinity(),   nan,    false},
      {120, std::numeric_limits<double>::denorm_min(), -1e300, true }
  };
  sheet.chart.flowStep = 6;
  sheet.chart.flowMax = 120;
  sheet.chart.flowAvg = -std::numeric_limits<double>::infinity();
  sheet.chart.flowEnd = 144;
  sheet.chart.notes = {
      {130, 2600, "outside the limits of use: p2/p1"},
      {1,   2,    ""                                }
  };
  return sheet;
}

std::string wire(const Datasheet& sheet) {
  std::string bytes;
  EXPECT_TRUE(appendDatasheet(sheet, bytes));
  return bytes;
}

TEST(RenderWireTest, ADatasheetCrossesWhole) {
  const Datasheet sheet = everyMember();
  const std::string bytes = wire(sheet);
  const std::optional<Datasheet> read = readDatasheet(bytes);
  ASSERT_TRUE(read);
  // Written again, the sheet read gives the same bytes: nothing was lost or moved.
  EXPECT_EQ(wire(*read), bytes);
  EXPECT_EQ(read->title, sheet.title);
  EXPECT_EQ(read->subtitle, sheet.subtitle);
  EXPECT_EQ(read->creator, sheet.creator);
  ASSERT_EQ(read->left.size(), 2U);
  EXPECT_EQ(read->left[0].headings, sheet.left[0].headings);
  EXPECT_EQ(read->left[0].widths, sheet.left[0].widths);
  EXPECT_EQ(read->left[0].rows[1].cells, sheet.left[0].rows[1].cells);
  EXPECT_TRUE(read->left[0].rows[1].solved);
  EXPECT_FALSE(read->left[0].rows[0].solved);
  EXPECT_EQ(read->left[1].cutNote, "see the CSV");
  EXPECT_EQ(read->right[0].title, "Element");
  EXPECT_TRUE(read->wide.empty());
  const SheetChart& chart = read->chart;
  EXPECT_EQ(chart.dpAxis, sheet.chart.dpAxis);
  ASSERT_EQ(chart.points.size(), 3U);
  EXPECT_TRUE(std::signbit(chart.points[0].dp));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(chart.points[1].pressureLoss),
            std::bit_cast<std::uint64_t>(sheet.chart.points[1].pressureLoss));
  EXPECT_FALSE(chart.points[1].withinLimits);
  EXPECT_EQ(chart.points[2].dp, std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(chart.flowAvg, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(chart.flowEnd, 144);
  ASSERT_EQ(chart.notes.size(), 2U);
  EXPECT_EQ(chart.notes[0].text, sheet.chart.notes[0].text);
  EXPECT_EQ(chart.notes[0].dp, 2600);
  // Appended: what stood in the buffer before stays.
  std::string after = "kept";
  ASSERT_TRUE(appendDatasheet(sheet, after));
  EXPECT_EQ(after, "kept" + bytes);
}

TEST(RenderWireTest, WhatIsNotOneSheetIsRefused) {
  const std::string bytes = wire(everyMember());
  // Cut short anywhere, or with a byte too many.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(readDatasheet(std::string_view(bytes).substr(0, size))) << size;
  }
  EXPECT_FALSE(readDatasheet(bytes + '\0'));
  // A flag other than 0 or 1: the first row's `solved`, after the three texts of the sheet, the
  // count of the left blocks, the first block's title, headings and widths, and its row's
  // cells: the byte after the cell "FT-101" (the title holds the TAG too, earlier).
  std::string flag = bytes;
  const std::size_t cell = flag.rfind("FT-101");
  ASSERT_NE(cell, std::string::npos);
  ASSERT_EQ(flag[cell + 6], '\0');
  flag[cell + 6] = 2;
  EXPECT_FALSE(readDatasheet(flag));
  // A count of items that the bytes left cannot hold is refused without making them: four
  // billion blocks from a few bytes.
  std::string counts;
  Datasheet empty;
  ASSERT_TRUE(appendDatasheet(empty, counts));
  counts.replace(12, 4, "\xFF\xFF\xFF\xFF");  // after three empty texts: the left blocks
  EXPECT_FALSE(readDatasheet(counts));
  EXPECT_TRUE(readDatasheet(wire(empty)));
}

TEST(RenderWireTest, AJobRequestCrossesWhole) {
  const std::string job("\r\n  TAG\0\x82\xA0\f", 10);
  std::string bytes;
  ASSERT_TRUE(appendJobRequest({job, "FT-101"}, bytes));
  const std::optional<JobRequest> read = readJobRequest(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->cp932Job, job);
  EXPECT_EQ(read->cp932Title, "FT-101");
  EXPECT_FALSE(readJobRequest(bytes.substr(0, bytes.size() - 1)));
  EXPECT_FALSE(readJobRequest(bytes + "x"));
}

TEST(RenderWireTest, FramesSayTheirKindAndLength) {
  const std::optional<std::string> request = datasheetRequest(everyMember());
  ASSERT_TRUE(request);
  const std::optional<FrameHeader> header = readFrameHeader(request->substr(0, kFrameHeaderBytes));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->kind, RenderKind::datasheet);
  EXPECT_EQ(header->bytes, request->size() - kFrameHeaderBytes);
  EXPECT_EQ(request->substr(kFrameHeaderBytes), wire(everyMember()));
  const std::optional<std::string> job = jobRequest({"\r\n", "T"});
  ASSERT_TRUE(job);
  EXPECT_EQ(readFrameHeader(job->substr(0, kFrameHeaderBytes))->kind, RenderKind::job);

  struct Case {
    const char* name;
    std::string header;
    bool read;
  };
  const Case cases[] = {
      {"a pdf of 1 GiB",        frameHeader(RenderKind::pdf,     kMostFrameBytes),     true },
      {"a failure of no bytes", frameHeader(RenderKind::failure, 0),                   true },
      {"more than 1 GiB",       frameHeader(RenderKind::pdf,     kMostFrameBytes + 1), false},
      {"kind 0",                std::string("\0\0\0\0\0",        5),                   false},
      {"kind 5",                std::string("\5\0\0\0\0",        5),                   false},
      {"too short",             std::string("\1\0\0\0",          4),                   false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readFrameHeader(c.header).has_value(), c.read);
  }
}

}  // namespace
}  // namespace print
