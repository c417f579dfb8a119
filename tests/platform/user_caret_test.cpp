// The caret: hide and show counting, its owner, its position kept while hidden, and its
// place as an overlay that only pictures show (solid inverts, grey every other pixel).
#include "platform/internal/user_picture.h"
#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

class UserCaret : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    hwnd_ = Make(WS_POPUP | WS_VISIBLE, 0, 0, 30, 20);
    other_ = Make(WS_POPUP, 0, 0, 10, 10);
    DrainQueue();
  }
  void TearDown() override {
    DestroyCaret();
    UserTest::TearDown();
  }
  // The composed picture's pixel (0x00RRGGBB).
  uint32_t PicturePixel(int x, int y) {
    Surface* s = UserComposeWindow(hwnd_);
    uint32_t p = s->pixels[y * s->width + x];
    SurfaceDestroy(s);
    return p;
  }
  bool Shown() { return PicturePixel(4, 6) != 0xFFFFFF; } // caret at (4, 6) on white
  HWND hwnd_ = 0, other_ = 0;
};

TEST_F(UserCaret, ANewCaretIsHiddenAndShowHideCount) {
  CreateCaret(hwnd_, 0, 2, 8);
  SetCaretPos(4, 6);
  EXPECT_FALSE(Shown());
  ShowCaret(hwnd_);
  EXPECT_TRUE(Shown());
  HideCaret(hwnd_);
  HideCaret(0); // NULL means the owner
  ShowCaret(hwnd_);
  EXPECT_FALSE(Shown());
  ShowCaret(0);
  EXPECT_TRUE(Shown());
  ShowCaret(hwnd_); // the count does not go below zero
  HideCaret(hwnd_);
  EXPECT_FALSE(Shown());
}

TEST_F(UserCaret, OnlyTheOwnerCanShowOrHideIt) {
  CreateCaret(hwnd_, 0, 2, 8);
  SetCaretPos(4, 6);
  ShowCaret(other_);
  EXPECT_FALSE(Shown());
  ShowCaret(hwnd_);
  HideCaret(other_);
  EXPECT_TRUE(Shown());
}

TEST_F(UserCaret, PositionIsWhatWasLastSetAlsoWhileHidden) {
  const POINT cases[] = {{-100, -100}, {0, 0}, {29, 19}, {500, -3}};
  CreateCaret(hwnd_, 0, 2, 8);
  for (const POINT& p : cases) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    SetCaretPos(p.x, p.y);
    POINT got;
    GetCaretPos(&got);
    EXPECT_EQ(p.x, got.x);
    EXPECT_EQ(p.y, got.y);
  }
}

TEST_F(UserCaret, TheCaretNeverReachesTheWindowsPixels) {
  CreateCaret(hwnd_, 0, 2, 8);
  SetCaretPos(4, 6);
  ShowCaret(hwnd_);
  EXPECT_EQ(RGB(255, 255, 255), PixelAt(hwnd_, 4, 6));
  EXPECT_EQ(0x000000u, PicturePixel(4, 6));  // solid: inverted white
  EXPECT_EQ(0x000000u, PicturePixel(5, 13)); // its last pixel
  EXPECT_EQ(0xFFFFFFu, PicturePixel(6, 6));  // two pixels wide
  EXPECT_EQ(0xFFFFFFu, PicturePixel(4, 14)); // eight high
}

TEST_F(UserCaret, AGreyCaretInvertsEveryOtherPixel) {
  CreateCaret(hwnd_, (HBITMAP)1, 2, 8);
  SetCaretPos(4, 6);
  ShowCaret(hwnd_);
  EXPECT_EQ(0x000000u, PicturePixel(4, 6));
  EXPECT_EQ(0xFFFFFFu, PicturePixel(5, 6));
  EXPECT_EQ(0xFFFFFFu, PicturePixel(4, 7));
  EXPECT_EQ(0x000000u, PicturePixel(5, 7));
}

TEST_F(UserCaret, PaintingHidesTheCaretUntilEndPaint) {
  CreateCaret(hwnd_, 0, 2, 8);
  SetCaretPos(4, 6);
  ShowCaret(hwnd_);
  InvalidateRect(hwnd_, NULL, FALSE);
  PAINTSTRUCT ps;
  BeginPaint(hwnd_, &ps);
  EXPECT_FALSE(Shown());
  EndPaint(hwnd_, &ps);
  EXPECT_TRUE(Shown());
}

TEST_F(UserCaret, OneCaretForTheProcessGoneWithItsOwner) {
  CreateCaret(hwnd_, 0, 2, 8);
  SetCaretPos(4, 6);
  ShowCaret(hwnd_);
  CreateCaret(other_, 0, 2, 8); // replaces the first
  EXPECT_FALSE(Shown());
  ShowCaret(hwnd_); // hwnd_ owns no caret any more
  EXPECT_FALSE(Shown());
  CreateCaret(hwnd_, 0, 2, 8);
  ShowCaret(hwnd_);
  EXPECT_TRUE(Shown());
  HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 30, 20, hwnd_, 1);
  CreateCaret(child, 0, 2, 8);
  ShowCaret(child);
  EXPECT_TRUE(Shown()); // the child covers the parent; the caret shows in the picture
  DestroyWindow(child);
  EXPECT_FALSE(Shown());
  ShowCaret(0);
  EXPECT_FALSE(Shown());
}

TEST_F(UserCaret, BlinkTimeRoundTrips) {
  UINT old = GetCaretBlinkTime();
  SetCaretBlinkTime(250);
  EXPECT_EQ(250u, GetCaretBlinkTime());
  SetCaretBlinkTime(old);
}

} // namespace
