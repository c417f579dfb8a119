/*
 * window_size_test.cpp - every window size the coordinates allow, from nothing to 32,767 x
 * 32,767, at negative places, partly outside the parent and partly off the screen: made
 * at that size, moved to it, given a text, scrolled and painted, the control ends each step
 * with a sound document and a screen that matches a fresh rendering of what can be seen.
 * And a new size or font followed by a scroll before any paint.
 */
#include <ctype.h>

#include "control/instance.h"
#include "control/messages.h"
#include "common/test_parent.h"
#include "scroll_fixture.h"
#include "store/doc_checker.h"
#include "support/oracle.h"

namespace {

struct SizeCase {
  const char* label;
  int x, y, width, height; /* the control's window rectangle in the parent */
  int parentX, parentY;    /* where the 240 x 180 parent stands on the 1024 x 768 screen */
};

const SizeCase kSizes[] = {
    {"0 x 0", 0, 0, 0, 0, 0, 0},
    {"1 x 1", 0, 0, 1, 1, 0, 0},
    {"2 x 1", 0, 0, 2, 1, 0, 0},
    {"3 x 260", 0, 0, 3, 260, 0, 0},
    {"one pixel inside the scroll bar", 0, 0, 18, 100, 0, 0},
    {"too low for one line", 0, 0, 120, 10, 0, 0},
    {"1,000 x 32,767", 0, 0, 1000, 32767, 0, 0},
    {"32,767 x 32,767", 0, 0, 32767, 32767, 0, 0},
    {"at a negative place", -60, -40, 200, 150, 0, 0},
    {"partly outside the parent", 150, 100, 200, 200, 0, 0},
    {"partly off the screen", 50, 40, 300, 200, 900, 650},
    {"wholly outside the parent", 300, 0, 200, 200, 0, 0},
};

class WindowSizeTest : public ScrollTest, public ::testing::WithParamInterface<SizeCase> {
 protected:
  void SetUp() override {
    ScrollTest::SetUp();
    const SizeCase& c = GetParam();
    /* Small, so that the comparisons read few pixels. */
    ASSERT_TRUE(MoveWindow(parent_, c.parentX, c.parentY, 240, 180, TRUE));
    UpdateWindow(parent_);
  }
  /* The document is sound and what can be seen is what a fresh rendering shows. */
  static void ExpectSettled(HWND control, const char* step) {
    SCOPED_TRACE(step);
    UpdateWindow(control);
    DocCheckOptions options;
    options.allowEqualNeighbours = true; /* a host's text may repeat sequences */
    EXPECT_EQ("", CheckDocument(GetViewInfo(control), options));
    /* Nothing stays due, also where nothing can be painted. */
    EXPECT_EQ(GetViewInfo(control)->layoutValid, 1);
    EXPECT_TRUE(MatchesFreshRender(control));
  }
  void MoveToSize() {
    const SizeCase& c = GetParam();
    ASSERT_TRUE(MoveWindow(control_, c.x, c.y, c.width, c.height, TRUE));
  }
};

const char kText[] =
    "\x1b\x01\x1bOne two three four five six seven eight nine ten\r\n"
    "\x1b\x02\x1bzwei drei\x1b\x01\x1b vier\r\n\r\n"
    "L4\r\nL5\r\nL6\r\nL7\r\nL8\r\nL9\r\nL10\r\nL11\r\nL12\r\nL13\r\nL14\r\nL15\r\nL16\r\n"
    "L17\r\nL18\r\nL19\r\nL20\r\nL21\r\nL22\r\nL23\r\nL24\r\nL25";

TEST_P(WindowSizeTest, MadeAtTheSizeItSettles) {
  const SizeCase& c = GetParam();
  ViewCreateParams params = CreationParams();
  HWND control = CreateWindow("POLYEDIT", "", WS_CHILD | WS_VISIBLE, c.x, c.y, c.width,
                              c.height, parent_, (HMENU)8, 0, &params);
  ASSERT_NE(control, 0);
  RECT client;
  GetClientRect(control, &client);
  EXPECT_EQ(c.height, client.bottom); /* the scroll bar takes its width only */
  ExpectSettled(control, "created");
  EXPECT_EQ(SendMessage(control, VM_SETTEXT, 0, (LPARAM)kText), 0);
  ExpectSettled(control, "text set");
  DestroyWindow(control);
}

TEST_P(WindowSizeTest, MovedToTheSizeItSettlesThroughTextScrollsAndPaints) {
  MoveToSize();
  ExpectSettled(control_, "moved");
  ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM)kText), 0);
  ExpectSettled(control_, "text set");
  const struct {
    const char* step;
    WORD code;
    WORD position;
  } scrolls[] = {
      {"line down", SB_LINEDOWN, 0}, {"page down", SB_PAGEDOWN, 0},
      {"thumb to the middle", SB_THUMBPOSITION, 50}, {"line up", SB_LINEUP, 0},
      {"page up", SB_PAGEUP, 0}, {"to the bottom", SB_BOTTOM, 0},
  };
  for (const auto& s : scrolls) {
    SendMessage(control_, WM_VSCROLL, s.code, MAKELPARAM(s.position, 0));
    ExpectSettled(control_, s.step);
  }
  InvalidateRect(control_, NULL, TRUE);
  ExpectSettled(control_, "painted whole");
  ASSERT_TRUE(MoveWindow(control_, 10, 10, 150, 120, TRUE));
  ExpectSettled(control_, "back to an ordinary size");
}

/* A host that resizes the control or gives it a font and scrolls before the window is
   painted: the step starts from lines wrapped for the new size or font, not the former. */
TEST_F(ScrollTest, AScrollBeforeThePaintStepsFromTheNewGeometry) {
  HFONT font = CreateFixedFont(20, 10);
  const struct {
    const char* label;
    bool newFont;
  } changes[] = {{"narrower", false}, {"another font", true}};
  for (const auto& change : changes) {
    SCOPED_TRACE(change.label);
    std::vector<std::string> paragraphs = {"one two three four five six seven eight"};
    for (const std::string& line : NumberedLines(20)) paragraphs.push_back(line);
    SetParagraphs(paragraphs);
    ASSERT_TRUE(MoveWindow(control_, 0, 0, ClientWidth() + GetSystemMetrics(SM_CXVSCROLL),
                           ClientHeight(), TRUE));
    Show();
    if (change.newFont)
      ASSERT_EQ(SendMessage(control_, VM_SETFONT, (WPARAM)font, 0), 0);
    else
      ASSERT_TRUE(MoveWindow(control_, 0, 0, 60 + GetSystemMetrics(SM_CXVSCROLL), ClientHeight(),
                             TRUE));
    ASSERT_NE(View()->layoutValid, 1); /* due, and not painted yet */
    Scroll(SB_LINEDOWN);
    UpdateWindow(control_);
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
  DeleteObject(font);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSizeTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                           std::string name;
                           for (const char* p = info.param.label; *p; p++)
                             if (isalnum((unsigned char)*p)) name += *p;
                           return name;
                         });

}  // namespace
