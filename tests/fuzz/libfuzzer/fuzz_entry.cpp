/*
 * fuzz_entry.cpp - the libFuzzer entry point of the message fuzzer: every input is one
 * session of the message driver; a fault aborts, so that libFuzzer keeps the input.
 *
 * Every 2,000 inputs, and at exit, it prints its figures on one line beginning with
 * "fuzz-figures:", which scripts/run-fuzz.sh reads.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = false;
  if (!registered) {
    registered = true;
    atexit(PrintFigures);
  }
  std::string fault = FuzzRunOne(data, size, &stats);
  if (!fault.empty()) {
    fprintf(stderr, "polyedit fuzz fault: %s\n", fault.c_str());
    PrintFigures();
    abort();
  }
  if (stats.inputs % 2000 == 0) PrintFigures();
  return 0;
}
