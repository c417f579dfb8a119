/*
 * fuzz_input.cpp - texts made from fuzz input bytes.
 */
#include "fuzz/driver/fuzz_input.h"

namespace {

const char* const kSequences[] = {"~1~", "~2~", "~3~", "~4~", "~9~"};
const char* const kMalformedSequences[] = {"~1x", "~~~", "~1", "~", "x1~", "~\r~"};
/* Text pieces: Latin, Czech (1250), Russian (1251), Greek (1253), tabs, a long word. */
const char* const kTexts[] = {
    "a", "word ", "\t", "two words ", "\xE8\xE1st ", "\xC4\xEE\xEC ",
    "\xE1\xE2\xE3 ", "abcdefghijklmnopqrstuvwxyz", " ", "x"};
const char* const kBreaks[] = {"\r\n"};
const char* const kBrokenPieces[] = {"\r", "\n", "\n\r", "~1", "~1x", "~~", "\r\r\n"};

// The array reference lets the compiler supply N, so the index stays inside the table when entries
// are added or removed.
template <size_t N>
const char* Pick(FuzzInput* in, const char* const (&table)[N]) {
  return table[in->Below(N)];
}

// Repeated entries weight the draw: blank, CR and Backspace (8) stand twice, so each comes up
// twice as often as 'a'.
const BYTE kTypedChars[] = {
    'a', 'b', 'z', 'Q', ' ', ' ', '\t', '\r', '\r', 8,   8,   27,  '~', 1,   3,   22,
    24,  26,  '.', '-', 0xE8, 0x9A, 0xC4, 0xEE, 0xE1, 0xE2, 0xA0, 0xFF, 0x0A, 0x7F, '0', 'e'};

} // namespace

std::string FuzzStream(FuzzInput* in, bool wellFormed) {
  std::string stream;
  // A used-up input with wellFormed false gives just ~1~: every draw is 0, so one sequence is
  // added and the piece count is 0.
  if (wellFormed || in->Below(2) == 0) stream += Pick(in, kSequences);
  unsigned pieces = in->Below(8);
  for (unsigned i = 0; i < pieces; i++) {
    // Drawing below 3 keeps a well-formed stream away from the two broken tables.
    switch (in->Below(wellFormed ? 3 : 5)) {
      case 0: stream += Pick(in, kSequences); break;
      case 1: stream += Pick(in, kTexts); break;
      case 2: stream += Pick(in, kBreaks); break;
      case 3: stream += Pick(in, kBrokenPieces); break;
      default: stream += Pick(in, kMalformedSequences); break;
    }
  }
  return stream;
}

std::string FuzzSequence(FuzzInput* in) {
  return in->Below(4) != 0 ? Pick(in, kSequences) : Pick(in, kMalformedSequences);
}

BYTE FuzzTypedChar(FuzzInput* in) {
  return kTypedChars[in->Below(sizeof kTypedChars)];
}

WORD FuzzIndex(FuzzInput* in, WORD textLength) {
  switch (in->Below(6)) {
    case 0: return 0;
    case 1: return (WORD)(1 + in->Below(8));
    case 2: return (WORD)(textLength > 3 ? textLength - in->Below(4) : textLength);
    case 3: return (WORD)(textLength + 1 + in->Below(3));
    case 4: return 0xFFFF;
    // A word of 25 with length 10 gives 1 + 25 % 10 = 6; the test for 0 avoids a division by zero
    // on an empty text.
    default: return (WORD)(textLength != 0 ? 1 + in->Word() % textLength : 1);
  }
}
