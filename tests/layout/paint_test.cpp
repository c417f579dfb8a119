/*
 * paint_test.cpp - painting: the background alone for an empty document, ruled lines at
 * the documented rows and their pen, a paint rectangle of one row redrawing that row
 * only, the CR never drawn, no font requests without sequences, the selection laid over
 * a repaint again, laziness of the first paint, the band repaint of the redisplay, and a
 * host loading a coded text with VM_SETTEXT.
 */
#include <gtest/gtest.h>

#include <vector>

#include "control/messages.h"
#include "display/repaint_rows.h"
#include "interact/highlight.h"
#include "layout_fixture.h"
#include "store/document.h"
#include "winhost.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);

int CountColor(const std::vector<COLORREF>& pixels, COLORREF color) {
  int n = 0;
  for (COLORREF p : pixels) n += p == color;
  return n;
}

class PaintTest : public LayoutTest {
 protected:
  /* Covers the whole client area with red. */
  void FillRed() {
    HDC hdc = GetDC(control_);
    HBRUSH red = CreateSolidBrush(kRed);
    RECT all = {0, 0, (int16_t)ClientWidth(), (int16_t)ClientHeight()};
    FillRect(hdc, &all, red);
    DeleteObject(red);
    ReleaseDC(control_, hdc);
  }
  bool Empty(RECT* update) { return !GetUpdateRect(control_, update, FALSE); }
};

TEST_F(PaintTest, AnEmptyDocumentPaintsTheBackgroundOnly) {
  SetParagraphs({"<1>"});
  Repaint();
  std::vector<COLORREF> pixels = Pixels();
  EXPECT_EQ(CountColor(pixels, kWhite), (int)pixels.size());
  EXPECT_EQ(View()->layoutValid, 1);
}

TEST_F(PaintTest, RuledLinesUnderEveryLineSlot) {
  SetParagraphs({"<1>ab"});
  EXPECT_EQ(SendMessage(control_, VM_SETRULECOLOR, 0, (LPARAM)kRed), 0); /* rules off: stored */
  EXPECT_EQ(View()->rulePen, 0);
  int objects = HostGdiObjectsInUse();
  EXPECT_EQ(SendMessage(control_, VM_SHOWRULES, 1, 0), 0);
  EXPECT_EQ(SendMessage(control_, VM_SHOWRULES, 1, 0), 0);
  EXPECT_EQ(HostGdiObjectsInUse(), objects + 1); /* one pen, however often */
  UpdateWindow(control_);
  const std::vector<COLORREF> pixels = Pixels();
  auto at = [&](int x, int y) { return pixels[y * ClientWidth() + x]; };
  std::vector<int> ruled;
  for (int y = 0; y < ClientHeight(); y++) {
    int red = 0;
    for (int x = 0; x < ClientWidth(); x++) red += at(x, y) == kRed;
    if (red > 0) {
      EXPECT_EQ(red, ClientWidth()) << "row " << y;
      ruled.push_back(y);
    }
  }
  EXPECT_EQ(ruled, std::vector<int>({19, 35, 51, 67, 83})); /* 4 + 16 k - 1, five slots */
  int ink = 0; /* the text lies over them */
  for (int y = 4; y < 19; y++)
    for (int x = 10; x < 26; x++) ink += at(x, y) != kWhite;
  EXPECT_GT(ink, 0);
  EXPECT_EQ(SendMessage(control_, VM_SHOWRULES, 0, 0), 0);
  EXPECT_EQ(HostGdiObjectsInUse(), objects);
  UpdateWindow(control_);
  EXPECT_EQ(CountColor(Pixels(), kRed), 0);
}

TEST_F(PaintTest, RuleColourMessages) {
  RECT update;
  UpdateWindow(control_);
  EXPECT_EQ(SendMessage(control_, VM_SETRULECOLOR, 0, 0), 0); /* the current colour */
  EXPECT_TRUE(Empty(&update));
  EXPECT_EQ(SendMessage(control_, VM_SETRULECOLOR, 0, (LPARAM)kRed), 0);
  EXPECT_FALSE(Empty(&update)); /* repainted even with the rules off */
  EXPECT_EQ(View()->ruleColor, kRed);
  EXPECT_EQ(View()->rulePen, 0);
  SendMessage(control_, VM_SHOWRULES, 1, 0);
  HPEN pen = View()->rulePen;
  EXPECT_NE(pen, 0);
  EXPECT_EQ(SendMessage(control_, VM_SETRULECOLOR, 0, (LPARAM)RGB(0, 0, 255)), 0);
  EXPECT_NE(View()->rulePen, 0);
  /* A pen that cannot be created: 1, no pen, the colour kept. */
  HostFail(HOST_FAIL_GDI, 0, 1);
  EXPECT_EQ(SendMessage(control_, VM_SETRULECOLOR, 0, (LPARAM)RGB(0, 255, 0)), 1);
  HostFail(HOST_FAIL_GDI, 0, 0);
  EXPECT_EQ(View()->rulePen, 0);
  EXPECT_EQ(View()->ruleColor, RGB(0, 255, 0));
}

TEST_F(PaintTest, APaintRectangleOfOneRowRedrawsThatRowOnly) {
  SetParagraphs({"<1>aaa", "<2>bbb", "<3>ccc", "<1>ddd", "<2>eee"});
  Repaint();
  FillRed();
  Requests().clear();
  RECT lowerHalfOfRow3 = {0, 44, (int16_t)ClientWidth(), 52};
  InvalidateRect(control_, &lowerHalfOfRow3, TRUE);
  UpdateWindow(control_);
  EXPECT_EQ(RequestCodes(), std::vector<int>({3})); /* only row 3's line was drawn */
  const std::vector<COLORREF> pixels = Pixels();
  for (int y = 0; y < ClientHeight(); y++)
    for (int x = 0; x < ClientWidth(); x += 7) {
      bool inside = y >= 44 && y < 52;
      if ((pixels[y * ClientWidth() + x] == kRed) == inside) ADD_FAILURE() << x << "," << y;
    }
}

TEST_F(PaintTest, TheCrIsNeverDrawn) {
  SetParagraphs({"<1>ab<2>", "<3>"});
  Repaint(); /* lays out */
  Requests().clear();
  Repaint();
  EXPECT_EQ(RequestCodes(), std::vector<int>({1})); /* neither <2> nor the empty <3> line */
}

TEST_F(PaintTest, TheSelectionSurvivesARepaint) {
  SetParagraphs({"<1>abc def", "<2>ghi"});
  Repaint();
  std::vector<COLORREF> plain = Pixels();
  EXPECT_EQ(SendMessage(control_, VM_SETSEL, 1, MAKELPARAM(2, 9)), 0);
  std::vector<COLORREF> selected = Pixels();
  EXPECT_FALSE(selected == plain);
  Repaint();
  EXPECT_TRUE(Pixels() == selected);
}

TEST_F(PaintTest, TheFirstPaintWrapsOnlyTheWindow) {
  SetParagraphs({"<1>a", "<1>b", "<1>c", "<1>d", "<1>e", "<1>f", "<1>g", "<1>h"});
  Repaint();
  EXPECT_EQ(Marks(), std::vector<WORD>({0, 0, 0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(View()->viewLines, 5);
}

TEST_F(PaintTest, RepaintRowsErasesTheBandAndTheRightOfAChangedRow) {
  SetParagraphs({"<1>aaa", "<1>bbbbbb", "<1>ccc", "<1>ddd"});
  Repaint();
  FillRed();
  Notifications().clear();
  RECT text = View()->textRect;
  EXPECT_EQ(RepaintRows(View(), control_, 2, 3, 16, TextPosMake(2, 3), &text, 10, 4, 1), 0);
  EXPECT_EQ(Notifications(), std::vector<int>({VN_UPDATE}));
  /* Count red and white pixels per band: row 1 and row 4 untouched, row 2 erased from
     (2, 3) at x = 26 on only, row 3 erased whole. */
  const std::vector<COLORREF> pixels = Pixels();
  auto count = [&](int left, int right, int top, int bottom, COLORREF color) {
    int n = 0;
    for (int y = top; y < bottom; y++)
      for (int x = left; x < right; x++) n += pixels[y * ClientWidth() + x] == color;
    return n;
  };
  EXPECT_EQ(count(0, 200, 0, 20, kWhite), 0);
  EXPECT_EQ(count(0, 26, 20, 36, kWhite), 0);
  EXPECT_EQ(count(26, 200, 20, 36, kRed), 0);
  EXPECT_EQ(count(0, 200, 36, 52, kRed), 0);
  EXPECT_EQ(count(0, 200, 52, 68, kWhite), 0);
  HostFail(HOST_FAIL_GDI, 0, 1);    /* no brush: the band is left to a paint, done at once */
  EXPECT_EQ(RepaintRows(View(), control_, 4, 4, 16, TextPosMake(4, 1), &text, 10, 4, 0), 0);
  HostFail(HOST_FAIL_GDI, 0, 0);
  const std::vector<COLORREF> after = Pixels();
  int redInRow4 = 0;
  for (int y = 52; y < 68; y++)
    for (int x = 0; x < 200; x++) redInRow4 += after[y * ClientWidth() + x] == kRed;
  EXPECT_EQ(redInRow4, 0);
  EXPECT_FALSE(GetUpdateRect(control_, NULL, FALSE));
  EXPECT_EQ(Notifications(), std::vector<int>({VN_UPDATE, VN_UPDATE}));
}

TEST_F(PaintTest, AHostLoadsCodedTextAndPaints) {
  std::string text = Coded("<1>One <2>two\r\n<3>three four five six seven eight nine ten");
  ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM)text.c_str()), 0);
  UpdateWindow(control_);
  EXPECT_EQ(ParagraphCount(View()), 2);
  EXPECT_EQ(View()->layoutValid, 1);
  EXPECT_GE(View()->viewLines, 3); /* paragraph 2 is wrapped */
  EXPECT_EQ(LineChars(1), std::vector<WORD>({8}));
  EXPECT_NE(CountColor(Pixels(), kWhite), ClientWidth() * ClientHeight());
}

class NoSequencePaintTest : public PaintTest {
 protected:
  WORD EscLen() const override { return 0; }
};

TEST_F(NoSequencePaintTest, NoFontRequests) {
  SetParagraphs({"abc def"});
  Repaint();
  EXPECT_TRUE(Requests().empty());
  EXPECT_NE(CountColor(Pixels(), kWhite), ClientWidth() * ClientHeight());
}

}  // namespace
