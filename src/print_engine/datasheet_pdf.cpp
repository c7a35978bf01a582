#include "print_engine/datasheet_pdf.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "print_engine/chart_scale.hpp"
#include "print_engine/page_geometry.hpp"
#include "print_engine/pdf_document.hpp"
#include "print_engine/report_font.hpp"

namespace print {

namespace {

// The page: A4 with 36 pt margins, two columns of blocks 12 pt apart.
constexpr double kMargin = 36;
constexpr double kColumnGap = 12;
constexpr double kBlockGap = 8;
constexpr double kPad = 2.5;
constexpr double kTextPt = 7;
constexpr double kHeadingPt = 6;
constexpr double kBlockTitlePt = 7.5;
constexpr double kMinChartHeight = 150;
constexpr double kMaxChartHeight = 270;
constexpr std::string_view kFamilies = "DejaVu Sans,IPAGothic";

struct Rgb {
  double r, g, b;
};
constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kGreyInk{0.35, 0.35, 0.35};
constexpr Rgb kTitleFill{0.87, 0.90, 0.94};
constexpr Rgb kSolvedFill{1.0, 0.96, 0.80};
constexpr Rgb kGridInk{0.82, 0.82, 0.82};
constexpr Rgb kDpInk{0.05, 0.25, 0.60};
constexpr Rgb kLossInk{0.80, 0.40, 0.05};
constexpr Rgb kMarkInk{0.45, 0.45, 0.45};

enum class Align : std::uint8_t { left, centre, right };

struct TextStyle {
  double sizePt = kTextPt;
  bool bold = false;
  Rgb ink = kInk;
  Align align = Align::left;
};

using OwnedLayout = std::unique_ptr<PangoLayout, GObjectFree>;

// Sets texts with one layout, or with layouts of their own that are measured before they are
// shown (a table's row); cairo holds the page.
class Painter {
 public:
  Painter(cairo_t* cairo, PangoLayout* layout, PangoFontDescription* font)
      : cairo_(cairo), layout_(layout), font_(font) {}

  // A layout of `text` in `width`, shaped once for its height and its showing.
  OwnedLayout layOut(std::string_view text, double width, const TextStyle& style) {
    OwnedLayout layout(pango_layout_new(pango_layout_get_context(layout_)));
    pango_layout_set_attributes(layout.get(), pango_layout_get_attributes(layout_));
    prepare(layout.get(), text, width, style);
    return layout;
  }

  static double heightOf(PangoLayout* layout) {
    int w = 0;
    int h = 0;
    pango_layout_get_size(layout, &w, &h);
    return static_cast<double>(h) / PANGO_SCALE;
  }

  void show(PangoLayout* layout, double x, double y, const Rgb& rgb) {
    ink(rgb);
    cairo_move_to(cairo_, x, y);
    pango_cairo_show_layout(cairo_, layout);
  }

  // The height of `text` set in `width` (wrapped at words, or anywhere in a long word).
  double measure(std::string_view text, double width, const TextStyle& style) {
    prepare(layout_, text, width, style);
    int w = 0;
    int h = 0;
    pango_layout_get_size(layout_, &w, &h);
    return static_cast<double>(h) / PANGO_SCALE;
  }

  // Sets `text` with its top left at (x, y) in `width`; returns its height.
  double show(std::string_view text, double x, double y, double width, const TextStyle& style) {
    const double height = measure(text, width, style);
    ink(style.ink);
    cairo_move_to(cairo_, x, y);
    pango_cairo_show_layout(cairo_, layout_);
    return height;
  }

  // The width of `text` on one line.
  double widthOf(std::string_view text, const TextStyle& style) {
    prepare(layout_, text, -1, style);
    int w = 0;
    int h = 0;
    pango_layout_get_size(layout_, &w, &h);
    return static_cast<double>(w) / PANGO_SCALE;
  }

  void ink(const Rgb& rgb) { cairo_set_source_rgb(cairo_, rgb.r, rgb.g, rgb.b); }
  cairo_t* cairo() { return cairo_; }

 private:
  void prepare(PangoLayout* layout, std::string_view text, double width, const TextStyle& style) {
    pango_font_description_set_absolute_size(font_, style.sizePt * PANGO_SCALE);
    pango_font_description_set_weight(font_, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font_);
    pango_layout_set_width(layout, width < 0 ? -1 : static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    switch (style.align) {
      case Align::left:
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
        break;
      case Align::centre:
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        break;
      case Align::right:
        pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
        break;
    }
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  }

  cairo_t* cairo_;
  PangoLayout* layout_;
  PangoFontDescription* font_;
};

void line(cairo_t* cairo, double x0, double y0, double x1, double y1, double width) {
  cairo_set_line_width(cairo, width);
  cairo_move_to(cairo, x0, y0);
  cairo_line_to(cairo, x1, y1);
  cairo_stroke(cairo);
}

void fillRect(Painter& painter, double x, double y, double w, double h, const Rgb& rgb) {
  painter.ink(rgb);
  cairo_rectangle(painter.cairo(), x, y, w, h);
  cairo_fill(painter.cairo());
}

std::vector<double> columnWidths(const SheetBlock& block, double width) {
  std::size_t columns = block.headings.size();
  for (const SheetRow& row : block.rows) columns = std::max(columns, row.cells.size());
  columns = std::max<std::size_t>(columns, 1);
  std::vector<double> widths;
  for (std::size_t i = 0; i < columns; ++i) {
    const double share =
        block.widths.size() == columns ? block.widths[i] : 1.0 / static_cast<double>(columns);
    widths.push_back(share * width);
  }
  return widths;
}

// The widths of a row of `cells` cells: the columns', the last cell taking the rest of the row.
std::vector<double> spanned(const std::vector<double>& widths, std::size_t cells) {
  if (cells == 0 || cells >= widths.size()) return widths;
  std::vector<double> out(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(cells));
  for (std::size_t i = cells; i < widths.size(); ++i) out.back() += widths[i];
  return out;
}

// RowLayout: a table row's cells laid out in their widths, and the row's height.
struct RowLayout {
  std::vector<OwnedLayout> cells;  // null for an empty cell
  std::vector<double> widths;
  double height = 0;
};

RowLayout layOutRow(Painter& painter, const std::vector<std::string>& cells,
                    const std::vector<double>& columns, const TextStyle& style) {
  RowLayout row;
  row.widths = spanned(columns, cells.size());
  row.height = style.sizePt * 1.2;
  for (std::size_t i = 0; i < cells.size() && i < row.widths.size(); ++i) {
    if (cells[i].empty()) {
      row.cells.emplace_back(nullptr);
      continue;
    }
    row.cells.push_back(painter.layOut(cells[i], row.widths[i] - 2 * kPad, style));
    row.height = std::max(row.height, Painter::heightOf(row.cells.back().get()));
  }
  row.height += 2 * kPad;
  return row;
}

// Sets the cells of a row from (x, y) and rules the lines between them.
void showRow(Painter& painter, const RowLayout& row, double x, double y, const Rgb& ink) {
  double left = x;
  for (std::size_t i = 0; i < row.cells.size(); ++i) {
    if (row.cells[i]) painter.show(row.cells[i].get(), left + kPad, y + kPad, ink);
    if (i > 0) {
      painter.ink(kInk);
      line(painter.cairo(), left, y, left, y + row.height, 0.25);
    }
    left += row.widths[i];
  }
}

// Draws `block` from (x, y) in `width`, down to `bottom` at most; returns the y below it.
double drawBlock(Painter& painter, const SheetBlock& block, double x, double y, double width,
                 double bottom) {
  cairo_t* cairo = painter.cairo();
  const std::vector<double> widths = columnWidths(block, width);
  const double top = y;
  const TextStyle titleStyle{kBlockTitlePt, true};
  const double titleHeight = painter.measure(block.title, width - 2 * kPad, titleStyle) + 2 * kPad;
  fillRect(painter, x, y, width, titleHeight, kTitleFill);
  painter.show(block.title, x + kPad, y + kPad, width - 2 * kPad, titleStyle);
  y += titleHeight;
  std::vector<double> rules{y};
  if (!block.headings.empty()) {
    const TextStyle headingStyle{kHeadingPt, false, kGreyInk};
    const RowLayout headings = layOutRow(painter, block.headings, widths, headingStyle);
    showRow(painter, headings, x, y, kGreyInk);
    y += headings.height;
    rules.push_back(y);
  }
  for (const SheetRow& row : block.rows) {
    const RowLayout cells = layOutRow(painter, row.cells, widths, TextStyle{kTextPt, row.solved});
    const double height = cells.height;
    if (y + height > bottom) break;
    if (row.solved) fillRect(painter, x, y, width, height, kSolvedFill);
    showRow(painter, cells, x, y, kInk);
    if (row.solved && widths.size() > 1) {
      painter.ink(kInk);
      cairo_set_line_width(cairo, 1.4);
      cairo_rectangle(cairo, x + widths[0] + 0.7, y + 0.7, widths[1] - 1.4, height - 1.4);
      cairo_stroke(cairo);
    }
    y += height;
    rules.push_back(y);
  }
  painter.ink(kInk);
  for (std::size_t i = 1; i + 1 < rules.size(); ++i) {
    line(cairo, x, rules[i], x + width, rules[i], 0.25);
  }
  cairo_set_line_width(cairo, 0.8);
  cairo_rectangle(cairo, x, top, width, y - top);
  cairo_stroke(cairo);
  line(cairo, x, rules.front(), x + width, rules.front(), 0.6);
  return y + kBlockGap;
}

std::string tickText(double value, int decimals) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  return text.data();
}

// The ΔP curve's value at `flow`, by straight lines between the points; nullopt outside them
// or in a gap.
std::optional<double> dpAt(const SheetChart& chart, double flow) {
  const std::vector<ChartPoint>& p = chart.points;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i].flow == flow) return p[i].dp;
    if (i + 1 < p.size() && p[i].flow < flow && flow < p[i + 1].flow &&
        p[i + 1].flow - p[i].flow <= 1.5 * chart.flowStep) {
      const double t = (flow - p[i].flow) / (p[i + 1].flow - p[i].flow);
      return p[i].dp + t * (p[i + 1].dp - p[i].dp);
    }
  }
  return std::nullopt;
}

struct Plot {
  double left, top, right, bottom;
  ChartScale xs, ys;
  double x(double flow) const { return left + (right - left) * flow / xs.end; }
  double y(double value) const { return bottom - (bottom - top) * value / ys.end; }
};

// One curve: solid where both ends are within the limits, dashed where one is not, a gap
// where the points are further apart than a step and a half.
void drawCurve(cairo_t* cairo, const SheetChart& chart, const Plot& plot, double ChartPoint::*value,
               const Rgb& ink) {
  const std::array<double, 2> dash{3.0, 2.0};
  cairo_set_source_rgb(cairo, ink.r, ink.g, ink.b);
  cairo_set_line_width(cairo, 1.3);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  const std::vector<ChartPoint>& p = chart.points;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    if (p[i + 1].flow - p[i].flow > 1.5 * chart.flowStep) continue;
    const bool within = p[i].withinLimits && p[i + 1].withinLimits;
    cairo_set_dash(cairo, within ? nullptr : dash.data(), within ? 0 : 2, 0);
    cairo_move_to(cairo, plot.x(p[i].flow), plot.y(p[i].*value));
    cairo_line_to(cairo, plot.x(p[i + 1].flow), plot.y(p[i + 1].*value));
    cairo_stroke(cairo);
  }
  cairo_set_dash(cairo, nullptr, 0, 0);
}

void legendItem(Painter& painter, double& x, double y, const Rgb& ink, bool dashed,
                std::string_view text) {
  cairo_t* cairo = painter.cairo();
  const std::array<double, 2> dash{3.0, 2.0};
  painter.ink(ink);
  cairo_set_dash(cairo, dashed ? dash.data() : nullptr, dashed ? 2 : 0, 0);
  line(cairo, x, y + 4, x + 18, y + 4, 1.3);
  cairo_set_dash(cairo, nullptr, 0, 0);
  const TextStyle style{kHeadingPt + 0.5};
  painter.show(text, x + 21, y, -1, style);
  x += 21 + painter.widthOf(text, style) + 12;
}

void drawChart(Painter& painter, const SheetChart& chart, double x, double y, double width,
               double height) {
  cairo_t* cairo = painter.cairo();
  double highest = 0;
  for (const ChartPoint& point : chart.points) {
    highest = std::max({highest, point.dp, point.pressureLoss});
  }
  Plot plot{x + 44,
            y + 30,
            x + width - 14,
            y + height - 26,
            chartScale(chart.flowEnd),
            chartScale(highest)};
  const TextStyle titleStyle{kBlockTitlePt, true};
  painter.show("Differential pressure and pressure loss against flow", x, y, width, titleStyle);
  double legendX = x;
  legendItem(painter, legendX, y + 13, kDpInk, false, "differential pressure");
  legendItem(painter, legendX, y + 13, kLossInk, false, "pressure loss");
  legendItem(painter, legendX, y + 13, kGreyInk, true, "outside the limits of use");

  // Grid and ticks.
  const TextStyle tickStyle{kHeadingPt, false, kGreyInk};
  const auto steps = [](const ChartScale& scale) {
    return static_cast<int>(std::lround(scale.end / scale.step));
  };
  for (int tick = 0; tick <= steps(plot.xs); ++tick) {
    const double v = tick * plot.xs.step;
    painter.ink(kGridInk);
    line(cairo, plot.x(v), plot.top, plot.x(v), plot.bottom, 0.3);
    TextStyle centred = tickStyle;
    centred.align = Align::centre;
    painter.show(tickText(v, plot.xs.decimals), plot.x(v) - 30, plot.bottom + 2, 60, centred);
  }
  for (int tick = 0; tick <= steps(plot.ys); ++tick) {
    const double v = tick * plot.ys.step;
    painter.ink(kGridInk);
    line(cairo, plot.left, plot.y(v), plot.right, plot.y(v), 0.3);
    TextStyle right = tickStyle;
    right.align = Align::right;
    painter.show(tickText(v, plot.ys.decimals), plot.left - 62, plot.y(v) - 3.5, 59, right);
  }
  painter.ink(kInk);
  cairo_set_line_width(cairo, 0.8);
  cairo_rectangle(cairo, plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
  cairo_stroke(cairo);
  TextStyle axisStyle{kHeadingPt + 0.5};
  axisStyle.align = Align::centre;
  painter.show(chart.flowAxis, plot.left, plot.bottom + 12, plot.right - plot.left, axisStyle);
  cairo_save(cairo);
  cairo_translate(cairo, x, plot.bottom);
  cairo_rotate(cairo, -M_PI / 2);
  painter.show(chart.dpAxis, 0, 0, plot.bottom - plot.top, axisStyle);
  cairo_restore(cairo);

  // The average and maximum flows.
  const std::array<double, 2> dots{1.0, 1.5};
  const bool oneFlow = chart.flowAvg == chart.flowMax;
  const std::array<std::pair<double, std::string_view>, 2> marks{
      {{oneFlow ? 0.0 : chart.flowAvg, "average"},
       {chart.flowMax, oneFlow ? "average = maximum" : "maximum"}}
  };
  for (const auto& [flow, name] : marks) {
    if (flow <= 0 || flow > plot.xs.end) continue;
    painter.ink(kMarkInk);
    cairo_set_dash(cairo, dots.data(), 2, 0);
    line(cairo, plot.x(flow), plot.top, plot.x(flow), plot.bottom, 0.6);
    cairo_set_dash(cairo, nullptr, 0, 0);
    const TextStyle markStyle{kHeadingPt, false, kMarkInk};
    painter.show(name, plot.x(flow) + 2, plot.top + 1, -1, markStyle);
  }

  cairo_save(cairo);
  cairo_rectangle(cairo, plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
  cairo_clip(cairo);
  drawCurve(cairo, chart, plot, &ChartPoint::pressureLoss, kLossInk);
  drawCurve(cairo, chart, plot, &ChartPoint::dp, kDpInk);
  for (const auto& [flow, name] : marks) {
    const std::optional<double> dp = flow > 0 ? dpAt(chart, flow) : std::nullopt;
    if (!dp) continue;
    painter.ink(kDpInk);
    cairo_arc(cairo, plot.x(flow), plot.y(*dp), 2.2, 0, 2 * M_PI);
    cairo_fill(cairo);
  }
  cairo_restore(cairo);

  const double noteWidth = std::min(220.0, (plot.right - plot.left) / 2);
  const TextStyle noteStyle{kHeadingPt, false, kGreyInk};
  for (const ChartNote& note : chart.notes) {
    const double noteX =
        std::clamp(plot.x(note.flow) - noteWidth / 2, plot.left + 2, plot.right - noteWidth - 2);
    const double noteY = std::clamp(plot.y(note.dp) - 24, plot.top + 10, plot.bottom - 24);
    painter.show(note.text, noteX, noteY, noteWidth, noteStyle);
  }
}

}  // namespace

struct DatasheetPdfWriter::FontMap {
  std::unique_ptr<PangoFontMap, GObjectFree> map{pango_cairo_font_map_new()};
};

DatasheetPdfWriter::DatasheetPdfWriter() {
  missing_ = findFontFamily(kSheetFontFamily, kSheetFontPackage);
  if (!missing_) missing_ = findReportFont();
  if (!missing_) fontMap_ = std::make_unique<FontMap>();
}

DatasheetPdfWriter::~DatasheetPdfWriter() = default;

PdfResult DatasheetPdfWriter::write(const Datasheet& sheet) {
  if (missing_) return {{}, missing_};
  PdfResult result;
  {
    const std::unique_ptr<cairo_surface_t, SurfaceFree> surface =
        openPdfSurface(result.pdf, kA4.widthPt, kA4.heightPt, sheet.title, sheet.creator);
    const std::unique_ptr<cairo_t, ContextFree> cairo(cairo_create(surface.get()));
    const std::unique_ptr<PangoContext, GObjectFree> context(
        pango_font_map_create_context(fontMap_->map.get()));
    pango_cairo_update_context(cairo.get(), context.get());
    const std::unique_ptr<PangoLayout, GObjectFree> layout(pango_layout_new(context.get()));
    setUnhintedFonts(context.get());
    pango_layout_context_changed(layout.get());
    const std::unique_ptr<PangoFontDescription, FontDescriptionFree> font(
        pango_font_description_from_string(std::string(kFamilies).c_str()));
    // Without ligatures: text extraction then gives "fl" and "fi" back, not U+FB02 and U+FB01.
    const std::unique_ptr<PangoAttrList, decltype(&pango_attr_list_unref)> attributes(
        pango_attr_list_new(), pango_attr_list_unref);
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga 0, clig 0"));
    pango_layout_set_attributes(layout.get(), attributes.get());
    Painter painter(cairo.get(), layout.get(), font.get());

    const double width = kA4.widthPt - 2 * kMargin;
    const double bottom = kA4.heightPt - kMargin;
    double y = kMargin;
    y += painter.show(sheet.title, kMargin, y, width, TextStyle{13, true});
    y += painter.show(sheet.subtitle, kMargin, y + 1, width,
                      TextStyle{kTextPt + 0.5, false, kGreyInk});
    y += 8;
    const double columnWidth = (width - kColumnGap) / 2;
    double leftY = y;
    for (const SheetBlock& block : sheet.left) {
      leftY = drawBlock(painter, block, kMargin, leftY, columnWidth, bottom);
    }
    double rightY = y;
    for (const SheetBlock& block : sheet.right) {
      rightY = drawBlock(painter, block, kMargin + columnWidth + kColumnGap, rightY, columnWidth,
                         bottom);
    }
    y = std::max(leftY, rightY);
    for (const SheetBlock& block : sheet.wide) {
      y = drawBlock(painter, block, kMargin, y, width, bottom);
    }
    const double chartHeight = std::min(kMaxChartHeight, bottom - y);
    if (!sheet.chart.points.empty() && chartHeight >= kMinChartHeight) {
      drawChart(painter, sheet.chart, kMargin, y + 4, width, chartHeight - 4);
    }
    cairo_show_page(cairo.get());
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) {
      return {{}, "cannot write the pdf: " + std::string(cairo_status_to_string(status))};
    }
  }
  return result;
}

PdfResult writeDatasheetPdf(const Datasheet& sheet) {
  return DatasheetPdfWriter().write(sheet);
}

}  // namespace print
