/*
 * typing.cpp - typed characters into a control (typing.h).
 */
#include "typing.h"

#include "polyedit.h"

int CaretLanguage(HWND control, const LanguageTable* table) {
  BYTE sequence[LANGUAGE_SEQUENCE_LEN + 1] = {0};
  SendMessage(control, VM_GETESCAPE, 0, (LPARAM)(BYTE FAR*)sequence);
  int language = LanguageOfSequence(table, sequence);
  return language < 0 ? 0 : language;
}

int TypeCharacter(HWND control, const LanguageTable* table, uint32_t u, LPARAM keyData,
                  int* language) {
  int current = CaretLanguage(control, table);
  int byte = LanguageByteOf(table, current, u);
  int result = TYPED;
  if (byte < 0) {
    int holding = LanguageHolding(table, u);
    // Decided before VM_SETESCAPE is sent, so a character that cannot be typed leaves the caret's
    // language alone.
    if (holding < 0) return TYPING_NOT_HELD;
    BYTE sequence[LANGUAGE_SEQUENCE_LEN];
    LanguageSequence(table, holding, sequence);
    if (SendMessage(control, VM_SETESCAPE, 0, (LPARAM)(const BYTE FAR*)sequence) != 0)
      return TYPING_REFUSED;
    current = holding;
    // The byte belongs to the new code page and has to be looked up again: ж has none in 1252 but
    // is 0xE6 in 1251. It cannot be -1, because LanguageHolding found the language by this same
    // lookup.
    byte = LanguageByteOf(table, current, u);
    result = TYPED_AFTER_SWITCH;
  }
  SendMessage(control, WM_CHAR, (WPARAM)byte, keyData);
  if (language) *language = current;
  return result;
}
