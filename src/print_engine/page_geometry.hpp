#pragma once

#include <algorithm>
#include <cmath>

#include "print_boundary/paper_size.hpp"
#include "print_engine/page_layout.hpp"

namespace print {

/// PageGeometry: where the cells of the grid stand on the sheet, in points from its top left.
struct PageGeometry {
  PaperSize paper = kA4;  // the sheet itself: the one asked for, or A4 in its place
  PageGrid grid;
  double cellWidthPt = 6;   // one half-width cell; a double-byte character takes two
  double linePitchPt = 12;  // from one line to the next
  double leftPt = 0;        // the left edge of column 0
  double topPt = 0;         // the top edge of line 0
  double fontSizePt = 12;   // the em of the fixed-pitch font: two cells wide, one line high
};

/// kReportColumns: the widest printer record (the carriage control not counted) fits.
inline constexpr int kReportColumns = 80;

/// pageGeometryFor: 80 columns of 6 pt (a 12 pt fixed-pitch font, 12 characters per inch) and
/// 6 lines per inch, centred across the sheet with at least 36 pt above and below; a sheet too
/// narrow for that (under about 8 in) gets a smaller font so that 80 columns still fit with
/// 18 pt each side. Sizes that are not finite or not over 72 pt × 144 pt give the A4 geometry,
/// and A4 as `paper`: the size to make the sheets in.
inline PageGeometry pageGeometryFor(PaperSize paper) {
  const bool usable = std::isfinite(paper.widthPt) && std::isfinite(paper.heightPt) &&
                      paper.widthPt > 72 && paper.heightPt > 144;
  if (!usable) paper = kA4;
  PageGeometry geometry;
  geometry.paper = paper;
  geometry.cellWidthPt = std::min(6.0, (paper.widthPt - 36) / kReportColumns);
  geometry.linePitchPt = 2 * geometry.cellWidthPt;
  geometry.fontSizePt = 2 * geometry.cellWidthPt;
  geometry.grid.columns = kReportColumns;
  const double margin = 36 * geometry.cellWidthPt / 6;
  geometry.grid.lines =
      std::max(1, static_cast<int>((paper.heightPt - 2 * margin) / geometry.linePitchPt));
  geometry.leftPt = (paper.widthPt - kReportColumns * geometry.cellWidthPt) / 2;
  geometry.topPt = margin;
  return geometry;
}

}  // namespace print
