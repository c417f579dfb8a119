/*
 * workload_text.cpp - the benchmark's document and typed characters (see workload_text.h).
 */
#include "workload_text.h"

#include <algorithm>

const char kBenchNeedle[] = "qzjxkvwpqzjx";

uint32_t BenchRngNext(BenchRng* rng) {
  uint32_t s = rng->state;
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  rng->state = s;
  return s;
}

int BenchRngIn(BenchRng* rng, int lo, int hi) {
  return lo + (int)(BenchRngNext(rng) % (uint32_t)(hi - lo + 1));
}

std::string BenchDocument(int paragraphs, const char* separator) {
  BenchRng rng = {12345};
  std::string doc;
  for (int p = 0; p < paragraphs; p++) {
    if (p) doc += separator;
    int left = BENCH_PARAGRAPH_CHARS;
    while (left > 0) {
      /* a word never leaves fewer than three letters for the last one */
      int length = left <= 9 ? left : BenchRngIn(&rng, 3, std::min(9, left - 4));
      for (int i = 0; i < length; i++) doc += (char)('a' + BenchRngIn(&rng, 0, 25));
      left -= length;
      if (left > 0) {
        doc += ' ';
        left--;
      }
    }
  }
  return doc;
}

char BenchTypedChar(BenchRng* rng, int i) {
  return i % 6 == 5 ? ' ' : (char)('a' + BenchRngIn(rng, 0, 25));
}
