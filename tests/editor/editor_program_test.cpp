// The editor run headless as a program: its picture shows the file's text, and bad input
// (a file that is not valid UTF-8, a character no language holds, a text longer than the
// control holds, an unknown key in a script) ends it with a message that says what and
// where, writing nothing over the file.
#include <string>

#include <gtest/gtest.h>

#include "common/png_picture.h"
#include "common/program_run.h"

#ifndef EDITOR_PROGRAM
#error "EDITOR_PROGRAM names the editor"
#endif

namespace {

class EditorProgram : public ProgramRun {
protected:
  // Runs the editor with arguments; its exit status, with output and errors in *out.
  int Run(const std::string& arguments, std::string* out) {
    RunResult result = ProgramRun::Run(EDITOR_PROGRAM, arguments);
    *out = result.out;
    return result.status;
  }
};

TEST_F(EditorProgram, TheScreenshotShowsTheTextInItsLanguagesColours) {
  WriteFile("doc.txt", "Hello\nПривет, мир!\nΓειά σου\n");
  std::string out;
  ASSERT_EQ(0, Run("--screenshot '" + Path("shot.png") + "' '" + Path("doc.txt") + "'", &out)) << out;
  Picture p;
  ASSERT_TRUE(ReadPng(Path("shot.png"), &p));
  int russian = 0, greek = 0;
  for (int y = 0; y < p.height; y++)
    for (int x = 0; x < p.width; x++) russian += p.At(x, y) == 0x9C1C1C, greek += p.At(x, y) == 0x5B238C;
  EXPECT_GT(russian, 30) << "Russian in its colour";
  EXPECT_GT(greek, 30) << "Greek in its colour";
  EXPECT_EQ("Hello\nПривет, мир!\nΓειά σου\n", ReadFile("doc.txt")) << "nothing saved without Ctrl+S";
}

TEST_F(EditorProgram, CtrlPPrintsToAPdfBesideTheFile) {
  WriteFile("doc.txt", "Hello\nПривет\n");
  std::string out;
  ASSERT_EQ(0, Run("--keys '{Ctrl+P}' --screenshot '" + Path("shot.png") + "' '" + Path("doc.txt") + "'", &out)) << out;
  EXPECT_EQ("%PDF", ReadFile("doc.txt.pdf").substr(0, 4));
}

TEST_F(EditorProgram, BadInputEndsWithAMessageAndTheFileUntouched) {
  WriteFile("invalid.txt", "fine\nbad \xC3(");
  WriteFile("cjk.txt", "ok \xE4\xB8\xAD");
  WriteFile("long.txt", std::string(60000, 'a'));
  WriteFile("doc.txt", "text");
  const struct {
    const char* what;
    const char* file;
    const char* extra;
    int status;
    const char* says;
  } cases[] = {
      {"invalid UTF-8", "invalid.txt", "", 1, "invalid UTF-8 at byte 9"},
      {"a character no language holds", "cjk.txt", "", 1, "U+4E2D"},
      {"a text longer than the control holds", "long.txt", "", 1, "holds fewer than 60000"},
      {"an unknown key", "doc.txt", "--keys '{Hyper}' ", 2, "no key is called Hyper"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string before = ReadFile(c.file), out;
    EXPECT_EQ(c.status, Run(std::string(c.extra) + "--screenshot '" + Path("shot.png") + "' '" + Path(c.file) + "'", &out));
    EXPECT_NE(std::string::npos, out.find(c.says)) << out;
    EXPECT_EQ(before, ReadFile(c.file));
  }
}

} // namespace
