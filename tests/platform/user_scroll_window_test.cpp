// ScrollWindow: pixels move inside the clip, the uncovered band keeps its old pixels and
// becomes invalid, nothing is painted during the call, an invalid area stays invalid and
// its moved copy is invalid too, and the caret and the children move with the pixels.
#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

const int kSize = 40;

COLORREF RowColor(int y) {
  return RGB(10 + y, 100, 200 - y);
}

COLORREF ColumnColor(int x) {
  return RGB(100, 10 + x, 50);
}

class UserScrollWindow : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    hwnd_ = Make(WS_POPUP | WS_VISIBLE, 0, 0, kSize, kSize);
    ASSERT_NE(0, hwnd_);
    DrainQueue();
  }
  // Every row (or column) in its own colour.
  void Stripe(bool rows) {
    HDC dc = GetDC(hwnd_);
    for (int k = 0; k < kSize; k++) {
      RECT r = rows ? RECT{0, (int16_t)k, kSize, (int16_t)(k + 1)}
                    : RECT{(int16_t)k, 0, (int16_t)(k + 1), kSize};
      HBRUSH b = CreateSolidBrush(rows ? RowColor(k) : ColumnColor(k));
      FillRect(dc, &r, b);
      DeleteObject(b);
    }
    ReleaseDC(hwnd_, dc);
  }
  HWND hwnd_ = 0;
};

struct ScrollCase {
  const char* label;
  int dx, dy;
  bool useClip;
  RECT clip;
  RECT band; // expected update rectangle
};

TEST_F(UserScrollWindow, PixelsMoveInsideTheClipAndTheBandBecomesInvalid) {
  const ScrollCase cases[] = {
      {"up 10 in rows 5..35", 0, -10, true, {0, 5, kSize, 35}, {0, 25, kSize, 35}},
      {"down 10, whole client", 0, 10, false, {0, 0, 0, 0}, {0, 0, kSize, 10}},
      {"up 3, whole client", 0, -3, false, {0, 0, 0, 0}, {0, 37, kSize, kSize}},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.label);
    ValidateRect(hwnd_, NULL);
    Stripe(true);
    Log().clear();
    ScrollWindow(hwnd_, c.dx, c.dy, NULL, c.useClip ? &c.clip : NULL);
    EXPECT_TRUE(Log().empty()); // nothing painted or sent during the call
    RECT clip = c.useClip ? c.clip : RECT{0, 0, kSize, kSize};
    for (int y = 0; y < kSize; y++) {
      bool inClip = y >= clip.top && y < clip.bottom;
      bool fromInside = y - c.dy >= clip.top && y - c.dy < clip.bottom;
      COLORREF want = inClip && fromInside ? RowColor(y - c.dy) : RowColor(y);
      EXPECT_EQ(want, PixelAt(hwnd_, 7, y)) << "row " << y;
    }
    RECT update;
    EXPECT_TRUE(GetUpdateRect(hwnd_, &update, FALSE));
    EXPECT_TRUE(EqualRect(&c.band, &update))
        << update.left << "," << update.top << "," << update.right << "," << update.bottom;
  }
}

TEST_F(UserScrollWindow, HorizontalScrollingMovesColumns) {
  Stripe(false);
  ScrollWindow(hwnd_, 5, 0, NULL, NULL);
  EXPECT_EQ(ColumnColor(0), PixelAt(hwnd_, 5, 3));
  EXPECT_EQ(ColumnColor(34), PixelAt(hwnd_, 39, 3));
  EXPECT_EQ(ColumnColor(4), PixelAt(hwnd_, 4, 3)); // the band keeps its old pixels
  RECT update, band = {0, 0, 5, kSize};
  ASSERT_TRUE(GetUpdateRect(hwnd_, &update, FALSE));
  EXPECT_TRUE(EqualRect(&band, &update));
}

TEST_F(UserScrollWindow, AnInvalidAreaStaysInvalidAndItsMovedCopyToo) {
  Stripe(true);
  RECT invalid = {0, 20, kSize, 22};
  InvalidateRect(hwnd_, &invalid, FALSE);
  ScrollWindow(hwnd_, 0, -10, NULL, NULL);
  // Paint black wherever the update region reaches: exactly its pixels turn black.
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT all = {0, 0, kSize, kSize};
  FillRect(dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
  EndPaint(hwnd_, &ps);
  for (int y = 0; y < kSize; y++) {
    bool invalidRow = y == 10 || y == 11 || y == 20 || y == 21 || y >= 30;
    COLORREF moved = RowColor(y + 10);
    EXPECT_EQ(invalidRow ? RGB(0, 0, 0) : moved, PixelAt(hwnd_, 3, y)) << "row " << y;
  }
}

TEST_F(UserScrollWindow, TheCaretMovesWithThePixelsOnlyInsideTheScrolledArea) {
  RECT clip = {0, 5, kSize, 35};
  CreateCaret(hwnd_, 0, 2, 10);
  const struct {
    int y, expected;
  } cases[] = {{20, 10}, {2, 2}, {36, 36}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    SetCaretPos(5, c.y);
    ScrollWindow(hwnd_, 0, -10, NULL, &clip);
    POINT pt;
    GetCaretPos(&pt);
    EXPECT_EQ(5, pt.x);
    EXPECT_EQ(c.expected, pt.y);
  }
  DestroyCaret();
}

TEST_F(UserScrollWindow, ChildrenMoveOnlyWhenTheWholeClientAreaScrolls) {
  HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 10, 5, 5, hwnd_, 1);
  RECT part = {0, 0, kSize, kSize};
  ScrollWindow(hwnd_, 0, -4, &part, NULL);
  RECT rc;
  GetWindowRect(child, &rc);
  EXPECT_EQ(10, rc.top);
  ScrollWindow(hwnd_, 0, -4, NULL, NULL);
  GetWindowRect(child, &rc);
  EXPECT_EQ(6, rc.top);
}

} // namespace
