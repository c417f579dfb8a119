/*
 * language_fixture.h - a control under a scripted parent, for the tests of applying and
 * reading escape sequences: the parent answers VPM_ESCAPECHANGE and VPM_ESCAPEMIX from
 * queues the test fills, records every request it gets, and selects fonts of different
 * widths for the code bytes.
 *
 * Sequences are written as they are stored: escape byte '~', length 3, code byte '1' to
 * '4' ("~1~" is the default). Fonts, all 16 pixels high: '1' and '4' 8 pixels wide, '2'
 * 12 wide, '3' 4 wide. The client area is 101 x 168: leftMargin 10, topMargin 4,
 * lineHeight 16, ten rows, and a line holds at most ten 8-pixel characters.
 */
#ifndef POLYEDIT_TESTS_LANGUAGES_FIXTURE_H
#define POLYEDIT_TESTS_LANGUAGES_FIXTURE_H

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "control/viewinfo.h"

enum { LANG_ESC = '~', LANG_ESC_LEN = 3 };

/* escLen zero bytes: what VM_GETESCAPE reports for no common sequence. */
extern const std::string kNoSequence;

/* One answer to VPM_ESCAPEMIX, with what the parent writes into `current` first ("" for
   nothing). */
struct MixAnswer {
  LRESULT answer;
  std::string rewrite;
};

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /* Creates the control (destroying one made before) with these creation settings. */
  void MakeControl(WORD maxText = 60000, WORD escLen = LANG_ESC_LEN, WORD readOnly = 0);
  ViewInfo* View() const;

  /* VM_SETTEXT (paragraphs separated by CR LF) and a settled screen; fails the test when
     the text is refused. Forgets what was recorded. */
  void Load(const std::string& text);
  /* Paragraph p's bytes as stored, its CR included. */
  std::string Para(WORD p) const;
  std::vector<std::string> Paras() const;

  LRESULT SetSel(WORD start, WORD end);
  LRESULT SetEscape(const std::string& sequence);
  LRESULT SetRangeEscape(WORD start, WORD end, const std::string& sequence, WORD noScroll = 1);
  /* VM_GETESCAPE into a buffer of escLen bytes. */
  std::string GetEscape();
  std::string CaretEscape() const;
  /* WM_VSCROLL SB_LINEDOWN, n times, then a settled screen. */
  void ScrollDown(int n);

  /* The parent's answers, taken in order; once a queue is empty it answers 0 to changes
     and 1 (go on) to mixes. */
  std::deque<LRESULT> changeAnswers;
  std::deque<MixAnswer> mixAnswers;
  /* Requests received since the last Forget: "old>new" per VPM_ESCAPECHANGE,
     "current|other" per VPM_ESCAPEMIX; and the control's VN_ codes. */
  std::vector<std::string> changeAsks;
  std::vector<std::string> mixAsks;
  std::vector<int> notes;
  int Count(int code) const;
  void Forget();

  HWND parent_ = 0;
  HWND control_ = 0;

 public:
  static LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  LRESULT AnswerChange(LPARAM lParam);
  LRESULT AnswerMix(LPARAM lParam);
  static LanguageTest* active_;
};

#endif /* POLYEDIT_TESTS_LANGUAGES_FIXTURE_H */
