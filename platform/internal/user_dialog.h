/*
 * user_dialog.h - dialog templates as USER reads them, and the window procedures of the
 * built-in control classes.
 *
 * A template in its binary form (RT_DIALOG) is: DWORD style, BYTE item count, WORD x, y,
 * cx, cy (dialog units), then the menu, class and caption strings (a string is NUL-
 * terminated bytes; 0xFF followed by a WORD gives a number instead), with DS_SETFONT a
 * WORD point size and a face string; then each item: WORD x, y, cx, cy, WORD id, DWORD
 * style, the class (one byte 0x80..0x85 for a predefined class, else a string), the text,
 * and a BYTE count of creation bytes followed by them. Multi-byte values are little-endian.
 */
#ifndef WIN16_USER_DIALOG_H
#define WIN16_USER_DIALOG_H

#include <stdint.h>

#include <string>
#include <vector>

#include "windows.h"

struct UserDialogItem {
  int16_t x;             /* dialog units, relative to the dialog's client area */
  int16_t y;
  int16_t cx;
  int16_t cy;
  WORD id;
  DWORD style;
  std::string className; /* "BUTTON", "STATIC", ... or the class string */
  std::string text;      /* empty when the template gives a number */
  std::vector<BYTE> data; /* creation bytes, passed as lpCreateParams when present */
};

struct UserDialogTemplate {
  DWORD style;
  int16_t x;
  int16_t y;
  int16_t cx;
  int16_t cy;
  std::string className; /* empty = the dialog class */
  std::string caption;
  WORD pointSize;        /* with DS_SETFONT; the built-in font is used whatever it says */
  std::string faceName;
  std::vector<UserDialogItem> items;
};

/* Reads a template of size bytes; false when it is truncated or malformed. */
bool UserParseDialogTemplate(const BYTE* data, DWORD size, UserDialogTemplate* out);

/* Dialog units to pixels with the built-in font's base units (8 x 16). */
int UserDialogUnitsToX(int du);
int UserDialogUnitsToY(int du);

/* Window procedures of the system classes BUTTON and STATIC. */
LRESULT CALLBACK UserButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK UserStaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Moves the focus to the next (or, with back, the previous) tab-stop control of dlg. */
void UserDialogNextTab(HWND dlg, bool back);

/* Strips the '&' mnemonic marks of a control text ("&&" stays one '&'). */
std::string UserStripMnemonics(const std::string& text);

#endif /* WIN16_USER_DIALOG_H */
