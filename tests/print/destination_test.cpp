#include "print/destination.hpp"

#include <gtest/gtest.h>

namespace print {
namespace {

TEST(DestinationTest, FormatFollowsTheQueuesModel) {
  struct Case {
    const char* name;
    std::optional<std::string_view> makeAndModel;
    JobFormat expected;
  };
  // clang-format off
  const Case cases[] = {
      {"raw queue",                      "Local Raw Printer",             JobFormat::raw},
      {"no model at all",                std::nullopt,                    JobFormat::raw},
      {"empty model",                    "",                              JobFormat::raw},
      {"generic PDF PPD",                "Generic PDF Printer",           JobFormat::pdf},
      {"driverless IPP Everywhere",      "Example LaserJet, driverless",  JobFormat::pdf},
      {"near the raw name is a driver",  "Local Raw Printer 2",           JobFormat::pdf},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatForModel(c.makeAndModel), c.expected);
  }
}

TEST(DestinationTest, OnlyRawAndPdfAreFormats) {
  EXPECT_EQ(parseJobFormat("raw"), JobFormat::raw);
  EXPECT_EQ(parseJobFormat("pdf"), JobFormat::pdf);
  for (std::string_view other : {"", "PDF", "Raw", " pdf", "ps", "pdf "}) {
    EXPECT_EQ(parseJobFormat(other), std::nullopt) << other;
  }
}

}  // namespace
}  // namespace print
