// Window pictures: a parent's pixels with its shown children's pixels at their places,
// their frames and scroll bars, clipping to the parent, and the PNG file.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "platform/internal/user_picture.h"
#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);

class UserPicture : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    parent_ = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 80);
    DrainQueue();
    FillClient(parent_, kBlue);
  }
  // The picture's pixel at (x, y) as a COLORREF.
  COLORREF At(int x, int y) {
    Surface* s = UserComposeWindow(parent_);
    COLORREF c = SurfaceColorFromPixel(s->pixels[y * s->width + x]);
    SurfaceDestroy(s);
    return c;
  }
  HWND parent_ = 0;
};

TEST_F(UserPicture, ChildrenAppearAtTheirPlacesWithTheirFrames) {
  HWND child = Make(WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 20, 30, 20, parent_, 1);
  HWND grandchild = Make(WS_CHILD | WS_VISIBLE, 5, 5, 4, 4, child, 2);
  DrainQueue();
  FillClient(child, kRed);
  FillClient(grandchild, kGreen);
  const struct {
    const char* label;
    int x, y;
    COLORREF color;
  } cases[] = {
      {"parent", 5, 5, kBlue},          {"child's frame", 10, 20, RGB(0, 0, 0)},
      {"child's frame, far corner", 39, 39, RGB(0, 0, 0)},
      {"child's client area", 11, 21, kRed}, {"grandchild", 16, 26, kGreen},
      {"grandchild's last pixel", 19, 29, kGreen}, {"after the grandchild", 20, 30, kRed},
      {"right of the child", 40, 25, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.color, At(c.x, c.y));
  }
  // The parent's own pixels under the child are untouched.
  EXPECT_EQ(kBlue, PixelAt(parent_, 11, 21));
}

TEST_F(UserPicture, HiddenChildrenAreLeftOut) {
  HWND child = Make(WS_CHILD, 10, 10, 20, 20, parent_, 1);
  FillClient(child, kRed);
  EXPECT_EQ(kBlue, At(15, 15));
  ShowWindow(child, SW_SHOWNA);
  EXPECT_EQ(kRed, At(15, 15));
}

TEST_F(UserPicture, ChildrenAreClippedToTheParent) {
  HWND child = Make(WS_CHILD | WS_VISIBLE, 90, 70, 30, 30, parent_, 1);
  FillClient(child, kRed);
  EXPECT_EQ(kRed, At(99, 79));
  EXPECT_EQ(kBlue, At(89, 79));
}

TEST_F(UserPicture, AScrollBarShowsItsThumbAtThePosition) {
  HWND child = Make(WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 40, 80, parent_, 1);
  FillClient(child, kRed);
  // The bar is x 23..40; arrow boxes of 17 at both ends, a 17-pixel thumb between.
  EXPECT_EQ(RGB(0, 0, 0), At(30, 17)); // thumb's top edge at position 0
  EXPECT_NE(RGB(0, 0, 0), At(30, 46));
  SetScrollPos(child, SB_VERT, 100, TRUE);
  EXPECT_NE(RGB(0, 0, 0), At(30, 17));
  EXPECT_EQ(RGB(0, 0, 0), At(30, 46)); // 17 + (80 - 34 - 17)
  EXPECT_EQ(kRed, At(22, 40));
}

TEST_F(UserPicture, HostSaveWindowPngWritesAPngFile) {
  char path[] = "/tmp/user_picture_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(1, HostSaveWindowPng(parent_, path));
  FILE* f = fopen(path, "rb");
  ASSERT_NE(nullptr, f);
  unsigned char magic[8] = {};
  EXPECT_EQ(8u, fread(magic, 1, 8, f));
  fclose(f);
  unlink(path);
  EXPECT_EQ(0, memcmp(magic, "\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(0, HostSaveWindowPng(parent_, "/nonexistent-folder/picture.png"));
  EXPECT_EQ(0, HostSaveWindowPng(0x8FFF, path));
  EXPECT_EQ(0, HostSaveWindowPng(parent_, NULL));
}

} // namespace
