// polyedit-convert run as a program: UTF-8 to coded and back through files and pipes, and
// bad input that names its byte offset, exits 1 and leaves an existing output file as it was.
#include <string>

#include <gtest/gtest.h>

#include "common/program_run.h"

#ifndef CONVERT_PROGRAM
#error "CONVERT_PROGRAM names the converter"
#endif

namespace {

class ConvertProgram : public ProgramRun {
protected:
  // Runs the converter with arguments; its exit status, with output and errors in *out.
  int Run(const std::string& arguments, std::string* out) {
    RunResult result = ProgramRun::Run(CONVERT_PROGRAM, arguments);
    *out = result.out;
    return result.status;
  }
};

TEST_F(ConvertProgram, Utf8ToCodedAndBackThroughFilesAndPipes) {
  WriteFile("in.txt", "Hello Привет\nΓειά\n");
  std::string out;
  ASSERT_EQ(0, Run("to-coded '" + Path("in.txt") + "' '" + Path("coded.txt") + "'", &out)) << out;
  EXPECT_EQ("~E~Hello ~R~\xCF\xF0\xE8\xE2\xE5\xF2\r\n~G~\xC3\xE5\xE9\xDC\r\n", ReadFile("coded.txt"));
  ASSERT_EQ(0, Run("to-utf8 < '" + Path("coded.txt") + "'", &out));
  EXPECT_EQ("Hello Привет\nΓειά\n", out);
}

TEST_F(ConvertProgram, BadInputNamesTheByteAndWritesNothing) {
  WriteFile("bad.txt", "fine\nab\xC3(");
  WriteFile("cjk.txt", "\xE4\xB8\xAD");
  WriteFile("coded.txt", "~E~ok~Q~");
  WriteFile("out.txt", "earlier output");
  const struct {
    const char* mode;
    const char* input;
    const char* says;
  } cases[] = {
      {"to-coded", "bad.txt", "invalid UTF-8 at byte 7"},
      {"to-coded", "cjk.txt", "U+4E2D"},
      {"to-utf8", "coded.txt", "byte 5"},
      {"to-coded", "missing.txt", "cannot read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    std::string out;
    EXPECT_EQ(1, Run(std::string(c.mode) + " '" + Path(c.input) + "' '" + Path("out.txt") + "'", &out));
    EXPECT_NE(std::string::npos, out.find(c.says)) << out;
    EXPECT_EQ("earlier output", ReadFile("out.txt"));
    EXPECT_EQ("<missing>", ReadFile("out.txt.partial"));
  }
  std::string out;
  EXPECT_EQ(2, Run("sideways", &out));
  EXPECT_NE(std::string::npos, out.find("usage")) << out;
}

} // namespace
