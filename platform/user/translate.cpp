/*
 * translate.cpp - TranslateMessage: characters for character keys, with a US keyboard
 * layout.
 *
 * WM_KEYDOWN gives WM_CHAR, WM_SYSKEYDOWN (Alt held) gives WM_SYSCHAR, with the key's
 * lParam. The character follows the key state at the time of translation: letters are
 * capitals when exactly one of Shift and Caps Lock (toggled) applies; Shift gives the
 * shifted digits and punctuation; Ctrl with a letter gives 1..26 (Ctrl+Alt gives nothing).
 * Enter is 13, Backspace 8, Tab 9, Escape 27, Space 32. The character is put at the head of
 * the queue, so it is retrieved before any message that followed its key
 * (UserMessages.TheCharacterComesBeforeTheKeyReleaseThatFollowed).
 *
 * A key from a display carries the character of the display's keyboard layout
 * (HostKeyCharacter): without Ctrl, a printable ASCII character is used as it is, and a
 * character beyond ASCII makes no WM_CHAR, because the byte it needs depends on the code
 * page of the text it goes into, which only the host knows.
 */
#include <string.h>

#include "user_display.h"
#include "user_input.h"
#include "winhost.h"

namespace {

struct PunctuationKey {
  BYTE vkey;
  char plain;
  char shifted;
};

const PunctuationKey kPunctuation[] = {
    {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'},  {0xBD, '-', '_'},
    {0xBE, '.', '>'}, {0xBF, '/', '?'}, {0xC0, '`', '~'},  {0xDB, '[', '{'},
    {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
};

const char kShiftedDigits[] = ")!@#$%^&*(";

int ControlCharacter(int vkey) {
  if (vkey >= 'A' && vkey <= 'Z')
    return vkey - 'A' + 1;
  switch (vkey) {
  case 0xDB: return 27; /* Ctrl+[ */
  case 0xDC: return 28; /* Ctrl+\ */
  case 0xDD: return 29; /* Ctrl+] */
  case VK_RETURN: return 10;
  case VK_BACK: return 127;
  case VK_SPACE: return ' ';
  case VK_ESCAPE: return 27;
  }
  return -1;
}

int PlainCharacter(int vkey, bool shift, bool caps) {
  if (vkey >= 'A' && vkey <= 'Z')
    return (shift != caps) ? vkey : vkey + ('a' - 'A');
  if (vkey >= '0' && vkey <= '9')
    return shift ? kShiftedDigits[vkey - '0'] : vkey;
  if (vkey >= 0x60 && vkey <= 0x69) /* numeric keypad, Num Lock on */
    return '0' + (vkey - 0x60);
  switch (vkey) {
  case VK_SPACE: return ' ';
  case VK_RETURN: return 13;
  case VK_BACK: return 8;
  case VK_TAB: return 9;
  case VK_ESCAPE: return 27;
  case 0x6A: return '*';
  case 0x6B: return '+';
  case 0x6D: return '-';
  case 0x6E: return '.';
  case 0x6F: return '/';
  }
  for (const PunctuationKey& k : kPunctuation) {
    if (k.vkey == vkey)
      return shift ? k.shifted : k.plain;
  }
  return -1;
}

/* The character a key makes under the current key state, or -1. */
int CharacterOfKey(int vkey, bool alt) {
  bool shift = UserKeyDown(VK_SHIFT), ctrl = UserKeyDown(VK_CONTROL);
  if (ctrl && alt)
    return -1;
  if (ctrl)
    return ControlCharacter(vkey);
  return PlainCharacter(vkey, shift, UserKeyToggled(VK_CAPITAL));
}

} // namespace

DWORD HostKeyCharacter(const MSG FAR* msg) {
  const UserDisplayDriver* display = UserDisplay();
  if (!msg || !display || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
    return 0;
  return display->keyCharacter(msg);
}

/* TranslateMessage (USER.113): nonzero when a character message was posted. */
BOOL WINAPI TranslateMessage(const MSG FAR* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
    return FALSE;
  bool sys = msg->message == WM_SYSKEYDOWN;
  DWORD typed = HostKeyCharacter(msg);
  bool printable = typed >= 0x20 && typed != 0x7F;
  if (printable && typed >= 0x80 && !UserKeyDown(VK_CONTROL))
    return FALSE;
  int ch = printable && !UserKeyDown(VK_CONTROL) ? (int)typed
                                                 : CharacterOfKey(msg->wParam & 0xFF, sys || UserKeyDown(VK_MENU));
  if (ch < 0)
    return FALSE;
  MSG out = *msg;
  out.message = sys ? WM_SYSCHAR : WM_CHAR;
  out.wParam = (WPARAM)(BYTE)ch;
  UserPostFront(&out);
  return TRUE;
}
