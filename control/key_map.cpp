/*
 * key_map.cpp - WM_KEYDOWN: the editing shortcuts (with editKeys), the Delete key and the
 * navigation keys. Keys above 'Z' and keys not listed do nothing. The shortcuts are sent
 * to the control itself with wParam and lParam 0, their results unexamined.
 *
 *   Ctrl+Z, Alt+Backspace  VM_UNDO          Ctrl+X, Shift+Delete   VM_CUT
 *   Ctrl+C, Ctrl+Insert    VM_COPY          Ctrl+V, Shift+Insert   VM_PASTE
 *   Delete                 delete           Page Up ... Down       navigation
 */
#include "control/keyboard_input.h"

#include "control/key_state.h"
#include "control/messages.h"
#include "control/parent_protocol.h"
#include "edit/delete.h"
#include "interact/keyboard.h"

/* The command of a shortcut key with these modifiers, or 0 when it is none. */
static UINT ShortcutCommand(WORD key, const KeyModifiers FAR* keys) {
  if (OnlyCtrl(keys)) {
    switch (key) {
      case 'Z': return VM_UNDO;
      case 'X': return VM_CUT;
      case 'C': return VM_COPY;
      case 'V': return VM_PASTE;
      case VK_INSERT: return VM_COPY;
    }
  }
  if (OnlyAlt(keys) && key == VK_BACK) return VM_UNDO;
  if (OnlyShift(keys) && key == VK_INSERT) return VM_PASTE;
  if (OnlyShift(keys) && key == VK_DELETE) return VM_CUT;
  return 0;
}

/* Delete without modifiers deletes, also without editKeys; nothing in read-only mode. */
static void DeleteKey(HWND hwnd, ViewInfo FAR* view, const KeyModifiers FAR* keys) {
  if (view->readOnly != 0 || !NoModifiers(keys)) return;
  if (DeleteText(hwnd, view, 0) != 0) NotifyParent(hwnd, VN_ERROR);
}

LRESULT HandleKeyDown(HWND hwnd, ViewInfo FAR* view, WORD key) {
  if (key > 'Z') return 0;
  KeyModifiers keys;
  ReadKeyModifiers(&keys);
  if (key >= VK_PRIOR && key <= VK_DOWN) {
    if (NavigateKey(hwnd, view, key) != 0) NotifyParent(hwnd, VN_ERROR);
    return 0;
  }
  UINT command = ShortcutCommand(key, &keys);
  if (command != 0) {
    /* Shift+Delete cuts, which read-only mode forbids; the other shortcuts are let
       through and refused, where they must be, by their own messages. */
    if (view->editKeys != 0 && !(command == VM_CUT && key == VK_DELETE && view->readOnly))
      SendMessage(hwnd, command, 0, 0);
    return 0;
  }
  if (key == VK_DELETE) DeleteKey(hwnd, view, &keys);
  return 0;
}

LRESULT HandleSysChar(HWND hwnd, ViewInfo FAR* view, WPARAM wParam, LPARAM lParam) {
  const DWORD altDown = 1UL << 29;
  if (view->editKeys != 0 && wParam == VK_BACK && ((DWORD)lParam & altDown) != 0 &&
      GetFocus() == hwnd) {
    SendMessage(hwnd, VM_UNDO, 0, 0);
    return 0;
  }
  return DefWindowProc(hwnd, WM_SYSCHAR, wParam, lParam);
}
