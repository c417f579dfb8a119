/*
 * languages.cpp - the standard languages and the lookups over a language table.
 *
 * The faces are those scripts/install-deps.sh installs; a face the machine lacks is
 * replaced by the platform with the nearest installed one, so every language still reads.
 */
#include "languages.h"

#include "codepage.h"

namespace {

// clang-format off
const Language kStandard[] = {
    {'E', "English",    "Liberation Serif", ANSI_CHARSET,       1252, 22, FW_NORMAL, 0, RGB(0x10, 0x2A, 0x6E)},
    {'C', "Czech",      "DejaVu Sans",      EASTEUROPE_CHARSET, 1250, 19, FW_NORMAL, 0, RGB(0x0B, 0x6B, 0x2E)},
    {'R', "Russian",    "Liberation Sans",  RUSSIAN_CHARSET,    1251, 21, FW_BOLD,   0, RGB(0x9C, 0x1C, 0x1C)},
    {'G', "Greek",      "DejaVu Serif",     GREEK_CHARSET,      1253, 20, FW_NORMAL, 1, RGB(0x5B, 0x23, 0x8C)},
    {'T', "Turkish",    "DejaVu Sans Mono", TURKISH_CHARSET,    1254, 19, FW_NORMAL, 0, RGB(0x00, 0x6A, 0x80)},
    {'L', "Lithuanian", "FreeSerif",        BALTIC_CHARSET,     1257, 23, FW_NORMAL, 1, RGB(0x8A, 0x55, 0x00)},
};
// clang-format on

} // namespace

LanguageTable StandardLanguages(BYTE escChar) {
  LanguageTable table = {escChar, kStandard, (int)(sizeof kStandard / sizeof kStandard[0])};
  return table;
}

int LanguageOfSequence(const LanguageTable* table, const BYTE FAR* sequence) {
  if (!sequence || sequence[0] != table->escChar || sequence[2] != table->escChar) return -1;
  for (int i = 0; i < table->count; i++)
    if ((BYTE)table->languages[i].code == sequence[1]) return i;
  return -1;
}

void LanguageSequence(const LanguageTable* table, int index, BYTE FAR* sequence) {
  sequence[0] = table->escChar;
  sequence[1] = (BYTE)table->languages[index].code;
  sequence[2] = table->escChar;
}

int LanguageByteOf(const LanguageTable* table, int index, uint32_t u) {
  if (u == table->escChar) return -1;
  return CodePageFromUnicode(table->languages[index].codePage, u);
}

int LanguageHolding(const LanguageTable* table, uint32_t u) {
  for (int i = 0; i < table->count; i++)
    if (LanguageByteOf(table, i, u) >= 0) return i;
  return -1;
}
