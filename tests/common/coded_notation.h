/*
 * coded_notation.h - writing coded paragraph text readably in tests: <c> stands for the
 * escape sequence ESC c ESC (escape byte 0x1B, code byte c as a number 0-9, length 3);
 * every other character stands for itself. Notation turns bytes back into that form.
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

/* The reverse, for messages and comparisons: ESC c ESC with a code 0-9 as <c>; every other
   byte stands for itself. */
inline std::string Notation(const std::string& bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); i++) {
    unsigned char code = (unsigned char)(i + 1 < bytes.size() ? bytes[i + 1] : 0);
    if ((BYTE)bytes[i] == kEsc && i + 2 < bytes.size() && (BYTE)bytes[i + 2] == kEsc && code <= 9) {
      out += '<';
      out += (char)('0' + code);
      out += '>';
      i += 2;
    } else {
      out += bytes[i];
    }
  }
  return out;
}

#endif /* POLYEDIT_TESTS_COMMON_CODED_NOTATION_H */
