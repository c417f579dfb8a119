/*
 * scroll_fixture.h - a control of a known geometry under a test parent, for the scrolling
 * and redisplay tests: documents built paragraph by paragraph, the edits driven the way
 * the editing commands drive them, and a record of what the control said and was sent.
 *
 * Geometry: the parent answers font requests for code byte 1 with a built-in "Fixed" font
 * 8 pixels wide and 16 high (the default sequence is <1>), 2 with one 12 wide, 3 with one
 * 6 wide. Client area 101 x 168 by default: leftMargin 10, topMargin 4, lineHeight 16, wrapWidth 81 - so
 * a line holds at most ten 8-pixel characters - and pageLines 10.
 *
 * Notation: <c> stands for the sequence ESC c ESC; a paragraph that does not begin with a
 * sequence gets <1> in front. The paragraph's CR is added.
 */
#ifndef POLYEDIT_TESTS_SCROLL_FIXTURE_H
#define POLYEDIT_TESTS_SCROLL_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/coded_notation.h"
#include "control/viewinfo.h"

/* Paragraphs "L1" ... "Ln": one short display line each. */
std::vector<std::string> NumberedLines(int n);

class ScrollTest : public ::testing::Test {
 protected:
  virtual int ClientWidth() const { return 101; }
  virtual int ClientHeight() const { return 8 + 16 * 10; }
  /* The creation record: escape byte kEsc, kEscLen-byte sequences, default <1>, maxText
     60000. */
  virtual ViewCreateParams CreationParams() const;

  void SetUp() override;
  void TearDown() override;

  ViewInfo* View() const;
  /* Replaces the document; a full re-layout is due. */
  void SetParagraphs(const std::vector<std::string>& notation);
  /* Replaces the text through VM_SETTEXT with the coded stream of the notation (CR LF
     between paragraphs), lets the control paint it, then forgets what was recorded. */
  void LoadText(const std::string& notation);
  /* Lays the window out from (para, column) and paints it whole, brings the thumb up to
     date, then forgets what was recorded so far. */
  void Show(WORD para = 1, WORD column = 1);
  /* Shows the window from display line `line` of the document. */
  void ShowLine(WORD line);

  WORD Top() const;  /* line number of the window's first line */
  WORD Total();      /* display lines of the document */
  int Thumb() const; /* the scroll bar's position */
  void Scroll(WORD code, WORD position = 0);

  /* The edits, driven as the editing commands do: the caret at the insertion point,
     snapshot, document change (paragraphs left marked), RedisplayEdit, layoutValid.
     Each RETURNS RedisplayEdit's status; the store's own failures fail the test. */
  WORD Insert(WORD para, WORD column, const std::string& notation); /* a coded stream */
  WORD Type(WORD para, WORD column, char c, WORD repeat = 1);      /* '\r' = Enter */
  WORD Delete(TextPos start, TextPos end);                          /* [start, end) */
  const EditExtent& Extent() const { return extent_; }

  /* VN_ codes the control notified, in order. */
  std::vector<int> Notes() const { return notes_; }
  int NoteCount(int code) const;
  /* How often the control was sent this message. */
  int Sent(UINT message) const;
  void ClearRecords();

  /* Text of the display line on row (from 1) of the window, CR left out. */
  std::string RowText(WORD row) const;

  /* For fixtures built on this one: the parent's answer to the requests other than the
     font requests (VPM_WORDSELECT, VPM_ESCAPECHANGE, VPM_ESCAPEMIX, VPM_CLICK; its reply
     is 0), and the end of every message the control handled. */
  virtual void OnParentRequest(UINT message, WPARAM wParam, LPARAM lParam) {
    (void)message, (void)wParam, (void)lParam;
  }
  virtual void OnControlMessageDone(UINT message) { (void)message; }

  HWND parent_ = 0;
  HWND control_ = 0;

 public:
  static LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SpyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  WORD Redisplay(WORD inserted);

  static ScrollTest* active_;
  static WNDPROC controlProc_;
  HFONT fonts_[4] = {0, 0, 0, 0};
  std::vector<int> notes_;
  std::vector<UINT> sent_;
  EditExtent extent_ = {0, 0, 0, 0};
};

#endif /* POLYEDIT_TESTS_SCROLL_FIXTURE_H */
