/*
 * dialog_template.cpp - reading binary dialog templates (RT_DIALOG), and dialog units.
 *
 * The layout is in user_dialog.h. Every read is bounds-checked against the resource size:
 * a truncated or malformed template is refused as a whole, never read past its end.
 * Dialog units convert with the built-in font's base units, 8 x 16 pixels: x pixels =
 * x units * 8 / 4, y pixels = y units * 16 / 8 (truncating), also for GetDialogBaseUnits
 * and MapDialogRect.
 */
#include <stdio.h>

#include "user_dialog.h"
#include "user_window.h"

namespace {

const int kBaseUnitX = 8;  /* tmAveCharWidth of the built-in font */
const int kBaseUnitY = 16; /* tmHeight of the built-in font */

struct TemplateReader {
  const BYTE* data;
  DWORD size;
  DWORD at;
  bool ok;

  bool Has(DWORD n) {
    ok = ok && at + n <= size;
    return ok;
  }
  BYTE Byte() { return Has(1) ? data[at++] : 0; }
  WORD Word() {
    if (!Has(2))
      return 0;
    WORD v = (WORD)(data[at] | (data[at + 1] << 8));
    at += 2;
    return v;
  }
  DWORD Dword() {
    DWORD lo = Word();
    return lo | ((DWORD)Word() << 16);
  }
  /* A NUL-terminated string; or 0xFF and a WORD, which gives "" and the number in *number. */
  std::string Name(WORD* number) {
    *number = 0;
    if (Has(1) && data[at] == 0xFF) {
      at++;
      *number = Word();
      return std::string();
    }
    std::string s;
    while (Has(1) && data[at] != 0)
      s += (char)data[at++];
    Byte(); /* the NUL */
    return s;
  }
  std::string String() {
    WORD number;
    return Name(&number);
  }
};

const char* PredefinedClass(BYTE code) {
  static const char* const names[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR",
                                      "COMBOBOX"};
  return code >= 0x80 && code <= 0x85 ? names[code - 0x80] : nullptr;
}

bool ReadItem(TemplateReader* r, UserDialogItem* item) {
  item->x = (int16_t)r->Word();
  item->y = (int16_t)r->Word();
  item->cx = (int16_t)r->Word();
  item->cy = (int16_t)r->Word();
  item->id = r->Word();
  item->style = r->Dword();
  if (r->Has(1) && (r->data[r->at] & 0x80)) {
    const char* name = PredefinedClass(r->Byte());
    if (!name)
      return false;
    item->className = name;
  } else {
    item->className = r->String();
  }
  item->text = r->String();
  BYTE extra = r->Byte();
  if (extra && r->Has(extra)) {
    item->data.assign(r->data + r->at, r->data + r->at + extra);
    r->at += extra;
  }
  return r->ok && !item->className.empty();
}

} // namespace

bool UserParseDialogTemplate(const BYTE* data, DWORD size, UserDialogTemplate* out) {
  if (!data || !out)
    return false;
  TemplateReader r = {data, size, 0, true};
  UserDialogTemplate t = {};
  t.style = r.Dword();
  BYTE count = r.Byte();
  t.x = (int16_t)r.Word();
  t.y = (int16_t)r.Word();
  t.cx = (int16_t)r.Word();
  t.cy = (int16_t)r.Word();
  r.String(); /* menu: dialogs here have none */
  t.className = r.String();
  t.caption = r.String();
  if (t.style & DS_SETFONT) {
    t.pointSize = r.Word();
    t.faceName = r.String();
  }
  for (int k = 0; k < count && r.ok; k++) {
    UserDialogItem item;
    if (!ReadItem(&r, &item))
      return false;
    t.items.push_back(item);
  }
  if (!r.ok)
    return false;
  *out = t;
  return true;
}

int UserDialogUnitsToX(int du) {
  return du * kBaseUnitX / 4;
}

int UserDialogUnitsToY(int du) {
  return du * kBaseUnitY / 8;
}

/* GetDialogBaseUnits (USER.243): the base units, x in the low word, y in the high word. */
DWORD WINAPI GetDialogBaseUnits(void) {
  return (DWORD)MAKELONG(kBaseUnitX, kBaseUnitY);
}

void WINAPI MapDialogRect(HWND dlg, LPRECT rect) {
  if (!UserWindowChecked(dlg, "MapDialogRect") || !rect)
    return;
  SetRect(rect, UserDialogUnitsToX(rect->left), UserDialogUnitsToY(rect->top),
          UserDialogUnitsToX(rect->right), UserDialogUnitsToY(rect->bottom));
}
