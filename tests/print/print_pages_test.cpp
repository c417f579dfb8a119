// A print job's escapes and pages: the escape order for documents that fill part of a page,
// exactly whole pages, one line more, a paragraph wrapped across a page break, lines taller
// than the page's text area and margins of 0; where the lines land on the printed pages;
// the parent's printer fonts and the printer DC's saved state.
//
// Page arithmetic of the virtual printer (300 dots per inch, 2,400 x 3,150): a margin of
// m hundredths of an inch is 3m pixels. The k-th line of a page has its top at
// top + (k - 1) h; a line after it is placed only when its last row top + (k + 1) h - 1
// lies above the bottom limit, so a page holds floor((bottom - top) / h) lines, at least 1.
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/png_picture.h"
#include "print_fixture.h"

namespace {

std::vector<std::string> Repeat(int n, const std::string& paragraph) {
  return std::vector<std::string>(n, paragraph);
}

/* One paragraph of `words` words "abcd" in font <1> (50 pixels a character): a word and
   its blank are 250 pixels, so 7 words fit a line 1,800 wide (1,750 < 1,800) and 8 do
   not. */
std::string Words(int words) {
  std::string text = "<1>";
  for (int i = 0; i < words; i++) text += i == 0 ? "abcd" : " abcd";
  return text;
}

std::vector<int> JobEscapes(int pages) {
  std::vector<int> codes = {SETABORTPROC, STARTDOC};
  codes.insert(codes.end(), pages, NEWFRAME);
  codes.push_back(ENDDOC);
  return codes;
}

struct PageCase {
  const char* label;
  std::vector<std::string> document;
  int16_t margins[4]; /* left, top, right, bottom in hundredths of an inch */
  int pages;
};

using PrintPages = PrintTest;

TEST_F(PrintPages, EscapesComeInOrderWithOneNewFramePerPage) {
  const PageCase cases[] = {
      // Margins 100: top 300, bottom 2,850: 2,550 / 100 = 25 lines of font <1> a page.
      {"an empty document prints one blank page", {""}, {100, 100, 100, 100}, 1},
      {"one exactly full page", Repeat(25, "<1>x"), {100, 100, 100, 100}, 1},
      {"two exactly full pages", Repeat(50, "<1>x"), {100, 100, 100, 100}, 2},
      {"one line onto a third page", Repeat(51, "<1>x"), {100, 100, 100, 100}, 3},
      // 210 words are 30 lines of 7 (width 2,400 - 600): 25 on page 1, 5 on page 2.
      {"a paragraph wrapped across a page break", {Words(210)}, {100, 100, 100, 100}, 2},
      // Top 1,500, bottom 1,650: a font <3> line (200) is taller than the 150 between.
      {"lines taller than the text area, one a page", {"<3>x", "<3>y", "<3>z"},
       {100, 500, 100, 500}, 3},
      // Top 0, bottom 3,150: 31 lines a page.
      {"margins of 0", Repeat(31, "<1>x"), {0, 0, 0, 0}, 1},
      {"margins of 0, one line more", Repeat(32, "<1>x"), {0, 0, 0, 0}, 2},
      // Top 750, bottom 3,000: 22 lines a page.
      {"uneven margins, a full page", Repeat(22, "<1>x"), {50, 250, 50, 50}, 1},
      {"uneven margins, one line more", Repeat(23, "<1>x"), {50, 250, 50, 50}, 2},
      // Top 30, bottom 3,129: line 31 would end on row 3,129, on the limit, not above it.
      {"a line ending on the bottom limit goes to the next page", Repeat(31, "<1>x"),
       {100, 10, 100, 7}, 2},
      // Font <2> (50) decides for every line: 51 lines a page, not 25.
      {"the first character's font sets the line height",
       [] {
         std::vector<std::string> d = Repeat(60, "<1>x");
         d[0] = "<2>x";
         return d;
       }(),
       {100, 100, 100, 100}, 2},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.label);
    SetParagraphs(c.document);
    HDC dc = OpenPrinter();
    PrintParams params = Params(c.margins[0], c.margins[1], c.margins[2], c.margins[3]);
    std::string before = Text();
    LiveObjects live;
    EXPECT_EQ(0, Print(dc, &params));
    EXPECT_EQ(JobEscapes(c.pages), PrinterEscapes(dc));
    EXPECT_EQ(c.pages, HostPrinterPageCount(dc));
    EXPECT_EQ(before, Text()) << "printing leaves the document as it is";
    live.ExpectUnchanged("after the job");
  }
}

TEST_F(PrintPages, WithoutEscapeSequencesTheDCsOwnFontPrintsAndNoFontIsAsked) {
  ViewCreateParams plain = {};
  plain.maxText = 30000;
  HWND control = CreateControl(&plain);
  ASSERT_NE(0, control);
  SetParagraphs(Repeat(200, "x"), control);
  HDC dc = OpenPrinter();
  PrintParams params = Params(100, 100, 100, 100);
  EXPECT_EQ(0, Print(dc, &params, control));
  // The printer DC's own font is 16 pixels high: 2,550 / 16 = 159 lines a page.
  EXPECT_EQ(JobEscapes(2), PrinterEscapes(dc));
  for (const PrintFontRequest& r : Requests()) EXPECT_NE(dc, r.hdc) << "no font request";
}

/* Which pixel rows and columns of a page hold anything but white. */
struct Ink {
  std::vector<bool> rows;
  int minX = -1;
  int maxX = -1;
};

Ink InkOf(const Picture& page) {
  Ink ink;
  ink.rows.assign(page.height, false);
  const size_t rowBytes = (size_t)page.width * 3;
  for (int y = 0; y < page.height; y++) {
    const uint8_t* row = &page.rgb[y * rowBytes];
    size_t first = 0, last = rowBytes;
    while (first < rowBytes && row[first] == 0xFF) first++;
    if (first == rowBytes) continue;
    while (row[last - 1] == 0xFF) last--;
    ink.rows[y] = true;
    int firstX = (int)(first / 3), lastX = (int)((last - 1) / 3);
    if (ink.minX < 0 || firstX < ink.minX) ink.minX = firstX;
    if (lastX > ink.maxX) ink.maxX = lastX;
  }
  return ink;
}

bool AnyInk(const Ink& ink, int fromRow, int toRow) {
  for (int y = fromRow; y < toRow && y < (int)ink.rows.size(); y++)
    if (ink.rows[y]) return true;
  return false;
}

/* Ink in each band of h rows from top, lines of them, and none outside those bands. */
void ExpectLineBands(const Ink& ink, int top, int h, int lines) {
  EXPECT_FALSE(AnyInk(ink, 0, top)) << "nothing above the top margin";
  for (int k = 0; k < lines; k++)
    EXPECT_TRUE(AnyInk(ink, top + k * h, top + (k + 1) * h)) << "line " << k + 1;
  EXPECT_FALSE(AnyInk(ink, top + lines * h, (int)ink.rows.size())) << "nothing below";
}

TEST_F(PrintPages, LinesStandOneBelowTheOtherInsideTheMargins) {
  SetParagraphs({Words(210)});
  HDC dc = OpenPrinter("page.png");
  PrintParams params = Params(100, 100, 100, 100);
  ASSERT_EQ(0, Print(dc, &params));
  Picture first, second;
  ASSERT_TRUE(ReadPng(Path("page1.png"), &first));
  ASSERT_TRUE(ReadPng(Path("page2.png"), &second));
  EXPECT_NE(0, access(Path("page3.png").c_str(), F_OK)) << "two pages only";
  ASSERT_EQ(2400, first.width);
  ASSERT_EQ(3150, first.height);
  Ink one = InkOf(first), two = InkOf(second);
  {
    SCOPED_TRACE("page 1: 25 lines from y 300, 100 apart");
    ExpectLineBands(one, 300, 100, 25);
  }
  {
    SCOPED_TRACE("page 2: the paragraph's last 5 lines, from the top again");
    ExpectLineBands(two, 300, 100, 5);
  }
  // Each line starts at x 300 and holds 7 words: its last glyph cell ends at 300 + 1,700.
  EXPECT_GE(one.minX, 300);
  EXPECT_LT(one.minX, 350);
  EXPECT_GE(one.maxX, 1950);
  EXPECT_LT(one.maxX, 2000);
}

TEST_F(PrintPages, FontsComeFromTheParentForThePrinterDCWhichIsRestoredAfterwards) {
  SetParagraphs({"<1>ab<2>cd", "<3>ef"});
  HDC dc = OpenPrinter();
  ASSERT_EQ(1, SaveDC(dc)) << "a state of the host's own, which the job must keep";
  HFONT hostFont = CreateFont(30, 15, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Fixed");
  ASSERT_NE(0, hostFont);
  HGDIOBJ old = SelectObject(dc, hostFont);
  PrintParams params = Params(100, 100, 100, 100);
  size_t first = Requests().size();
  EXPECT_EQ(0, Print(dc, &params));
  std::vector<int> codes;
  for (size_t i = first; i < Requests().size(); i++) {
    const PrintFontRequest& r = Requests()[i];
    if (r.hdc != dc) continue;
    EXPECT_EQ((UINT)VPM_SELECTPRINTFONT, r.message) << "request " << i;
    EXPECT_EQ(2, r.saveDepth) << "the job saved the DC once on top of the host's state";
    codes.push_back(r.code);
  }
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(1, codes.front()) << "the document's first character's font comes first";
  for (int code : {2, 3})
    EXPECT_NE(codes.end(), std::find(codes.begin(), codes.end(), code)) << "font " << code;
  EXPECT_EQ(1, SaveDepth(dc)) << "the job's SaveDC is undone, the host's kept";
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(dc, &tm));
  EXPECT_EQ(30, tm.tmHeight) << "the parent's fonts are gone from the DC";
  SelectObject(dc, old);
  DeleteObject(hostFont);
  RestoreDC(dc, -1);
}

}  // namespace
