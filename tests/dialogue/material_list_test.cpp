#include "dialogue/material_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "encoding/cp932_literal.hpp"
#include "materials/catalogue.hpp"
#include "support/material_box.hpp"
#include "support/record_stream.hpp"
#include "support/session.hpp"

namespace {

using encoding::cp932;
using textio::OutputUnit;

// Screen: runs `write` on fresh console units and returns what reached the screen.
template <typename Write>
std::string screenOf(Write write) {
  test_support::Session session;
  write(session.io);
  return session.screen();
}

std::vector<std::string> splitLines(std::string_view stream) {
  std::vector<std::string> lines;
  while (true) {
    const std::size_t end = stream.find("\r\n");
    lines.emplace_back(stream.substr(0, end));
    if (end == std::string_view::npos) return lines;
    stream.remove_prefix(end + 2);
  }
}

TEST(MaterialListTest, BoxIsSixteenLinesOf44BytesAfterABlankAndAnEmptyRecord) {
  const std::string screen =
      screenOf([](textio::IoUnits& io) { dialogue::writeMaterialList(io, OutputUnit::screen); });
  const std::vector<std::string> lines = splitLines(screen);
  ASSERT_EQ(lines.size(), 17U);  // the last record is the empty one
  for (std::size_t i = 0; i < 16; ++i) {
    SCOPED_TRACE(i + 1);
    ASSERT_EQ(lines[i].size(), 45U);
    EXPECT_EQ(lines[i].front(), ' ');
    EXPECT_EQ(lines[i][1], '*');
    EXPECT_EQ(lines[i].back(), '*');
  }
  EXPECT_EQ(lines[16], "");
  test_support::RecordStream expected;
  test_support::materialList(expected);
  EXPECT_EQ(screen, expected.bytes());
}

TEST(MaterialListTest, EachRowShowsCodeAndDesignationPaddedToSixBytes) {
  const std::vector<std::string> lines = splitLines(
      screenOf([](textio::IoUnits& io) { dialogue::writeMaterialList(io, OutputUnit::screen); }));
  ASSERT_EQ(lines.size(), 17U);
  for (const materials::MaterialEntry& entry : materials::kMaterialCatalogue) {
    const auto code = static_cast<int>(entry.code);
    SCOPED_TRACE(code);
    const std::string& row = lines[static_cast<std::size_t>(5 + code - 1)];
    std::string designation(entry.designation);
    designation.resize(6, ' ');
    // Printed columns: 2 the box edge, 5 the code, 6 and 7 the two middle dots.
    EXPECT_EQ(row.substr(0, 4), " *  ");
    EXPECT_EQ(row[4], static_cast<char>('0' + code));
    EXPECT_EQ(row.substr(5, 2), cp932<u8"･･">);
    EXPECT_EQ(row.substr(7, 6), designation);
    EXPECT_EQ(row[13], '(');
  }
}

}  // namespace
