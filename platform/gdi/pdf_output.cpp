/*
 * pdf_output.cpp - a printed document as PDF, drawn with Cairo: each page from its record
 * (rectangles, the fonts' own glyph outlines, the built-in font's bitmaps), or as its image
 * when the record is rasterOnly.
 *
 * The page is the printer's physical size at 72 points an inch, and one device pixel is
 * 72/300 of a point. Glyphs stand at the same pen positions as on the page surface, so the
 * PDF's text has the widths the program measured; Cairo embeds the faces it uses as subsets.
 */
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <vector>

#include "gdi_printer.h"

namespace {

const double kPointsPerInch = 72.0;
const double kPointsPerPixel = kPointsPerInch / GDI_PRINTER_DPI;

/* The Cairo faces made for the recorded outline faces of one document. */
struct FaceCache {
  std::map<const GdiOutlineFace*, cairo_font_face_t*> faces;
  ~FaceCache() {
    for (auto& entry : faces) cairo_font_face_destroy(entry.second);
  }
};

cairo_font_face_t* FaceFor(FaceCache* cache, const GdiOutlineFace* face) {
  auto found = cache->faces.find(face);
  if (found != cache->faces.end()) return found->second;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return nullptr;
  FcPatternAddString(pattern, FC_FILE, (const FcChar8*)face->file.c_str());
  FcPatternAddInteger(pattern, FC_INDEX, face->index);
  cairo_font_face_t* made = cairo_ft_font_face_create_for_pattern(pattern);
  FcPatternDestroy(pattern);
  if (face->embolden) cairo_ft_font_face_set_synthesize(made, CAIRO_FT_SYNTHESIZE_BOLD);
  cache->faces[face] = made;
  return made;
}

void SetColour(cairo_t* cr, uint32_t pixel) {
  cairo_set_source_rgb(cr, ((pixel >> 16) & 0xFF) / 255.0, ((pixel >> 8) & 0xFF) / 255.0,
                       (pixel & 0xFF) / 255.0);
}

void ClipTo(cairo_t* cr, const GdiPageOp& op) {
  cairo_rectangle(cr, op.left, op.top, op.right - op.left, op.bottom - op.top);
  cairo_clip(cr);
}

bool SameRun(const GdiPageOp& a, const GdiPageOp& b) {
  return b.kind == a.kind && b.face == a.face && b.pixel == a.pixel && b.left == a.left &&
         b.top == a.top && b.right == a.right && b.bottom == a.bottom;
}

/* Draws the fills from ops[i] that share its colour as one path; returns the next index. */
size_t DrawFills(cairo_t* cr, const std::vector<GdiPageOp>& ops, size_t i) {
  size_t j = i;
  for (; j < ops.size() && ops[j].kind == GDI_PAGE_FILL && ops[j].pixel == ops[i].pixel; j++)
    cairo_rectangle(cr, ops[j].left, ops[j].top, ops[j].right - ops[j].left,
                    ops[j].bottom - ops[j].top);
  SetColour(cr, ops[i].pixel);
  cairo_fill(cr);
  return j;
}

/* Draws the glyphs from ops[i] in the same face, colour and clip with one text operation;
   returns the next index. */
size_t DrawGlyphs(cairo_t* cr, FaceCache* cache, const std::vector<GdiPageOp>& ops, size_t i) {
  size_t j = i;
  std::vector<cairo_glyph_t> glyphs;
  for (; j < ops.size() && SameRun(ops[i], ops[j]); j++)
    glyphs.push_back({ops[j].glyphIndex, (double)ops[j].x, (double)ops[j].y});
  const GdiOutlineFace* face = ops[i].face.get();
  cairo_font_face_t* cairoFace = FaceFor(cache, face);
  if (!cairoFace) return j;
  cairo_save(cr);
  ClipTo(cr, ops[i]);
  cairo_set_font_face(cr, cairoFace);
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, face->pixelSize * face->xScale, 0, -face->slant * face->pixelSize,
                    face->pixelSize, 0, 0);
  cairo_set_font_matrix(cr, &matrix);
  SetColour(cr, ops[i].pixel);
  cairo_show_glyphs(cr, glyphs.data(), (int)glyphs.size());
  cairo_restore(cr);
  return j;
}

void DrawMask(cairo_t* cr, const GdiPageOp& op) {
  const GdiGlyph& glyph = *op.mask;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, glyph.width, glyph.height);
  if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(mask);
    return;
  }
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  int stride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < glyph.height; y++)
    for (int x = 0; x < glyph.width; x++)
      data[y * stride + x] = glyph.coverage[(size_t)y * glyph.width + x];
  cairo_surface_mark_dirty(mask);
  cairo_save(cr);
  ClipTo(cr, op);
  SetColour(cr, op.pixel);
  cairo_mask_surface(cr, mask, op.x, op.y);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

/* The page's pixels as one image; false when memory runs out. */
bool DrawImage(cairo_t* cr, const GdiPage& page) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, page.width, page.height);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return false;
  }
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  size_t at = 0;
  for (const GdiPageRun& run : page.runs)
    for (uint32_t k = 0; k < run.count && at < (size_t)page.width * page.height; k++, at++) {
      uint32_t* row = (uint32_t*)(data + (at / page.width) * stride);
      row[at % page.width] = run.pixel;
    }
  cairo_surface_mark_dirty(image);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_surface_destroy(image);
  return true;
}

bool DrawPage(cairo_t* cr, FaceCache* cache, const GdiPage& page) {
  cairo_save(cr);
  cairo_scale(cr, kPointsPerPixel, kPointsPerPixel);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  bool drawn = true;
  if (page.record.rasterOnly) {
    drawn = DrawImage(cr, page);
  } else {
    const std::vector<GdiPageOp>& ops = page.record.ops;
    for (size_t i = 0; i < ops.size();) {
      if (ops[i].kind == GDI_PAGE_FILL) {
        i = DrawFills(cr, ops, i);
      } else if (ops[i].kind == GDI_PAGE_GLYPH) {
        i = DrawGlyphs(cr, cache, ops, i);
      } else {
        DrawMask(cr, ops[i]);
        i++;
      }
    }
  }
  cairo_restore(cr);
  return drawn;
}

void UseVectorFontOptions(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

} // namespace

bool GdiWritePdf(const std::string& output, const std::vector<GdiPage>& pages) {
  cairo_surface_t* surface =
      cairo_pdf_surface_create(output.c_str(), GDI_PRINTER_WIDTH * kPointsPerPixel,
                               GDI_PRINTER_HEIGHT * kPointsPerPixel);
  cairo_pdf_surface_restrict_to_version(surface, CAIRO_PDF_VERSION_1_4);
  cairo_t* cr = cairo_create(surface);
  UseVectorFontOptions(cr);
  bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  {
    FaceCache cache;
    for (size_t k = 0; k < pages.size() && ok; k++) {
      const GdiPage& page = pages[k];
      cairo_pdf_surface_set_size(surface, page.width * kPointsPerPixel,
                                 page.height * kPointsPerPixel);
      ok = DrawPage(cr, &cache, page);
      cairo_show_page(cr);
    }
    ok = ok && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(surface);
  }
  ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}
