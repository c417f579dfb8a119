// Device contexts: creation of printer DCs, information contexts and memory DCs, their
// initial attributes, SaveDC / RestoreDC nesting, DeleteDC, GetDeviceCaps.
#include <string.h>

#include <vector>

#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

// Gives each test a printer DC and checks that the test leaves as many GDI objects in use as it
// found.
class GdiDC : public testing::Test {
protected:
  void SetUp() override {
    // The count is taken before the DC is created, so a DC that is not deleted shows up as a
    // difference.
    baseline_ = HostGdiObjectsInUse();
    dc_ = CreateDC("VPRINTER", "Test printer", NULL, NULL);
    ASSERT_NE(0, dc_);
  }
  void TearDown() override {
    // TearDown also runs when the assertion in SetUp has failed, and then there is no DC to
    // delete.
    if (dc_) {
      EXPECT_TRUE(DeleteDC(dc_));
    }
    // The fonts go after the DC, because a font may still be selected into it and a selected
    // object must not be deleted.
    for (HGDIOBJ obj : created_) EXPECT_TRUE(DeleteObject(obj));
    EXPECT_EQ(baseline_, HostGdiObjectsInUse());
  }
  // The fixture owns the font and deletes it in TearDown, so callers must not.
  HFONT Font(int height, int width) {
    HFONT f = CreateFont(height, width, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                         FIXED_PITCH, "Fixed");
    EXPECT_NE(0, f);
    created_.push_back(f);
    return f;
  }
  // Measures the font selected at the moment, which lets a test tell by height which font a
  // restore brought back.
  int FontHeight() {
    TEXTMETRIC tm;
    EXPECT_TRUE(GetTextMetrics(dc_, &tm));
    return tm.tmHeight;
  }
  HDC dc_ = 0;
  int baseline_ = 0;
  std::vector<HGDIOBJ> created_;
};

TEST_F(GdiDC, StartsWithTheDocumentedAttributes) {
  EXPECT_EQ(RGB(0, 0, 0), GetTextColor(dc_));
  EXPECT_EQ(RGB(255, 255, 255), GetBkColor(dc_));
  EXPECT_EQ(OPAQUE, GetBkMode(dc_));
  EXPECT_EQ((UINT)(TA_LEFT | TA_TOP), GetTextAlign(dc_));
  EXPECT_EQ(R2_COPYPEN, GetROP2(dc_));
  // The origin and the position come packed in one value, x in the low word and y in the high
  // word, so 0 stands for (0, 0).
  EXPECT_EQ(0u, GetViewportOrg(dc_));
  EXPECT_EQ(0u, GetCurrentPosition(dc_));
  EXPECT_EQ(16, FontHeight());
  // The stock objects are selected: selecting them again hands them back.
  EXPECT_EQ(GetStockObject(SYSTEM_FONT), SelectObject(dc_, GetStockObject(SYSTEM_FONT)));
  EXPECT_EQ(GetStockObject(BLACK_PEN), SelectObject(dc_, GetStockObject(BLACK_PEN)));
  EXPECT_EQ(GetStockObject(WHITE_BRUSH), SelectObject(dc_, GetStockObject(WHITE_BRUSH)));
}

// Each call's return value checks what the call before it stored: the second SetTextColor hands
// back RGB(1, 2, 3).
TEST_F(GdiDC, SetRoutinesReturnThePreviousValue) {
  EXPECT_EQ(RGB(0, 0, 0), SetTextColor(dc_, RGB(1, 2, 3)));
  EXPECT_EQ(RGB(1, 2, 3), SetTextColor(dc_, RGB(4, 5, 6)));
  EXPECT_EQ(RGB(255, 255, 255), SetBkColor(dc_, RGB(7, 8, 9)));
  EXPECT_EQ(OPAQUE, SetBkMode(dc_, TRANSPARENT));
  EXPECT_EQ(0, SetBkMode(dc_, 3)) << "an unknown mode is refused";
  // The refused call must leave the earlier mode in force.
  EXPECT_EQ(TRANSPARENT, GetBkMode(dc_));
  EXPECT_EQ(R2_COPYPEN, SetROP2(dc_, R2_XORPEN));
  // Raster operation codes run from 1 to 16, so 17 is just outside the range.
  EXPECT_EQ(0, SetROP2(dc_, 17));
  EXPECT_EQ(R2_XORPEN, GetROP2(dc_));
  EXPECT_EQ(0u, SetViewportOrg(dc_, 10, -20));
  // The negative y comes back as a 16-bit pattern in the high word: -20 is 0xFFEC.
  EXPECT_EQ(MAKELONG(10, (WORD)-20), (LONG)GetViewportOrg(dc_));
}

// Each level restores the font, the colours, the modes and the position saved with it.
TEST_F(GdiDC, SaveAndRestoreNest) {
  struct Level {
    int fontHeight;
    COLORREF text;
    COLORREF back;
    int mode;
    int x;
  };
  const Level levels[] = {
      {20, RGB(255, 0, 0), RGB(0, 0, 255), TRANSPARENT, 5},
      {30, RGB(0, 255, 0), RGB(9, 9, 9), OPAQUE, 6},
      {40, RGB(0, 0, 255), RGB(8, 8, 8), TRANSPARENT, 7},
  };
  for (int i = 0; i < 3; i++) {
    // Saving comes before the changes, so level i + 1 holds the values of levels[i - 1], and level
    // 1 holds the initial attributes. SaveDC returns the number of the level it made.
    EXPECT_EQ(i + 1, SaveDC(dc_));
    SelectObject(dc_, Font(levels[i].fontHeight, 0));
    SetTextColor(dc_, levels[i].text);
    SetBkColor(dc_, levels[i].back);
    SetBkMode(dc_, levels[i].mode);
    MoveToEx(dc_, levels[i].x, 0, NULL);
  }
  for (int i = 2; i >= 0; i--) {
    SCOPED_TRACE(testing::Message() << "restoring level " << i + 1);
    // Undoing level 3 brings back the 30 high font of levels[1]; undoing level 1 brings back the
    // default font, 16 high.
    int expectedHeight = i > 0 ? levels[i - 1].fontHeight : 16;
    EXPECT_TRUE(RestoreDC(dc_, -1));
    EXPECT_EQ(expectedHeight, FontHeight());
    EXPECT_EQ(i > 0 ? levels[i - 1].text : RGB(0, 0, 0), GetTextColor(dc_));
    EXPECT_EQ(i > 0 ? levels[i - 1].back : RGB(255, 255, 255), GetBkColor(dc_));
    EXPECT_EQ(i > 0 ? levels[i - 1].mode : OPAQUE, GetBkMode(dc_));
    EXPECT_EQ(i > 0 ? levels[i - 1].x : 0, (int)LOWORD(GetCurrentPosition(dc_)));
  }
  EXPECT_FALSE(RestoreDC(dc_, -1)) << "nothing is saved any more";
}

// Level n holds the text colour RGB(n, n, n), so the colour after a restore shows which level was
// used. A positive argument names a level, a negative one counts back from the latest.
TEST_F(GdiDC, RestoreToAnAbsoluteOrRelativeLevel) {
  SetTextColor(dc_, RGB(1, 1, 1));
  EXPECT_EQ(1, SaveDC(dc_));
  SetTextColor(dc_, RGB(2, 2, 2));
  EXPECT_EQ(2, SaveDC(dc_));
  SetTextColor(dc_, RGB(3, 3, 3));
  EXPECT_EQ(3, SaveDC(dc_));
  SetTextColor(dc_, RGB(4, 4, 4));
  EXPECT_FALSE(RestoreDC(dc_, 4)) << "level 4 was never saved";
  EXPECT_FALSE(RestoreDC(dc_, 0));
  // Only three levels are saved, so four steps back is out of range. The restore that follows
  // shows that the refused calls dropped no level.
  EXPECT_FALSE(RestoreDC(dc_, -4));
  EXPECT_TRUE(RestoreDC(dc_, -2)); // back to level 2, dropping 3
  EXPECT_EQ(RGB(2, 2, 2), GetTextColor(dc_));
  EXPECT_EQ(2, SaveDC(dc_)) << "the next save is level 2 again";
  // Going to level 1 also discards the level 2 just saved. Level 1 itself is used up as well, so
  // the same call fails the second time.
  EXPECT_TRUE(RestoreDC(dc_, 1));
  EXPECT_EQ(RGB(1, 1, 1), GetTextColor(dc_));
  EXPECT_FALSE(RestoreDC(dc_, 1));
}

TEST(GdiDCNoneSaved, RestoreFailsAndWarns) {
  HDC dc = CreateCompatibleDC(0);
  ASSERT_NE(0, dc);
  // Earlier output is cleared so that the text found below can only come from this call.
  HostClearDebugOutput();
  EXPECT_FALSE(RestoreDC(dc, -1));
  EXPECT_NE(nullptr, strstr(HostDebugOutput(), "RestoreDC"));
  EXPECT_TRUE(DeleteDC(dc));
}

TEST(GdiDCCreate, OnlyTheVirtualPrinterDriver) {
  int baseline = HostGdiObjectsInUse();
  EXPECT_EQ(0, CreateDC("DISPLAY", NULL, NULL, NULL));
  EXPECT_EQ(0, CreateDC("PSCRIPT", "PostScript", "LPT1:", NULL));
  EXPECT_EQ(0, CreateDC(NULL, NULL, NULL, NULL));
  EXPECT_EQ(0, CreateIC("HPPCL", NULL, NULL, NULL));
  // The refused calls must not leave an object behind either.
  EXPECT_EQ(baseline, HostGdiObjectsInUse());
  HDC lower = CreateDC("vprinter", NULL, NULL, NULL);
  EXPECT_NE(0, lower) << "driver names ignore case";
  EXPECT_EQ(baseline + 1, HostGdiObjectsInUse());
  EXPECT_TRUE(DeleteDC(lower));
  EXPECT_FALSE(DeleteDC(lower)) << "a deleted DC is no DC";
  EXPECT_EQ(baseline, HostGdiObjectsInUse());
}

// Checks a DC, a created pen and a stock object, since all three kinds share one range of handles.
TEST(GdiDCCreate, HandlesAreOddAndInTheGdiRange) {
  HDC a = CreateCompatibleDC(0);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  for (HANDLE h : {a, (HANDLE)pen, (HANDLE)GetStockObject(WHITE_BRUSH)}) {
    SCOPED_TRACE(h);
    EXPECT_EQ(1, h & 1);
    EXPECT_GE(h, 0x0011);
    EXPECT_LE(h, 0x7FFF);
  }
  EXPECT_NE(a, pen);
  DeleteObject(pen);
  DeleteDC(a);
}

TEST(GdiDCCreate, InformationContextMeasuresButDrawsNothing) {
  HDC ic = CreateIC("VPRINTER", "Test", NULL, NULL);
  ASSERT_NE(0, ic);
  EXPECT_EQ(300, GetDeviceCaps(ic, LOGPIXELSY));
  // The information context still answers questions: three characters of the default font, 8 by 16
  // each, measure 24 by 16.
  EXPECT_EQ(MAKELONG(24, 16), (LONG)GetTextExtent(ic, "abc", 3));
  EXPECT_FALSE(TextOut(ic, 0, 0, "abc", 3));
  EXPECT_FALSE(PatBlt(ic, 0, 0, 10, 10, BLACKNESS));
  EXPECT_EQ(CLR_INVALID, GetPixel(ic, 0, 0));
  EXPECT_EQ(SP_ERROR, Escape(ic, STARTDOC, 4, "name", NULL));
  EXPECT_TRUE(DeleteDC(ic));
}

// A memory DC starts with a bitmap of one pixel, so (0, 0) can be set and read while (1, 0) lies
// outside. Its resolution follows the DC it was made from: 96 for the screen (handle 0), 300 for
// the printer.
TEST(GdiDCCreate, MemoryDCHasOnePixelAndTheModelsDevice) {
  HDC printer = CreateDC("VPRINTER", NULL, NULL, NULL);
  HDC screenMem = CreateCompatibleDC(0);
  HDC printerMem = CreateCompatibleDC(printer);
  ASSERT_NE(0, screenMem);
  ASSERT_NE(0, printerMem);
  EXPECT_EQ(96, GetDeviceCaps(screenMem, LOGPIXELSX));
  EXPECT_EQ(300, GetDeviceCaps(printerMem, LOGPIXELSX));
  EXPECT_NE(CLR_INVALID, SetPixel(screenMem, 0, 0, RGB(10, 20, 30)));
  EXPECT_EQ(RGB(10, 20, 30), GetPixel(screenMem, 0, 0));
  EXPECT_EQ(CLR_INVALID, GetPixel(screenMem, 1, 0));
  // The value is odd and within the range that handles have, so it is refused for naming no DC and
  // not for its form.
  EXPECT_EQ(0, CreateCompatibleDC(0x7001)) << "not a DC";
  DeleteDC(printerMem);
  DeleteDC(screenMem);
  DeleteDC(printer);
}

TEST(GdiDeviceCaps, ScreenAndPrinter) {
  HDC screen = CreateCompatibleDC(0);
  HDC printer = CreateDC("VPRINTER", NULL, NULL, NULL);
  struct Cap {
    const char* name;
    int index;
    int screen;
    int printer;
  };
  // The sizes are in millimetres and agree with pixels and resolution: 1024 / 96 * 25.4 is 271
  // rounded, and 3150 / 300 * 25.4 is 267.
  const Cap caps[] = {
      {"HORZRES", HORZRES, 1024, 2400},
      {"VERTRES", VERTRES, 768, 3150},
      {"LOGPIXELSX", LOGPIXELSX, 96, 300},
      {"LOGPIXELSY", LOGPIXELSY, 96, 300},
      {"BITSPIXEL", BITSPIXEL, 24, 24},
      {"PLANES", PLANES, 1, 1},
      {"TECHNOLOGY", TECHNOLOGY, DT_RASDISPLAY, DT_RASPRINTER},
      {"HORZSIZE", HORZSIZE, 271, 203},
      {"VERTSIZE", VERTSIZE, 203, 267},
      {"unknown index", 1000, 0, 0},
  };
  for (const Cap& c : caps) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.screen, GetDeviceCaps(screen, c.index));
    EXPECT_EQ(c.printer, GetDeviceCaps(printer, c.index));
  }
  // A bad handle gives 0, the same answer as an unknown index.
  EXPECT_EQ(0, GetDeviceCaps(0x7001, HORZRES));
  DeleteDC(printer);
  DeleteDC(screen);
}

TEST(GdiFaultInjection, FailsCreationOfEveryKind) {
  // The lambdas capture nothing, so they convert to the plain function pointer. isDC picks the
  // matching call for deletion, DeleteDC or DeleteObject.
  struct Creation {
    const char* name;
    HGDIOBJ (*create)();
    bool isDC;
  };
  const Creation creations[] = {
      {"CreatePen", [] { return (HGDIOBJ)CreatePen(PS_SOLID, 1, 0); }, false},
      {"CreateSolidBrush", [] { return (HGDIOBJ)CreateSolidBrush(0); }, false},
      {"CreateFont",
       [] { return (HGDIOBJ)CreateFont(20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Fixed"); }, false},
      {"CreateDC", [] { return (HGDIOBJ)CreateDC("VPRINTER", NULL, NULL, NULL); }, true},
      {"CreateCompatibleDC", [] { return (HGDIOBJ)CreateCompatibleDC(0); }, true},
  };
  for (const Creation& c : creations) {
    SCOPED_TRACE(c.name);
    int baseline = HostGdiObjectsInUse();
    // The arguments let one call pass and then fail one, which is why three creations are needed
    // to see injection begin and end.
    HostFail(HOST_FAIL_GDI, 1, 1);
    HGDIOBJ first = c.create();
    HGDIOBJ second = c.create();
    HGDIOBJ third = c.create();
    // Injection is switched off before the checks, so that a kind which did not use up its failure
    // cannot disturb the next one.
    HostFail(HOST_FAIL_GDI, 0, 0);
    EXPECT_NE(0, first) << "one call passes";
    EXPECT_EQ(0, second) << "the next fails";
    EXPECT_NE(0, third) << "then injection stops";
    // Two of the three calls succeeded, and the failed one must not count as an object.
    EXPECT_EQ(baseline + 2, HostGdiObjectsInUse());
    for (HGDIOBJ h : {first, third}) EXPECT_TRUE(c.isDC ? DeleteDC(h) : DeleteObject(h));
    EXPECT_EQ(baseline, HostGdiObjectsInUse());
  }
}

// Stock objects exist already and fetching one creates nothing, so even a hundred pending failures
// must not reach these calls.
TEST(GdiFaultInjection, StockObjectsNeverFail) {
  HostFail(HOST_FAIL_GDI, 0, 100);
  EXPECT_NE(0, GetStockObject(BLACK_PEN));
  EXPECT_NE(0, GetStockObject(SYSTEM_FONT));
  // The failures left over are cancelled here, or they would hit creations in later tests.
  HostFail(HOST_FAIL_GDI, 0, 0);
}

} // namespace
