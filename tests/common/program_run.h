/*
 * program_run.h - running one of our programs as a person runs it from a shell, in a test
 * folder of its own, and taking its exit status and what it printed.
 *
 * Notes: the program runs headless (DISPLAY unset), so a test never depends on an X server
 * being there or not, and with leak reports off, which would change its exit status.
 */
#ifndef POLYEDIT_TESTS_COMMON_PROGRAM_RUN_H
#define POLYEDIT_TESTS_COMMON_PROGRAM_RUN_H

#include <stdio.h>
#include <sys/wait.h>

#include <string>

#include "common/test_folder.h"

struct RunResult {
  int status;      // the exit code, -1 when it could not start or did not exit normally
  std::string out; // standard output and error together
};

class ProgramRun : public TestFolder {
protected:
  // Runs program with arguments (shell words, quoted by the caller) and waits for it to end.
  RunResult Run(const char* program, const std::string& arguments) {
    std::string command =
        "env -u DISPLAY ASAN_OPTIONS=detect_leaks=0 '" + std::string(program) + "' " + arguments + " 2>&1";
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
};

#endif /* POLYEDIT_TESTS_COMMON_PROGRAM_RUN_H */
