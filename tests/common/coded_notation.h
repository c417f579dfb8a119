/*
 * coded_notation.h - writing coded paragraph text readably in tests: <c> stands for the
 * escape sequence ESC c ESC (escape byte 0x1B, code byte c as a number 0-9, length 3);
 * every other character stands for itself.
 */
#ifndef POLYEDIT_TESTS_COMMON_CODED_NOTATION_H
#define POLYEDIT_TESTS_COMMON_CODED_NOTATION_H

#include <string>

#include "windows.h"

const BYTE kEsc = 0x1B;
const WORD kEscLen = 3;

/* Expands <c> into ESC c ESC; a '<' not followed by one character and '>' stays as it is. */
inline std::string Coded(const std::string& notation) {
  std::string out;
  for (size_t i = 0; i < notation.size(); i++) {
    if (notation[i] == '<' && i + 2 < notation.size() && notation[i + 2] == '>') {
      out += (char)kEsc;
      out += (char)(notation[i + 1] - '0');
      out += (char)kEsc;
      i += 2;
    } else {
      out += notation[i];
    }
  }
  return out;
}

#endif /* POLYEDIT_TESTS_COMMON_CODED_NOTATION_H */
