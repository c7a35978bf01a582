#pragma once

namespace print {

/// PaperSize: a sheet in PostScript points (1/72 in), portrait: width across, height down.
struct PaperSize {
  double widthPt = 0;
  double heightPt = 0;
};

/// kA4: 210 mm × 297 mm, the paper unless the destination's default media says otherwise.
inline constexpr PaperSize kA4{595.276, 841.890};

}  // namespace print
