/*
 * caret.cpp - the one caret of the process: CreateCaret, DestroyCaret, HideCaret,
 * ShowCaret, SetCaretPos, GetCaretPos, SetCaretBlinkTime, GetCaretBlinkTime.
 *
 * The caret is an overlay: it is never written into a window's pixels, so drawing through
 * a DC never mixes with it and a hidden caret leaves nothing behind. Pictures
 * (HostSaveWindowPng) show it whenever it is shown, and a display blinks it on the screen
 * at the blink time: a solid caret inverts its rectangle, a grey one (bitmap 1) every other
 * pixel of it.
 *
 * A new caret starts hidden (hide count 1); HideCaret adds one, ShowCaret takes one away
 * down to 0, where the caret shows. Both act only for the owner or for NULL. The position
 * is what SetCaretPos last set, kept also while hidden or with no caret at all.
 */
#include "user_paint.h"
#include "user_window.h"

namespace {

struct Caret {
  HWND owner;        /* 0 = no caret */
  HBITMAP bitmap;    /* 0 solid, 1 grey; another bitmap is drawn solid */
  int width;
  int height;
  int hideCount;     /* 0 = shown */
  unsigned generation;
};

Caret g_caret;
POINT g_caretPos;
unsigned g_changes;
UINT g_blinkTime = 530;

bool Targets(HWND hwnd) {
  return g_caret.owner && (hwnd == 0 || hwnd == g_caret.owner);
}

} // namespace

HWND UserCaretOwner(void) {
  return g_caret.owner;
}

unsigned UserCaretChanges(void) {
  return g_changes;
}

unsigned UserCaretGeneration(void) {
  return g_caret.generation;
}

bool UserCaretOverlay(HWND* owner, RECT* rect, bool* grey) {
  if (!g_caret.owner || g_caret.hideCount > 0)
    return false;
  *owner = g_caret.owner;
  SetRect(rect, g_caretPos.x, g_caretPos.y, g_caretPos.x + g_caret.width,
          g_caretPos.y + g_caret.height);
  *grey = g_caret.bitmap == 1;
  return true;
}

void UserCaretScroll(HWND hwnd, int dx, int dy, const RECT* rect) {
  if (g_caret.owner != hwnd || !PtInRect(rect, g_caretPos))
    return;
  g_caretPos.x = UserClamp16(g_caretPos.x + dx);
  g_caretPos.y = UserClamp16(g_caretPos.y + dy);
  g_changes++;
}

void UserCaretForget(HWND hwnd) {
  if (g_caret.owner == hwnd)
    DestroyCaret();
}

/* CreateCaret (USER.163): replaces any caret; width or height 0 takes the border size. */
void WINAPI CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height) {
  if (!UserWindowChecked(hwnd, "CreateCaret"))
    return;
  DestroyCaret();
  g_caret.owner = hwnd;
  g_caret.bitmap = bitmap;
  g_caret.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
  g_caret.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
  g_caret.hideCount = 1;
  g_caret.generation++;
  g_changes++;
}

void WINAPI DestroyCaret(void) {
  if (!g_caret.owner)
    return;
  g_caret.owner = 0;
  g_caret.hideCount = 0;
  g_caret.generation++;
  g_changes++;
}

void WINAPI HideCaret(HWND hwnd) {
  if (Targets(hwnd)) {
    g_caret.hideCount++;
    g_changes++;
  }
}

void WINAPI ShowCaret(HWND hwnd) {
  if (Targets(hwnd) && g_caret.hideCount > 0) {
    g_caret.hideCount--;
    g_changes++;
  }
}

void WINAPI SetCaretPos(int x, int y) {
  g_caretPos.x = UserClamp16(x);
  g_caretPos.y = UserClamp16(y);
  g_changes++;
}

void WINAPI GetCaretPos(LPPOINT pt) {
  if (pt)
    *pt = g_caretPos;
}

void WINAPI SetCaretBlinkTime(UINT ms) {
  if (ms > 0)
    g_blinkTime = ms;
}

UINT WINAPI GetCaretBlinkTime(void) {
  return g_blinkTime;
}
