/*
 * test_parent.h - what every test host of the control needs from its parent window: fonts
 * it selects for an escape sequence's code byte, and the parent's class and window.
 *
 * Header-only, so a test program that includes it needs nothing more in its build.
 * A parent answers a font request by selecting the font of the sequence's code byte (its
 * second byte); codes outside its table leave the DC's font as it is.
 */
#ifndef POLYEDIT_TESTS_COMMON_TEST_PARENT_H
#define POLYEDIT_TESTS_COMMON_TEST_PARENT_H

#include "windows.h"

/* The built-in font scaled to a cell of width by height pixels. */
inline HFONT CreateFixedFont(int height, int width) {
  return CreateFont(height, width, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH,
                    "Fixed");
}

/* The fonts of a test parent: fonts[i] answers the code byte firstCode + i. */
struct CodeFonts {
  enum { kMaxFonts = 8 };
  int firstCode = 0;
  int count = 0;
  HFONT fonts[kMaxFonts] = {};

  /* Starts an empty table whose first font will answer code. */
  void Begin(int code) {
    firstCode = code;
    count = 0;
  }
  /* Appends font for the next code; a table that is full keeps its fonts. */
  void Add(HFONT font) {
    if (count < kMaxFonts) fonts[count++] = font;
  }
  /* The font answering code, or 0 when the table has none for it. */
  HFONT For(int code) const {
    int index = code - firstCode;
    return index >= 0 && index < count ? fonts[index] : 0;
  }
  /* Answers a font request: selects the font of sequence's code byte into hdc. Nothing
     happens without a DC, a sequence or a font for the code. */
  void Select(HDC hdc, const BYTE FAR* sequence) const {
    if (hdc == 0 || sequence == NULL) return;
    HFONT font = For(sequence[1]);
    if (font != 0) SelectObject(hdc, font);
  }
  /* Deletes every font and empties the table. */
  void DeleteAll() {
    for (int i = 0; i < count; i++)
      if (fonts[i] != 0) DeleteObject(fonts[i]);
    count = 0;
  }
};

/* Registers a parent class of the task, white behind its children. FALSE when the name is
   taken already (a second registration in the same program). */
inline BOOL RegisterTestParentClass(const char* className, WNDPROC proc) {
  WNDCLASS wc = {};
  wc.lpfnWndProc = proc;
  wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
  wc.lpszClassName = className;
  return RegisterClass(&wc) != 0;
}

/* A visible top-level parent window of that class; 0 when CreateWindow fails. */
inline HWND CreateTestParent(const char* className, int width = 400, int height = 300) {
  return CreateWindow(className, "parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, width, height, 0,
                      0, 0, NULL);
}

#endif /* POLYEDIT_TESTS_COMMON_TEST_PARENT_H */
