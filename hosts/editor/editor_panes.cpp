/*
 * editor_panes.cpp - the language bar (each language's name in its colour, the caret's
 * language framed; a click applies that language) and the status line (the caret's
 * language, line and column, whether the text is modified, the last message, and the
 * pattern while finding). Text is drawn run by run in each language's font, so a message
 * that quotes Russian shows Russian.
 */
#include <string.h>

#include "bridge.h"
#include "editor.h"
#include "polyedit.h"
#include "typing.h"
#include "utf8.h"

namespace {

const char kBarClass[] = "EditorLanguageBar";
const char kStatusClass[] = "EditorStatusLine";
const int kCellWidth = 100;

/* UTF-8 with every character no language holds shown as '?'. */
std::string Printable(const std::string& utf8) {
  std::u32string chars;
  size_t bad;
  if (!Utf8Decode(utf8, &chars, nullptr, &bad)) return "?";
  std::string out;
  for (char32_t u : chars) Utf8Append(&out, LanguageHolding(&g_editor.languages, u) >= 0 ? u : '?');
  return out;
}

/* Draws UTF-8 text at (x, y) in the languages' fonts and colours; returns the x after it. */
int DrawText8(HDC hdc, int x, int y, const std::string& utf8, COLORREF colour) {
  std::string coded;
  BridgeError error;
  if (!Utf8ToCoded(&g_editor.languages, Printable(utf8), &coded, &error)) return x;
  int save = SaveDC(hdc);
  SetBkMode(hdc, TRANSPARENT);
  for (size_t i = 0; i < coded.size();) {
    if ((BYTE)coded[i] == g_editor.languages.escChar) {
      LanguageFontsSelect(&g_editor.fonts, hdc, (const BYTE*)coded.data() + i);
      if (colour) SetTextColor(hdc, colour);
      i += LANGUAGE_SEQUENCE_LEN;
      continue;
    }
    size_t end = coded.find((char)g_editor.languages.escChar, i);
    if (end == std::string::npos) end = coded.size();
    TextOut(hdc, x, y, coded.data() + i, (int)(end - i));
    x += LOWORD(GetTextExtent(hdc, coded.data() + i, (int)(end - i)));
    i = end;
  }
  RestoreDC(hdc, save);
  return x;
}

void PaintBar(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  int current = CaretLanguage(g_editor.control, &g_editor.languages);
  for (int k = 0; k < g_editor.languages.count; k++) {
    const Language& lang = g_editor.languages.languages[k];
    RECT cell = {(int16_t)(k * kCellWidth + 4), 3, (int16_t)((k + 1) * kCellWidth), 25};
    if (k == current) FrameRect(hdc, &cell, (HBRUSH)GetStockObject(BLACK_BRUSH));
    char label[48];
    wsprintf(label, "%d %s", k + 1, lang.name);
    int save = SaveDC(hdc);
    SetBkMode(hdc, TRANSPARENT);
    SelectObject(hdc, g_editor.fonts.fonts[k]);
    SetTextColor(hdc, lang.colour);
    TextOut(hdc, cell.left + 6, 4, label, (int)strlen(label));
    RestoreDC(hdc, save);
  }
  EndPaint(hwnd, &ps);
}

/* Line and column of the caret, from the plain text (CR LF between paragraphs). */
void CaretLineColumn(int* line, int* column) {
  std::string plain(EDITOR_MAX_TEXT + 8, '\0');
  SendMessage(g_editor.control, VM_GETPLAINTEXT, (WPARAM)plain.size(), (LPARAM)&plain[0]);
  DWORD sel = (DWORD)SendMessage(g_editor.control, VM_GETSEL, 0, 0);
  size_t caret = HIWORD(sel) > 0 ? HIWORD(sel) - 1 : 0, lineStart = 0;
  *line = 1;
  for (size_t i = 0; i < caret && plain[i]; i++)
    if (plain[i] == '\n') (*line)++, lineStart = i + 1;
  *column = (int)(caret - lineStart) + 1;
}

void PaintStatus(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  int line, column;
  CaretLineColumn(&line, &column);
  const Language& lang = g_editor.languages.languages[CaretLanguage(g_editor.control, &g_editor.languages)];
  char where[96];
  wsprintf(where, "%s   line %d, column %d%s   ", lang.name, line, column,
           SendMessage(g_editor.control, VM_GETMODIFY, 0, 0) ? "   modified" : "");
  int x = DrawText8(hdc, 6, 2, where, RGB(0x20, 0x20, 0x20));
  if (g_editor.finding) {
    std::string shown = "Find: ";
    for (char32_t u : g_editor.pattern) Utf8Append(&shown, u);
    DrawText8(hdc, x, 2, shown + "_", 0);
  } else {
    DrawText8(hdc, x, 2, g_editor.message, RGB(0x80, 0x10, 0x10));
  }
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK BarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) return PaintBar(hwnd), 0;
  if (msg == WM_LBUTTONDOWN) {
    int k = (int16_t)LOWORD(lParam) / kCellWidth;
    if (k >= 0 && k < g_editor.languages.count) EditorApplyLanguage(k);
    SetFocus(g_editor.control);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK StatusProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) return PaintStatus(hwnd), 0;
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

bool Register(const char* name, WNDPROC proc) {
  WNDCLASS wc;
  memset(&wc, 0, sizeof wc);
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandle(NULL);
  wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
  wc.lpszClassName = name;
  return RegisterClass(&wc) != 0;
}

} // namespace

bool EditorRegisterPanes(void) {
  return Register(kBarClass, BarProc) && Register(kStatusClass, StatusProc);
}

void EditorUpdatePanes(void) {
  if (g_editor.bar) InvalidateRect(g_editor.bar, NULL, TRUE);
  if (g_editor.status) InvalidateRect(g_editor.status, NULL, TRUE);
}
