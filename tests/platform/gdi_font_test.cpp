// Fonts: the stock font's and the "Fixed" fonts' metrics, faces and widths, and the built-in
// glyphs: every printable one sets some but fewer than half of its cell's pixels, in exactly
// the text colour, over an exactly filled or untouched background.
#include <string.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

const COLORREF kInk = RGB(12, 34, 56);
const COLORREF kPaper = RGB(250, 240, 230);
const COLORREF kUnderlay = RGB(1, 130, 3);

HFONT MakeFont(int height, int width, const char* face, int weight = FW_NORMAL,
               BYTE underline = 0) {
  return CreateFont(height, width, 0, 0, weight, 0, underline, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, face);
}

class GdiFont : public testing::Test {
protected:
  void SetUp() override {
    dc_ = CreateDC("VPRINTER", NULL, NULL, NULL);
    ASSERT_NE(0, dc_);
    SetTextColor(dc_, kInk);
    SetBkColor(dc_, kPaper);
  }
  void TearDown() override {
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    for (HFONT f : fonts_) EXPECT_TRUE(DeleteObject(f));
    DeleteDC(dc_);
  }
  void Use(HFONT font) {
    ASSERT_NE(0, font);
    fonts_.push_back(font);
    SelectObject(dc_, font);
  }
  TEXTMETRIC Metrics() {
    TEXTMETRIC tm;
    EXPECT_TRUE(GetTextMetrics(dc_, &tm));
    return tm;
  }
  // Draws ch at (0, 0) over an underlay and returns its cell as a string, '#' for ink and '.'
  // for background; any other colour is reported as a failure.
  std::string Cell(BYTE ch, int width, int height) {
    RECT r = {0, 0, (int16_t)(width + 4), (int16_t)(height + 4)};
    HBRUSH underlay = CreateSolidBrush(kUnderlay);
    FillRect(dc_, &r, underlay);
    DeleteObject(underlay);
    char s[1] = {(char)ch};
    EXPECT_TRUE(TextOut(dc_, 0, 0, s, 1));
    COLORREF background = GetBkMode(dc_) == OPAQUE ? kPaper : kUnderlay;
    std::string cell;
    for (int y = 0; y < height; y++)
      for (int x = 0; x < width; x++) {
        COLORREF c = GetPixel(dc_, x, y);
        EXPECT_TRUE(c == kInk || c == background) << "pixel " << x << "," << y << " = " << c;
        cell += c == kInk ? '#' : '.';
      }
    for (int y = 0; y < height + 4; y++)
      for (int x = width; x < width + 4; x++)
        EXPECT_EQ(kUnderlay, GetPixel(dc_, x, y)) << "nothing is drawn right of the cell";
    return cell;
  }
  HDC dc_ = 0;
  std::vector<HFONT> fonts_;
};

TEST_F(GdiFont, StockFontMetrics) {
  TEXTMETRIC tm = Metrics();
  EXPECT_EQ(16, tm.tmHeight);
  EXPECT_EQ(13, tm.tmAscent);
  EXPECT_EQ(3, tm.tmDescent);
  EXPECT_EQ(0, tm.tmInternalLeading);
  EXPECT_EQ(0, tm.tmExternalLeading);
  EXPECT_EQ(8, tm.tmAveCharWidth);
  EXPECT_EQ(8, tm.tmMaxCharWidth);
  EXPECT_EQ(0, tm.tmPitchAndFamily & 1) << "the low bit clear means fixed pitch";
  EXPECT_EQ(300, tm.tmDigitizedAspectY) << "the device's resolution";
  for (int index :
       {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, DEVICE_DEFAULT_FONT, SYSTEM_FIXED_FONT}) {
    SCOPED_TRACE(index);
    SelectObject(dc_, GetStockObject(index));
    EXPECT_EQ(16, Metrics().tmHeight);
    EXPECT_EQ(8, Metrics().tmAveCharWidth);
  }
}

TEST_F(GdiFont, FixedFontsScaleToTheRequestedCell) {
  struct FixedCase {
    int nHeight, nWidth;
    int height, width, ascent;
  };
  const FixedCase cases[] = {
      {0, 0, 16, 8, 13},      {16, 8, 16, 8, 13},  {20, 0, 20, 10, 16},     {-20, 0, 20, 10, 16},
      {32, 16, 32, 16, 26},   {10, 3, 10, 3, 8},   {7, 0, 7, 3, 5},         {1, 0, 1, 1, 0},
      {100, 50, 100, 50, 81}, {24, -9, 24, 9, 19}, {300, 0, 300, 150, 243},
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "CreateFont(" << c.nHeight << ", " << c.nWidth << ")");
    Use(MakeFont(c.nHeight, c.nWidth, "Fixed"));
    TEXTMETRIC tm = Metrics();
    EXPECT_EQ(c.height, tm.tmHeight);
    EXPECT_EQ(c.ascent, tm.tmAscent);
    EXPECT_EQ(c.height - c.ascent, tm.tmDescent);
    EXPECT_EQ(0, tm.tmExternalLeading);
    EXPECT_EQ(0, tm.tmInternalLeading);
    EXPECT_EQ(c.width, tm.tmAveCharWidth);
    EXPECT_EQ(c.width, tm.tmMaxCharWidth);
    EXPECT_EQ(MAKELONG(3 * c.width, c.height), (LONG)GetTextExtent(dc_, "iWm", 3));
  }
}

// Other faces are outline fonts when the machine has them and the built-in font when not
// (gdi_font_outline_test.cpp); either way a positive height is the cell.
TEST_F(GdiFont, OtherFacesKeepTheRequestedCellHeight) {
  Use(MakeFont(24, 0, "Times New Roman"));
  TEXTMETRIC tm = Metrics();
  EXPECT_EQ(24, tm.tmHeight);
  EXPECT_EQ(24, tm.tmAscent + tm.tmDescent);
  Use(MakeFont(0, 0, NULL));
  EXPECT_EQ(16, Metrics().tmHeight);
}

TEST_F(GdiFont, TextFaceAndCharWidths) {
  char face[LF_FACESIZE];
  EXPECT_EQ(6, GetTextFace(dc_, sizeof face, face));
  EXPECT_STREQ("System", face);
  Use(MakeFont(20, 0, "FixedSys"));
  EXPECT_EQ(8, GetTextFace(dc_, sizeof face, face));
  EXPECT_STREQ("FixedSys", face);
  EXPECT_EQ(3, GetTextFace(dc_, 4, face)) << "cut to the buffer";
  EXPECT_STREQ("Fix", face);
  int16_t widths[256];
  ASSERT_TRUE(GetCharWidth(dc_, 0, 255, widths));
  for (int ch = 0; ch < 256; ch++) ASSERT_EQ(10, widths[ch]) << ch;
  EXPECT_FALSE(GetCharWidth(dc_, 'b', 'a', widths));
}

TEST_F(GdiFont, EveryPrintableGlyphHasSomeInkAndLessThanHalf) {
  struct Size {
    int height, width;
  };
  const Size sizes[] = {{16, 8}, {12, 6}, {32, 16}, {48, 20}, {24, 24}};
  SetTextColor(dc_, kInk);
  SetBkColor(dc_, kPaper);
  for (const Size& size : sizes) {
    Use(MakeFont(size.height, size.width, "Fixed"));
    std::set<std::string> seen;
    for (int ch = 0x21; ch <= 0x7E; ch++) {
      SCOPED_TRACE(testing::Message()
                   << size.width << "x" << size.height << " '" << (char)ch << "'");
      std::string cell = Cell((BYTE)ch, size.width, size.height);
      size_t ink = std::count(cell.begin(), cell.end(), '#');
      EXPECT_GT(ink, 0u);
      EXPECT_LT(ink * 2, cell.size());
      if (size.height == 16) {
        EXPECT_TRUE(seen.insert(cell).second) << "looks like another glyph";
      }
    }
    SCOPED_TRACE("space");
    std::string blank = Cell(' ', size.width, size.height);
    EXPECT_EQ(std::string::npos, blank.find('#')) << "a space has no ink";
  }
}

TEST_F(GdiFont, OtherBytesDrawAHollowBox) {
  SetTextColor(dc_, kInk);
  SetBkColor(dc_, kPaper);
  for (int ch : {0x00, 0x01, 0x09, 0x0D, 0x1F, 0x7F, 0x80, 0xC4, 0xFF}) {
    SCOPED_TRACE(ch);
    std::string cell = Cell((BYTE)ch, 8, 16);
    // The box outline runs from (1, 1) to (6, 12); its inside is clear.
    EXPECT_EQ('#', cell[1 * 8 + 1]);
    EXPECT_EQ('#', cell[12 * 8 + 6]);
    EXPECT_EQ('.', cell[6 * 8 + 3]);
    EXPECT_EQ('.', cell[0 * 8 + 0]);
    EXPECT_EQ(32, (int)std::count(cell.begin(), cell.end(), '#'));
  }
}

TEST_F(GdiFont, DescendersHangBelowTheBaseline) {
  SetTextColor(dc_, kInk);
  SetBkMode(dc_, TRANSPARENT);
  const char* descending = "gjpqy";
  for (int ch = 0x21; ch <= 0x7E; ch++) {
    SCOPED_TRACE((char)ch);
    std::string cell = Cell((BYTE)ch, 8, 16);
    bool below = cell.find('#', 13 * 8) != std::string::npos;
    bool expected = strchr(descending, ch) || strchr(",;_|", ch);
    EXPECT_EQ(expected, below);
  }
}

TEST_F(GdiFont, OpaqueFillsTheCellAndTransparentLeavesIt) {
  SetTextColor(dc_, kInk);
  SetBkColor(dc_, kPaper);
  std::string opaque = Cell('A', 8, 16);
  SetBkMode(dc_, TRANSPARENT);
  std::string transparent = Cell('A', 8, 16); // Cell checks every non-ink pixel kept kUnderlay
  EXPECT_EQ(opaque, transparent) << "the ink is the same either way";
}

TEST_F(GdiFont, BoldWidensStrokes) {
  SetTextColor(dc_, kInk);
  Use(MakeFont(16, 8, "Fixed", FW_NORMAL));
  std::string normal = Cell('l', 8, 16);
  Use(MakeFont(16, 8, "Fixed", FW_BOLD));
  std::string bold = Cell('l', 8, 16);
  EXPECT_GT(std::count(bold.begin(), bold.end(), '#'),
            std::count(normal.begin(), normal.end(), '#'));
}

TEST_F(GdiFont, UnderlineDrawsARowBelowTheBaseline) {
  SetTextColor(dc_, kInk);
  Use(MakeFont(16, 8, "Fixed", FW_NORMAL, 1));
  std::string cell = Cell(' ', 8, 16);
  EXPECT_EQ(std::string(8, '#'), cell.substr(14 * 8, 8));
  EXPECT_EQ(8, (int)std::count(cell.begin(), cell.end(), '#'));
}

} // namespace
