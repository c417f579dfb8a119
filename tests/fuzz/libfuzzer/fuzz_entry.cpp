/*
 * fuzz_entry.cpp - the libFuzzer entry point of the message fuzzer: every input is one
 * session of the message driver; a fault aborts, so that libFuzzer keeps the input.
 *
 * Every 2,000 inputs, and at exit, it prints its figures on one line beginning with
 * "fuzz-figures:"; with POLYEDIT_FUZZ_FIGURES set it also appends them to that file at exit
 * (or at a fault), where scripts/run-fuzz.sh adds them up.
 */
#include <stdio.h>
#include <stdlib.h>

#include "fuzz/driver/message_driver.h"

namespace {

FuzzRunStats stats;

void PrintFigures() {
  fprintf(stderr,
          "fuzz-figures: inputs %lld messages %lld checks %lld settled %lld equal %lld\n",
          stats.inputs, stats.messages, stats.checks, stats.settled, stats.settledEqual);
}

/* With POLYEDIT_FUZZ_FIGURES naming a file, each process appends its last figures there
   at exit, so that the runs of libFuzzer's fork mode (many short processes) can be added
   up. */
void AppendFigures() {
  PrintFigures();
  const char* path = getenv("POLYEDIT_FUZZ_FIGURES");
  if (path == nullptr) return;
  if (FILE* file = fopen(path, "a")) {
    fprintf(file, "%lld %lld %lld %lld %lld\n", stats.inputs, stats.messages, stats.checks,
            stats.settled, stats.settledEqual);
    fclose(file);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = false;
  if (!registered) {
    registered = true;
    atexit(AppendFigures);
  }
  std::string fault = FuzzRunOne(data, size, &stats);
  if (!fault.empty()) {
    fprintf(stderr, "polyedit fuzz fault: %s\n", fault.c_str());
    AppendFigures();
    abort();
  }
  if (stats.inputs % 2000 == 0) PrintFigures();
  return 0;
}
