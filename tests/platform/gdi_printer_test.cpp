// The virtual printer: escapes in order, QUERYESCSUPPORT, the abort procedure, page counting,
// page files (one PNG per page, or a PDF), escapes made to fail, and out-of-order escapes.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_bytes.h"
#include "windows.h"
#include "winhost.h"

namespace {

// Shared between a test and the abort procedure: the first three fields record what the procedure
// saw, the last two tell it how to behave. lastCode starts at -1 so that a recorded 0 proves a
// call took place.
struct AbortLog {
  int calls = 0;
  HDC lastDC = 0;
  int lastCode = -1;
  BOOL answer = TRUE;
  bool deleteDC = false;
};
// Global because the callback receives just a DC and a code, with no room for a test's own
// pointer. SetUp resets it, so no answer or count carries over from one test to the next.
AbortLog g_abort;

BOOL CALLBACK RecordingAbortProc(HDC hdc, int code) {
  g_abort.calls++;
  g_abort.lastDC = hdc;
  g_abort.lastCode = code;
  // Deletes the DC while the escape that called this procedure is still running on it. The log is
  // filled in before that.
  if (g_abort.deleteDC) DeleteDC(hdc);
  return g_abort.answer;
}

// The uint8_t casts prevent sign extension, which would turn a byte such as 0x89 into 0xFFFFFF89.
// The bytes 00 00 09 60 give 2400. The caller must make sure that four bytes exist from `at` on.
uint32_t BigEndian32(const std::string& s, size_t at) {
  return ((uint32_t)(uint8_t)s[at] << 24) | ((uint32_t)(uint8_t)s[at + 1] << 16) |
         ((uint32_t)(uint8_t)s[at + 2] << 8) | (uint32_t)(uint8_t)s[at + 3];
}

std::vector<int> Escapes(HDC dc) {
  std::vector<int> codes(64);
  int n = HostPrinterEscapes(dc, codes.data(), (int)codes.size());
  // Cuts the list to the codes copied. The minimum keeps the size within the 64-entry buffer, so a
  // longer job would be cut short here.
  codes.resize(std::min(n, 64));
  return codes;
}

class GdiPrinter : public testing::Test {
protected:
  void SetUp() override {
    g_abort = AbortLog();
    char pattern[] = "/tmp/gdi-printer-XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a writable array, and dir_
    // can take the name only afterwards.
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir_ = pattern;
  }
  void TearDown() override {
    if (dc_) DeleteDC(dc_);
    // rmdir removes just an empty directory, so the files go first. unlink simply fails for a name
    // that was never created.
    for (const std::string& f : files_) unlink(f.c_str());
    rmdir(dir_.c_str());
  }
  void Open(const char* output) {
    std::string path = output ? dir_ + "/" + output : "";
    dc_ = CreateDC("VPRINTER", "Test printer", output ? path.c_str() : NULL, NULL);
    ASSERT_NE(0, dc_);
  }
  // Also registers the file for removal in TearDown, so tests use it even for files they expect
  // not to exist. A page file never passed through here would keep the directory from being
  // removed.
  std::string Path(const char* name) {
    files_.push_back(dir_ + "/" + name);
    return files_.back();
  }
  int Start(const char* name = "Document") {
    return Escape(dc_, STARTDOC, (int)strlen(name), name, NULL);
  }
  int NewFrame() {
    char scratch[16];
    return Escape(dc_, NEWFRAME, 0, NULL, scratch);
  }
  // Escape has one input pointer for all its codes, so the function pointer travels as an LPCSTR.
  void InstallAbortProc() { Escape(dc_, SETABORTPROC, 0, (LPCSTR)RecordingAbortProc, NULL); }
  HDC dc_ = 0;
  std::string dir_;
  std::vector<std::string> files_;
};

TEST_F(GdiPrinter, AJobRecordsItsEscapesAndCountsItsPages) {
  Open(NULL);
  InstallAbortProc();
  EXPECT_GT(Start(), 0);
  EXPECT_GT(NewFrame(), 0);
  EXPECT_GT(NewFrame(), 0);
  EXPECT_GT(Escape(dc_, ENDDOC, 0, NULL, NULL), 0);
  EXPECT_EQ(std::vector<int>({SETABORTPROC, STARTDOC, NEWFRAME, NEWFRAME, ENDDOC}), Escapes(dc_));
  EXPECT_EQ(2, HostPrinterPageCount(dc_));
  EXPECT_EQ(5, HostPrinterEscapes(dc_, NULL, 0)) << "the count without copying";
  int firstTwo[3] = {0, 0, -7};
  EXPECT_EQ(2, HostPrinterEscapes(dc_, firstTwo, 2));
  EXPECT_EQ(SETABORTPROC, firstTwo[0]);
  EXPECT_EQ(STARTDOC, firstTwo[1]);
  EXPECT_EQ(-7, firstTwo[2]) << "nothing past max";
}

TEST_F(GdiPrinter, QueryEscSupport) {
  Open(NULL);
  struct Query {
    // Must be 16 bits wide: the query passes the code by address with its size, 2 bytes.
    int16_t escape;
    int supported;
  };
  const Query queries[] = {
      {NEWFRAME, 1},        {ABORTDOC, 1},        {SETABORTPROC, 1}, {STARTDOC, 1},  {ENDDOC, 1},
      {QUERYESCSUPPORT, 1}, {GETPHYSPAGESIZE, 1}, {NEXTBAND, 0},     {DRAFTMODE, 0}, {999, 0}};
  for (const Query& q : queries) {
    SCOPED_TRACE(q.escape);
    EXPECT_EQ(q.supported, Escape(dc_, QUERYESCSUPPORT, sizeof q.escape, (LPCSTR)&q.escape, NULL));
  }
  // 0 means not supported, as distinct from the negative SP_ERROR of an escape that failed.
  EXPECT_EQ(0, Escape(dc_, NEXTBAND, 0, NULL, NULL)) << "an escape it does not support";
  POINT size;
  EXPECT_GT(Escape(dc_, GETPHYSPAGESIZE, 0, NULL, &size), 0);
  EXPECT_EQ(2400, size.x);
  EXPECT_EQ(3150, size.y);
}

TEST_F(GdiPrinter, NewFrameCallsTheAbortProcedureWithCodeZero) {
  Open(NULL);
  InstallAbortProc();
  Start();
  EXPECT_EQ(0, g_abort.calls) << "STARTDOC spools nothing";
  NewFrame();
  EXPECT_GE(g_abort.calls, 1);
  EXPECT_EQ(dc_, g_abort.lastDC);
  EXPECT_EQ(0, g_abort.lastCode);
  // Compared with the earlier count because the number of calls for one page is not fixed, beyond
  // being at least one.
  int afterOne = g_abort.calls;
  NewFrame();
  EXPECT_GT(g_abort.calls, afterOne) << "called again for every page";
  Escape(dc_, ENDDOC, 0, NULL, NULL);
}

TEST_F(GdiPrinter, AnAbortProcedureReturningFalseStopsTheJob) {
  Open("out.png");
  InstallAbortProc();
  Start();
  EXPECT_GT(NewFrame(), 0);
  g_abort.answer = FALSE;
  // The first page went through, so the count below stays at 1. The veto also closes the document,
  // which is why ENDDOC fails and a new STARTDOC is accepted.
  EXPECT_EQ(SP_APPABORT, NewFrame());
  EXPECT_EQ(1, HostPrinterPageCount(dc_)) << "the aborted page is not ejected";
  EXPECT_EQ(SP_ERROR, Escape(dc_, ENDDOC, 0, NULL, NULL)) << "the document is gone";
  EXPECT_EQ(nullptr, fopen(Path("out1.png").c_str(), "rb")) << "nothing written";
  g_abort.answer = TRUE;
  EXPECT_GT(Start(), 0) << "a new document can start";
  Escape(dc_, ABORTDOC, 0, NULL, NULL);
}

TEST_F(GdiPrinter, AnAbortProcedureMayDeleteTheDC) {
  Open(NULL);
  InstallAbortProc();
  Start();
  // The procedure still answers TRUE in this test, so the SP_ERROR below comes from the DC having
  // vanished and not from a veto. The count must fall by exactly that one DC.
  int baseline = HostGdiObjectsInUse();
  g_abort.deleteDC = true;
  EXPECT_EQ(SP_ERROR, NewFrame());
  EXPECT_EQ(baseline - 1, HostGdiObjectsInUse());
  // The handle is already gone, so TearDown must not delete it again.
  dc_ = 0;
}

TEST_F(GdiPrinter, OnePngPerPageWithThePageNumberInTheName) {
  Open("out.png");
  Start();
  PatBlt(dc_, 0, 0, 100, 100, BLACKNESS);
  EXPECT_GT(NewFrame(), 0);
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc_, 50, 50)) << "NEWFRAME clears the page";
  EXPECT_GT(NewFrame(), 0);
  EXPECT_EQ(nullptr, fopen(Path("out1.png").c_str(), "rb")) << "written at ENDDOC";
  EXPECT_GT(Escape(dc_, ENDDOC, 0, NULL, NULL), 0);
  std::string first = ReadFileBytes(Path("out1.png"));
  std::string second = ReadFileBytes(Path("out2.png"));
  // Registered last on purpose: files_.back() in the final check refers to this name, and another
  // Path call in between would change it.
  Path("out3.png");
  ASSERT_GT(first.size(), 24u);
  ASSERT_GT(second.size(), 24u);
  EXPECT_EQ(0, memcmp(first.data(), "\x89PNG\r\n\x1a\n", 8));
  // In a PNG the 8-byte signature, the chunk length and the chunk name take 16 bytes. The width
  // follows at 16 and the height at 20, hence the size check for more than 24 bytes.
  EXPECT_EQ(2400u, BigEndian32(first, 16));
  EXPECT_EQ(3150u, BigEndian32(first, 20));
  EXPECT_NE(first, second) << "page 1 has the black square, page 2 is blank";
  EXPECT_EQ(nullptr, fopen(files_.back().c_str(), "rb")) << "no third page";
}

TEST_F(GdiPrinter, OutputWithoutExtensionGetsTheNumberAtTheEnd) {
  Open("listing");
  Start();
  NewFrame();
  Escape(dc_, ENDDOC, 0, NULL, NULL);
  EXPECT_FALSE(ReadFileBytes(Path("listing1")).empty());
}

TEST_F(GdiPrinter, PdfOutputHoldsEveryPage) {
  Open("out.pdf");
  Start();
  NewFrame();
  NewFrame();
  NewFrame();
  EXPECT_GT(Escape(dc_, ENDDOC, 0, NULL, NULL), 0);
  // A PDF keeps the name it was given, without a page number, as one file holds all three pages.
  std::string pdf = ReadFileBytes(Path("out.pdf"));
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(0u, pdf.find("%PDF-1.4"));
  EXPECT_NE(std::string::npos, pdf.find("/Count 3"));
  // The media box is in points: 576 / 72 = 8 inches for 2400 pixels, or 300 per inch, and 3150 *
  // 72 / 300 = 756.
  EXPECT_TRUE(std::regex_search(pdf, std::regex("/MediaBox \\[ *0 0 576 756 *\\]")));
  // The marker is 6 bytes long, so finding it at size - 6 means that nothing follows it.
  EXPECT_EQ(pdf.size() - 6, pdf.rfind("%%EOF\n"));
}

TEST_F(GdiPrinter, AbortDocWritesNothing) {
  Open("out.png");
  Start();
  NewFrame();
  EXPECT_GT(Escape(dc_, ABORTDOC, 0, NULL, NULL), 0);
  EXPECT_EQ(nullptr, fopen(Path("out1.png").c_str(), "rb"));
  // The page was ejected before the abort and stays counted, although its file is never written.
  EXPECT_EQ(1, HostPrinterPageCount(dc_));
}

TEST_F(GdiPrinter, StartDocClearsThePage) {
  Open(NULL);
  PatBlt(dc_, 0, 0, 10, 10, BLACKNESS);
  Start();
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc_, 5, 5));
  Escape(dc_, ABORTDOC, 0, NULL, NULL);
}

TEST_F(GdiPrinter, EscapesOutOfOrderFail) {
  Open(NULL);
  EXPECT_EQ(SP_ERROR, NewFrame()) << "no document";
  EXPECT_EQ(SP_ERROR, Escape(dc_, ENDDOC, 0, NULL, NULL));
  EXPECT_EQ(SP_ERROR, Escape(dc_, ABORTDOC, 0, NULL, NULL));
  EXPECT_GT(Start(), 0);
  EXPECT_EQ(SP_ERROR, Start()) << "a document is already open";
  EXPECT_EQ(0, HostPrinterPageCount(dc_));
  EXPECT_EQ(std::vector<int>({NEWFRAME, ENDDOC, ABORTDOC, STARTDOC, STARTDOC}), Escapes(dc_))
      << "failed escapes are recorded too";
}

TEST_F(GdiPrinter, AFailingEscapeFailsFromThenOn) {
  Open(NULL);
  Start();
  EXPECT_GT(NewFrame(), 0);
  // Set in the middle of a job: the page already printed keeps its count, the failed ones add
  // nothing, and the document stays open for ENDDOC.
  HostPrinterFailEscape(dc_, NEWFRAME);
  EXPECT_EQ(SP_ERROR, NewFrame());
  EXPECT_EQ(SP_ERROR, NewFrame());
  EXPECT_EQ(1, HostPrinterPageCount(dc_));
  EXPECT_GT(Escape(dc_, ENDDOC, 0, NULL, NULL), 0) << "other escapes still work";
  HostPrinterFailEscape(dc_, STARTDOC);
  EXPECT_EQ(SP_ERROR, Start());
  // Two STARTDOCs, three NEWFRAMEs and one ENDDOC, so forced failures are recorded as well.
  EXPECT_EQ(6, HostPrinterEscapes(dc_, NULL, 0));
}

TEST_F(GdiPrinter, StartsWithTheBuiltInFontInDeviceUnits) {
  Open(NULL);
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(dc_, &tm));
  EXPECT_EQ(16, tm.tmHeight);
  EXPECT_EQ(8, tm.tmAveCharWidth);
  HFONT fixed = CreateFont(50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Fixed");
  HGDIOBJ old = SelectObject(dc_, fixed);
  ASSERT_TRUE(GetTextMetrics(dc_, &tm));
  EXPECT_EQ(50, tm.tmHeight);
  // With a requested width of 0 the font takes half its height: 50 gives 25, the same proportion
  // as the built-in 16 by 8.
  EXPECT_EQ(25, tm.tmAveCharWidth);
  // DeleteObject refuses a font that is still selected, so the old one goes back first.
  SelectObject(dc_, old);
  DeleteObject(fixed);
}

TEST(GdiPrinterOtherDCs, EscapesOnAMemoryDCAreNotSupported) {
  HDC mem = CreateCompatibleDC(0);
  int16_t query = NEWFRAME;
  EXPECT_EQ(0, Escape(mem, QUERYESCSUPPORT, 2, (LPCSTR)&query, NULL));
  EXPECT_EQ(0, Escape(mem, STARTDOC, 3, "doc", NULL));
  EXPECT_EQ(0, HostPrinterEscapes(mem, NULL, 0));
  EXPECT_EQ(0, HostPrinterPageCount(mem));
  DeleteDC(mem);
  // A handle that is no DC gives SP_ERROR, while a real DC without a printer gives 0.
  EXPECT_EQ(SP_ERROR, Escape(0x7001, NEWFRAME, 0, NULL, NULL));
}

} // namespace
