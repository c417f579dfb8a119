/*
 * workload_text.h - the text of the benchmark's workloads, generated exactly as the peer
 * widgets' harness generates it (xorshift32, fixed seeds), so that every editor holds and
 * types the same characters.
 *
 * The document is `paragraphs` paragraphs of exactly 100 characters: words of 3..9
 * lowercase letters separated by single spaces. The peers join paragraphs with LF; the
 * control's text streams separate them with CR LF, so its plain text is one byte longer per
 * paragraph boundary.
 */
#ifndef POLYEDIT_BENCH_WORKLOAD_TEXT_H
#define POLYEDIT_BENCH_WORKLOAD_TEXT_H

#include <stdint.h>

#include <string>

enum {
  BENCH_PARAGRAPH_CHARS = 100,
  BENCH_FULL_PARAGRAPHS = 600, /* the 60 KB document */
  BENCH_SMALL_PARAGRAPHS = 10, /* the 1 KB document, for the typing cost at small sizes */
  BENCH_TYPED = 2000,
  BENCH_SCROLL_STEPS = 100,
  BENCH_SEARCHES = 200,
};

/* Twelve letters: no word is longer than nine, so it never occurs. */
extern const char kBenchNeedle[];

/* xorshift32, as the peers' harness steps it. */
struct BenchRng {
  uint32_t state;
};
uint32_t BenchRngNext(BenchRng* rng);
/* lo + next % (hi - lo + 1). */
int BenchRngIn(BenchRng* rng, int lo, int hi);

/* The document's paragraphs joined by separator (seed 12345). */
std::string BenchDocument(int paragraphs, const char* separator);
/* The i-th typed character (i from 0) drawn from rng (seed 777): every sixth a space. */
char BenchTypedChar(BenchRng* rng, int i);

#endif /* POLYEDIT_BENCH_WORKLOAD_TEXT_H */
