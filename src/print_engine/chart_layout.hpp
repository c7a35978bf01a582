#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print_boundary/datasheet.hpp"
#include "print_engine/chart_labels.hpp"
#include "print_engine/chart_scale.hpp"

namespace print {

/// CurvePiece: one straight piece of a curve, dashed where an end is outside the limits of use.
struct CurvePiece {
  Segment segment;
  bool dashed = false;
};

/// ChartLabel: a text set on the plot: its box (the text's logical extent), the width it is
/// wrapped in (below 0: one line) and whether it keeps clear of every curve, marker and other
/// label (see placeLabel; a label that cannot is drawn on a white ground).
struct ChartLabel {
  std::string text;
  Box box;
  double wrapWidth = -1;
  bool clear = true;
};

/// ChartLayout: where each part of the chart stands on the page, in points.
struct ChartLayout {
  Box frame;  // the plot: flow from 0 at its left to flowScale.end, ΔP from 0 at its foot
  ChartScale flowScale;
  ChartScale dpScale;
  std::vector<CurvePiece> dp;
  std::vector<CurvePiece> loss;
  std::vector<CurvePiece> band;    // both edges of ±u_flow about the ΔP curve (flows × (1 ± u))
  std::vector<Dot> dots;           // the ΔP curve at each marked flow
  std::vector<Segment> markLines;  // across the frame at each marked flow
  std::vector<ChartLabel> labels;  // the marked flows' names, then the chart's notes
};

/// TextExtent: the size of a set text, in points.
struct TextExtent {
  double width = 0;
  double height = 0;
};

/// MeasureLabel: the size of `text` set as a label of the chart, wrapped at `wrapWidth` points
/// (below 0: on one line).
using MeasureLabel = std::function<TextExtent(std::string_view text, double wrapWidth)>;

/// kLabelClearance: how near a label's box comes to a curve, a marker line, a dot or another
/// label, at the least (points; the curves' half width and a little more).
inline constexpr double kLabelClearance = 1.5;

/// layOutChart: the chart of `chart` in `area`, the whole box that it takes on the page (its
/// title and legend along the top, the ticks and the axes' names round the plot): the scales
/// (chartScale of the last flow and of the highest ΔP or pressure loss), each curve as pieces
/// (none across a gap of more than 1.5 flow steps), the average and maximum flows (SheetChart)
/// marked with a line across the frame, a dot on the ΔP curve where it has a value there, and
/// their names ("average", "maximum", or "average = maximum" for one flow), then the notes. Each
/// label is placed where no curve, mark line, dot or label placed before it passes
/// (kLabelClearance): a mark's name beside its line, from the top of the frame down, right of
/// it first; a note on a grid over the frame, the nearest to the middle of its dashed run first,
/// wrapped at half the frame's width (220 pt at most).
ChartLayout layOutChart(const SheetChart& chart, const Box& area, const MeasureLabel& measure);

}  // namespace print
