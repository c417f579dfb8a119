/*
 * fuzz_input.h - reading a fuzz input as small numbers, and the texts made from it: coded
 * streams (well formed, or breaking the stream rules), escape sequences, typed characters
 * in several code pages, index pairs near the text's edges.
 */
#ifndef POLYEDIT_TESTS_FUZZ_DRIVER_FUZZ_INPUT_H
#define POLYEDIT_TESTS_FUZZ_DRIVER_FUZZ_INPUT_H

#include <stddef.h>
#include <stdint.h>

#include <string>

#include "windows.h"

/* Bytes of the input in order; past the end every byte reads 0. */
struct FuzzInput {
  const uint8_t* data;
  size_t size;
  size_t at;

  bool Done() const { return at >= size; }
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  WORD Word() {
    WORD low = Byte();
    return (WORD)(low | (Byte() << 8));
  }
  /* A number below n (n >= 1). */
  unsigned Below(unsigned n) { return Byte() % n; }
};

/* A coded stream of a few pieces; wellFormed 0 lets the pieces break the rules (cut or
   open sequences, escape bytes inside, lone CR or LF). With escLen 0 the same pieces are
   plain text. */
std::string FuzzStream(FuzzInput* in, bool wellFormed);
/* An escape sequence of escLen 3: one of the parent's, an unknown code, or a malformed
   one (not ending with the escape byte, the escape byte inside). */
std::string FuzzSequence(FuzzInput* in);
/* A character to type: letters, blanks, CR, Backspace, Escape, the escape byte, control
   characters, and letters of code pages 1250, 1251 and 1253. */
BYTE FuzzTypedChar(FuzzInput* in);
/* A character index: 0, small, near the text length, beyond it, or 0xFFFF. */
WORD FuzzIndex(FuzzInput* in, WORD textLength);

#endif /* POLYEDIT_TESTS_FUZZ_DRIVER_FUZZ_INPUT_H */
