/*
 * languages.h - the languages a host's controls hold, each named by a three-byte escape
 * sequence (escape byte, language code, escape byte) and mapped to the code page its text
 * is stored in and the face, size, weight and colour it is shown in.
 *
 * A table's first language is its default: text before any sequence is in it. The same
 * languages serve with different escape bytes: '~' in coded text files ("~R~" is Russian),
 * and a control byte inside an editor, where '~' must stay an ordinary character.
 */
#ifndef POLYEDIT_HOSTS_LANGUAGES_H
#define POLYEDIT_HOSTS_LANGUAGES_H

#include <stdint.h>

#include "windows.h"

#define LANGUAGE_SEQUENCE_LEN 3
#define LANGUAGE_FILE_ESC '~'  /* the escape byte of coded text files */
#define LANGUAGE_EDITOR_ESC 0x1B /* an escape byte no typed text holds */

struct Language {
  char code;        /* the middle byte of the language's sequence */
  const char* name; /* for menus and messages */
  const char* face; /* the face asked for */
  BYTE charSet;     /* the font's character set, which selects codePage */
  int16_t codePage; /* 1250..1257: the code page the language's bytes are in */
  int16_t height;   /* cell height in pixels */
  int16_t weight;   /* FW_ value */
  BYTE italic;
  COLORREF colour;  /* the text colour */
};

struct LanguageTable {
  BYTE escChar;              /* sequences are escChar, code, escChar */
  const Language* languages; /* count entries, the default first */
  int count;                 /* >= 1 */
};

/* The six standard languages (English, Czech, Russian, Greek, Turkish, Lithuanian) with
   escape byte escChar. */
LanguageTable StandardLanguages(BYTE escChar);

/* The index of the language a sequence names, or -1 when the sequence is malformed or its
   code is not in the table. */
int LanguageOfSequence(const LanguageTable* table, const BYTE FAR* sequence);

/* Writes the sequence of language `index` (LANGUAGE_SEQUENCE_LEN bytes). */
void LanguageSequence(const LanguageTable* table, int index, BYTE FAR* sequence);

/* The byte that holds u in the language's code page, or -1. The escape byte is never
   text. */
int LanguageByteOf(const LanguageTable* table, int index, uint32_t u);

/* The first language whose code page holds u, or -1 when none does. */
int LanguageHolding(const LanguageTable* table, uint32_t u);

#endif /* POLYEDIT_HOSTS_LANGUAGES_H */
