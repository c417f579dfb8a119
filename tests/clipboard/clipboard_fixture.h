/*
 * clipboard_fixture.h - controls under one parent for the clipboard tests, and the
 * clipboard read and written the way another program would.
 *
 * Controls use escape byte '~' and sequences of 3 bytes ("~1~" the default); the parent
 * selects fonts of 8 ('1'), 12 ('2') and 4 ('3') pixels for them. A control made with a
 * private format registers kPrivateName. Each test starts with an empty clipboard and
 * checks at the end that it left no global block behind apart from what the clipboard
 * holds.
 */
#ifndef POLYEDIT_TESTS_CLIPBOARD_FIXTURE_H
#define POLYEDIT_TESTS_CLIPBOARD_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/viewinfo.h"

extern const char kPrivateName[];

struct ControlSpec {
  WORD escLen = 3;
  bool privateFormat = true;
  WORD maxText = 60000;
  WORD readOnly = 0;
};

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /* A visible control, 101 x 168 pixels of client area, at x in the parent. */
  HWND Make(const ControlSpec& spec = ControlSpec(), int x = 0);
  static ViewInfo* View(HWND control);

  /* VM_SETTEXT and a settled screen; the test fails when the text is refused. */
  void Load(HWND control, const std::string& text);
  /* VM_GETTEXT (coded) of the whole text. */
  std::string Text(HWND control);
  LRESULT Select(HWND control, WORD start, WORD end);
  LRESULT Send(HWND control, UINT message);

  /* The registered private format. */
  UINT PrivateFormat() const;
  /* Puts a block on the clipboard as another window of the program does, emptying it first
     unless told to add: the bytes given, in a block of at least `size` bytes (0: the
     bytes' length), the rest of it filled with 'z'. */
  void PutBlock(UINT format, const std::string& bytes, DWORD size = 0, bool add = false);
  /* The text of format's block up to its NUL; "(none)" when the format is not there. */
  std::string ClipText(UINT format);
  DWORD ClipSize(UINT format);
  void EmptyTheClipboard();

  /* The VN_ codes a control notified, in order, since the last Forget. */
  std::vector<int> Notes(HWND control) const;
  void Forget();

  HWND parent_ = 0;
  HWND other_ = 0; /* a plain window of the program, standing for another program */
  int blocksAtStart_ = 0;

 public:
  static LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

#endif /* POLYEDIT_TESTS_CLIPBOARD_FIXTURE_H */
