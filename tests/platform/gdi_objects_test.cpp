// GDI objects: stock objects, SelectObject, DeleteObject's refusals, GetObject, and the
// live-object count.
#include <string.h>

#include <vector>

#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

// Each test starts with a fresh memory DC and must delete what it creates, because TearDown
// compares the live-object count with the one taken at the start. A leaked pen or DC therefore
// fails the test that leaked it.
class GdiObjects : public testing::Test {
protected:
  void SetUp() override {
    // Taken before the DC is created, so that dc_ itself has to be gone again when the counts are
    // compared.
    baseline_ = HostGdiObjectsInUse();
    dc_ = CreateCompatibleDC(0);
    ASSERT_NE(0, dc_);
  }
  void TearDown() override {
    if (dc_) DeleteDC(dc_);
    EXPECT_EQ(baseline_, HostGdiObjectsInUse());
  }
  HDC dc_ = 0;
  int baseline_ = 0;
};

TEST_F(GdiObjects, StockObjectsExistAndAreDistinct) {
  const int indexes[] = {WHITE_BRUSH, LTGRAY_BRUSH,        GRAY_BRUSH,      DKGRAY_BRUSH,
                         BLACK_BRUSH, NULL_BRUSH,          WHITE_PEN,       BLACK_PEN,
                         NULL_PEN,    OEM_FIXED_FONT,      ANSI_FIXED_FONT, ANSI_VAR_FONT,
                         SYSTEM_FONT, DEVICE_DEFAULT_FONT, DEFAULT_PALETTE, SYSTEM_FIXED_FONT};
  // Each new handle is compared with all the earlier ones, so two indexes sharing one object would
  // fail.
  std::vector<HGDIOBJ> seen;
  for (int index : indexes) {
    SCOPED_TRACE(index);
    HGDIOBJ h = GetStockObject(index);
    EXPECT_NE(0, h);
    EXPECT_EQ(h, GetStockObject(index)) << "the same handle every time";
    for (HGDIOBJ other : seen) EXPECT_NE(other, h);
    seen.push_back(h);
  }
  // 9 is the gap between NULL_PEN (8) and OEM_FIXED_FONT (10), and 17 is one past
  // SYSTEM_FIXED_FONT (16).
  EXPECT_EQ(0, GetStockObject(9));
  EXPECT_EQ(0, GetStockObject(17));
  EXPECT_EQ(0, GetStockObject(-1));
}

TEST_F(GdiObjects, StockColoursAndStyles) {
  struct StockBrush {
    int index;
    UINT style;
    COLORREF color;
  };
  const StockBrush brushes[] = {
      {WHITE_BRUSH, BS_SOLID, RGB(255, 255, 255)}, {LTGRAY_BRUSH, BS_SOLID, RGB(192, 192, 192)},
      {GRAY_BRUSH, BS_SOLID, RGB(128, 128, 128)},  {DKGRAY_BRUSH, BS_SOLID, RGB(64, 64, 64)},
      {BLACK_BRUSH, BS_SOLID, RGB(0, 0, 0)},       {NULL_BRUSH, BS_NULL, 0},
  };
  for (const StockBrush& b : brushes) {
    SCOPED_TRACE(b.index);
    LOGBRUSH lb;
    ASSERT_EQ((int)sizeof lb, GetObject(GetStockObject(b.index), sizeof lb, &lb));
    EXPECT_EQ(b.style, lb.lbStyle);
    // The colour of a BS_NULL brush has no meaning, so it is not compared.
    if (b.style == BS_SOLID) {
      EXPECT_EQ(b.color, lb.lbColor);
    }
  }
  LOGPEN lp;
  ASSERT_EQ((int)sizeof lp, GetObject(GetStockObject(NULL_PEN), sizeof lp, &lp));
  EXPECT_EQ((UINT)PS_NULL, lp.lopnStyle);
  ASSERT_EQ((int)sizeof lp, GetObject(GetStockObject(WHITE_PEN), sizeof lp, &lp));
  EXPECT_EQ(RGB(255, 255, 255), lp.lopnColor);
}

TEST_F(GdiObjects, SelectReturnsThePreviousOfTheSameKind) {
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  HFONT font = CreateFont(20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Fixed");
  // A new DC holds the stock black pen, white brush and system font. Selecting the pen first must
  // not disturb what the brush and font calls return, as each kind has its own slot.
  EXPECT_EQ(GetStockObject(BLACK_PEN), SelectObject(dc_, pen));
  EXPECT_EQ(GetStockObject(WHITE_BRUSH), SelectObject(dc_, brush));
  EXPECT_EQ(GetStockObject(SYSTEM_FONT), SelectObject(dc_, font));
  // Selecting stock objects hands back the test's own three and also releases them, without which
  // the DeleteObject calls below would be refused.
  EXPECT_EQ(pen, SelectObject(dc_, GetStockObject(NULL_PEN)));
  EXPECT_EQ(brush, SelectObject(dc_, GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(font, SelectObject(dc_, GetStockObject(ANSI_FIXED_FONT)));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(font));
}

TEST_F(GdiObjects, SelectRefusesWhatIsNoPenBrushOrFont) {
  // Emptied first so that the message found below must come from this test's refused calls.
  HostClearDebugOutput();
  HDC other = CreateCompatibleDC(0);
  EXPECT_EQ(0, SelectObject(dc_, 0x7001));
  EXPECT_EQ(0, SelectObject(dc_, other)) << "a DC is not selectable";
  EXPECT_EQ(0, SelectObject(dc_, GetStockObject(DEFAULT_PALETTE)));
  EXPECT_EQ(0, SelectObject(0x7001, GetStockObject(BLACK_PEN))) << "not a DC";
  EXPECT_NE(nullptr, strstr(HostDebugOutput(), "SelectObject"));
  // Had one of the refused calls replaced the pen, this would return something other than the
  // black pen a new DC starts with. The white pen can stay selected, since it is a stock object
  // and needs no deletion.
  EXPECT_EQ(GetStockObject(BLACK_PEN), SelectObject(dc_, GetStockObject(WHITE_PEN)))
      << "failed selections changed nothing";
  DeleteDC(other);
}

TEST_F(GdiObjects, DeleteRefusesAnObjectSelectedIntoADC) {
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  HPEN previous = (HPEN)SelectObject(dc_, pen);
  HostClearDebugOutput();
  // The refusal must leave the pen intact: the same call succeeds once the previous pen is
  // selected back.
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_NE(nullptr, strstr(HostDebugOutput(), "DeleteObject"));
  SelectObject(dc_, previous);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen)) << "already deleted";
}

TEST_F(GdiObjects, DeleteRefusesAnObjectASavedLevelWouldRestore) {
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  HBRUSH previous = (HBRUSH)SelectObject(dc_, brush);
  // The saved level records the brush as selected. The next line takes it out of the current
  // level, so from then on the saved level alone holds it.
  SaveDC(dc_);
  SelectObject(dc_, previous);
  EXPECT_FALSE(DeleteObject(brush)) << "RestoreDC would select it again";
  // -1 restores the most recent saved level, which selects the brush again. It has to be
  // deselected a second time before it can be deleted.
  RestoreDC(dc_, -1);
  SelectObject(dc_, previous);
  EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(GdiObjects, DeletingADCLeavesItsObjectsAlive) {
  HDC dc = CreateCompatibleDC(0);
  HFONT font = CreateFont(30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Fixed");
  SelectObject(dc, font);
  // The font is still selected here. Deleting the DC ends that selection, which is why
  // DeleteObject accepts the font at the end.
  EXPECT_TRUE(DeleteDC(dc));
  LOGFONT lf;
  EXPECT_EQ((int)sizeof lf, GetObject(font, sizeof lf, &lf));
  EXPECT_EQ(30, lf.lfHeight);
  EXPECT_TRUE(DeleteObject(font));
}

TEST_F(GdiObjects, StockObjectsAreNeverDeleted) {
  HGDIOBJ pen = GetStockObject(BLACK_PEN);
  // Deleting a stock object reports success but does nothing: the same handle comes back
  // afterwards and can still be selected.
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(GetStockObject(SYSTEM_FONT)));
  EXPECT_EQ(pen, GetStockObject(BLACK_PEN));
  EXPECT_EQ(pen, SelectObject(dc_, pen)) << "still selectable";
}

TEST_F(GdiObjects, DeleteRefusesDCsAndNonObjects) {
  // A DC goes through DeleteDC instead. If this call did destroy it, the GetDeviceCaps check below
  // would see 0.
  EXPECT_FALSE(DeleteObject(dc_));
  EXPECT_FALSE(DeleteObject(0));
  EXPECT_FALSE(DeleteObject(0x7FFF));
  EXPECT_NE(0, GetDeviceCaps(dc_, HORZRES)) << "the DC is still there";
}

TEST_F(GdiObjects, GetObjectCopiesTheCreationRecord) {
  HPEN pen = CreatePen(PS_DOT, 3, RGB(10, 20, 30));
  LOGPEN lp;
  // Filled with a pattern so that the fields compared below must have been written by GetObject,
  // not left over on the stack.
  memset(&lp, 0xAB, sizeof lp);
  EXPECT_EQ((int)sizeof lp, GetObject(pen, sizeof lp, &lp));
  EXPECT_EQ((UINT)PS_DOT, lp.lopnStyle);
  EXPECT_EQ(3, lp.lopnWidth.x);
  EXPECT_EQ(RGB(10, 20, 30), lp.lopnColor);
  EXPECT_EQ(2, GetObject(pen, 2, &lp)) << "copies at most size bytes";
  EXPECT_EQ((int)sizeof lp, GetObject(pen, 0, NULL)) << "null buffer: the size";
  // The negative height must come back as -24, so the record keeps the request as given and not a
  // size worked out from it.
  HFONT font = CreateFont(-24, 10, 0, 0, FW_BOLD, 1, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "FixedSys");
  LOGFONT lf;
  EXPECT_EQ((int)sizeof lf, GetObject(font, sizeof lf, &lf));
  EXPECT_EQ(-24, lf.lfHeight);
  EXPECT_EQ(10, lf.lfWidth);
  EXPECT_EQ(FW_BOLD, lf.lfWeight);
  EXPECT_EQ(1, lf.lfItalic);
  EXPECT_STREQ("FixedSys", lf.lfFaceName);
  // The buffer is large enough, so the 0 comes from the handle being a DC, which has no creation
  // record to copy.
  EXPECT_EQ(0, GetObject(dc_, sizeof lf, &lf));
  DeleteObject(pen);
  DeleteObject(font);
}

TEST_F(GdiObjects, CreationRefusesBadArguments) {
  // A pattern brush described with 0 where its bitmap handle belongs.
  LOGBRUSH pattern = {BS_PATTERN, 0, 0};
  // Pen styles run from PS_SOLID (0) to PS_INSIDEFRAME (6), so 7 is the first invalid one.
  EXPECT_EQ(0, CreatePen(7, 1, 0));
  EXPECT_EQ(0, CreatePenIndirect(NULL));
  EXPECT_EQ(0, CreateBrushIndirect(&pattern));
  EXPECT_EQ(0, CreateBrushIndirect(NULL));
  EXPECT_EQ(0, CreateFontIndirect(NULL));
  EXPECT_EQ(0, CreateFont(5000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Fixed"))
      << "a cell beyond 4,096 pixels";
}

TEST_F(GdiObjects, InUseCountsLiveObjectsOnly) {
  int before = HostGdiObjectsInUse();
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  HBRUSH brush = CreateSolidBrush(0);
  HFONT font = CreateFont(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Fixed");
  HDC dc = CreateCompatibleDC(0);
  // Pen, brush, font and DC make four, so DCs are counted together with the drawing objects.
  EXPECT_EQ(before + 4, HostGdiObjectsInUse());
  GetStockObject(GRAY_BRUSH);
  EXPECT_EQ(before + 4, HostGdiObjectsInUse()) << "stock objects do not count";
  DeleteObject(pen);
  DeleteObject(brush);
  EXPECT_EQ(before + 2, HostGdiObjectsInUse());
  DeleteObject(font);
  DeleteDC(dc);
  EXPECT_EQ(before, HostGdiObjectsInUse());
}

TEST_F(GdiObjects, ADeletedHandleIsNotReusedAtOnce) {
  HPEN first = CreatePen(PS_SOLID, 1, 0);
  DeleteObject(first);
  HPEN second = CreatePen(PS_SOLID, 1, 0);
  // If the handle were handed out again at once, the stale delete below would destroy the second
  // pen through the first one's handle.
  EXPECT_NE(first, second);
  EXPECT_FALSE(DeleteObject(first)) << "the stale handle stays invalid";
  DeleteObject(second);
}

} // namespace
