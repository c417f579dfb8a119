// polyedit-convert run as a program: UTF-8 to coded and back through files and pipes, and
// bad input that names its byte offset, exits 1 and leaves an existing output file as it was.
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <string>

#include <gtest/gtest.h>

#ifndef CONVERT_PROGRAM
#error "CONVERT_PROGRAM names the converter"
#endif

namespace {

class ConvertProgram : public testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/convert_test_XXXXXX";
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
  // Runs the converter with arguments; returns the exit status, output and errors in *out.
  int Run(const std::string& arguments, std::string* out) {
    std::string command = "ASAN_OPTIONS=detect_leaks=0 '" CONVERT_PROGRAM "' " + arguments + " 2>&1";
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

TEST_F(ConvertProgram, Utf8ToCodedAndBackThroughFilesAndPipes) {
  Write("in.txt", "Hello Привет\nΓειά\n");
  std::string out;
  ASSERT_EQ(0, Run("to-coded '" + Path("in.txt") + "' '" + Path("coded.txt") + "'", &out)) << out;
  EXPECT_EQ("~E~Hello ~R~\xCF\xF0\xE8\xE2\xE5\xF2\r\n~G~\xC3\xE5\xE9\xDC\r\n", Read("coded.txt"));
  ASSERT_EQ(0, Run("to-utf8 < '" + Path("coded.txt") + "'", &out));
  EXPECT_EQ("Hello Привет\nΓειά\n", out);
}

TEST_F(ConvertProgram, BadInputNamesTheByteAndWritesNothing) {
  Write("bad.txt", "fine\nab\xC3(");
  Write("cjk.txt", "\xE4\xB8\xAD");
  Write("coded.txt", "~E~ok~Q~");
  Write("out.txt", "earlier output");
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
    EXPECT_EQ("earlier output", Read("out.txt"));
    EXPECT_EQ("<missing>", Read("out.txt.partial"));
  }
  std::string out;
  EXPECT_EQ(2, Run("sideways", &out));
  EXPECT_NE(std::string::npos, out.find("usage")) << out;
}

} // namespace
