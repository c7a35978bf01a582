// The data sheet as the page sets it, for every row of the examples (batch makes each sheet,
// the print engine lays it out with pango): no label of the chart is crossed by a curve, a mark
// line or a dot, or lies on another label or outside the plot; every marked flow stands inside
// the axis; and every text keeps to its box, however long, the chart keeping its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "batch/byte_source.hpp"
#include "batch/csv_reader.hpp"
#include "batch/datasheet_model.hpp"
#include "batch/row_parser.hpp"
#include "batch/row_solver.hpp"
#include "print_engine/datasheet_pdf.hpp"
#include "print_engine/report_font.hpp"

namespace print {
namespace {

// The sheets of every solved row of an index, read as `orifice batch` reads it by default.
std::vector<Datasheet> sheetsOf(const std::string& index) {
  std::vector<Datasheet> sheets;
  batch::StringSource source(index);
  batch::CsvReader reader(source);
  batch::CsvRecord record;
  if (!reader.readRecord(record)) return sheets;
  const batch::HeaderMapping header = mapHeader(record, batch::Solve::bore);
  EXPECT_EQ(header.error, "");
  if (!header.error.empty()) return sheets;
  while (reader.readRecord(record)) {
    batch::RowCase row;
    if (batch::parseRow(record, header.map, batch::Solve::bore, row, batch::Standard::iso1991)) {
      continue;
    }
    const batch::RowOutcome outcome = batch::solveRow(row, record.line);
    if (outcome.status == batch::Status::error) continue;
    sheets.push_back(batch::datasheetOf(row, outcome));
  }
  return sheets;
}

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether `segment`, drawn `halfWidth` wide, passes through `box`: the segment sampled every
// 0.1 pt, independently of the engine's clipping.
bool crosses(const Box& box, const Segment& segment, double halfWidth) {
  const double length = std::hypot(segment.x1 - segment.x0, segment.y1 - segment.y0);
  const int samples = std::max(1, static_cast<int>(std::ceil(length / 0.1)));
  for (int i = 0; i <= samples; ++i) {
    const double t = static_cast<double>(i) / samples;
    const double x = segment.x0 + t * (segment.x1 - segment.x0);
    const double y = segment.y0 + t * (segment.y1 - segment.y0);
    if (x > box.left - halfWidth && x < box.right + halfWidth && y > box.top - halfWidth &&
        y < box.bottom + halfWidth) {
      return true;
    }
  }
  return false;
}

bool overlap(const Box& a, const Box& b, double tolerance) {
  return a.left + tolerance < b.right && b.left + tolerance < a.right &&
         a.top + tolerance < b.bottom && b.top + tolerance < a.bottom;
}

bool within(const Box& inner, const Box& outer, double tolerance) {
  return inner.left >= outer.left - tolerance && inner.right <= outer.right + tolerance &&
         inner.top >= outer.top - tolerance && inner.bottom <= outer.bottom + tolerance;
}

// Rows that the examples lack: an average above the maximum, a gas whose curve stops before
// the average, a flow row of mass.
constexpr const char* kMoreRows =
    "tag,standard,phase,solve,taps,flow_max,flow_avg,flow_unit,density,temperature,pressure,"
    "pressure_unit,viscosity,kappa,pipe_material,pipe_id,plate_material,dp,dp_unit,bore\n"
    "AVG-1,1991,liquid,dp,corner,45,60,m3/h,998,20,3,kgf/cm2G,1.0,,SS41P,100,SUS304,,mmH2O,60\n"
    "AVG-2,1991,liquid,bore,flange,100,150,m3/h,998,20,3,kgf/cm2G,1.0,,SS41P,150,SUS304,2500,"
    "mmH2O,\n"
    "AVG-3,2003,gas,dp,corner,0.11,0.2,kg/s,1.2,20,1.2,barA,0.018,1.4,SS41P,100,SUS304,,kPa,30\n"
    "MASS,2003,liquid,flow,flange,,,t/h,998,20,3,kgf/cm2G,1.0,,SS41P,100,SUS304,1500,mmH2O,60\n";

struct NamedIndex {
  std::string name;
  std::string text;
};

std::vector<NamedIndex> indexes() {
  std::vector<NamedIndex> found;
  for (const auto& entry : std::filesystem::directory_iterator(ORIFICE_EXAMPLES_DIR)) {
    if (entry.path().extension() == ".csv") {
      found.push_back({entry.path().filename().string(), fileText(entry.path())});
    }
  }
  std::sort(found.begin(), found.end(),
            [](const NamedIndex& a, const NamedIndex& b) { return a.name < b.name; });
  found.push_back({"more rows", kMoreRows});
  return found;
}

TEST(DatasheetLayoutTest, NoLabelOfTheChartIsCrossedOrOutsideThePlot) {
  if (findFontFamily(kSheetFontFamily, kSheetFontPackage) || findReportFont()) {
    GTEST_SKIP() << "needs " << kSheetFontPackage << " and " << kReportFontPackage;
  }
  DatasheetPdfWriter writer;
  int charts = 0;
  for (const NamedIndex& index : indexes()) {
    for (const Datasheet& sheet : sheetsOf(index.text)) {
      SCOPED_TRACE(index.name + ": " + sheet.title);
      const SheetLayout layout = writer.layOut(sheet);
      // A restriction orifice's sheet has its stages and no chart: it meters nothing.
      if (sheet.chart.points.empty() && sheet.title.starts_with("Restriction orifice")) {
        EXPECT_FALSE(layout.chart);
        continue;
      }
      ASSERT_TRUE(layout.chart);
      ++charts;
      const ChartLayout& chart = *layout.chart;
      // Every marked flow inside the axis, each with its line and its name.
      EXPECT_GE(chart.flowScale.end, std::max(sheet.chart.flowMax, sheet.chart.flowAvg));
      const bool oneFlow = sheet.chart.flowAvg == sheet.chart.flowMax;
      EXPECT_EQ(chart.markLines.size(), oneFlow ? 1u : 2u);
      ASSERT_EQ(chart.labels.size(), chart.markLines.size() + sheet.chart.notes.size());
      for (const Segment& mark : chart.markLines) {
        EXPECT_GT(mark.x0, chart.frame.left);
        EXPECT_LT(mark.x0, chart.frame.right);
      }
      std::vector<Segment> lines = chart.markLines;
      for (const auto* curve : {&chart.dp, &chart.loss}) {
        for (const CurvePiece& piece : *curve) lines.push_back(piece.segment);
      }
      for (std::size_t i = 0; i < chart.labels.size(); ++i) {
        const ChartLabel& label = chart.labels[i];
        SCOPED_TRACE(label.text);
        EXPECT_TRUE(label.clear);
        EXPECT_TRUE(within(label.box, chart.frame, 0)) << "outside the plot's frame";
        EXPECT_GT(label.box.width(), 0);
        for (const Segment& segment : lines) {
          EXPECT_FALSE(crosses(label.box, segment, 0.65))
              << "crossed by (" << segment.x0 << ", " << segment.y0 << ") to (" << segment.x1
              << ", " << segment.y1 << ")";
        }
        for (const Dot& dot : chart.dots) {
          const double dx = std::max({label.box.left - dot.x, 0.0, dot.x - label.box.right});
          const double dy = std::max({label.box.top - dot.y, 0.0, dot.y - label.box.bottom});
          EXPECT_GT(std::hypot(dx, dy), dot.radius) << "on a dot";
        }
        for (std::size_t j = i + 1; j < chart.labels.size(); ++j) {
          EXPECT_FALSE(overlap(label.box, chart.labels[j].box, 0)) << chart.labels[j].text;
        }
      }
      // The shown label of each text: what the sheet gave, never cut.
      for (const ChartLabel& label : chart.labels) {
        const auto set = std::find_if(layout.texts.begin(), layout.texts.end(),
                                      [&](const SetText& t) { return t.text == label.text; });
        ASSERT_NE(set, layout.texts.end());
        EXPECT_FALSE(set->ellipsized);
      }
    }
  }
  EXPECT_GE(charts, 20);
}

// Every text of a page within the page's margins and within its room, no two on each other.
void expectTextsInPlace(const SheetLayout& layout) {
  const Box page{36, 36, 595.276 - 36, 841.89 - 36};
  for (std::size_t i = 0; i < layout.texts.size(); ++i) {
    const SetText& t = layout.texts[i];
    SCOPED_TRACE(t.text.substr(0, 60));
    EXPECT_TRUE(within(t.box, page, 0.01))
        << t.box.left << " " << t.box.top << " " << t.box.right << " " << t.box.bottom;
    EXPECT_TRUE(within(t.box, t.room, 0.01));
    for (std::size_t j = i + 1; j < layout.texts.size(); ++j) {
      EXPECT_FALSE(overlap(t.box, layout.texts[j].box, 0.01))
          << "on " << layout.texts[j].text.substr(0, 60);
    }
  }
}

TEST(DatasheetLayoutTest, EveryTextKeepsToItsBoxOnTheExamplesPages) {
  if (findFontFamily(kSheetFontFamily, kSheetFontPackage) || findReportFont()) {
    GTEST_SKIP() << "needs " << kSheetFontPackage << " and " << kReportFontPackage;
  }
  DatasheetPdfWriter writer;
  for (const NamedIndex& index : indexes()) {
    for (const Datasheet& sheet : sheetsOf(index.text)) {
      SCOPED_TRACE(index.name + ": " + sheet.title);
      const SheetLayout layout = writer.layOut(sheet);
      expectTextsInPlace(layout);
      for (const SetText& t : layout.texts) EXPECT_FALSE(t.ellipsized) << t.text;
    }
  }
}

std::string times(std::size_t count, const std::string& piece) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// A TAG of 10,000 characters, and long fluid, job, service and messages: the title stays one
// line, each box cut with an ellipsis, the chart drawn at its least height at the least.
TEST(DatasheetLayoutTest, LongTextsAreCutInTheirBoxesAndTheChartKeepsItsPlace) {
  if (findFontFamily(kSheetFontFamily, kSheetFontPackage) || findReportFont()) {
    GTEST_SKIP() << "needs " << kSheetFontPackage << " and " << kReportFontPackage;
  }
  const std::string tag = times(1000, "FT-1234567");  // 10,000 characters
  const std::string fluid = times(2000, "冷却水");
  const std::string job = times(500, "J-2026-0001 ");
  const std::string service = times(300, "cooling water return, ");
  std::ostringstream index;
  index << "tag,job,fluid,service,taps,flow_max,flow_avg,density,temperature,pressure,viscosity,"
           "pipe_material,pipe_id,plate_material,dp\n"
        << tag << ',' << job << ',' << fluid << ",\"" << service << "\","
        << "flange,120,80,990,80,5,0.8,SS41P,150,SUS304,2500\n";
  std::vector<Datasheet> sheets = sheetsOf(index.str());
  ASSERT_EQ(sheets.size(), 1u);
  Datasheet& sheet = sheets.front();
  SheetBlock& notes = sheet.wide.front();
  ASSERT_EQ(notes.title, "Warnings and notes");
  notes.rows.clear();
  for (int i = 0; i < 30; ++i) notes.rows.push_back({{times(80, "a long message ")}, false});
  sheet.left.front().rows.push_back({
      {"Service", service},
      false
  });

  DatasheetPdfWriter writer;
  const SheetLayout layout = writer.layOut(sheet);
  expectTextsInPlace(layout);
  const auto setText = [&](const std::string& text) {
    return std::find_if(layout.texts.begin(), layout.texts.end(),
                        [&](const SetText& t) { return t.text == text; });
  };
  const auto title = setText(sheet.title);
  ASSERT_NE(title, layout.texts.end());
  EXPECT_EQ(title->lines, 1);
  EXPECT_TRUE(title->ellipsized);
  for (const std::string& text : {tag, fluid, job, service, notes.rows.front().cells.front()}) {
    const auto cell = setText(text);
    ASSERT_NE(cell, layout.texts.end()) << text.substr(0, 40);
    EXPECT_LE(cell->lines, 3) << text.substr(0, 40);
    EXPECT_TRUE(cell->ellipsized) << text.substr(0, 40);
  }
  for (const std::string& axis : {sheet.chart.flowAxis, sheet.chart.dpAxis}) {
    const auto name = setText(axis);
    ASSERT_NE(name, layout.texts.end()) << axis;
    EXPECT_FALSE(name->ellipsized) << axis;
  }
  // The messages that found no room are counted, and the chart stands below them.
  const auto counted = std::find_if(layout.texts.begin(), layout.texts.end(), [](const SetText& t) {
    return t.text.find(" more not shown: the output's messages column holds every one whole") !=
           std::string::npos;
  });
  ASSERT_NE(counted, layout.texts.end());
  ASSERT_TRUE(layout.chart);
  EXPECT_GE(layout.chart->frame.top, counted->box.bottom);
  EXPECT_GE(layout.chart->frame.height(), 120);
  EXPECT_LE(layout.chart->frame.bottom, 841.89 - 36);
  EXPECT_FALSE(writer.write(sheet).pdf.empty());
}

}  // namespace
}  // namespace print
