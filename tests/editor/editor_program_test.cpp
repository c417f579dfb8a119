// The editor run headless as a program: its picture shows the file's text, and bad input
// (a file that is not valid UTF-8, a character no language holds, a text longer than the
// control holds, an unknown key in a script) ends it with a message that says what and
// where, writing nothing over the file.
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "common/png_picture.h"

#ifndef EDITOR_PROGRAM
#error "EDITOR_PROGRAM names the editor"
#endif

namespace {

class EditorProgram : public testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/editor_program_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir_ = pattern;
  }
  void TearDown() override { EXPECT_EQ(0, system(("rm -rf '" + dir_ + "'").c_str())); }
  std::string Path(const char* name) const { return dir_ + "/" + name; }
  void Write(const char* name, const std::string& bytes) {
    FILE* f = fopen(Path(name).c_str(), "wb");
    ASSERT_NE(nullptr, f);
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }
  std::string Read(const char* name) {
    std::string bytes;
    FILE* f = fopen(Path(name).c_str(), "rb");
    if (!f) return "<missing>";
    int c;
    while ((c = fgetc(f)) != EOF) bytes.push_back((char)c);
    fclose(f);
    return bytes;
  }
  // Runs the editor headless (no DISPLAY); its status, with output and errors in *out.
  int Run(const std::string& arguments, std::string* out) {
    std::string command = "env -u DISPLAY ASAN_OPTIONS=detect_leaks=0 '" EDITOR_PROGRAM "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buf[4096];
    size_t n;
    out->clear();
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out->append(buf, n);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string dir_;
};

TEST_F(EditorProgram, TheScreenshotShowsTheTextInItsLanguagesColours) {
  Write("doc.txt", "Hello\nПривет, мир!\nΓειά σου\n");
  std::string out;
  ASSERT_EQ(0, Run("--screenshot '" + Path("shot.png") + "' '" + Path("doc.txt") + "'", &out)) << out;
  Picture p;
  ASSERT_TRUE(ReadPng(Path("shot.png"), &p));
  int russian = 0, greek = 0;
  for (int y = 0; y < p.height; y++)
    for (int x = 0; x < p.width; x++) russian += p.At(x, y) == 0x9C1C1C, greek += p.At(x, y) == 0x5B238C;
  EXPECT_GT(russian, 30) << "Russian in its colour";
  EXPECT_GT(greek, 30) << "Greek in its colour";
  EXPECT_EQ("Hello\nПривет, мир!\nΓειά σου\n", Read("doc.txt")) << "nothing saved without Ctrl+S";
}

TEST_F(EditorProgram, CtrlPPrintsToAPdfBesideTheFile) {
  Write("doc.txt", "Hello\nПривет\n");
  std::string out;
  ASSERT_EQ(0, Run("--keys '{Ctrl+P}' --screenshot '" + Path("shot.png") + "' '" + Path("doc.txt") + "'", &out)) << out;
  EXPECT_EQ("%PDF", Read("doc.txt.pdf").substr(0, 4));
}

TEST_F(EditorProgram, BadInputEndsWithAMessageAndTheFileUntouched) {
  Write("invalid.txt", "fine\nbad \xC3(");
  Write("cjk.txt", "ok \xE4\xB8\xAD");
  Write("long.txt", std::string(60000, 'a'));
  Write("doc.txt", "text");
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
    std::string before = Read(c.file), out;
    EXPECT_EQ(c.status, Run(std::string(c.extra) + "--screenshot '" + Path("shot.png") + "' '" + Path(c.file) + "'", &out));
    EXPECT_NE(std::string::npos, out.find(c.says)) << out;
    EXPECT_EQ(before, Read(c.file));
  }
}

} // namespace
