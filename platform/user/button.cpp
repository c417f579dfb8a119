/*
 * button.cpp - the BUTTON class: push buttons (BS_PUSHBUTTON, BS_DEFPUSHBUTTON) in full;
 * check boxes, radio buttons and group boxes are drawn as their text only.
 *
 * A click (press and release inside the button, the capture held in between) or the
 * Space key (press and release) sends WM_COMMAND (ID, MAKELONG(hwnd, BN_CLICKED)) to the
 * parent; Enter is the dialog's (IsDialogMessage). A push button draws a button-face
 * rectangle with a black frame (two pixels for the default button), its text centred
 * (shifted one pixel while pushed), grey while disabled, and a focus rectangle while it
 * has the focus. The state lives in window word 0: 0x0004 pushed, 0x0008 focused.
 */
#include "user_dialog.h"
#include "user_window.h"

namespace {

const WORD kPushed = 0x0004;
const WORD kFocused = 0x0008;

WORD State(HWND hwnd) {
  return GetWindowWord(hwnd, 0);
}

void SetFlag(HWND hwnd, WORD flag, bool on) {
  WORD old = State(hwnd);
  WORD now = on ? (WORD)(old | flag) : (WORD)(old & ~flag);
  if (now == old)
    return;
  SetWindowWord(hwnd, 0, now);
  InvalidateRect(hwnd, nullptr, TRUE);
}

DWORD Type(HWND hwnd) {
  return (DWORD)GetWindowLong(hwnd, GWL_STYLE) & 0x0F;
}

bool IsPush(HWND hwnd) {
  DWORD t = Type(hwnd);
  return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON;
}

void Clicked(HWND hwnd) {
  HWND parent = GetParent(hwnd);
  if (parent)
    SendMessage(parent, WM_COMMAND, (WPARAM)GetDlgCtrlID(hwnd), MAKELPARAM(hwnd, BN_CLICKED));
}

void DrawLabel(HWND hwnd, HDC hdc, RECT rc, UINT format) {
  char text[256];
  GetWindowText(hwnd, text, sizeof text);
  std::string label = UserStripMnemonics(text);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DrawText(hdc, label.c_str(), (int)label.size(), &rc, format | DT_NOPREFIX);
}

void PaintPush(HWND hwnd, HDC hdc, RECT rc) {
  WORD state = State(hwnd);
  FillRect(hdc, &rc, (HBRUSH)(COLOR_BTNFACE + 1));
  HBRUSH black = (HBRUSH)GetStockObject(BLACK_BRUSH);
  FrameRect(hdc, &rc, black);
  if (Type(hwnd) == BS_DEFPUSHBUTTON) {
    RECT inner = rc;
    InflateRect(&inner, -1, -1);
    FrameRect(hdc, &inner, black);
  }
  RECT textRect = rc;
  if (state & kPushed)
    OffsetRect(&textRect, 1, 1);
  DrawLabel(hwnd, hdc, textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (state & kFocused) {
    RECT focus = rc;
    InflateRect(&focus, -4, -4);
    if (!IsRectEmpty(&focus))
      DrawFocusRect(hdc, &focus);
  }
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  if (hdc) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    if (IsPush(hwnd)) {
      PaintPush(hwnd, hdc, rc);
    } else {
      FillRect(hdc, &rc, (HBRUSH)(COLOR_WINDOW + 1));
      rc.left += Type(hwnd) == BS_GROUPBOX ? 0 : 16; /* room for the box or the circle */
      DrawLabel(hwnd, hdc, rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
  }
  EndPaint(hwnd, &ps);
}

bool Inside(HWND hwnd, LPARAM lParam) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  POINT pt = {(int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam)};
  return PtInRect(&rc, pt);
}

void ButtonUp(HWND hwnd, LPARAM lParam) {
  if (GetCapture() != hwnd)
    return;
  ReleaseCapture();
  bool wasPushed = (State(hwnd) & kPushed) != 0;
  SetFlag(hwnd, kPushed, false);
  if (wasPushed && Inside(hwnd, lParam))
    Clicked(hwnd);
}

LRESULT DialogCode(HWND hwnd) {
  switch (Type(hwnd)) {
  case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
  case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  case BS_RADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
  }
  return DLGC_BUTTON;
}

} // namespace

LRESULT CALLBACK UserButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
  case WM_GETDLGCODE: return DialogCode(hwnd);
  case WM_PAINT: Paint(hwnd); return 0;
  case WM_ERASEBKGND: return 1; /* WM_PAINT covers every pixel */
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK:
    if (GetFocus() != hwnd)
      SetFocus(hwnd);
    SetCapture(hwnd);
    SetFlag(hwnd, kPushed, true);
    return 0;
  case WM_MOUSEMOVE:
    if (GetCapture() == hwnd)
      SetFlag(hwnd, kPushed, Inside(hwnd, lParam));
    return 0;
  case WM_LBUTTONUP: ButtonUp(hwnd, lParam); return 0;
  case WM_KEYDOWN:
    if (wParam == VK_SPACE)
      SetFlag(hwnd, kPushed, true);
    return 0;
  case WM_KEYUP:
    if (wParam == VK_SPACE && (State(hwnd) & kPushed)) {
      SetFlag(hwnd, kPushed, false);
      Clicked(hwnd);
    }
    return 0;
  case WM_SETFOCUS: SetFlag(hwnd, kFocused, true); return 0;
  case WM_KILLFOCUS:
    SetFlag(hwnd, kFocused | kPushed, false);
    if (GetCapture() == hwnd)
      ReleaseCapture();
    return 0;
  case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
  case WM_SETTEXT: {
    LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
    InvalidateRect(hwnd, nullptr, TRUE);
    return r;
  }
  case BM_GETSTATE: return State(hwnd) & kPushed;
  case BM_SETSTATE: SetFlag(hwnd, kPushed, wParam != 0); return 0;
  case BM_SETSTYLE:
    SetWindowLong(hwnd, GWL_STYLE, (GetWindowLong(hwnd, GWL_STYLE) & ~0xFFFFL) | wParam);
    if (LOWORD(lParam))
      InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}
