/*
 * page_record.cpp - recording a printer page as shapes while it is drawn (see
 * gdi_page_record.h).
 *
 * Fills arrive as rectangles or, from lines and blits, one pixel at a time; a pixel that
 * continues the previous rectangle's row or column in the same colour extends it, so a
 * line becomes one rectangle. A page of more than kMaxOps shapes is not worth drawing as
 * vectors and turns rasterOnly.
 */
#include "gdi_page_record.h"

#include <new>

namespace {

const size_t kMaxOps = 200000;
const uint32_t kWhitePixel = 0x00FFFFFF;

/* The solid colour an operation paints with src, or false when the result depends on the
   pixel below. *skip is set for operations that change nothing. */
bool SolidResult(int rop2, uint32_t src, uint32_t* pixel, bool* skip) {
  *skip = false;
  if (rop2 == R2_NOP) {
    *skip = true;
    return true;
  }
  if (rop2 == R2_COPYPEN) *pixel = src & kWhitePixel;
  else if (rop2 == R2_BLACK) *pixel = 0;
  else if (rop2 == R2_WHITE) *pixel = kWhitePixel;
  else if (rop2 == R2_NOTCOPYPEN) *pixel = ~src & kWhitePixel;
  else return false;
  return true;
}

/* Extends the last fill when the new rectangle continues it along a row or a column. */
bool JoinLast(GdiPageRecord* record, int left, int top, int right, int bottom, uint32_t pixel) {
  if (record->ops.empty()) return false;
  GdiPageOp& last = record->ops.back();
  if (last.kind != GDI_PAGE_FILL || last.pixel != pixel) return false;
  if (last.top == top && last.bottom == bottom && last.right == left) {
    last.right = right;
    return true;
  }
  if (last.left == left && last.right == right && last.bottom == top) {
    last.bottom = bottom;
    return true;
  }
  return false;
}

/* Appends op, or turns the page rasterOnly when there are too many or memory runs out. */
void Append(GdiPageRecord* record, GdiPageOp&& op) {
  if (record->ops.size() >= kMaxOps) {
    GdiRecordRaster(record);
    return;
  }
  try {
    record->ops.push_back(std::move(op));
  } catch (const std::bad_alloc&) {
    GdiRecordRaster(record);
  }
}

GdiPageOp ClippedOp(GdiPageOpKind kind, const GdiTarget* t, uint32_t pixel) {
  GdiPageOp op;
  op.kind = kind;
  op.pixel = pixel & kWhitePixel;
  op.left = t->clipLeft;
  op.top = t->clipTop;
  op.right = t->clipRight;
  op.bottom = t->clipBottom;
  op.x = op.y = 0;
  op.glyphIndex = 0;
  return op;
}

} // namespace

void GdiRecordReset(GdiPageRecord* record) {
  record->ops.clear();
  record->rasterOnly = false;
}

void GdiRecordRaster(GdiPageRecord* record) {
  record->rasterOnly = true;
  std::vector<GdiPageOp>().swap(record->ops);
}

void GdiRecordFill(GdiPageRecord* record, int left, int top, int right, int bottom,
                   int rop2, uint32_t src) {
  if (record->rasterOnly || left >= right || top >= bottom) return;
  uint32_t pixel;
  bool skip;
  if (!SolidResult(rop2, src, &pixel, &skip)) {
    GdiRecordRaster(record);
    return;
  }
  if (skip || JoinLast(record, left, top, right, bottom, pixel)) return;
  GdiPageOp fill;
  fill.kind = GDI_PAGE_FILL;
  fill.pixel = pixel;
  fill.left = left;
  fill.top = top;
  fill.right = right;
  fill.bottom = bottom;
  fill.x = fill.y = 0;
  fill.glyphIndex = 0;
  Append(record, std::move(fill));
}

void GdiRecordGlyph(GdiPageRecord* record, const GdiTarget* t, const GdiFont* font, BYTE ch,
                    const GdiGlyph* glyph, int cellX, int cellY, uint32_t pixel) {
  if (record->rasterOnly || t->clipLeft >= t->clipRight || t->clipTop >= t->clipBottom) return;
  std::shared_ptr<const GdiOutlineFace> face;
  uint32_t glyphIndex = 0;
  if (GdiFontOutline(font, ch, &face, &glyphIndex)) {
    GdiPageOp op = ClippedOp(GDI_PAGE_GLYPH, t, pixel);
    op.x = cellX;
    op.y = cellY + font->metrics.tmAscent;
    op.glyphIndex = glyphIndex;
    op.face = std::move(face);
    Append(record, std::move(op));
    return;
  }
  if (!glyph || glyph->width <= 0 || glyph->height <= 0) return;
  GdiPageOp op = ClippedOp(GDI_PAGE_MASK, t, pixel);
  op.x = cellX + glyph->left;
  op.y = cellY + glyph->top;
  try {
    op.mask = std::make_shared<GdiGlyph>(*glyph);
  } catch (const std::bad_alloc&) {
    GdiRecordRaster(record);
    return;
  }
  Append(record, std::move(op));
}
