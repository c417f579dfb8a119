/*
 * polyedit_bench.cpp - runs one workload of the benchmark on a POLYEDIT control and prints
 * one line of facts, as the peer widgets' harness does for theirs.
 *
 * Usage: polyedit_bench WORKLOAD   (W0e W0 W1 W1f W1s W2 W3 W4; see workloads.cpp)
 *   BENCH_PNG=path   also saves the control's last frame
 *
 * The section between the two CALLGRIND_DUMP_STATS_AT requests is the workload alone: under
 * callgrind its instructions are the second dump; outside valgrind the requests do nothing.
 * The line reports the section's wall time, the control's paints and the pixels drawing
 * wrote in it, and the checks that show the work was done: the text's length, the thumb, the
 * dark pixels of the last frame and, after the searches, a search for a word the text holds
 * (a search that finds nothing at all would pass the section). A failed check is reported
 * as check=failed and ends the run with status 3.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(what) ((void)(what))
#endif

#include "bench_host.h"
#include "polyedit.h"
#include "winhost.h"
#include "workload_text.h"
#include "workloads.h"

namespace {

double NowMs(void) {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

int Usage(const char* program) {
  fprintf(stderr, "usage: %s WORKLOAD\n", program);
  for (const BenchWorkload* w = kBenchWorkloads; w->name; w++)
    fprintf(stderr, "  %-4s %s\n", w->name, w->what);
  return 2;
}

bool Preload(const BenchHost* host, const std::string& document) {
  if (SendMessage(host->control, VM_SETTEXT, 0, (LPARAM)document.c_str()) != 0) return false;
  BenchPump();
  return true;
}

struct SectionFacts {
  double ms;
  long paints;
  unsigned long long pixels;
};

SectionFacts RunSection(const BenchWorkload* w, const BenchHost* host, const std::string& doc) {
  CALLGRIND_DUMP_STATS_AT("setup");
  long paints = BenchPaintCount();
  unsigned long long pixels = HostPixelsWritten();
  double start = NowMs();
  w->run(host, doc);
  double end = NowMs();
  CALLGRIND_DUMP_STATS_AT("workload");
  return SectionFacts{end - start, BenchPaintCount() - paints, HostPixelsWritten() - pixels};
}

/* The run's own check beyond the text's length: a search must find a word that is there. */
bool SearchWorks(const BenchWorkload* w, const BenchHost* host, const std::string& document) {
  if (strcmp(w->name, "W4") != 0) return true;
  /* the first three letters of the second paragraph: every word has at least three */
  std::string word = document.substr(BENCH_PARAGRAPH_CHARS + 2, 3);
  SendMessage(host->control, VM_SETSEL, 0, MAKELONG(1, 1));
  return SendMessage(host->control, VM_FINDTEXT, 1, (LPARAM)word.c_str()) == 1;
}

} // namespace

int main(int argc, char** argv) {
  const BenchWorkload* w = argc == 2 ? BenchFindWorkload(argv[1]) : nullptr;
  if (!w) return Usage(argv[0]);
  BenchHost host;
  if (!BenchHostOpen(&host)) return 1;
  std::string document = w->paragraphs ? BenchDocument(w->paragraphs, "\r\n") : std::string();
  if (w->preload && !Preload(&host, document)) {
    fprintf(stderr, "polyedit_bench: the control refused the document\n");
    return 1;
  }
  SectionFacts facts = RunSection(w, &host, document);

  size_t expected = document.size() + (size_t)w->typed;
  size_t length = BenchPlainText(&host).size();
  bool found = SearchWorks(w, &host, document);
  bool ok = length == expected && found;
  TEXTMETRIC tm;
  HDC hdc = GetDC(host.control);
  SelectObject(hdc, host.font);
  GetTextMetrics(hdc, &tm);
  int average = LOWORD(GetTextExtent(hdc, "mmmmmmmmmm", 10));
  ReleaseDC(host.control, hdc);
  printf("workload=%s check=%s section_ms=%.3f paints=%ld pixels=%llu doc_chars=%zu "
         "text_len=%zu vbar=%d/100 ink=%ld peer=polyedit font='DejaVu Sans Mono' px=16 "
         "line_px=%d avg_char_px=%.2f\n",
         w->name, ok ? "ok" : "failed", facts.ms, facts.paints, facts.pixels, document.size(), length,
         GetScrollPos(host.control, SB_VERT), BenchInkPixels(&host),
         tm.tmHeight + tm.tmExternalLeading, average / 10.0);
  const char* png = getenv("BENCH_PNG");
  if (png && *png && !HostSaveWindowPng(host.control, png))
    fprintf(stderr, "polyedit_bench: cannot write %s\n", png);
  fflush(stdout);
  BenchHostClose(&host);
  if (length != expected)
    fprintf(stderr, "polyedit_bench: %s left %zu characters, expected %zu\n", w->name, length,
            expected);
  if (!found) fprintf(stderr, "polyedit_bench: a search for a word of the text found nothing\n");
  return ok ? 0 : 3;
}
