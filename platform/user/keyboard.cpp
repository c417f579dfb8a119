/*
 * keyboard.cpp - the key state: GetKeyState, GetKeyboardState, SetKeyboardState,
 * GetDoubleClickTime, and its upkeep as input leaves the queue.
 *
 * One byte a virtual key: bit 0x80 = down, bit 0x01 = toggled (flips at every press, as
 * Caps Lock shows it). GetKeyState returns the 16-bit signed value of the original: the
 * down bit widens to 0xFF80, so a key that is down reads negative
 * (UserFocus.GetKeyStateReadsTheKeyboardState).
 *
 * Keyboard messages set and clear their key; mouse messages set the mouse buttons and, from
 * their MK_ flags, Shift and Ctrl, so a host that posts a Shift-click is seen to hold Shift.
 */
#include <string.h>

#include "user_input.h"

namespace {

BYTE g_keys[256];

void Press(int vkey, bool down) {
  BYTE& k = g_keys[vkey & 0xFF];
  if (down && !(k & 0x80))
    k ^= 0x01;
  k = down ? (BYTE)(k | 0x80) : (BYTE)(k & ~0x80);
}

void MouseButtons(UINT msg, WPARAM flags) {
  Press(VK_SHIFT, (flags & MK_SHIFT) != 0);
  Press(VK_CONTROL, (flags & MK_CONTROL) != 0);
  bool left = (flags & MK_LBUTTON) != 0, right = (flags & MK_RBUTTON) != 0,
       middle = (flags & MK_MBUTTON) != 0;
  switch (msg) {
  case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: left = true; break;
  case WM_LBUTTONUP: left = false; break;
  case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: right = true; break;
  case WM_RBUTTONUP: right = false; break;
  case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: middle = true; break;
  case WM_MBUTTONUP: middle = false; break;
  }
  Press(VK_LBUTTON, left);
  Press(VK_RBUTTON, right);
  Press(VK_MBUTTON, middle);
}

} // namespace

void UserKeyStateFromMessage(const MSG* msg) {
  switch (msg->message) {
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN: Press(msg->wParam, true); return;
  case WM_KEYUP:
  case WM_SYSKEYUP: Press(msg->wParam, false); return;
  }
  if (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST)
    MouseButtons(msg->message, msg->wParam);
}

bool UserKeyDown(int vkey) {
  return (g_keys[vkey & 0xFF] & 0x80) != 0;
}

bool UserKeyToggled(int vkey) {
  return (g_keys[vkey & 0xFF] & 0x01) != 0;
}

/* GetKeyState (USER.106): 0xFF80 (negative) while down, or'd with 1 when toggled. */
int WINAPI GetKeyState(int vkey) {
  BYTE k = g_keys[vkey & 0xFF];
  uint16_t v = (uint16_t)(((k & 0x80) ? 0xFF80 : 0) | (k & 0x01));
  return (int16_t)v;
}

void WINAPI GetKeyboardState(BYTE FAR* state) {
  if (state)
    memcpy(state, g_keys, sizeof g_keys);
}

void WINAPI SetKeyboardState(BYTE FAR* state) {
  if (state)
    memcpy(g_keys, state, sizeof g_keys);
}

UINT WINAPI GetDoubleClickTime(void) {
  return 500;
}
