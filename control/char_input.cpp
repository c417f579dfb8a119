/*
 * char_input.cpp - WM_CHAR: which typed characters become text. Read-only mode, the
 * escape byte and Escape swallow the character; the clipboard and undo control characters
 * (already acted on by WM_KEYDOWN) are swallowed with Ctrl alone; any other character with
 * Ctrl or Alt beeps; Backspace deletes; everything else is inserted after the text-limit
 * test, CR as CR LF.
 *
 * The limit test counts what the keystroke adds to the text length: the characters, the
 * sequences the run rules store with them, and for Enter the new CR and paragraph. Over
 * a selection, which goes first and moves the insertion point, it counts the most any
 * insertion point can take.
 */
#include "control/keyboard_input.h"

#include "control/instance.h"
#include "control/key_state.h"
#include "control/messages.h"
#include "control/parent_protocol.h"
#include "edit/delete.h"
#include "edit/insert.h"
#include "interact/position_map.h"
#include "store/typed_growth.h"

enum { CHAR_BACKSPACE = 8, CHAR_CR = 13, CHAR_ESCAPE = 27 };

/* Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z as characters. */
static WORD IsShortcutCharacter(WORD character) {
  return character == 3 || character == 22 || character == 24 || character == 26;
}

/* What typing the character repeat times adds to the text length. */
static DWORD TypedAmount(const ViewInfo FAR* view, WORD character, WORD repeat) {
  WORD isBreak = character == CHAR_CR ? 1 : 0;
  if (view->sel.active != 0) return TypedGrowthBound(view->escSpec.escLen, isBreak, repeat);
  TextPos at = EffectivePos(view->caret.pos, view->caret.atLineEnd);
  return TypedGrowth(view, at, view->caret.esc, isBreak, repeat);
}

/* Inserts a typed character repeat times, after the text-limit test. */
static void TypeCharacter(HWND hwnd, ViewInfo FAR* view, WORD character, WORD repeat) {
  if (!FitsTextLimit(hwnd, view, TypedAmount(view, character, repeat))) {
    NotifyParent(hwnd, VN_MAXTEXT);
    return;
  }
  char typed[3];
  typed[0] = (char)character;
  typed[1] = character == CHAR_CR ? '\n' : '\0';
  typed[2] = '\0';
  int status = InsertText(hwnd, view, typed, repeat, 0);
  if (status != 0) NotifyParent(hwnd, status);
}

LRESULT HandleChar(HWND hwnd, ViewInfo FAR* view, WORD character, WORD repeat) {
  if (view->readOnly != 0) return 0;
  if (view->escSpec.escLen != 0 && character == view->escSpec.escChar) return 0;
  if (character == CHAR_ESCAPE) return 0;
  KeyModifiers keys;
  ReadKeyModifiers(&keys);
  if (IsShortcutCharacter(character) && OnlyCtrl(&keys)) return 0;
  if (character == CHAR_BACKSPACE) {
    if (NoModifiers(&keys)) BackspaceKey(hwnd, view);
    return 0;
  }
  if (keys.ctrl || keys.alt) {
    MessageBeep(0);
    return 0;
  }
  /* A repeat count of 0 would insert once while the limit test counted nothing. */
  TypeCharacter(hwnd, view, character, repeat != 0 ? repeat : 1);
  return 0;
}
