#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>

namespace print {

// Owners of the cairo and pango objects of one document.
struct SurfaceFree {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextFree {
  void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
struct GObjectFree {
  void operator()(void* object) const { g_object_unref(object); }
};
struct FontDescriptionFree {
  void operator()(PangoFontDescription* description) const {
    pango_font_description_free(description);
  }
};

/// openPdfSurface: a PDF surface of `widthPt` × `heightPt` points that appends the document's
/// bytes to `out` (which must outlive it), titled `title` and made by `creator`, dated by
/// SOURCE_DATE_EPOCH when that is set (else cairo leaves the date out), and restricted to PDF
/// 1.4: a classic cross-reference table, which IncrementalPdf reads to add pages to a file.
/// A surface in error (cairo's status) is returned as it is; cairo_surface_status tells.
std::unique_ptr<cairo_surface_t, SurfaceFree> openPdfSurface(std::string& out, double widthPt,
                                                             double heightPt,
                                                             const std::string& title,
                                                             const std::string& creator);

/// setUnhintedFonts: sets font options without hinting on `context`: hinted metrics would round
/// each advance to whole device units and pull words off the grid. A layout made from the
/// context before this needs pango_layout_context_changed.
void setUnhintedFonts(PangoContext* context);

}  // namespace print
