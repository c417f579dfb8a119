/*
 * debug.cpp - the debugger output: OutputDebugString, DebugBreak, FatalExit, the misuse
 * warnings of every area, and HostDebugOutput / HostClearDebugOutput.
 *
 * Everything written since the last clear is kept in one string that a test reads back.
 * The string is bounded: past 4 MiB its older half is dropped, so a long run cannot grow
 * without end. When the environment variable WIN16_DEBUG is set, every write also goes to
 * stderr as it happens.
 */
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "kernel_debug.h"
#include "windows.h"
#include "winhost.h"

namespace {

const size_t kDebugOutputLimit = 4u << 20;

std::string& DebugText() {
  static std::string text;
  return text;
}

bool EchoToStderr() {
  static const bool echo = getenv("WIN16_DEBUG") != nullptr;
  return echo;
}

void AppendDebugText(const char* s) {
  std::string& text = DebugText();
  text += s;
  if (text.size() > kDebugOutputLimit)
    text.erase(0, text.size() / 2);
  if (EchoToStderr()) {
    fputs(s, stderr);
    fflush(stderr);
  }
}

} // namespace

/* OutputDebugString (KERNEL.115): a null string writes nothing. */
extern "C" void WINAPI OutputDebugString(LPCSTR s) {
  if (s != nullptr)
    AppendDebugText(s);
}

extern "C" const char* HostDebugOutput(void) {
  return DebugText().c_str();
}

extern "C" void HostClearDebugOutput(void) {
  DebugText().clear();
}

void Win16Warn(const char* api, const char* format, ...) {
  char line[512];
  int used = snprintf(line, sizeof line, "win16: warning: %s: ", api);
  if (used < 0 || used >= (int)sizeof line - 2)
    used = 0;
  va_list args;
  va_start(args, format);
  vsnprintf(line + used, sizeof line - used - 1, format, args);
  va_end(args);
  size_t len = 0;
  while (line[len] != '\0')
    len++;
  line[len] = '\n';
  line[len + 1] = '\0';
  AppendDebugText(line);
}

/* DebugBreak (KERNEL.203): headless there is no debugger to stop in, so the break is noted
   on the debug output; with WIN16_DEBUG set it raises SIGTRAP for a debugger attached. */
extern "C" void WINAPI DebugBreak(void) {
  AppendDebugText("win16: DebugBreak\n");
  if (EchoToStderr())
    raise(SIGTRAP);
}

/* FatalExit (KERNEL.1): the program cannot go on. Writes the code to the debug output and
   to stderr, then aborts. */
extern "C" void WINAPI FatalExit(int code) {
  char line[64];
  snprintf(line, sizeof line, "win16: FatalExit (%d)\n", code);
  AppendDebugText(line);
  if (!EchoToStderr())
    fputs(line, stderr);
  abort();
}
