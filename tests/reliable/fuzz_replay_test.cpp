/*
 * fuzz_replay_test.cpp - the message fuzzer's short run: every seed of the corpus and every
 * regression case found by a long run, replayed; then inputs made by mutating the seeds
 * with a fixed generator (POLYEDIT_FUZZ_INPUTS of them, 100 by default).
 *
 * POLYEDIT_FUZZ_FILE=path replays that one input instead of the regression cases (with
 * POLYEDIT_FUZZ_TRACE=1 it prints every message), for reading what a long run found.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/driver/message_driver.h"

namespace {

typedef std::vector<uint8_t> Bytes;

std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> files;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* entry = readdir(d))
      if (entry->d_name[0] != '.') files.push_back(dir + "/" + entry->d_name);
    closedir(d);
  }
  std::sort(files.begin(), files.end());
  return files;
}

Bytes ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void Replay(const std::string& dir, FuzzRunStats* stats) {
  std::vector<std::string> files = FilesIn(dir);
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    Bytes input = ReadBytes(path);
    EXPECT_EQ(FuzzRunOne(input.data(), input.size(), stats), "");
  }
}

/* A seed changed a few times: bytes replaced, inserted, removed, or a run copied. */
Bytes Mutate(Bytes input, std::mt19937* random) {
  int edits = 1 + (int)((*random)() % 6);
  for (int i = 0; i < edits; i++) {
    size_t at = input.empty() ? 0 : (*random)() % input.size();
    switch ((*random)() % 4) {
      case 0: if (!input.empty()) input[at] = (uint8_t)(*random)(); break;
      case 1: input.insert(input.begin() + at, (uint8_t)(*random)()); break;
      case 2: if (!input.empty()) input.erase(input.begin() + at); break;
      default: {
        size_t from = input.empty() ? 0 : (*random)() % input.size();
        size_t n = std::min<size_t>(input.size() - from, 1 + (*random)() % 16);
        Bytes run(input.begin() + from, input.begin() + from + n);
        input.insert(input.begin() + at, run.begin(), run.end());
      }
    }
  }
  return input;
}

} // namespace

TEST(MessageFuzzer, SeedCorpusRunsClean) {
  FuzzRunStats stats;
  Replay(POLYEDIT_FUZZ_DIR "/corpus", &stats);
  EXPECT_GE(stats.inputs, 8) << "the seed corpus is missing";
  EXPECT_GT(stats.messages, 0);
  EXPECT_EQ(stats.settled, stats.settledEqual);
}

TEST(MessageFuzzer, RegressionCasesRunClean) {
  FuzzRunStats stats;
  if (const char* one = getenv("POLYEDIT_FUZZ_FILE")) {
    Bytes input = ReadBytes(one);
    EXPECT_EQ(FuzzRunOne(input.data(), input.size(), &stats), "");
    return;
  }
  Replay(POLYEDIT_FUZZ_DIR "/regressions", &stats);
  EXPECT_GE(stats.inputs, 1) << "the regression cases are missing";
}

TEST(MessageFuzzer, MutatedSeedsRunClean) {
  std::vector<Bytes> seeds;
  for (const std::string& path : FilesIn(POLYEDIT_FUZZ_DIR "/corpus")) seeds.push_back(ReadBytes(path));
  ASSERT_FALSE(seeds.empty());
  const char* count = getenv("POLYEDIT_FUZZ_INPUTS");
  int inputs = count != nullptr ? atoi(count) : 100;
  std::mt19937 random(20240517);
  FuzzRunStats stats;
  for (int i = 0; i < inputs; i++) {
    Bytes input = Mutate(seeds[random() % seeds.size()], &random);
    std::string fault = FuzzRunOne(input.data(), input.size(), &stats);
    if (!fault.empty()) {
      std::string hex;
      for (uint8_t b : input) hex += "0123456789abcdef"[b >> 4], hex += "0123456789abcdef"[b & 15];
      ADD_FAILURE() << "input " << i << " (" << hex << "): " << fault;
      break;
    }
  }
  EXPECT_EQ(stats.settled, stats.settledEqual);
}
