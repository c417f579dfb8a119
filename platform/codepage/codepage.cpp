/*
 * codepage.cpp - code page tables built from iconv.
 *
 * Each table is 128 characters for the bytes 0x80..0xFF and a reverse map from character
 * to byte. A byte is converted on its own and the converter flushed after it, because some
 * converters (1255) hold a letter back to see whether a combining mark follows.
 */
#include "codepage.h"

#include <iconv.h>
#include <stdio.h>

#include <unordered_map>

namespace {

const int kFirstCodePage = 1250;
const int kLastCodePage = 1257;

struct CodePageTable {
  bool available;
  uint32_t upper[128];                        /* bytes 0x80..0xFF; 0 = undefined */
  std::unordered_map<uint32_t, uint8_t> bytes; /* character -> byte, 0x80..0xFF only */
};

/* The character of one byte, or 0 when the converter refuses it or makes more than one. */
uint32_t ConvertByte(iconv_t cd, uint8_t byte) {
  char in[1] = {(char)byte};
  uint32_t out[2] = {0, 0};
  char* inPtr = in;
  char* outPtr = (char*)out;
  size_t inLeft = 1, outLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == (size_t)-1 || inLeft != 0) return 0;
  if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == (size_t)-1) return 0;
  return outLeft == sizeof out - sizeof(uint32_t) ? out[0] : 0;
}

void Build(int codePage, CodePageTable* table) {
  char name[16];
  snprintf(name, sizeof name, "CP%d", codePage);
  iconv_t cd = iconv_open("UTF-32LE", name);
  table->available = cd != (iconv_t)-1;
  for (int k = 0; k < 128; k++) table->upper[k] = 0;
  if (!table->available) return;
  for (int k = 0; k < 128; k++) {
    uint32_t u = ConvertByte(cd, (uint8_t)(0x80 + k));
    table->upper[k] = u;
    if (u != 0) table->bytes.emplace(u, (uint8_t)(0x80 + k));
  }
  iconv_close(cd);
}

const CodePageTable* TableOf(int codePage) {
  static CodePageTable tables[kLastCodePage - kFirstCodePage + 1];
  static bool built[kLastCodePage - kFirstCodePage + 1];
  if (!CodePageKnown(codePage)) return nullptr;
  int index = codePage - kFirstCodePage;
  if (!built[index]) {
    Build(codePage, &tables[index]);
    built[index] = true;
  }
  return &tables[index];
}

} // namespace

bool CodePageKnown(int codePage) {
  return codePage >= kFirstCodePage && codePage <= kLastCodePage;
}

bool CodePageAvailable(int codePage) {
  const CodePageTable* table = TableOf(codePage);
  return table && table->available;
}

uint32_t CodePageToUnicode(int codePage, uint8_t ch) {
  const CodePageTable* table = TableOf(codePage);
  if (!table) return 0;
  return ch < 0x80 ? ch : table->upper[ch - 0x80];
}

int CodePageFromUnicode(int codePage, uint32_t u) {
  const CodePageTable* table = TableOf(codePage);
  if (!table || u == 0) return -1;
  if (u < 0x80) return (int)u;
  auto it = table->bytes.find(u);
  return it == table->bytes.end() ? -1 : it->second;
}
