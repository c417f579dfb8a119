/*
 * key_state.cpp - reading the modifier keys.
 */
#include "control/key_state.h"

// Reduces GetKeyState to 0 or 1 per modifier, ignoring the toggle bit (0x0001 counts as up); the
// predicates test that snapshot, so ReadKeyModifiers must run first.
static WORD KeyIsDown(int vkey) {
  return HIBYTE((WORD)GetKeyState(vkey)) != 0 ? 1 : 0;
}

void ReadKeyModifiers(KeyModifiers FAR* keys) {
  keys->shift = KeyIsDown(VK_SHIFT);
  keys->ctrl = KeyIsDown(VK_CONTROL);
  keys->alt = KeyIsDown(VK_MENU);
}

WORD OnlyCtrl(const KeyModifiers FAR* keys) {
  return keys->ctrl && !keys->shift && !keys->alt;
}

WORD OnlyShift(const KeyModifiers FAR* keys) {
  return keys->shift && !keys->ctrl && !keys->alt;
}

// AltGr, which Windows reports as Ctrl plus Alt, fails both this test and OnlyCtrl.
WORD OnlyAlt(const KeyModifiers FAR* keys) {
  return keys->alt && !keys->shift && !keys->ctrl;
}

WORD NoModifiers(const KeyModifiers FAR* keys) {
  return !keys->shift && !keys->ctrl && !keys->alt;
}
