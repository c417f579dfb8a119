/*
 * layout_fixture.h - a test parent window that answers font requests with built-in
 * "Fixed" fonts of its own widths and records every request, and a control created under
 * it through the static library, with documents built paragraph by paragraph.
 *
 * Sequences are written <c> (common/coded_notation.h). The parent maps
 * code 1 to a font 8 pixels wide, 2 to 12 and 3 to 6, all 16 pixels high, and 4 to an
 * outline face of the machine (proportional; the built-in font where none is found); the default
 * sequence is <1>, so the control's metrics are those of the 8-pixel font: lineHeight 16,
 * tabWidth 64, leftMargin 10, topMargin 4.
 */
#ifndef POLYEDIT_TESTS_LAYOUT_FIXTURE_H
#define POLYEDIT_TESTS_LAYOUT_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/coded_notation.h"
#include "common/test_parent.h"
#include "control/viewinfo.h"

/* Width in pixels of the parent's font for a code byte (1: 8, 2: 12, 3: 6). */
int FontWidth(int code);

/* One request the parent received. */
struct FontRequest {
  UINT message;  /* VPM_SELECTFONT or VPM_SELECTPRINTFONT */
  HDC hdc;
  int code;      /* the sequence's code byte */
};

class LayoutTest : public ::testing::Test {
 protected:
  /* Client size of the control: wrapWidth = width - 20, pageLines = (height - 8) / 16. */
  virtual int ClientWidth() const { return 200; }
  virtual int ClientHeight() const { return 8 + 16 * 5; }
  virtual WORD EscLen() const { return kEscLen; }

  void SetUp() override;
  void TearDown() override;

  ViewInfo* View() const;
  /* Replaces the document by these paragraphs (coded notation, the CR is added); the view
     goes back to (1, 1) and a full re-layout is due. */
  void SetParagraphs(const std::vector<std::string>& notation);
  /* Replaces the bytes of paragraph n by notation and its CR; its lines and needsWrap
     stay as they were, as after an edit. */
  void SetParagraphBytes(WORD n, const std::string& notation);
  /* LayoutView with the control's own geometry. RETURNS its status. */
  WORD Layout(int mode);
  /* Invalidates the whole client area and paints it now. */
  void Repaint();
  /* The chars of every line of paragraph n. */
  std::vector<WORD> LineChars(WORD n) const;
  /* needsWrap of every paragraph. */
  std::vector<WORD> Marks() const;
  /* Every pixel of the control's client area, row by row. */
  std::vector<COLORREF> Pixels() const;
  COLORREF Pixel(int x, int y) const;

  std::vector<FontRequest>& Requests() { return requests_; }
  /* VN_ codes the parent received through WM_COMMAND. */
  std::vector<int>& Notifications() { return notifications_; }
  std::vector<int> RequestCodes() const;

  HWND parent_ = 0;
  HWND control_ = 0;

 public:
  static LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LayoutTest* active_;
  CodeFonts fonts_;
  std::vector<FontRequest> requests_;
  std::vector<int> notifications_;
};

/* Pixels with the rectangle's pixels inverted (XOR with white), for comparing a highlight
   with what it must be. */
std::vector<COLORREF> InvertedIn(std::vector<COLORREF> pixels, int width, RECT r);

#endif /* POLYEDIT_TESTS_LAYOUT_FIXTURE_H */
