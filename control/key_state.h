/*
 * key_state.h - the modifier keys as the keyboard state reports them: a key is down when
 * the high byte of GetKeyState for it is nonzero.
 */
#ifndef POLYEDIT_CONTROL_KEY_STATE_H
#define POLYEDIT_CONTROL_KEY_STATE_H

#include "windows.h"

typedef struct KeyModifiers {
  WORD shift; /* 1 while VK_SHIFT is down */
  WORD ctrl;  /* 1 while VK_CONTROL is down */
  WORD alt;   /* 1 while VK_MENU is down */
} KeyModifiers;

void ReadKeyModifiers(KeyModifiers FAR* keys);

/* 1 when exactly the given modifiers are down and the other two are up. */
WORD OnlyCtrl(const KeyModifiers FAR* keys);
WORD OnlyShift(const KeyModifiers FAR* keys);
WORD OnlyAlt(const KeyModifiers FAR* keys);
WORD NoModifiers(const KeyModifiers FAR* keys);

#endif /* POLYEDIT_CONTROL_KEY_STATE_H */
