// The clock, the task and the debug output: real and virtual ticks, the fixed task handle,
// OutputDebugString collected for the host and echoed with WIN16_DEBUG, DebugBreak and
// FatalExit. The virtual clock never switches back, so it is tried in child processes.
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

TEST(Clock, RealTicksAdvanceWithTime) {
  DWORD before = GetTickCount();
  usleep(30 * 1000);
  DWORD elapsed = GetTickCount() - before;
  EXPECT_GE(elapsed, 25u);
  EXPECT_LT(elapsed, 60000u);
}

// Runs checks in a child process; the child exits 0 only when all of them held.
#define EXPECT_IN_CHILD(checks) \
  EXPECT_EXIT({ exit((checks) ? 0 : 1); }, ::testing::ExitedWithCode(0), "")

bool VirtualClockReadsThenSteps() {
  HostSetTickCount(1000);
  bool ok = GetTickCount() == 1000 && GetTickCount() == 1000;  // no step yet
  HostSetTickStep(10);
  ok = ok && GetTickCount() == 1000 && GetTickCount() == 1010 && GetCurrentTime() == 1020;
  HostSetTickCount(5);
  ok = ok && GetTickCount() == 5 && GetTickCount() == 15;  // the step stays
  HostSetTickStep(0);
  usleep(20 * 1000);
  return ok && GetTickCount() == 25 && GetTickCount() == 25;  // no real time leaks in
}

bool VirtualClockWrapsAtThirtyTwoBits() {
  HostSetTickCount(0xFFFFFFF0UL);
  HostSetTickStep(0x20);
  DWORD first = GetTickCount();
  DWORD second = GetTickCount();
  return first == 0xFFFFFFF0UL && second == 0x10 && second - first == 0x20;
}

TEST(ClockDeathTest, VirtualClock) {
  EXPECT_IN_CHILD(VirtualClockReadsThenSteps());
  EXPECT_IN_CHILD(VirtualClockWrapsAtThirtyTwoBits());
}

TEST(Task, OneFixedTaskHandle) {
  HTASK task = GetCurrentTask();
  EXPECT_NE(0, task);
  EXPECT_EQ(1, task & 1);
  EXPECT_EQ(task, GetCurrentTask());
  EXPECT_NE(task, GetModuleHandle(nullptr));
}

TEST(DebugOutput, CollectsUntilCleared) {
  HostClearDebugOutput();
  EXPECT_STREQ("", HostDebugOutput());
  OutputDebugString("one ");
  OutputDebugString(nullptr);
  OutputDebugString("");
  OutputDebugString("two\n");
  EXPECT_STREQ("one two\n", HostDebugOutput());
  HostClearDebugOutput();
  EXPECT_STREQ("", HostDebugOutput());
}

TEST(DebugOutput, DebugBreakIsNotedNotFatal) {
  HostClearDebugOutput();
  DebugBreak();
  EXPECT_NE(std::string::npos, std::string(HostDebugOutput()).find("DebugBreak"));
}

void EchoWithWin16Debug() {
  setenv("WIN16_DEBUG", "1", 1);
  OutputDebugString("echoed line\n");
  exit(0);
}

TEST(DebugOutputDeathTest, EchoedToStderrWithWin16Debug) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process reads the variable
  EXPECT_EXIT(EchoWithWin16Debug(), ::testing::ExitedWithCode(0), "echoed line");
}

TEST(DebugOutputDeathTest, FatalExitEndsTheProgram) {
  EXPECT_DEATH(FatalExit(3), "FatalExit \\(3\\)");
}

}  // namespace
