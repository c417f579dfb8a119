/*
 * editor_script.cpp - the editor's message dispatch, and key scripts played through it, so
 * a headless run (--screenshot) types, moves and gives commands as a person would.
 */
#include <string.h>

#include "editor.h"
#include "utf8.h"
#include "winhost.h"

namespace {

struct NamedKey {
  const char* name;
  BYTE vk;
};

const NamedKey kKeys[] = {
    {"Enter", VK_RETURN}, {"Back", VK_BACK},  {"Delete", VK_DELETE}, {"Left", VK_LEFT},
    {"Right", VK_RIGHT},  {"Up", VK_UP},      {"Down", VK_DOWN},     {"Home", VK_HOME},
    {"End", VK_END},      {"PgUp", VK_PRIOR}, {"PgDn", VK_NEXT},     {"Tab", VK_TAB},
    {"Escape", VK_ESCAPE}, {"F3", VK_F3},     {"Insert", VK_INSERT},
};

// Letters and digits have virtual-key codes equal to their ASCII capitals and digits, so the
// character is returned as it is. Small letters are refused: 'a' is 0x61, the code of a numeric
// keypad key.
int KeyOfName(const std::string& name) {
  for (const NamedKey& k : kKeys)
    if (name == k.name) return k.vk;
  if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return name[0];
  return -1;
}

bool IsKeyMessage(UINT message) {
  return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

/* Presses and releases vk with the modifier held, through the queue. */
void PressKey(int modifier, int vk) {
  // The focus is read once, so the whole press goes to one window even if handling it moves the
  // focus.
  HWND focus = GetFocus() ? GetFocus() : g_editor.frame;
  UINT down = modifier == VK_MENU ? WM_SYSKEYDOWN : WM_KEYDOWN, up = modifier == VK_MENU ? WM_SYSKEYUP : WM_KEYUP;
  if (modifier) PostMessage(focus, down, (WPARAM)modifier, 1);
  // The low 1 is the repeat count, and bit 29 marks Alt as held. In the releases below, bits 30
  // and 31 say that the key was down and is going up.
  PostMessage(focus, down, (WPARAM)vk, modifier == VK_MENU ? (LPARAM)(1 | (1L << 29)) : 1);
  PostMessage(focus, up, (WPARAM)vk, (LPARAM)(1 | (3L << 30)));
  if (modifier) PostMessage(focus, up, (WPARAM)modifier, (LPARAM)(1 | (3L << 30)));
  EditorPump();
}

/* One {Name} or {Modifier+Name}; false for a name the script does not know. */
bool PlayNamed(const std::string& token) {
  // "Ctrl+S" leaves the name "S" with VK_CONTROL as the modifier.
  int modifier = 0;
  std::string name = token;
  const struct { const char* prefix; int vk; } mods[] = {{"Ctrl+", VK_CONTROL}, {"Shift+", VK_SHIFT}, {"Alt+", VK_MENU}};
  for (const auto& m : mods)
    if (name.compare(0, strlen(m.prefix), m.prefix) == 0) modifier = m.vk, name = name.substr(strlen(m.prefix));
  int vk = KeyOfName(name);
  if (vk < 0) return false;
  PressKey(modifier, vk);
  return true;
}

// ASCII goes through the queue as WM_CHAR, the rest straight to EditorTypeCharacter. The pump
// finishes each character before the next, which keeps the script in order.
void PlayCharacter(uint32_t u) {
  if (u < 0x80) PostMessage(GetFocus() ? GetFocus() : g_editor.frame, WM_CHAR, (WPARAM)u, 1);
  else EditorTypeCharacter(u, 1);
  EditorPump();
}

} // namespace

// Commands are tried first, and only for messages bound for the control.
void EditorDispatch(MSG* msg) {
  bool toControl = msg->hwnd == g_editor.control;
  if (toControl && EditorCommandKey(msg)) return;
  DWORD typed = HostKeyCharacter(msg);
  bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (toControl && g_editor.finding && msg->message == WM_CHAR) {
    // Codes below 0x20 are dropped, since FindKey has already handled Enter, Escape and Back as
    // keys.
    if (msg->wParam >= 0x20) g_editor.pattern.push_back((char32_t)msg->wParam);
    EditorUpdatePanes();
    return;
  }
  TranslateMessage(msg);
  DispatchMessage(msg);
  // Typed after the dispatch, so the control has seen the key itself first.
  if (toControl && typed >= 0x80 && !ctrl) EditorTypeCharacter(typed, msg->lParam);
  if (toControl && (IsKeyMessage(msg->message) || msg->message == WM_LBUTTONUP || msg->message == WM_LBUTTONDOWN))
    EditorUpdatePanes();
}

// Messages posted while others are handled are taken too; it returns once the queue is empty.
void EditorPump(void) {
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) EditorDispatch(&msg);
}

bool EditorPlayKeys(const std::string& script, std::string* why) {
  std::u32string chars;
  size_t bad;
  // Checked before anything plays. The errors further down come after the earlier keys have
  // already taken effect.
  if (!Utf8Decode(script, &chars, nullptr, &bad)) return *why = "the key script is not UTF-8 at byte " + std::to_string(bad), false;
  for (size_t i = 0; i < chars.size(); i++) {
    if (chars[i] != '{') {
      PlayCharacter(chars[i]);
      continue;
    }
    size_t close = chars.find(U'}', i);
    if (close == std::u32string::npos) return *why = "a { without its }", false;
    std::string name;
    for (size_t j = i + 1; j < close; j++) name.push_back((char)chars[j]);
    if (!PlayNamed(name)) return *why = "no key is called " + name, false;
    // The loop's i++ then steps past the brace: in "a{Enter}b" close is 7, and play goes on at 8
    // with "b".
    i = close;
  }
  return true;
}
