// The reference raster (see reference_raster.h): the per-pixel drawing the platform had
// before its raster worked on whole rectangles.
#include "tests/platform/reference_raster.h"

#include <stdlib.h>

#include <vector>

#include "platform/internal/gdi_dc.h"

namespace {

using PixelOp = uint32_t (*)(uint32_t dest, uint32_t src);
// Pixels use the low 24 bits. Each complementing routine would set the top byte, so the mask
// clears it: OpNotCopyPen turns 0x00FF0000 into 0x0000FFFF.
const uint32_t kPixelMask = 0x00FFFFFF;

// clang-format off
uint32_t OpBlack(uint32_t, uint32_t) { return 0; }
uint32_t OpNotMergePen(uint32_t d, uint32_t s) { return ~(s | d) & kPixelMask; }
uint32_t OpMaskNotPen(uint32_t d, uint32_t s) { return ~s & d & kPixelMask; }
uint32_t OpNotCopyPen(uint32_t, uint32_t s) { return ~s & kPixelMask; }
uint32_t OpMaskPenNot(uint32_t d, uint32_t s) { return s & ~d & kPixelMask; }
uint32_t OpNot(uint32_t d, uint32_t) { return ~d & kPixelMask; }
uint32_t OpXorPen(uint32_t d, uint32_t s) { return (s ^ d) & kPixelMask; }
uint32_t OpNotMaskPen(uint32_t d, uint32_t s) { return ~(s & d) & kPixelMask; }
uint32_t OpMaskPen(uint32_t d, uint32_t s) { return s & d & kPixelMask; }
uint32_t OpNotXorPen(uint32_t d, uint32_t s) { return ~(s ^ d) & kPixelMask; }
uint32_t OpNop(uint32_t d, uint32_t) { return d; }
uint32_t OpMergeNotPen(uint32_t d, uint32_t s) { return (~s | d) & kPixelMask; }
uint32_t OpCopyPen(uint32_t, uint32_t s) { return s & kPixelMask; }
uint32_t OpMergePenNot(uint32_t d, uint32_t s) { return (s | ~d) & kPixelMask; }
uint32_t OpMergePen(uint32_t d, uint32_t s) { return (s | d) & kPixelMask; }
uint32_t OpWhite(uint32_t, uint32_t) { return kPixelMask; }

// Indexed directly by the ROP2 code, which starts at 1, so slot 0 is a filler and callers pass 1
// to 16. The order must follow the R2_ constants: R2_COPYPEN is 13 and slot 13 holds OpCopyPen.
const PixelOp kRop2Ops[R2_WHITE + 1] = {
    nullptr,       OpBlack,   OpNotMergePen, OpMaskNotPen, OpNotCopyPen, OpMaskPenNot,
    OpNot,         OpXorPen,  OpNotMaskPen,  OpMaskPen,    OpNotXorPen,  OpNop,
    OpMergeNotPen, OpCopyPen, OpMergePenNot, OpMergePen,   OpWhite,
};
// clang-format on

void Plot(const GdiTarget* t, int x, int y, PixelOp op, uint32_t src) {
  // Tested before the pixel's address is asked for, so clipped coordinates never become a pointer.
  if (!GdiTargetVisible(t, x, y)) return;
  uint32_t* pixel = GdiTargetPixel(t, x, y);
  *pixel = op(*pixel, src);
}

// Right and bottom are exclusive: left 2 and right 5 draw columns 2, 3 and 4, and an empty box
// draws nothing.
void Fill(const GdiTarget* t, const GdiBox& box, int rop2, uint32_t src) {
  for (int y = box.top; y < box.bottom; y++)
    for (int x = box.left; x < box.right; x++) Plot(t, x, y, kRop2Ops[rop2], src);
}

// The whole source block is read first, then written pixel by pixel.
void Copy(const GdiTarget* t, const GdiBox& dst, const Surface* source, int toSourceX,
          int toSourceY, int rop2) {
  // Buffering lets source and destination overlap, since no write can change a pixel still to be
  // read.
  std::vector<uint32_t> block;
  for (int y = dst.top; y < dst.bottom; y++)
    for (int x = dst.left; x < dst.right; x++)
      block.push_back(*SurfacePixel(source, x + toSourceX, y + toSourceY));
  // Advances for clipped pixels too, which keeps the block in step with the destination.
  size_t i = 0;
  for (int y = dst.top; y < dst.bottom; y++)
    for (int x = dst.left; x < dst.right; x++) Plot(t, x, y, kRop2Ops[rop2], block[i++]);
}

// Adding 127 rounds to the nearest value. Ink 3, paper 0 and coverage 128 give (384 + 127) / 255 =
// 2, where plain division would give 1.
uint32_t BlendChannel(uint32_t ink, uint32_t paper, uint32_t coverage, int shift) {
  uint32_t i = (ink >> shift) & 0xFF, p = (paper >> shift) & 0xFF;
  return (i * coverage + p * (255 - coverage) + 127) / 255;
}

void Blend(const GdiTarget* t, int x, int y, uint8_t coverage, uint32_t ink, uint32_t paper) {
  // Without this return, zero coverage would blend to pure paper and could overwrite a channel
  // that lies farther from the ink.
  if (coverage == 0 || !GdiTargetVisible(t, x, y)) return;
  uint32_t* pixel = GdiTargetPixel(t, x, y);
  uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    int i = (int)((ink >> shift) & 0xFF), old = (int)((*pixel >> shift) & 0xFF);
    int blended = (int)BlendChannel(ink, paper, coverage, shift);
    // Each channel keeps whichever value is nearer the ink, so overlapping glyphs don't lighten
    // each other. With ink 0, paper 255 and coverage 128 the blend is 127: an old 50 stays, an old
    // 200 becomes 127.
    int kept = abs(old - i) < abs(blended - i) ? old : blended;
    result |= (uint32_t)kept << shift;
  }
  *pixel = result;
}

// Coverage is stored row by row, exactly `width` bytes per row; left and top shift the bitmap from
// the cell's origin.
void Ink(const GdiTarget* t, const GdiGlyph* glyph, int cellX, int cellY, uint32_t ink,
         uint32_t paper) {
  for (int j = 0; j < glyph->height; j++)
    for (int i = 0; i < glyph->width; i++)
      Blend(t, cellX + glyph->left + i, cellY + glyph->top + j,
            glyph->coverage[(size_t)j * glyph->width + i], ink, paper);
}

const GdiRasterReference kReference = {Fill, Copy, Ink};

} // namespace

// The pointer stays set until a call with false, so a test that switches the reference on must
// also switch it off.
void UseReferenceRaster(bool on) {
  gdiRasterReference = on ? &kReference : nullptr;
}
