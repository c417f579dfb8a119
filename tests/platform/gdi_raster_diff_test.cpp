// The raster against its reference: a long random sequence of drawing (fills, pattern and
// raster codes, inversions, rectangles and lines through every ROP2 code and several pen
// widths, text in several fonts, modes and colours, blits, ScrollDC, ScrollWindow, update
// regions built by invalidating and validating, paints through BeginPaint's clip, viewport
// origins) is applied to two identical windows with a child reaching outside them, one
// drawn by the platform's raster and one by the per-pixel reference; after every step both
// must hold the same pixels and the same update regions. RASTER_DIFF_STEPS sets the length
// (600 by default).
#include <stdlib.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/internal/display_dc.h"
#include "platform/internal/user_window.h"
#include "tests/platform/reference_raster.h"
#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

const int kWidth = 240, kHeight = 180;

struct Side {
  HWND top;
  HWND child;
};

// One step's choices, drawn before either side applies it, so both get the same.
struct Step {
  int kind;
  bool onChild;
  int v[16];
  std::string text;
};

class GdiRasterDiff : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    const struct {
      int height, width, weight;
      BYTE italic;
      const char* face;
    } fonts[] = {{16, 8, FW_NORMAL, 0, "Fixed"},  {20, 10, FW_BOLD, 0, "Fixed"},
                 {-13, 0, FW_NORMAL, 0, "DejaVu Sans"}, {19, 0, FW_NORMAL, 1, "DejaVu Serif"},
                 {-16, 0, FW_BOLD, 0, "DejaVu Sans Mono"}};
    for (const auto& f : fonts) {
      fonts_.push_back(CreateFont(f.height, f.width, 0, 0, f.weight, f.italic, 0, 0,
                                  ANSI_CHARSET, 0, 0, 0, 0, f.face));
      ASSERT_NE(0, fonts_.back());
    }
    for (int i = 0; i < 2; i++) {
      Side s;
      s.top = Make(WS_POPUP | WS_VISIBLE, i * (kWidth + 20), 0, kWidth, kHeight);
      s.child = Make(WS_CHILD | WS_VISIBLE, kWidth - 70, kHeight - 50, 110, 90, s.top, 1);
      ASSERT_NE(0, s.top);
      ASSERT_NE(0, s.child);
      sides_.push_back(s);
    }
  }
  void TearDown() override {
    UseReferenceRaster(false);
    for (HFONT f : fonts_) DeleteObject(f);
    UserTest::TearDown();
  }

  Step Draw(std::mt19937* rng) {
    Step s;
    /* Weighted towards what builds regions of several rectangles and moves pixels
       through them: 9 ScrollWindow, 10 invalidate or validate, 11 a paint, 12 pixels. */
    static const int kKinds[] = {0, 1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 9, 10, 10, 10, 11, 11, 11, 12};
    s.kind = kKinds[(*rng)() % (sizeof kKinds / sizeof kKinds[0])];
    s.onChild = (*rng)() % 4 == 0;
    for (int& v : s.v) v = (int)((*rng)() % 4096) - 1024; /* some far outside the window */
    int n = 1 + (int)((*rng)() % 24);
    for (int i = 0; i < n; i++) s.text += (char)(32 + (*rng)() % 224);
    return s;
  }

  static int Coord(int v, int size) { return v % (size + 40) - 20; }
  static COLORREF Colour(int v) {
    static const COLORREF kColours[] = {RGB(0, 0, 0),     RGB(255, 255, 255), RGB(255, 0, 0),
                                        RGB(0, 128, 255), RGB(30, 200, 90),   RGB(128, 128, 128),
                                        RGB(250, 240, 10)};
    return kColours[(unsigned)v % 7];
  }
  static RECT Rect(const int* v) {
    RECT r = {(int16_t)Coord(v[0], kWidth), (int16_t)Coord(v[1], kHeight),
              (int16_t)Coord(v[2], kWidth), (int16_t)Coord(v[3], kHeight)};
    return r;
  }

  // Draws on hdc what the step's values choose; `paint` limits it to what a paint does.
  void Shape(HDC hdc, const Step& s, int kind) {
    RECT r = Rect(s.v);
    if ((unsigned)s.v[15] % 5 == 0) SetViewportOrg(hdc, s.v[15] % 30, s.v[14] % 30);
    switch (kind) {
      case 0: {
        HBRUSH b = CreateSolidBrush(Colour(s.v[4]));
        FillRect(hdc, &r, b);
        DeleteObject(b);
        break;
      }
      case 1: {
        static const DWORD kCodes[] = {PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS};
        HBRUSH b = CreateSolidBrush(Colour(s.v[4]));
        HGDIOBJ old = SelectObject(hdc, b);
        PatBlt(hdc, r.left, r.top, r.right - r.left, r.bottom - r.top, kCodes[(unsigned)s.v[5] % 5]);
        SelectObject(hdc, old);
        DeleteObject(b);
        break;
      }
      case 2: InvertRect(hdc, &r); break;
      case 3:
      case 4: Lines(hdc, s, kind == 3); break;
      case 5: Text(hdc, s); break;
      case 6: {
        static const DWORD kCodes[] = {SRCCOPY, SRCINVERT, SRCAND, SRCPAINT};
        BitBlt(hdc, r.left, r.top, s.v[6] % 120, s.v[7] % 90, hdc, Coord(s.v[8], kWidth),
               Coord(s.v[9], kHeight), kCodes[(unsigned)s.v[10] % 4]);
        break;
      }
      case 7: {
        RECT clip = Rect(s.v + 4), update;
        ScrollDC(hdc, s.v[8] % 40, s.v[9] % 40, s.v[10] % 2 ? &r : NULL, s.v[11] % 2 ? &clip : NULL,
                 0, &update);
        break;
      }
      default: {
        SetPixel(hdc, Coord(s.v[0], kWidth), Coord(s.v[1], kHeight), Colour(s.v[4]));
        DrawFocusRect(hdc, &r);
      }
    }
  }

  void Lines(HDC hdc, const Step& s, bool rectangle) {
    SetROP2(hdc, 1 + (unsigned)s.v[4] % 16);
    HPEN pen = CreatePen((unsigned)s.v[5] % 6 == 0 ? PS_NULL : PS_SOLID, (unsigned)s.v[6] % 4,
                         Colour(s.v[7]));
    HBRUSH brush = CreateSolidBrush(Colour(s.v[8]));
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    HGDIOBJ oldBrush = SelectObject(hdc, s.v[9] % 3 ? (HGDIOBJ)brush : GetStockObject(NULL_BRUSH));
    RECT r = Rect(s.v);
    if (rectangle) {
      Rectangle(hdc, r.left, r.top, r.right, r.bottom);
    } else {
      MoveToEx(hdc, r.left, r.top, NULL);
      LineTo(hdc, r.right, r.bottom);
      LineTo(hdc, Coord(s.v[10], kWidth), Coord(s.v[11], kHeight));
      LineTo(hdc, r.left, r.bottom);
    }
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
  }

  void Text(HDC hdc, const Step& s) {
    SelectObject(hdc, fonts_[(unsigned)s.v[4] % fonts_.size()]);
    SetTextColor(hdc, Colour(s.v[5]));
    SetBkColor(hdc, Colour(s.v[6]));
    SetBkMode(hdc, s.v[7] % 2 ? OPAQUE : TRANSPARENT);
    int x = Coord(s.v[0], kWidth), y = Coord(s.v[1], kHeight);
    RECT r = Rect(s.v + 8);
    if (s.v[12] % 3 == 0) {
      TextOut(hdc, x, y, s.text.data(), (int)s.text.size());
    } else {
      std::vector<int16_t> dx(s.text.size(), (int16_t)(3 + (unsigned)s.v[13] % 12));
      UINT options = (s.v[12] % 2 ? ETO_OPAQUE : 0) | (s.v[13] % 2 ? ETO_CLIPPED : 0);
      ExtTextOut(hdc, x, y, options, &r, s.text.data(), (UINT)s.text.size(),
                 s.v[14] % 2 ? dx.data() : NULL);
    }
  }

  void Apply(HWND hwnd, const Step& s) {
    RECT r = Rect(s.v);
    switch (s.kind) {
      case 9: ScrollWindow(hwnd, s.v[8] % 50, s.v[9] % 50, s.v[10] % 2 ? &r : NULL, NULL); return;
      case 10:
        if (s.v[11] % 2) InvalidateRect(hwnd, &r, s.v[12] % 2);
        else ValidateRect(hwnd, &r);
        return;
      case 11: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        static const int kInPaint[] = {0, 2, 3, 4, 5, 6, 6, 7, 7};
        if (hdc) Shape(hdc, s, kInPaint[(unsigned)s.v[13] % 9]);
        EndPaint(hwnd, &ps);
        return;
      }
    }
    HDC hdc = GetDC(hwnd);
    Shape(hdc, s, s.kind == 12 ? 8 : s.kind);
    ReleaseDC(hwnd, hdc);
  }

  // The first difference between the two sides' windows, or "" when there is none.
  std::string Difference(int* multiBox) {
    const char* names[] = {"window", "child"};
    for (int w = 0; w < 2; w++) {
      UserWindow* a = UserWindowFromHandle(w ? sides_[0].child : sides_[0].top);
      UserWindow* b = UserWindowFromHandle(w ? sides_[1].child : sides_[1].top);
      if (!a->update.Equals(b->update)) return std::string(names[w]) + " update regions";
      int boxes = 0;
      a->update.Boxes(&boxes);
      *multiBox += boxes > 1;
      const Surface* sa = a->surface;
      const Surface* sb = b->surface;
      if (sa->width != sb->width || sa->height != sb->height) return std::string(names[w]) + " sizes";
      for (int i = 0; i < sa->width * sa->height; i++)
        if (sa->pixels[i] != sb->pixels[i])
          return std::string(names[w]) + " pixel " + std::to_string(i % sa->width) + "," +
                 std::to_string(i / sa->width);
    }
    return "";
  }

  // Runs draw on both sides' top windows, the second through the reference.
  template <typename F>
  void Both(F draw) {
    for (int side = 0; side < 2; side++) {
      UseReferenceRaster(side == 1);
      draw(sides_[side].top);
    }
    UseReferenceRaster(false);
  }

  std::vector<HFONT> fonts_;
  std::vector<Side> sides_;
};

// A move within a window through a paint region of two rectangles: the lower rectangle's
// pixels come from rows the upper one has already been written over, and must still be
// the old ones.
TEST_F(GdiRasterDiff, AMoveThroughSeveralRectanglesReadsThePixelsAsTheyWere) {
  Both([](HWND hwnd) {
    HDC hdc = GetDC(hwnd);
    for (int y = 0; y < kHeight; y += 4) {
      RECT band = {0, (int16_t)y, kWidth, (int16_t)(y + 2)};
      HBRUSH b = CreateSolidBrush(RGB(y, 255 - y, 40));
      FillRect(hdc, &band, b);
      DeleteObject(b);
    }
    ReleaseDC(hwnd, hdc);
    ValidateRect(hwnd, NULL);
    RECT upper = {0, 0, kWidth, 40}, lower = {0, 60, kWidth, 100};
    InvalidateRect(hwnd, &upper, FALSE);
    InvalidateRect(hwnd, &lower, FALSE);
    PAINTSTRUCT ps;
    HDC paint = BeginPaint(hwnd, &ps);
    ScrollDC(paint, 0, 30, NULL, NULL, 0, NULL);
    BitBlt(paint, 10, 0, 100, 100, paint, 0, 10, SRCINVERT);
    EndPaint(hwnd, &ps);
  });
  int multiBox = 0;
  EXPECT_EQ("", Difference(&multiBox));
  // The set-up did what it says: the bands were drawn, and rows 0 and 30 now differ.
  const Surface* drawn = UserWindowFromHandle(sides_[0].top)->surface;
  EXPECT_NE(*SurfacePixel(drawn, 200, 0), 0xFFFFFFu);
  EXPECT_NE(*SurfacePixel(drawn, 200, 70), *SurfacePixel(drawn, 200, 72));
}

TEST_F(GdiRasterDiff, RandomDrawingMatchesThePerPixelReference) {
  const char* env = getenv("RASTER_DIFF_STEPS");
  int steps = env ? atoi(env) : 600;
  std::mt19937 rng(20261222);
  int multiBox = 0, mostInk = 0;
  const Surface* drawn = UserWindowFromHandle(sides_[0].top)->surface;
  for (int i = 0; i < steps; i++) {
    Step s = Draw(&rng);
    for (int side = 0; side < 2; side++) {
      UseReferenceRaster(side == 1);
      Apply(s.onChild ? sides_[side].child : sides_[side].top, s);
    }
    UseReferenceRaster(false);
    std::string diff = Difference(&multiBox);
    ASSERT_EQ("", diff) << "after step " << i << " (kind " << s.kind << ")";
    int ink = 0;
    for (int p = 0; p < drawn->width * drawn->height; p++) ink += drawn->pixels[p] != 0xFFFFFF;
    mostInk = std::max(mostInk, ink);
  }
  // The run must have drawn much and built regions of several rectangles.
  EXPECT_GT(mostInk, drawn->width * drawn->height / 4);
  EXPECT_GT(multiBox, steps / 20);
}

} // namespace
