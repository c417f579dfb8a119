// The printer's PDF: a page keeps a record of what was drawn (rectangles, outline glyphs at
// their pen positions, built-in glyph bitmaps), text pages embed the fonts' own outlines,
// pages drawn with operations that read the page become images, and an output that cannot
// be written fails ENDDOC.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "common/file_bytes.h"
#include "common/test_folder.h"
#include "platform/internal/gdi_dc.h"
#include "platform/internal/gdi_page_record.h"
#include "platform/internal/gdi_printer.h"
#include "windows.h"
#include "winhost.h"

namespace {

int Occurrences(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) n++;
  return n;
}

class GdiPdf : public TestFolder {
protected:
  void SetUp() override {
    TestFolder::SetUp();
    if (HasFatalFailure()) return;
    output_ = Path("doc.pdf");
    dc_ = CreateDC("VPRINTER", NULL, output_.c_str(), NULL);
    ASSERT_NE(0, dc_);
    ASSERT_GT(Escape(dc_, STARTDOC, 3, "doc", NULL), 0);
  }
  void TearDown() override {
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    if (font_) DeleteObject(font_);
    DeleteDC(dc_);
    TestFolder::TearDown();
  }
  // An outline font selected into the printer; false when the machine has none.
  bool UseOutlineFont(int height) {
    font_ = CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "");
    SelectObject(dc_, font_);
    TEXTMETRIC tm;
    GetTextMetrics(dc_, &tm);
    return (tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0;
  }
  const GdiPageRecord& Record() { return GdiDCLookup(dc_)->printer->record; }
  std::string Finish() {
    EXPECT_GT(Escape(dc_, ENDDOC, 0, NULL, NULL), 0);
    return ReadFileBytes(output_);
  }
  std::string output_;
  HDC dc_ = 0;
  HFONT font_ = 0;
};

TEST_F(GdiPdf, APageRecordsLinesFillsAndGlyphsAsShapes) {
  MoveToEx(dc_, 100, 50, NULL);
  LineTo(dc_, 1100, 50);
  ASSERT_EQ(1u, Record().ops.size()) << "a line's pixels join into one rectangle";
  const GdiPageOp& line = Record().ops[0];
  EXPECT_EQ(GDI_PAGE_FILL, line.kind);
  EXPECT_EQ(100, line.left);
  EXPECT_EQ(1100, line.right);
  EXPECT_EQ(1, line.bottom - line.top);
  TextOut(dc_, 100, 100, "ok", 2);
  ASSERT_EQ(4u, Record().ops.size());
  EXPECT_EQ(GDI_PAGE_FILL, Record().ops[1].kind) << "the opaque background";
  EXPECT_EQ(0x00FFFFFFu, Record().ops[1].pixel);
  EXPECT_EQ(GDI_PAGE_MASK, Record().ops[2].kind) << "the built-in font draws bitmaps";
  EXPECT_EQ(GDI_PAGE_MASK, Record().ops[3].kind);
  if (!UseOutlineFont(-60)) GTEST_SKIP() << "fontconfig finds no outline font";
  SetBkMode(dc_, TRANSPARENT);
  TextOut(dc_, 200, 300, "Hi", 2);
  ASSERT_EQ(6u, Record().ops.size());
  const GdiPageOp& h = Record().ops[4];
  const GdiPageOp& i = Record().ops[5];
  EXPECT_EQ(GDI_PAGE_GLYPH, h.kind);
  EXPECT_EQ(200, h.x);
  TEXTMETRIC tm;
  GetTextMetrics(dc_, &tm);
  EXPECT_EQ(300 + tm.tmAscent, h.y) << "glyphs stand on the baseline";
  EXPECT_EQ(200 + (int)LOWORD(GetTextExtent(dc_, "H", 1)), i.x) << "at the advance drawn";
  EXPECT_NE(h.glyphIndex, i.glyphIndex);
  EXPECT_FALSE(Record().rasterOnly);
}

TEST_F(GdiPdf, TextPagesEmbedTheFontsOutlines) {
  if (!UseOutlineFont(-50)) GTEST_SKIP() << "fontconfig finds no outline font";
  TextOut(dc_, 300, 300, "Outline text on paper", 21);
  RECT box = {300, 400, 900, 420};
  FillRect(dc_, &box, (HBRUSH)GetStockObject(BLACK_BRUSH));
  ASSERT_GT(Escape(dc_, NEWFRAME, 0, NULL, NULL), 0);
  std::string pdf = Finish();
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(0u, pdf.find("%PDF-1.4"));
  EXPECT_EQ(1, Occurrences(pdf, "/FontFile2")) << "one embedded face";
  EXPECT_NE(std::string::npos, pdf.find("/BaseFont /")) << "a font dictionary";
  EXPECT_EQ(0, Occurrences(pdf, "/Subtype /Image")) << "no picture of the page";
}

TEST_F(GdiPdf, PagesThatReadTheirPixelsBecomeImages) {
  RECT box = {100, 100, 500, 300};
  FillRect(dc_, &box, (HBRUSH)GetStockObject(GRAY_BRUSH));
  ASSERT_GT(Escape(dc_, NEWFRAME, 0, NULL, NULL), 0);
  InvertRect(dc_, &box);
  EXPECT_TRUE(Record().rasterOnly);
  EXPECT_TRUE(Record().ops.empty());
  ASSERT_GT(Escape(dc_, NEWFRAME, 0, NULL, NULL), 0);
  EXPECT_FALSE(Record().rasterOnly) << "the next page starts as shapes again";
  std::string pdf = Finish();
  EXPECT_NE(std::string::npos, pdf.find("/Count 2"));
  EXPECT_EQ(1, Occurrences(pdf, "/Subtype /Image")) << "only the inverted page";
  EXPECT_NE(std::string::npos, pdf.find("/Width 2400"));
  EXPECT_NE(std::string::npos, pdf.find("/Height 3150"));
}

TEST_F(GdiPdf, AnOutputThatCannotBeWrittenFailsEndDoc) {
  HDC bad = CreateDC("VPRINTER", NULL, "/nonexistent-folder/doc.pdf", NULL);
  ASSERT_NE(0, bad);
  ASSERT_GT(Escape(bad, STARTDOC, 3, "doc", NULL), 0);
  ASSERT_GT(Escape(bad, NEWFRAME, 0, NULL, NULL), 0);
  EXPECT_EQ(SP_OUTOFDISK, Escape(bad, ENDDOC, 0, NULL, NULL));
  DeleteDC(bad);
}

} // namespace
