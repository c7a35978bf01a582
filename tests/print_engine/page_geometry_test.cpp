#include "print_engine/page_geometry.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace print {
namespace {

TEST(PageGeometryTest, EightyColumnsFitEverySheet) {
  struct Case {
    const char* name;
    PaperSize paper;
    PaperSize sheet;
    int lines;
    double cellWidthPt;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // clang-format off
  const Case cases[] = {
      {"A4",                     kA4,              kA4,              64, 6.0  },
      {"US letter",              {612.0, 792.0},   {612.0, 792.0},   60, 6.0  },
      {"A5: a smaller font",     {419.53, 595.28}, {419.53, 595.28}, 56, 4.794},
      {"no size: A4",            {0.0, 0.0},       kA4,              64, 6.0  },
      {"not a number: A4",       {nan, 842.0},     kA4,              64, 6.0  },
      {"too narrow: A4",         {72.0, 842.0},    kA4,              64, 6.0  },
      {"too short: A4",          {595.0, 144.0},   kA4,              64, 6.0  },
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PageGeometry g = pageGeometryFor(c.paper);
    EXPECT_EQ(g.grid.columns, kReportColumns);
    EXPECT_EQ(g.grid.lines, c.lines);
    EXPECT_NEAR(g.cellWidthPt, c.cellWidthPt, 1e-3);
    EXPECT_DOUBLE_EQ(g.fontSizePt, 2 * g.cellWidthPt);
    // The sheets are made in the size that the grid was laid out for.
    const PaperSize sheet = g.paper;
    EXPECT_EQ(sheet.widthPt, c.sheet.widthPt);
    EXPECT_EQ(sheet.heightPt, c.sheet.heightPt);
    // The grid stays on the sheet with a margin on every side.
    EXPECT_GE(g.leftPt, 18.0 - 1e-9);
    EXPECT_NEAR(g.leftPt * 2 + kReportColumns * g.cellWidthPt, sheet.widthPt, 1e-9);
    EXPECT_LE(g.topPt + g.grid.lines * g.linePitchPt, sheet.heightPt - g.topPt + 1e-9);
  }
}

}  // namespace
}  // namespace print
