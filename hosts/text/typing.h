/*
 * typing.h - a typed Unicode character into a POLYEDIT control: the byte of the code page
 * of the language at the caret when that code page holds it, else the caret switched to
 * the first language that holds it (VM_SETESCAPE) and the byte of that language. A character
 * no language holds is not typed: the caller tells the user.
 */
#ifndef POLYEDIT_HOSTS_TYPING_H
#define POLYEDIT_HOSTS_TYPING_H

#include <stdint.h>

#include "languages.h"
#include "windows.h"

enum TypingResult {
  TYPED = 0,              /* in the caret's language */
  TYPED_AFTER_SWITCH = 1, /* after the caret switched language */
  TYPING_NOT_HELD = -1,   /* no language of the table holds the character */
  TYPING_REFUSED = -2,    /* the control refused the switch of language */
};

/* Types u into control as WM_CHAR (keyData: the key's lParam). *language receives the
   language the character was typed in (unchanged on failure; may be null). */
int TypeCharacter(HWND control, const LanguageTable* table, uint32_t u, LPARAM keyData,
                  int* language);

/* The language of the control's caret (its default when the sequence is unknown). */
int CaretLanguage(HWND control, const LanguageTable* table);

#endif /* POLYEDIT_HOSTS_TYPING_H */
