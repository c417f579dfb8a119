// Jobs that fail or are refused: bad parameters and DCs, margins that leave no room, a
// printer that fails STARTDOC, NEWFRAME or writing the document, and memory that runs out
// for the job's line table. Every one gives its failure result, leaves the owner enabled
// and no dialog open, leaks nothing, leaves no spooler document open and changes nothing
// in the document.
#include <string>
#include <vector>

#include "print_fixture.h"

namespace {

HWND CancelDialog() { return FindWindow(NULL, kPrintCaption); }

using PrintFailure = PrintTest;

/* After a failed job: the owner is enabled, no dialog is left, nothing leaked and the
   document is as it was. */
void ExpectCleanFailure(HWND owner, const LiveObjects& live, const std::string& textBefore,
                        const std::string& textAfter) {
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(0, CancelDialog());
  live.ExpectUnchanged("after the failed job");
  EXPECT_EQ(textBefore, textAfter);
}

TEST_F(PrintFailure, BadParametersAreRefusedBeforeAnythingStarts) {
  SetParagraphs({"<1>x"});
  HDC printer = OpenPrinter();
  HDC screen = GetDC(parent_);
  ASSERT_NE(0, screen);
  const struct {
    const char* label;
    HDC dc;
    bool params;
    int16_t margins[4];
  } cases[] = {
      {"no PrintParams", printer, false, {100, 100, 100, 100}},
      {"a printer DC of 0", 0, true, {100, 100, 100, 100}},
      {"a screen DC, which knows no printer escapes", screen, true, {100, 100, 100, 100}},
      // The page is 8 inches wide and 10.5 high.
      {"left and right margins as wide as the page", printer, true, {400, 100, 400, 100}},
      {"top and bottom margins taller than the page", printer, true, {100, 600, 100, 500}},
      {"a margin too large for 16-bit device units", printer, true, {20000, 100, 100, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PrintParams params = Params(c.margins[0], c.margins[1], c.margins[2], c.margins[3]);
    std::string before = Text();
    size_t requests = Requests().size();
    LiveObjects live;
    EXPECT_EQ(-6, Print(c.dc, c.params ? &params : nullptr));
    EXPECT_TRUE(PrinterEscapes(printer).empty()) << "no escape reached the printer";
    for (size_t i = requests; i < Requests().size(); i++)
      EXPECT_NE((UINT)VPM_SELECTPRINTFONT, Requests()[i].message) << "no font was asked";
    ExpectCleanFailure(parent_, live, before, Text());
  }
  ReleaseDC(parent_, screen);
  PrintParams params = Params(100, 100, 100, 100);
  EXPECT_EQ(0, Print(printer, &params)) << "the library is ready for the next job";
}

TEST_F(PrintFailure, PrinterFailuresAreReportedAndTheDocumentClosed) {
  SetParagraphs({"<1>x"});
  const struct {
    const char* label;
    int failing;        /* the escape made to fail, or 0 */
    const char* output; /* where the printer writes */
    std::vector<int> escapes;
  } cases[] = {
      {"STARTDOC fails", STARTDOC, nullptr, {SETABORTPROC, STARTDOC}},
      // The virtual printer keeps its document open after this failure: the job aborts it.
      {"NEWFRAME fails", NEWFRAME, nullptr, {SETABORTPROC, STARTDOC, NEWFRAME, ABORTDOC}},
      {"the document cannot be written", 0, "missing-folder/out.pdf",
       {SETABORTPROC, STARTDOC, NEWFRAME, ENDDOC}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    HDC dc = OpenPrinter(c.output);
    if (c.failing != 0) HostPrinterFailEscape(dc, c.failing);
    PrintParams params = Params(100, 100, 100, 100);
    std::string before = Text();
    LiveObjects live;
    EXPECT_EQ(-6, Print(dc, &params));
    EXPECT_EQ(c.escapes, PrinterEscapes(dc));
    EXPECT_EQ(0, SaveDepth(dc)) << "the DC's state is restored";
    ExpectCleanFailure(parent_, live, before, Text());
    if (c.failing != STARTDOC) {
      EXPECT_GT(Escape(dc, STARTDOC, 3, "new", NULL), 0) << "no document was left open";
    }
  }
  HDC dc = OpenPrinter();
  PrintParams params = Params(100, 100, 100, 100);
  EXPECT_EQ(0, Print(dc, &params)) << "the library is ready for the next job";
}

TEST_F(PrintFailure, MemoryThatRunsOutStopsTheJobAndClosesItsDocument) {
  // 210 words wrap into 30 lines; a new line table has room for 5 and must grow for the
  // long paragraph, after the one-line first paragraph is printed.
  std::string words = "<1>abcd";
  for (int i = 1; i < 210; i++) words += " abcd";
  SetParagraphs({"<1>x", words});
  const struct {
    const char* label;
    int kind, after, count;
    LRESULT result;
    std::vector<int> escapes;
  } cases[] = {
      // The first lock of a job is the dialog template's, the second the line table's.
      {"the cancel dialog cannot be made", HOST_FAIL_LOCK, 0, 1, -6, {}},
      {"no block for the line table", HOST_FAIL_ALLOC, 0, 1, -3, {SETABORTPROC, STARTDOC, ENDDOC}},
      {"the line table cannot be locked", HOST_FAIL_LOCK, 1, 1, -3,
       {SETABORTPROC, STARTDOC, ENDDOC}},
      // Growing tries a reallocation, then a new block. The first paragraph's line is on
      // the page: it is ejected before the document ends.
      {"the line table cannot grow", HOST_FAIL_ALLOC, 1, 2, -2,
       {SETABORTPROC, STARTDOC, NEWFRAME, ENDDOC}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    HDC dc = OpenPrinter();
    PrintParams params = Params(100, 100, 100, 100);
    std::string before = Text();
    LiveObjects live;
    HostFail(c.kind, c.after, c.count);
    EXPECT_EQ(c.result, Print(dc, &params));
    HostFail(c.kind, 0, 0);
    EXPECT_EQ(c.escapes, PrinterEscapes(dc));
    EXPECT_EQ(0, SaveDepth(dc));
    ExpectCleanFailure(parent_, live, before, Text());
  }
}

}  // namespace
