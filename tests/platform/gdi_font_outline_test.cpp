// Outline fonts: how a request resolves (a known face, an unknown face, the built-in faces,
// a machine without fonts), the metrics at the requested height, extents that add up to the
// advances drawn, the glyph each code page's bytes draw, and anti-aliased ink that blends,
// redraws and inverts cleanly. Tests that need an installed font skip when there is none.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/internal/gdi_font.h"
#include "platform/internal/gdi_objects.h"
#include "platform/internal/gdi_outline_font.h"
#include "windows.h"
#include "winhost.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

HFONT MakeFont(const char* face, int height, BYTE charSet = ANSI_CHARSET, int weight = FW_NORMAL,
               BYTE italic = 0, int width = 0) {
  return CreateFont(height, width, 0, 0, weight, italic, 0, 0, charSet, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

// While alive, the font matcher sees no font at all.
struct NoFonts {
  NoFonts() { GdiFontMatchUseNoFonts(true); }
  ~NoFonts() { GdiFontMatchUseNoFonts(false); }
};

class GdiOutlineFont : public testing::Test {
protected:
  void SetUp() override {
    dc_ = CreateDC("VPRINTER", NULL, NULL, NULL);
    ASSERT_NE(0, dc_);
    SetTextColor(dc_, kBlack);
    SetBkColor(dc_, kWhite);
    SetBkMode(dc_, TRANSPARENT);
  }
  void TearDown() override {
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    for (HFONT f : fonts_) EXPECT_TRUE(DeleteObject(f));
    DeleteDC(dc_);
  }
  HFONT Use(HFONT font) {
    EXPECT_NE(0, font);
    fonts_.push_back(font);
    SelectObject(dc_, font);
    return font;
  }
  TEXTMETRIC Metrics() {
    TEXTMETRIC tm;
    EXPECT_TRUE(GetTextMetrics(dc_, &tm));
    return tm;
  }
  std::string Face() {
    char face[LF_FACESIZE];
    GetTextFace(dc_, sizeof face, face);
    return face;
  }
  bool IsOutline() { return (Metrics().tmPitchAndFamily & TMPF_TRUETYPE) != 0; }
  // The family the matcher picks for a request without a face; empty when it has none.
  std::string InstalledFamily() {
    Use(MakeFont("", 20));
    return IsOutline() ? Face() : "";
  }
  void Clear(int width, int height) {
    RECT r = {0, 0, (int16_t)width, (int16_t)height};
    HBRUSH white = CreateSolidBrush(kWhite);
    FillRect(dc_, &r, white);
    DeleteObject(white);
  }
  // The red channel of a rectangle of pixels, row by row.
  std::vector<int> Reds(int x0, int y0, int width, int height) {
    std::vector<int> reds;
    for (int y = y0; y < y0 + height; y++)
      for (int x = x0; x < x0 + width; x++) reds.push_back(GetRValue(GetPixel(dc_, x, y)));
    return reds;
  }
  HDC dc_ = 0;
  std::vector<HFONT> fonts_;
};

#define SKIP_WITHOUT_FONTS()                                                                       \
  if (InstalledFamily().empty()) GTEST_SKIP() << "fontconfig finds no outline font"

TEST_F(GdiOutlineFont, AKnownFaceIsFoundByItsName) {
  SKIP_WITHOUT_FONTS();
  std::string family = InstalledFamily();
  Use(MakeFont(family.c_str(), 20));
  EXPECT_TRUE(IsOutline());
  EXPECT_EQ(family, Face());
}

TEST_F(GdiOutlineFont, AnUnknownFaceGetsTheNearestInstalledOne) {
  SKIP_WITHOUT_FONTS();
  Use(MakeFont("No Such Face Xyzzy", 20));
  EXPECT_TRUE(IsOutline());
  EXPECT_FALSE(Face().empty());
  EXPECT_NE("No Such Face Xyzzy", Face());
  EXPECT_EQ(20, Metrics().tmHeight);
}

TEST_F(GdiOutlineFont, FixedAndSystemFacesStayTheBuiltInFont) {
  for (const char* face : {"Fixed", "FixedSys", "fixed", "System", "SYSTEM"}) {
    SCOPED_TRACE(face);
    Use(MakeFont(face, 24));
    TEXTMETRIC tm = Metrics();
    EXPECT_FALSE(tm.tmPitchAndFamily & TMPF_TRUETYPE);
    EXPECT_EQ(24, tm.tmHeight);
    EXPECT_EQ(12, tm.tmAveCharWidth);
    EXPECT_EQ(19, tm.tmAscent);
    EXPECT_EQ(face, Face());
  }
}

TEST_F(GdiOutlineFont, WithoutInstalledFontsEveryFaceIsTheBuiltInFont) {
  NoFonts none;
  const struct {
    const char* face;
    int height, cell;
  } cases[] = {{"DejaVu Sans", 24, 24}, {"No Such Face", -20, 20}, {"", 0, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    Use(MakeFont(c.face, c.height));
    TEXTMETRIC tm = Metrics();
    EXPECT_FALSE(tm.tmPitchAndFamily & TMPF_TRUETYPE);
    EXPECT_EQ(c.cell, tm.tmHeight);
    EXPECT_EQ(c.cell / 2, tm.tmAveCharWidth);
    EXPECT_EQ("System", Face());
  }
}

TEST_F(GdiOutlineFont, HeightsFollowTheSignOfTheRequest) {
  SKIP_WITHOUT_FONTS();
  for (int h : {8, 16, 17, 33, 100}) {
    SCOPED_TRACE(h);
    Use(MakeFont("", h));
    TEXTMETRIC cell = Metrics();
    EXPECT_EQ(h, cell.tmHeight) << "a positive height is the cell";
    EXPECT_EQ(cell.tmHeight, cell.tmAscent + cell.tmDescent);
    EXPECT_GE(cell.tmInternalLeading, 0);
    EXPECT_GT(cell.tmAscent, cell.tmDescent);
    Use(MakeFont("", -h));
    TEXTMETRIC em = Metrics();
    EXPECT_NEAR(h, em.tmHeight - em.tmInternalLeading, 1) << "a negative height is the em";
    EXPECT_GE(em.tmHeight, h);
    EXPECT_EQ(em.tmHeight, em.tmAscent + em.tmDescent);
  }
  Use(MakeFont("", 0));
  EXPECT_EQ(16, Metrics().tmHeight);
}

TEST_F(GdiOutlineFont, ARequestedWidthSetsTheAverageWidth) {
  SKIP_WITHOUT_FONTS();
  Use(MakeFont("", 24));
  int natural = LOWORD(GetTextExtent(dc_, "xxxx", 4));
  int average = Metrics().tmAveCharWidth;
  Use(MakeFont("", 24, ANSI_CHARSET, FW_NORMAL, 0, 2 * average));
  EXPECT_EQ(2 * average, Metrics().tmAveCharWidth);
  EXPECT_EQ(24, Metrics().tmHeight);
  EXPECT_NEAR(2 * natural, LOWORD(GetTextExtent(dc_, "xxxx", 4)), 4);
}

// Drawing advances by exactly what the extents add up: the text drawn in one piece equals
// the same text drawn as two pieces, the second at the first one's extent.
TEST_F(GdiOutlineFont, ExtentsAreTheAdvancesTheTextIsDrawnWith) {
  SKIP_WITHOUT_FONTS();
  const struct {
    const char* label;
    HFONT font;
    const char* text;
    int split;
  } cases[] = {
      {"regular", MakeFont("", -23), "Wavy jumping fox, 0.25 mm", 9},
      {"bold", MakeFont("", -17, ANSI_CHARSET, FW_BOLD), "Bold AVAWAY type", 6},
      {"cyrillic", MakeFont("", 21, RUSSIAN_CHARSET), "\xD1\xFA\xE5\xF8\xFC \xE6\xE5 \xE5\xF9\xB8", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Use(c.font);
    int n = (int)strlen(c.text);
    int16_t widths[256];
    ASSERT_TRUE(GetCharWidth(dc_, 0, 255, widths));
    int sum = 0;
    for (int i = 0; i < n; i++) sum += widths[(BYTE)c.text[i]];
    DWORD extent = GetTextExtent(dc_, c.text, n);
    EXPECT_EQ(sum, (int)LOWORD(extent));
    EXPECT_EQ(Metrics().tmHeight, (int)HIWORD(extent));
    EXPECT_EQ(extent, (DWORD)GetTabbedTextExtent(dc_, c.text, n, 0, NULL));
    int height = Metrics().tmHeight;
    Clear(sum + 40, 2 * height);
    TextOut(dc_, 10, 0, c.text, n);
    int head = LOWORD(GetTextExtent(dc_, c.text, c.split));
    TextOut(dc_, 10, height, c.text, c.split);
    TextOut(dc_, 10 + head, height, c.text + c.split, n - c.split);
    // Ink may be clipped where the pieces meet; everywhere else the rows must agree.
    for (int x = 0; x < sum + 40; x++) {
      if (x >= 10 + head - 3 && x < 10 + head + 3) continue;
      for (int y = 0; y < height; y++)
        ASSERT_EQ(GetPixel(dc_, x, y), GetPixel(dc_, x, y + height)) << x << "," << y;
    }
    std::vector<int> ink = Reds(10 + sum, 0, 30, height);
    for (int red : ink) ASSERT_EQ(255, red) << "no ink right of the extent";
  }
}

// Each byte draws the face's glyph of the character its code page gives it.
TEST_F(GdiOutlineFont, BytesDrawTheGlyphOfTheirCodePagesCharacter) {
  SKIP_WITHOUT_FONTS();
  const struct {
    BYTE charSet;
    BYTE byte;
    uint32_t unicode;
  } cases[] = {
      {ANSI_CHARSET, 0xE8, 0x00E8},       {EASTEUROPE_CHARSET, 0xE8, 0x010D},
      {EASTEUROPE_CHARSET, 0x8A, 0x0160}, {BALTIC_CHARSET, 0xD0, 0x0160},
      {RUSSIAN_CHARSET, 0xC6, 0x0416},    {GREEK_CHARSET, 0xD9, 0x03A9},
      {TURKISH_CHARSET, 0xDD, 0x0130},    {ANSI_CHARSET, 'g', 'g'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.charSet << " byte 0x" << std::hex << (int)c.byte);
    HFONT font = Use(MakeFont("", -40, c.charSet));
    const GdiFont* f = GdiHandleLookupKind(font, GDI_KIND_FONT)->font;
    GdiGlyph glyph;
    int advance = 0;
    ASSERT_TRUE(GdiOutlineRenderChar(f, c.unicode, &glyph, &advance));
    int16_t width = 0;
    GetCharWidth(dc_, c.byte, c.byte, &width);
    EXPECT_EQ(advance, width);
    int height = Metrics().tmHeight;
    Clear(advance + 20, height + 20);
    char s[1] = {(char)c.byte};
    TextOut(dc_, 0, 0, s, 1);
    int inked = 0;
    for (int y = 0; y < height; y++)
      for (int x = 0; x < advance; x++) {
        int gx = x - glyph.left, gy = y - glyph.top;
        bool inside = gx >= 0 && gy >= 0 && gx < glyph.width && gy < glyph.height;
        int coverage = inside ? glyph.coverage[(size_t)gy * glyph.width + gx] : 0;
        ASSERT_EQ(255 - coverage, GetRValue(GetPixel(dc_, x, y))) << x << "," << y;
        inked += coverage > 0;
      }
    EXPECT_GT(inked, 20) << "the glyph has ink";
  }
}

TEST_F(GdiOutlineFont, AntiAliasedInkBlendsRedrawsAndInvertsCleanly) {
  SKIP_WITHOUT_FONTS();
  Use(MakeFont("", -48));
  const char* text = "Wag Il";
  int n = (int)strlen(text), width = LOWORD(GetTextExtent(dc_, text, n));
  int height = Metrics().tmHeight;
  Clear(width + 10, height);
  TextOut(dc_, 0, 0, text, n);
  std::vector<int> once = Reds(0, 0, width + 10, height);
  int full = 0, partial = 0;
  for (int red : once) {
    full += red == 0;
    partial += red > 0 && red < 255;
  }
  EXPECT_GT(full, 100) << "full coverage is exactly the text colour";
  EXPECT_GT(partial, 20) << "edges are blended";
  TextOut(dc_, 0, 0, text, n);
  EXPECT_EQ(once, Reds(0, 0, width + 10, height)) << "transparent text over itself changes nothing";
  RECT box = {0, 0, (int16_t)(width + 10), (int16_t)height};
  InvertRect(dc_, &box);
  EXPECT_EQ(255 - once[0], Reds(0, 0, 1, 1)[0]);
  InvertRect(dc_, &box);
  EXPECT_EQ(once, Reds(0, 0, width + 10, height));
  // Opaque: the cells are the background colour blended with ink; nothing of the underlay.
  HBRUSH green = CreateSolidBrush(RGB(0, 200, 0));
  RECT wide = {0, 0, (int16_t)(width + 10), (int16_t)height};
  FillRect(dc_, &wide, green);
  DeleteObject(green);
  SetBkMode(dc_, OPAQUE);
  SetBkColor(dc_, RGB(255, 255, 0));
  TextOut(dc_, 0, 0, text, n);
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width + 10; x++) {
      COLORREF c = GetPixel(dc_, x, y);
      if (x >= width) ASSERT_EQ(RGB(0, 200, 0), c) << "right of the text";
      else ASSERT_EQ(GetRValue(c), GetGValue(c)) << x << "," << y << ": yellow over black only";
    }
}

TEST_F(GdiOutlineFont, BoldAndItalicComeThroughTheMatch) {
  SKIP_WITHOUT_FONTS();
  auto ink = [this](HFONT font, int* topX, int* bottomX) {
    Use(font);
    int height = Metrics().tmHeight, ascent = Metrics().tmAscent;
    Clear(200, height);
    TextOut(dc_, 20, 0, "l", 1);
    long total = 0, top = 0, topN = 0, bottom = 0, bottomN = 0;
    for (int y = 0; y < height; y++)
      for (int x = 0; x < 200; x++) {
        int coverage = 255 - GetRValue(GetPixel(dc_, x, y));
        total += coverage;
        if (coverage > 128 && y < ascent / 3) top += x, topN++;
        if (coverage > 128 && y > ascent * 2 / 3 && y < ascent) bottom += x, bottomN++;
      }
    *topX = topN ? (int)(top / topN) : 0;
    *bottomX = bottomN ? (int)(bottom / bottomN) : 0;
    return total;
  };
  int top, bottom;
  long regular = ink(MakeFont("", -60), &top, &bottom);
  EXPECT_NEAR(top, bottom, 1) << "an upright l";
  long bold = ink(MakeFont("", -60, ANSI_CHARSET, FW_BOLD), &top, &bottom);
  EXPECT_GE(Metrics().tmWeight, FW_SEMIBOLD);
  EXPECT_GT(bold, regular * 5 / 4);
  ink(MakeFont("", -60, ANSI_CHARSET, FW_NORMAL, 1), &top, &bottom);
  EXPECT_TRUE(Metrics().tmItalic);
  EXPECT_GT(top, bottom + 3) << "an italic l leans right";
}

} // namespace
