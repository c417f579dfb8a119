// The demo printing its document to a PDF: the file holds the pages the document needs
// with the fonts' own outlines embedded, its pages render as text inside the one-inch
// margins, no line is lost or doubled across page breaks, and a printer that cannot write
// the file makes the demo fail with a message.
//
// Pages are rendered with pdftoppm (poppler-utils, which scripts/install-deps.sh installs).
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_bytes.h"
#include "common/png_picture.h"
#include "demo/demo_run.h"

namespace {

const int kRenderDpi = 50; /* a one-inch margin is 50 pixels at this resolution */

/* Pages of a PDF: its page objects, "/Type /Page" and not "/Type /Pages". */
int PdfPageCount(const std::string& pdf) {
  int pages = 0;
  for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1))
    pages += pdf.compare(at, 12, "/Type /Pages") != 0;
  return pages;
}

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
  return n;
}

bool IsInk(const Picture& p, int x, int y) {
  const uint8_t* rgb = &p.rgb[((size_t)y * p.width + x) * 3];
  return rgb[0] < 0xC0 || rgb[1] < 0xC0 || rgb[2] < 0xC0;
}

/* Where a rendered page holds ink: its rows, and the box around all of it. */
struct PageInk {
  std::vector<bool> rows;
  int pixels = 0;
  struct {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  } box;
};

PageInk InkOf(const Picture& p) {
  PageInk ink;
  ink.rows.assign(p.height, false);
  for (int y = 0; y < p.height; y++)
    for (int x = 0; x < p.width; x++) {
      if (!IsInk(p, x, y)) continue;
      ink.pixels++;
      ink.rows[y] = true;
      if (x < ink.box.left) ink.box.left = x;
      if (y < ink.box.top) ink.box.top = y;
      if (x > ink.box.right) ink.box.right = x;
      if (y > ink.box.bottom) ink.box.bottom = y;
    }
  return ink;
}

/* Runs of inked rows: the printed lines when every line holds letters without ascenders
   or descenders. */
int Bands(const PageInk& ink) {
  int bands = 0;
  for (size_t y = 0; y < ink.rows.size(); y++)
    bands += ink.rows[y] && (y == 0 || !ink.rows[y - 1]);
  return bands;
}

class DemoPrint : public DemoProgram {
 protected:
  void SetUp() override {
    DemoProgram::SetUp();
    ASSERT_EQ(0, system("pdftoppm -v > /dev/null 2>&1"))
        << "pdftoppm is missing: sh scripts/install-deps.sh installs poppler-utils";
  }
  /* Prints arguments to out.pdf; the file's bytes. */
  std::string PrintToPdf(const std::string& arguments) {
    RunResult r = Run("--print '" + Path("out.pdf") + "' " + arguments);
    EXPECT_EQ(0, r.status) << r.out;
    EXPECT_NE(std::string::npos, r.out.find(Path("out.pdf"))) << "it says where the PDF is";
    EXPECT_NE(0, access(Path("polyedit-demo.png").c_str(), F_OK)) << "no picture asked for";
    return ReadFileBytes(Path("out.pdf"));
  }
  /* Renders every page of out.pdf; false when pdftoppm fails. */
  bool RenderPages(int pages, std::vector<Picture>* pictures) {
    std::string command = "pdftoppm -r " + std::to_string(kRenderDpi) + " -png '" +
                          Path("out.pdf") + "' '" + Path("page") + "'";
    if (system(command.c_str()) != 0) return false;
    for (int n = 1; n <= pages; n++) {
      Picture p;
      std::string digits = pages >= 10 && n < 10 ? "0" : "";
      if (!ReadPng(Path("page-" + digits + std::to_string(n) + ".png"), &p))
        return false;
      pictures->push_back(p);
    }
    return true;
  }
};

TEST_F(DemoPrint, TheSamplePrintsOnOnePageWithItsFontsEmbedded) {
  std::string pdf = PrintToPdf("");
  ASSERT_EQ(0, pdf.compare(0, 5, "%PDF-")) << "a PDF";
  // The sample is a dozen lines at the screen's sizes: far less than 9 inches of page.
  EXPECT_EQ(1, PdfPageCount(pdf));
  EXPECT_GE(Occurrences(pdf, "/FontFile2"), 6) << "the outlines of the six languages' faces";
  std::vector<Picture> pages;
  ASSERT_TRUE(RenderPages(1, &pages));
  ASSERT_EQ(400, pages[0].width) << "8 inches";
  ASSERT_EQ(525, pages[0].height) << "10.5 inches";
  PageInk ink = InkOf(pages[0]);
  EXPECT_GT(ink.pixels, 3000) << "the page is not blank";
  EXPECT_GE(ink.box.left, kRenderDpi) << "inside the left margin";
  EXPECT_GE(ink.box.top, kRenderDpi) << "below the top margin";
  EXPECT_LT(ink.box.right, 400 - kRenderDpi) << "inside the right margin";
  EXPECT_GT(ink.box.right, 400 - 2 * kRenderDpi) << "lines wrapped near the right margin";
  EXPECT_GE(Bands(ink), 12) << "a dozen lines";
}

TEST_F(DemoPrint, ALongDocumentFillsPagesWithoutLosingALine) {
  const int kParagraphs = 120;
  std::string text;
  for (int i = 0; i < kParagraphs; i++) text += "~E~mmm\n";
  WriteFile("long.txt", text);
  std::string pdf = PrintToPdf("'" + Path("long.txt") + "'");
  int pageCount = PdfPageCount(pdf);
  ASSERT_GE(pageCount, 2);
  std::vector<Picture> pages;
  ASSERT_TRUE(RenderPages(pageCount, &pages));
  EXPECT_NE(0, access(Path("page-" + std::to_string(pageCount + 1) + ".png").c_str(), F_OK))
      << "no more pages than the file says";
  std::vector<int> lines;
  int total = 0;
  for (const Picture& page : pages) {
    PageInk ink = InkOf(page);
    lines.push_back(Bands(ink));
    total += lines.back();
    EXPECT_GE(ink.box.top, kRenderDpi);
    EXPECT_LE(ink.box.bottom, page.height - kRenderDpi) << "above the bottom margin";
  }
  EXPECT_EQ(kParagraphs, total) << "every paragraph printed once";
  for (int n = 1; n + 1 < pageCount; n++) EXPECT_EQ(lines[0], lines[n]) << "full page " << n + 1;
  EXPECT_GE(lines[0], lines.back()) << "the last page holds what is left";
  EXPECT_GT(lines.back(), 0) << "no blank last page";
}

TEST_F(DemoPrint, AFileThatCannotBeWrittenFailsWithAMessage) {
  RunResult r = Run("--print '" + Path("missing-folder/out.pdf") + "'");
  EXPECT_EQ(1, r.status) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("printing to")) << r.out;
  EXPECT_NE(0, access(Path("missing-folder/out.pdf").c_str(), F_OK));
}

}  // namespace
