/*
 * demo_run.h - running the demo program as a newcomer runs it, in a folder of the test's
 * own, and reading back what it wrote.
 */
#ifndef POLYEDIT_TESTS_DEMO_RUN_H
#define POLYEDIT_TESTS_DEMO_RUN_H

#include <string>

#include <gtest/gtest.h>

#include "common/png_picture.h"
#include "common/program_run.h"

#ifndef DEMO_PROGRAM
#error "DEMO_PROGRAM names the demo executable"
#endif

class DemoProgram : public ProgramRun {
protected:
  RunResult Run(const std::string& arguments) { return ProgramRun::Run(DEMO_PROGRAM, arguments); }

  // Runs the demo on args writing name, and reads the picture back.
  Picture RunToPicture(const char* name, const std::string& arguments) {
    RunResult r = Run("-o '" + Path(name) + "' " + arguments);
    EXPECT_EQ(0, r.status) << r.out;
    EXPECT_NE(std::string::npos, r.out.find(Path(name))) << "it says where the picture is";
    Picture picture;
    EXPECT_TRUE(ReadPng(Path(name), &picture));
    return picture;
  }
};

#endif /* POLYEDIT_TESTS_DEMO_RUN_H */
