/*
 * x11_keyboard.cpp - keys from the display: WM_KEYDOWN and WM_KEYUP (WM_SYSKEYDOWN and
 * WM_SYSKEYUP while Alt is held, and for F10), with the virtual-key code of the key and the
 * lParam of the original (repeat count 1, scan code = X keycode - 8, bit 29 Alt held, bit 30
 * the key was already down, bit 31 released). Held keys repeat as presses only (detectable
 * auto-repeat). The posted messages go to the focus window, or to the top-level window when
 * the focus is elsewhere; the key state GetKeyState reports follows them as they leave the
 * queue.
 *
 * Each key press also keeps the Unicode character the keyboard layout gives it (xkbcommon
 * turns the keysym into a character): TranslateMessage makes WM_CHAR from it for ASCII, and
 * a host reads it through HostKeyCharacter for the others. To find a press again, its lParam
 * carries a rolling number of presses in bits 25..28, which the original leaves reserved;
 * as many presses are kept as that number tells apart, and the newest is found first, so a
 * press is never taken for an older one of the same key (keys xdotool types through one
 * spare keycode all look alike but for that number).
 *
 * A key without a virtual-key code of its own in the US layout (a Cyrillic letter, say)
 * gets kVkUnmapped; its character still comes through HostKeyCharacter.
 */
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <deque>

#include "user_window.h"
#include "winhost.h"
#include "x11_display.h"

namespace {

const WPARAM kVkUnmapped = 0xE5;
const size_t kKeptCharacters = 16;

struct KeptCharacter {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  uint32_t character;
};

std::deque<KeptCharacter> g_kept;
bool g_down[256];
unsigned g_serial;

struct KeyVk {
  KeySym keysym;
  BYTE vk;
};

// clang-format off
const KeyVk kNamed[] = {
    {XK_BackSpace, VK_BACK}, {XK_Tab, VK_TAB}, {XK_ISO_Left_Tab, VK_TAB}, {XK_Return, VK_RETURN},
    {XK_KP_Enter, VK_RETURN}, {XK_Escape, VK_ESCAPE}, {XK_space, VK_SPACE}, {XK_Prior, VK_PRIOR},
    {XK_Next, VK_NEXT}, {XK_End, VK_END}, {XK_Home, VK_HOME}, {XK_Left, VK_LEFT}, {XK_Up, VK_UP},
    {XK_Right, VK_RIGHT}, {XK_Down, VK_DOWN}, {XK_Insert, VK_INSERT}, {XK_Delete, VK_DELETE},
    {XK_KP_Prior, VK_PRIOR}, {XK_KP_Next, VK_NEXT}, {XK_KP_End, VK_END}, {XK_KP_Home, VK_HOME},
    {XK_KP_Left, VK_LEFT}, {XK_KP_Up, VK_UP}, {XK_KP_Right, VK_RIGHT}, {XK_KP_Down, VK_DOWN},
    {XK_KP_Insert, VK_INSERT}, {XK_KP_Delete, VK_DELETE}, {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT}, {XK_Control_L, VK_CONTROL}, {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU}, {XK_Alt_R, VK_MENU}, {XK_Meta_L, VK_MENU}, {XK_Meta_R, VK_MENU},
    {XK_Caps_Lock, VK_CAPITAL}, {XK_Num_Lock, VK_NUMLOCK}, {XK_Pause, VK_PAUSE},
    {XK_KP_Multiply, 0x6A}, {XK_KP_Add, 0x6B}, {XK_KP_Subtract, 0x6D}, {XK_KP_Decimal, 0x6E},
    {XK_KP_Divide, 0x6F}, {XK_semicolon, 0xBA}, {XK_equal, 0xBB}, {XK_comma, 0xBC},
    {XK_minus, 0xBD}, {XK_period, 0xBE}, {XK_slash, 0xBF}, {XK_grave, 0xC0},
    {XK_bracketleft, 0xDB}, {XK_backslash, 0xDC}, {XK_bracketright, 0xDD}, {XK_apostrophe, 0xDE},
};
// clang-format on

/* The virtual-key code of the key's unshifted keysym. */
WPARAM VirtualKey(KeySym sym) {
  if (sym >= XK_a && sym <= XK_z) return (WPARAM)('A' + (sym - XK_a));
  if (sym >= XK_A && sym <= XK_Z) return (WPARAM)('A' + (sym - XK_A));
  if (sym >= XK_0 && sym <= XK_9) return (WPARAM)('0' + (sym - XK_0));
  if (sym >= XK_KP_0 && sym <= XK_KP_9) return (WPARAM)(0x60 + (sym - XK_KP_0));
  if (sym >= XK_F1 && sym <= XK_F12) return (WPARAM)(VK_F1 + (sym - XK_F1));
  for (const KeyVk& k : kNamed)
    if (k.keysym == sym) return k.vk;
  return kVkUnmapped;
}

/* Where key messages go: the focus window when it is in xw's tree, else xw's window. */
HWND KeyTarget(X11Window* xw) {
  HWND focus = GetFocus();
  return focus && UserTopLevelOf(focus) == xw->hwnd ? focus : xw->hwnd;
}

void Keep(const KeptCharacter& k) {
  g_kept.push_back(k);
  if (g_kept.size() > kKeptCharacters) g_kept.pop_front();
}

} // namespace

void X11KeyEvent(X11Window* xw, XKeyEvent* ev) {
  static bool detectable = XkbSetDetectableAutoRepeat(X11().display, True, nullptr);
  (void)detectable;
  bool press = ev->type == KeyPress;
  KeySym typedSym = NoSymbol;
  char ignored[16];
  XLookupString(ev, ignored, sizeof ignored, &typedSym, nullptr);
  WPARAM vk = VirtualKey(XLookupKeysym(ev, 0));
  bool alt = (ev->state & Mod1Mask) != 0 || vk == VK_MENU;
  unsigned code = ev->keycode & 0xFF;
  bool wasDown = g_down[code];
  g_down[code] = press;
  if (press) g_serial = (g_serial + 1) & 0xF;
  DWORD lParam = 1u | ((DWORD)((code - 8) & 0xFF) << 16) | ((DWORD)g_serial << 25) |
                 (alt ? 1u << 29 : 0) | (wasDown || !press ? 1u << 30 : 0) | (press ? 0 : 1u << 31);
  UINT message = alt || vk == VK_F10 ? (press ? WM_SYSKEYDOWN : WM_SYSKEYUP)
                                     : (press ? WM_KEYDOWN : WM_KEYUP);
  HWND target = KeyTarget(xw);
  if (press) Keep(KeptCharacter{target, message, vk, (LPARAM)lParam, xkb_keysym_to_utf32((uint32_t)typedSym)});
  PostMessage(target, message, vk, (LPARAM)lParam);
}

uint32_t X11KeyCharacter(const MSG* msg) {
  for (auto it = g_kept.rbegin(); it != g_kept.rend(); ++it) {
    const KeptCharacter& k = *it;
    if (k.hwnd == msg->hwnd && k.message == msg->message && k.wParam == msg->wParam &&
        k.lParam == msg->lParam)
      return k.character;
  }
  return 0;
}
