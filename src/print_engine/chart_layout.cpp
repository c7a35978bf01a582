#include "print_engine/chart_layout.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace print {

namespace {

// Room round the plot inside the chart's box: the title and legend above, the ΔP ticks and
// axis name left, the flow ticks and axis name below.
constexpr double kRoomLeft = 44;
constexpr double kRoomTop = 30;
constexpr double kRoomRight = 14;
constexpr double kRoomBottom = 26;
// Labels keep this far from the frame, and a mark's name this far from its line.
constexpr double kLabelGap = 2;
// The grid of a note's places.
constexpr double kNoteStep = 3;
constexpr double kMostNoteWidth = 220;
constexpr double kDotRadius = 2.2;

struct Mapping {
  Box frame;
  ChartScale xs;
  ChartScale ys;
  double x(double flow) const { return frame.left + frame.width() * flow / xs.end; }
  double y(double value) const { return frame.bottom - frame.height() * value / ys.end; }
};

bool joined(const SheetChart& chart, const ChartPoint& a, const ChartPoint& b) {
  return b.flow - a.flow <= 1.5 * chart.flowStep;
}

// The ΔP curve's value at `flow`, by straight lines between the points; nullopt outside them
// or in a gap.
std::optional<double> dpAt(const SheetChart& chart, double flow) {
  const std::vector<ChartPoint>& p = chart.points;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i].flow == flow) return p[i].dp;
    if (i + 1 < p.size() && p[i].flow < flow && flow < p[i + 1].flow &&
        joined(chart, p[i], p[i + 1])) {
      const double t = (flow - p[i].flow) / (p[i + 1].flow - p[i].flow);
      return p[i].dp + t * (p[i + 1].dp - p[i].dp);
    }
  }
  return std::nullopt;
}

std::vector<CurvePiece> curve(const SheetChart& chart, const Mapping& m,
                              double ChartPoint::*value) {
  std::vector<CurvePiece> pieces;
  const std::vector<ChartPoint>& p = chart.points;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    if (!joined(chart, p[i], p[i + 1])) continue;
    const Segment segment{m.x(p[i].flow), m.y(p[i].*value), m.x(p[i + 1].flow),
                          m.y(p[i + 1].*value)};
    pieces.push_back({segment, !(p[i].withinLimits && p[i + 1].withinLimits)});
  }
  return pieces;
}

// One edge of the band ±u_flow: each point's flow moved by `side` (−1 or +1) times its
// uncertainty, at its ΔP; only between neighbours that both have one.
void bandEdge(const SheetChart& chart, const Mapping& m, double side,
              std::vector<CurvePiece>& pieces) {
  const std::vector<ChartPoint>& p = chart.points;
  const auto x = [&](const ChartPoint& point) {
    return m.x(point.flow * (1.0 + side * point.flowUncertaintyPercent / 100.0));
  };
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    if (!joined(chart, p[i], p[i + 1]) || !(p[i].flowUncertaintyPercent > 0) ||
        !(p[i + 1].flowUncertaintyPercent > 0)) {
      continue;
    }
    const Segment segment{x(p[i]), m.y(p[i].dp), x(p[i + 1]), m.y(p[i + 1].dp)};
    pieces.push_back({segment, !(p[i].withinLimits && p[i + 1].withinLimits)});
  }
}

}  // namespace

ChartLayout layOutChart(const SheetChart& chart, const Box& area, const MeasureLabel& measure) {
  double highest = 0;
  for (const ChartPoint& point : chart.points) {
    highest = std::max({highest, point.dp, point.pressureLoss});
  }
  ChartLayout layout;
  layout.frame = {area.left + kRoomLeft, area.top + kRoomTop, area.right - kRoomRight,
                  area.bottom - kRoomBottom};
  layout.flowScale = chartScale(chart.flowEnd);
  layout.dpScale = chartScale(highest);
  const Mapping m{layout.frame, layout.flowScale, layout.dpScale};
  layout.dp = curve(chart, m, &ChartPoint::dp);
  layout.loss = curve(chart, m, &ChartPoint::pressureLoss);
  bandEdge(chart, m, -1.0, layout.band);
  bandEdge(chart, m, +1.0, layout.band);

  ChartObstacles obstacles;
  for (const auto* pieces : {&layout.dp, &layout.loss}) {
    for (const CurvePiece& piece : *pieces) obstacles.segments.push_back(piece.segment);
  }
  const bool oneFlow = chart.flowAvg == chart.flowMax;
  const std::array<std::pair<double, std::string_view>, 2> marks{
      {{oneFlow ? 0.0 : chart.flowAvg, "average"},
       {chart.flowMax, oneFlow ? "average = maximum" : "maximum"}}
  };
  std::vector<std::pair<double, std::string_view>> shown;
  for (const auto& [flow, name] : marks) {
    if (flow <= 0 || flow > layout.flowScale.end) continue;
    shown.emplace_back(flow, name);
    const Segment line{m.x(flow), layout.frame.top, m.x(flow), layout.frame.bottom};
    layout.markLines.push_back(line);
    obstacles.segments.push_back(line);
    if (const std::optional<double> dp = dpAt(chart, flow)) {
      layout.dots.push_back({m.x(flow), m.y(*dp), kDotRadius});
      obstacles.dots.push_back(layout.dots.back());
    }
  }
  const auto place = [&](std::string_view text, double wrapWidth, const std::vector<Box>& places) {
    const LabelPlace at = placeLabel(places, layout.frame, obstacles, kLabelClearance);
    layout.labels.push_back({std::string(text), at.box, wrapWidth, at.clear});
    obstacles.labels.push_back(at.box);
  };
  for (const auto& [flow, name] : shown) {
    const TextExtent size = measure(name, -1);
    place(name, -1, besideLine(m.x(flow), size.width, size.height, layout.frame, kLabelGap));
  }
  const double noteWidth = std::min(kMostNoteWidth, layout.frame.width() / 2);
  for (const ChartNote& note : chart.notes) {
    const TextExtent size = measure(note.text, noteWidth);
    place(note.text, noteWidth,
          nearPoint(m.x(note.flow), m.y(note.dp), size.width, size.height, layout.frame, kLabelGap,
                    kNoteStep));
  }
  return layout;
}

}  // namespace print
