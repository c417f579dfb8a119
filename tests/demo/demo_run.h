/*
 * demo_run.h - running the demo program as a newcomer runs it, in a folder of the test's
 * own, and reading back what it wrote.
 */
#ifndef POLYEDIT_TESTS_DEMO_RUN_H
#define POLYEDIT_TESTS_DEMO_RUN_H

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <string>

#include <gtest/gtest.h>

#include "common/png_picture.h"

#ifndef DEMO_PROGRAM
#error "DEMO_PROGRAM names the demo executable"
#endif

struct RunResult {
  int status;      // the exit code, -1 when it did not exit normally
  std::string out; // standard output and error
};

class DemoProgram : public testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/demo_test_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir_ = pattern;
  }
  void TearDown() override {
    std::string cleanup = "rm -rf '" + dir_ + "'";
    EXPECT_EQ(0, system(cleanup.c_str()));
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  void WriteFile(const char* name, const std::string& bytes) {
    FILE* f = fopen(Path(name).c_str(), "wb");
    ASSERT_NE(nullptr, f);
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }
  RunResult Run(const std::string& arguments) {
    std::string command = "ASAN_OPTIONS=detect_leaks=0 '" DEMO_PROGRAM "' " + arguments + " 2>&1";
    RunResult result = {-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) result.out.append(buf, n);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }
  // Runs the demo on args writing name, and reads the picture back.
  Picture RunToPicture(const char* name, const std::string& arguments) {
    RunResult r = Run("-o '" + Path(name) + "' " + arguments);
    EXPECT_EQ(0, r.status) << r.out;
    EXPECT_NE(std::string::npos, r.out.find(Path(name))) << "it says where the picture is";
    Picture picture;
    EXPECT_TRUE(ReadPng(Path(name), &picture));
    return picture;
  }
  std::string dir_;
};

#endif /* POLYEDIT_TESTS_DEMO_RUN_H */
