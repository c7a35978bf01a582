#pragma once

#include <string>
#include <vector>

namespace print {

// The data sheet of one flow element as plain data: texts already written in the row's units
// and the chart's points already computed, so that the page is drawn by the print engine
// without knowing the engine of the sizing, and the batch holds no type of the PDF libraries.

/// SheetRow: one row of a ruled table, a text per column (UTF-8; an empty text leaves the cell
/// blank; a long text wraps within its cell, up to three lines, cut with an ellipsis beyond).
/// `solved` marks the row of the value that the case solved for: the row is set bold and its second
/// cell (the value) framed; the builder writes "solved" in the cell beside it.
struct SheetRow {
  std::vector<std::string> cells;
  bool solved = false;
};

/// SheetBlock: a titled, ruled table. `headings` name the columns (none: a table without a
/// heading row); `widths` are the columns' shares of the block's width (as many as the
/// widest row has cells, summing to 1; empty: equal shares). Rows that the page has no room for
/// give way to one that counts them ("… 3 more not shown"), followed by ": " and `cutNote` when
/// it is not empty (where they can be read whole).
struct SheetBlock {
  std::string title;
  std::vector<std::string> headings;
  std::vector<double> widths;
  std::vector<SheetRow> rows;
  std::string cutNote;
};

/// ChartPoint: one point of the ΔP–flow curve, in the chart's units. `withinLimits` is false
/// for a point outside the equations' limits of use (drawn dashed).
struct ChartPoint {
  double flow = 0;
  double dp = 0;
  double pressureLoss = 0;
  bool withinLimits = true;
  // The flow's relative uncertainty at this ΔP (%, k = 2): a band of flows 1 ± u about the
  // point; 0 where the row gives none.
  double flowUncertaintyPercent = 0;
};

/// ChartNote: a text set just above the ΔP curve at `flow`, `dp` (a dashed part's label).
struct ChartNote {
  double flow = 0;
  double dp = 0;
  std::string text;
};

/// SheetChart: ΔP and the pressure loss against the flow. `points` are in increasing flow;
/// a flow whose case has no valid solution is absent, and the curve has a gap there (two
/// neighbours further apart than `flowStep` times 1.5 are not joined). `flowAvg` and
/// `flowMax` are marked (0: not marked). Empty `points`: no chart.
struct SheetChart {
  std::string flowAxis;  // "Flow (m3/h)"
  std::string dpAxis;    // "Differential pressure (mmH2O)"
  std::vector<ChartPoint> points;
  double flowStep = 0;
  double flowMax = 0;
  double flowAvg = 0;
  double flowEnd = 0;            // the last flow: 120 % of the maximum (the axis rounds up)
  std::vector<ChartNote> notes;  // each dashed part's label ("outside the limits of use: ...")
};

/// Datasheet: one A4 page. `title` heads the page (on one line, cut with an ellipsis where it is
/// longer) and is the document's title; `left` and
/// `right` are the blocks of the two columns from the top, `wide` those across the page below
/// them, then the chart. `creator` is the PDF's creator ("orifice 1.2.3").
struct Datasheet {
  std::string title;
  std::string subtitle;
  std::string creator;
  std::vector<SheetBlock> left;
  std::vector<SheetBlock> right;
  std::vector<SheetBlock> wide;
  SheetChart chart;
};

}  // namespace print
