/*
 * drag_loop.cpp - the mouse drag's nested message loop.
 *
 * The loop runs inside the handling of WM_LBUTTONDOWN, with the capture set, and
 * dispatches the messages of every window of the thread: moves reach the control as
 * WM_MOUSEMOVE and extend the selection, the release ends the drag. It polls without
 * waiting, so time is read on every pass; GetTickCount is the only clock it uses.
 *
 * Auto-scroll counts from the press, not from the moment the pointer left the text: once
 * the delay has passed, every pass with the pointer outside the bands scrolls one more
 * line. The scroll requests are sent, never posted, so they do not restart the delay; a
 * WM_VSCROLL that comes through the queue (the scroll bar's) does.
 *
 * A WM_QUIT taken from the queue ends the drag and is posted again for the host's loop.
 */
#include "interact/drag_loop.h"

/* The y limits of the text area on the screen: above upper scrolls up, below lower down. */
typedef struct DragBands {
  int16_t upper;
  int16_t lower;
} DragBands;

static DragBands ScreenBands(HWND hwnd, int16_t band) {
  RECT client;
  GetClientRect(hwnd, &client);
  POINT topLeft = {client.left, client.top};
  POINT bottomRight = {client.right, client.bottom};
  ClientToScreen(hwnd, &topLeft);
  ClientToScreen(hwnd, &bottomRight);
  DragBands bands = {(int16_t)(topLeft.y + band), (int16_t)(bottomRight.y - band)};
  return bands;
}

/* One auto-scroll step for the cursor's position: a line up above the bands, a line down
   below them, nothing between. */
static void ScrollTowardCursor(HWND hwnd, const DragBands FAR* bands) {
  POINT cursor;
  GetCursorPos(&cursor);
  if (cursor.y < bands->upper)
    SendMessage(hwnd, WM_VSCROLL, SB_LINEUP, 0);
  else if (cursor.y > bands->lower)
    SendMessage(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
}

void DragLoop(HWND hwnd, POINT textOrigin) {
  DragBands bands = ScreenBands(hwnd, (int16_t)textOrigin.y);
  DWORD start = GetTickCount();
  UINT lastMessage = WM_NULL; /* the message retrieved last, kept across empty passes */
  for (;;) {
    MSG msg;
    if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
      /* The host's own loop must still see a quit: put it back and end the drag. */
      if (msg.message == WM_QUIT) {
        PostQuitMessage((int)msg.wParam);
        return;
      }
      TranslateMessage(&msg);
      DispatchMessage(&msg);
      lastMessage = msg.message;
    }
    if (lastMessage == WM_LBUTTONUP) return;
    if (lastMessage == WM_VSCROLL) start = GetTickCount();
    if ((DWORD)(GetTickCount() - start) <= DRAG_SCROLL_DELAY_MS) continue;
    ScrollTowardCursor(hwnd, &bands);
  }
}
