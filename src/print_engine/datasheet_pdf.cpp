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
#include <vector>

#include "print_engine/chart_scale.hpp"
#include "print_engine/page_geometry.hpp"
#include "print_engine/pdf_document.hpp"
#include "print_engine/report_font.hpp"
#include "print_engine/sheet_text.hpp"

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
// The least height of the chart: its frame then holds the name of the ΔP axis whole.
constexpr double kMinChartHeight = 180;
constexpr double kMaxChartHeight = 270;
constexpr std::string_view kFamilies = "DejaVu Sans,IPAGothic";
// The lines of a table's cell; texts longer than their lines end in an ellipsis.
constexpr int kCellLines = 3;
constexpr int kSubtitleLines = 2;
constexpr int kNoteLines = 3;
constexpr std::size_t kMostTitleMetadataBytes = 256;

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
constexpr Rgb kBandInk{0.55, 0.70, 0.92};
constexpr Rgb kMarkInk{0.45, 0.45, 0.45};
constexpr Rgb kPaper{1, 1, 1};

enum class Align : std::uint8_t { left, centre, right };

struct TextStyle {
  double sizePt = kTextPt;
  bool bold = false;
  Rgb ink = kInk;
  Align align = Align::left;
  int maxLines = kCellLines;  // in a text with a width; the rest is cut with an ellipsis
};

using OwnedLayout = std::unique_ptr<PangoLayout, GObjectFree>;

// A layout's logical extent from its top left.
Box extentOf(PangoLayout* layout, double x, double y) {
  PangoRectangle logical{};
  pango_layout_get_extents(layout, nullptr, &logical);
  const double left = x + static_cast<double>(logical.x) / PANGO_SCALE;
  const double top = y + static_cast<double>(logical.y) / PANGO_SCALE;
  return {left, top, left + static_cast<double>(logical.width) / PANGO_SCALE,
          top + static_cast<double>(logical.height) / PANGO_SCALE};
}

// Sets texts, each in a layout of its own that is measured before it is shown (a table's
// row), each bounded by its width and lines; cairo holds the page. Every text shown goes into
// the record, when there is one.
class Painter {
 public:
  Painter(cairo_t* cairo, PangoContext* context, PangoAttrList* attributes,
          PangoFontDescription* font, SheetLayout* record)
      : cairo_(cairo), context_(context), attributes_(attributes), font_(font), record_(record) {}

  // A layout of `text` in `width` (below 0: one line as long as the text), shaped once.
  OwnedLayout layOut(std::string_view text, double width, const TextStyle& style) {
    OwnedLayout layout(pango_layout_new(context_));
    pango_layout_set_attributes(layout.get(), attributes_);
    pango_font_description_set_absolute_size(font_, style.sizePt * PANGO_SCALE);
    pango_font_description_set_weight(font_, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout.get(), font_);
    pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
    if (width >= 0) {
      pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
      pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
      pango_layout_set_height(layout.get(), -std::max(1, style.maxLines));
      pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    }
    switch (style.align) {
      case Align::left:
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT);
        break;
      case Align::centre:
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
        break;
      case Align::right:
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT);
        break;
    }
    const std::string fit = sheetText(text);
    pango_layout_set_text(layout.get(), fit.data(), static_cast<int>(fit.size()));
    return layout;
  }

  static double heightOf(PangoLayout* layout) { return extentOf(layout, 0, 0).height(); }

  // Shows `layout` (of `text`) with its top left at (x, y), given `room` on the page.
  void show(PangoLayout* layout, std::string_view text, double x, double y, const Rgb& rgb,
            const Box& room) {
    ink(rgb);
    cairo_move_to(cairo_, x, y);
    pango_cairo_show_layout(cairo_, layout);
    if (record_ != nullptr) {
      record(layout, text, extentOf(layout, x, y), room);
    }
  }

  // Sets `text` with its top left at (x, y) in `width`; returns its height.
  double show(std::string_view text, double x, double y, double width, const TextStyle& style) {
    const OwnedLayout layout = layOut(text, width, style);
    const Box box = extentOf(layout.get(), x, y);
    show(layout.get(), text, x, y, style.ink,
         {x, y, width >= 0 ? x + width : box.right, y + box.height()});
    return box.height();
  }

  // Sets `text` turned a quarter to the left, its baseline upwards, so that its top left
  // stands at (x, y) of the page: the name of an upright axis, `width` along it.
  void showUpright(std::string_view text, double x, double y, double width,
                   const TextStyle& style) {
    const OwnedLayout layout = layOut(text, width, style);
    cairo_save(cairo_);
    cairo_translate(cairo_, x, y);
    cairo_rotate(cairo_, -M_PI / 2);
    ink(style.ink);
    cairo_move_to(cairo_, 0, 0);
    pango_cairo_show_layout(cairo_, layout.get());
    cairo_restore(cairo_);
    if (record_ != nullptr) {
      // A quarter turn to the left takes (u, v) of the layout to (x + v, y - u) of the page.
      const Box turned = extentOf(layout.get(), 0, 0);
      const Box box{x + turned.top, y - turned.right, x + turned.bottom, y - turned.left};
      const Box room{x, y - width, x + turned.bottom, y};
      record(layout.get(), text, box, room);
    }
  }

  // The logical size of `text` in `width` (below 0: on one line).
  TextExtent measure(std::string_view text, double width, const TextStyle& style) {
    const OwnedLayout layout = layOut(text, width, style);
    const Box box = extentOf(layout.get(), 0, 0);
    return {box.width(), box.height()};
  }

  void ink(const Rgb& rgb) { cairo_set_source_rgb(cairo_, rgb.r, rgb.g, rgb.b); }
  cairo_t* cairo() { return cairo_; }

 private:
  void record(PangoLayout* layout, std::string_view text, const Box& box, const Box& room) {
    record_->texts.push_back({std::string(text), box, room, pango_layout_get_line_count(layout),
                              pango_layout_is_ellipsized(layout) != 0});
  }

  cairo_t* cairo_;
  PangoContext* context_;
  PangoAttrList* attributes_;
  PangoFontDescription* font_;
  SheetLayout* record_;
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
  std::vector<std::string> texts;
  std::vector<double> widths;
  double height = 0;
};

RowLayout layOutRow(Painter& painter, const std::vector<std::string>& cells,
                    const std::vector<double>& columns, const TextStyle& style) {
  RowLayout row;
  row.widths = spanned(columns, cells.size());
  row.height = style.sizePt * 1.2;
  for (std::size_t i = 0; i < cells.size() && i < row.widths.size(); ++i) {
    row.texts.emplace_back(cells[i]);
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
    if (row.cells[i]) {
      painter.show(row.cells[i].get(), row.texts[i], left + kPad, y + kPad, ink,
                   {left, y, left + row.widths[i], y + row.height});
    }
    if (i > 0) {
      painter.ink(kInk);
      line(painter.cairo(), left, y, left, y + row.height, 0.25);
    }
    left += row.widths[i];
  }
}

// Draws `block` from (x, y) in `width`, down to `bottom` at most; returns the y below it. Rows
// that do not fit give way to one that counts them.
double drawBlock(Painter& painter, const SheetBlock& block, double x, double y, double width,
                 double bottom) {
  cairo_t* cairo = painter.cairo();
  const std::vector<double> widths = columnWidths(block, width);
  const double top = y;
  const TextStyle titleStyle{kBlockTitlePt, true, kInk, Align::left, 1};
  const OwnedLayout title = painter.layOut(block.title, width - 2 * kPad, titleStyle);
  const double titleHeight = Painter::heightOf(title.get()) + 2 * kPad;
  fillRect(painter, x, y, width, titleHeight, kTitleFill);
  painter.show(title.get(), block.title, x + kPad, y + kPad, kInk,
               {x, y, x + width, y + titleHeight});
  y += titleHeight;
  std::vector<double> rules{y};
  if (!block.headings.empty()) {
    const TextStyle headingStyle{kHeadingPt, false, kGreyInk, Align::left, 1};
    const RowLayout headings = layOutRow(painter, block.headings, widths, headingStyle);
    showRow(painter, headings, x, y, kGreyInk);
    y += headings.height;
    rules.push_back(y);
  }
  std::vector<RowLayout> rows;
  double total = y;
  for (const SheetRow& row : block.rows) {
    rows.push_back(layOutRow(painter, row.cells, widths, TextStyle{kTextPt, row.solved}));
    total += rows.back().height;
  }
  std::size_t shown = rows.size();
  std::optional<RowLayout> cut;
  if (total > bottom) {
    // The rows that fit with the row that counts the others.
    const auto countRow = [&](std::size_t left) {
      // Appended piece by piece: g++ 12 in Release builds warns (-Wrestrict, a false positive) on
      // the temporary of " " + std::to_string(...).
      std::string text(kEllipsis);
      text += ' ';
      text += std::to_string(left);
      text += " more not shown";
      if (!block.cutNote.empty()) text += ": " + block.cutNote;
      return text;
    };
    const std::vector<std::string> cells{countRow(rows.size())};
    const double cutHeight = layOutRow(painter, cells, {width}, TextStyle{}).height;
    double reach = y;
    shown = 0;
    while (shown < rows.size() && reach + rows[shown].height + cutHeight <= bottom) {
      reach += rows[shown].height;
      ++shown;
    }
    cut = layOutRow(painter, {countRow(rows.size() - shown)}, {width}, TextStyle{});
  }
  for (std::size_t i = 0; i < shown; ++i) {
    const RowLayout& cells = rows[i];
    const bool solved = block.rows[i].solved;
    if (solved) fillRect(painter, x, y, width, cells.height, kSolvedFill);
    showRow(painter, cells, x, y, kInk);
    if (solved && widths.size() > 1) {
      painter.ink(kInk);
      cairo_set_line_width(cairo, 1.4);
      cairo_rectangle(cairo, x + widths[0] + 0.7, y + 0.7, widths[1] - 1.4, cells.height - 1.4);
      cairo_stroke(cairo);
    }
    y += cells.height;
    rules.push_back(y);
  }
  if (cut) {
    showRow(painter, *cut, x, y, kGreyInk);
    y += cut->height;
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

// One curve: solid where both ends are within the limits, dashed where one is not.
void drawCurve(cairo_t* cairo, const std::vector<CurvePiece>& pieces, const Rgb& ink) {
  const std::array<double, 2> dash{3.0, 2.0};
  cairo_set_source_rgb(cairo, ink.r, ink.g, ink.b);
  cairo_set_line_width(cairo, 1.3);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  for (const CurvePiece& piece : pieces) {
    cairo_set_dash(cairo, piece.dashed ? dash.data() : nullptr, piece.dashed ? 2 : 0, 0);
    cairo_move_to(cairo, piece.segment.x0, piece.segment.y0);
    cairo_line_to(cairo, piece.segment.x1, piece.segment.y1);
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
  const OwnedLayout layout = painter.layOut(text, -1, style);
  const Box box = extentOf(layout.get(), x + 21, y);
  painter.show(layout.get(), text, x + 21, y, style.ink, box);
  x += 21 + box.width() + 12;
}

const TextStyle kNoteStyle{kHeadingPt, false, kGreyInk, Align::left, kNoteLines};
const TextStyle kMarkStyle{kHeadingPt, false, kMarkInk, Align::left, 1};

void drawChart(Painter& painter, const ChartLayout& layout, const SheetChart& chart,
               const Box& area) {
  cairo_t* cairo = painter.cairo();
  const Box& frame = layout.frame;
  const auto x = [&](double flow) {
    return frame.left + frame.width() * flow / layout.flowScale.end;
  };
  const auto y = [&](double value) {
    return frame.bottom - frame.height() * value / layout.dpScale.end;
  };
  const TextStyle titleStyle{kBlockTitlePt, true, kInk, Align::left, 1};
  painter.show("Differential pressure and pressure loss against flow", area.left, area.top,
               area.width(), titleStyle);
  double legendX = area.left;
  legendItem(painter, legendX, area.top + 13, kDpInk, false, "differential pressure");
  legendItem(painter, legendX, area.top + 13, kLossInk, false, "pressure loss");
  legendItem(painter, legendX, area.top + 13, kGreyInk, true, "outside the limits of use");
  if (!layout.band.empty()) {
    legendItem(painter, legendX, area.top + 13, kBandInk, false, "flow ± u_flow");
  }

  // Grid and ticks.
  const TextStyle tickStyle{kHeadingPt, false, kGreyInk, Align::left, 1};
  const auto steps = [](const ChartScale& scale) {
    return static_cast<int>(std::lround(scale.end / scale.step));
  };
  for (int tick = 0; tick <= steps(layout.flowScale); ++tick) {
    const double v = tick * layout.flowScale.step;
    painter.ink(kGridInk);
    line(cairo, x(v), frame.top, x(v), frame.bottom, 0.3);
    TextStyle centred = tickStyle;
    centred.align = Align::centre;
    painter.show(tickText(v, layout.flowScale.decimals), x(v) - 30, frame.bottom + 4, 60, centred);
  }
  for (int tick = 0; tick <= steps(layout.dpScale); ++tick) {
    const double v = tick * layout.dpScale.step;
    painter.ink(kGridInk);
    line(cairo, frame.left, y(v), frame.right, y(v), 0.3);
    TextStyle right = tickStyle;
    right.align = Align::right;
    painter.show(tickText(v, layout.dpScale.decimals), frame.left - 42, y(v) - 3.5, 39, right);
  }
  painter.ink(kInk);
  cairo_set_line_width(cairo, 0.8);
  cairo_rectangle(cairo, frame.left, frame.top, frame.width(), frame.height());
  cairo_stroke(cairo);
  TextStyle axisStyle{kHeadingPt + 0.5, false, kInk, Align::centre, 1};
  painter.show(chart.flowAxis, frame.left, frame.bottom + 13, frame.width(), axisStyle);
  painter.showUpright(chart.dpAxis, area.left, frame.bottom, frame.height(), axisStyle);

  // The average and maximum flows.
  const std::array<double, 2> dots{1.0, 1.5};
  painter.ink(kMarkInk);
  cairo_set_dash(cairo, dots.data(), 2, 0);
  for (const Segment& mark : layout.markLines) line(cairo, mark.x0, mark.y0, mark.x1, mark.y1, 0.6);
  cairo_set_dash(cairo, nullptr, 0, 0);

  cairo_save(cairo);
  cairo_rectangle(cairo, frame.left, frame.top, frame.width(), frame.height());
  cairo_clip(cairo);
  drawCurve(cairo, layout.band, kBandInk);
  drawCurve(cairo, layout.loss, kLossInk);
  drawCurve(cairo, layout.dp, kDpInk);
  painter.ink(kDpInk);
  for (const Dot& dot : layout.dots) {
    cairo_arc(cairo, dot.x, dot.y, dot.radius, 0, 2 * M_PI);
    cairo_fill(cairo);
  }
  cairo_restore(cairo);

  // The labels, each where no curve or marker passes; one that found no such place keeps
  // legible on a ground of paper.
  for (const ChartLabel& label : layout.labels) {
    const TextStyle& style = label.wrapWidth < 0 ? kMarkStyle : kNoteStyle;
    const OwnedLayout text = painter.layOut(label.text, label.wrapWidth, style);
    if (!label.clear) {
      fillRect(painter, label.box.left - 1, label.box.top, label.box.width() + 2,
               label.box.height(), kPaper);
    }
    painter.show(text.get(), label.text, label.box.left, label.box.top, style.ink, label.box);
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
  return render(sheet, nullptr);
}

SheetLayout DatasheetPdfWriter::layOut(const Datasheet& sheet) {
  SheetLayout layout;
  (void)render(sheet, &layout);
  return layout;
}

PdfResult DatasheetPdfWriter::render(const Datasheet& sheet, SheetLayout* record) {
  if (missing_) return {{}, missing_};
  PdfResult result;
  {
    const std::unique_ptr<cairo_surface_t, SurfaceFree> surface =
        openPdfSurface(result.pdf, kA4.widthPt, kA4.heightPt,
                       sheetText(sheet.title, kMostTitleMetadataBytes), sheet.creator);
    const std::unique_ptr<cairo_t, ContextFree> cairo(cairo_create(surface.get()));
    const std::unique_ptr<PangoContext, GObjectFree> context(
        pango_font_map_create_context(fontMap_->map.get()));
    pango_cairo_update_context(cairo.get(), context.get());
    setUnhintedFonts(context.get());
    const std::unique_ptr<PangoFontDescription, FontDescriptionFree> font(
        pango_font_description_from_string(std::string(kFamilies).c_str()));
    // Without ligatures: text extraction then gives "fl" and "fi" back, not U+FB02 and U+FB01.
    const std::unique_ptr<PangoAttrList, decltype(&pango_attr_list_unref)> attributes(
        pango_attr_list_new(), pango_attr_list_unref);
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga 0, clig 0"));
    Painter painter(cairo.get(), context.get(), attributes.get(), font.get(), record);

    const double width = kA4.widthPt - 2 * kMargin;
    const double bottom = kA4.heightPt - kMargin;
    const bool charted = !sheet.chart.points.empty();
    // The blocks, with the gap below the last, leave the chart its least height.
    const double blocksBottom = charted ? bottom - kMinChartHeight - kBlockGap : bottom;
    double y = kMargin;
    y += painter.show(sheet.title, kMargin, y, width, TextStyle{13, true, kInk, Align::left, 1});
    y += painter.show(sheet.subtitle, kMargin, y + 1, width,
                      TextStyle{kTextPt + 0.5, false, kGreyInk, Align::left, kSubtitleLines});
    y += 8;
    const double columnWidth = (width - kColumnGap) / 2;
    double leftY = y;
    for (const SheetBlock& block : sheet.left) {
      leftY = drawBlock(painter, block, kMargin, leftY, columnWidth, blocksBottom);
    }
    double rightY = y;
    for (const SheetBlock& block : sheet.right) {
      rightY = drawBlock(painter, block, kMargin + columnWidth + kColumnGap, rightY, columnWidth,
                         blocksBottom);
    }
    y = std::max(leftY, rightY);
    for (const SheetBlock& block : sheet.wide) {
      y = drawBlock(painter, block, kMargin, y, width, blocksBottom);
    }
    if (charted) {
      const double chartHeight = std::clamp(bottom - y, kMinChartHeight, kMaxChartHeight);
      const Box area{kMargin, y + 4, kMargin + width, y + chartHeight};
      const ChartLayout chart =
          layOutChart(sheet.chart, area, [&](std::string_view text, double wrapWidth) {
            return painter.measure(text, wrapWidth, wrapWidth < 0 ? kMarkStyle : kNoteStyle);
          });
      drawChart(painter, chart, sheet.chart, area);
      if (record != nullptr) record->chart = chart;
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
