/*
 * workloads.h - the measured sections of the benchmark, one routine a workload, as the
 * peers' harness defines them (W0e ... W4), plus the control's own variants of typing.
 *
 * Each routine runs only the section that is measured; the caller does the set-up before
 * it (the host, and the document for every workload but W0e and W2) and the checks after.
 */
#ifndef POLYEDIT_BENCH_WORKLOADS_H
#define POLYEDIT_BENCH_WORKLOADS_H

#include <string>

#include "bench_host.h"

struct BenchWorkload {
  const char* name;
  int paragraphs;        /* of the workload's document; 0 = none */
  bool preload;          /* the document is loaded before the section */
  long typed;            /* characters the section adds to the text */
  void (*run)(const BenchHost* host, const std::string& document);
  const char* what;      /* one line for the usage text */
};

/* The workload called name, or null. */
const BenchWorkload* BenchFindWorkload(const char* name);
/* Every workload, ended by an entry whose name is null. */
extern const BenchWorkload kBenchWorkloads[];

/* Repaints the whole client area of the control now, as the peers' forced repaint does. */
void BenchForcedRepaint(const BenchHost* host);

#endif /* POLYEDIT_BENCH_WORKLOADS_H */
