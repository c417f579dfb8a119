/*
 * print_fixture.h - a host for the printing tests: loads POLYEDIT.DLL once, gives each test
 * a visible parent window (the owner of the cancel dialog) with one control, and virtual
 * printers to print on.
 *
 * The parent answers VPM_SELECTPRINTFONT with built-in "Fixed" fonts in the printer's
 * device units: code 1 is 100 pixels high and 50 wide, 2 is 50 x 25, 3 is 200 x 100; the
 * control's default sequence is <1>. Every font request is recorded with the DC's save
 * depth at that moment, and a test may act inside a print-font request (OnPrintFont).
 *
 * The virtual printer: 300 dots per inch, pages of 2,400 x 3,150.
 */
#ifndef POLYEDIT_TESTS_PRINT_FIXTURE_H
#define POLYEDIT_TESTS_PRINT_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/coded_notation.h"
#include "polyedit.h"
#include "windows.h"
#include "winhost.h"

/* One font request the parent received. */
struct PrintFontRequest {
  UINT message;   /* VPM_SELECTFONT or VPM_SELECTPRINTFONT */
  HDC hdc;
  int code;       /* the sequence's code byte */
  int saveDepth;  /* SaveDC levels held on hdc when the request came */
};

/* The escape numbers a printer DC received, in order. */
std::vector<int> PrinterEscapes(HDC dc);

/* The save depth of a DC: the SaveDC levels it holds. */
int SaveDepth(HDC dc);

/* Live global blocks and GDI objects now, to compare with later. */
struct LiveObjects {
  int blocks = HostGlobalBlocksInUse();
  int gdi = HostGdiObjectsInUse();
  /* Fails the test when either count differs from the one taken at construction. */
  void ExpectUnchanged(const char* when) const;
};

class PrintTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  /* A virtual printer writing to name in the test's own folder, or nowhere; the fixture
     deletes it at the end of the test. */
  HDC OpenPrinter(const char* name = nullptr);
  /* The path of name in the test's folder. */
  std::string Path(const std::string& name) const;
  /* Print parameters owned by the parent, margins in hundredths of an inch. */
  PrintParams Params(int16_t left, int16_t top, int16_t right, int16_t bottom) const;
  /* VM_PRINT to control (the fixture's own when 0). */
  LRESULT Print(HDC dc, const PrintParams* params, HWND control = 0);

  /* Replaces the control's text by these paragraphs (coded notation). */
  void SetParagraphs(const std::vector<std::string>& notation, HWND control = 0);
  /* The control's coded text. */
  std::string Text(HWND control = 0) const;
  /* Creates another control under the parent; 0 on failure. */
  HWND CreateControl(const ViewCreateParams* params) const;
  /* The creation record of the fixture's control (sequences <c>, default <1>). */
  static ViewCreateParams CodedParams();

  /* Runs action inside every VPM_SELECTPRINTFONT, after the font is selected. */
  void OnPrintFont(std::function<void(const PrintFontRequest&)> action);
  const std::vector<PrintFontRequest>& Requests() const;

  static HINSTANCE library;
  HWND parent_ = 0;
  HWND control_ = 0;

 private:
  std::string dir_;
  std::vector<HDC> printers_;
};

/* The caption the fixture's print parameters give the cancel dialog. */
extern const char kPrintCaption[];

#endif /* POLYEDIT_TESTS_PRINT_FIXTURE_H */
