// The demo program, run as a newcomer runs it: it writes a picture of its window in which
// every language of the sample shows in its own colour, the text rows differ from an empty
// control while the heading and the empty rows do not, a coded or UTF-8 file shows its own
// languages, and bad input fails with a message and no picture.
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/png_picture.h"
#include "demo/demo_run.h"

namespace {

int CountColour(const Picture& p, uint32_t colour) {
  int n = 0;
  for (int y = 0; y < p.height; y++)
    for (int x = 0; x < p.width; x++) n += p.At(x, y) == colour;
  return n;
}

// The sample's languages and their colours, as the demo's parent selects them (0xRRGGBB).
const struct {
  const char* name;
  uint32_t colour;
} kLanguages[] = {
    {"English", 0x102A6E}, {"Czech", 0x0B6B2E},   {"Russian", 0x9C1C1C},
    {"Greek", 0x5B238C},   {"Turkish", 0x006A80}, {"Lithuanian", 0x8A5500},
};

// The colour of the sample language called language.
uint32_t ColourOf(const std::string& language) {
  for (const auto& l : kLanguages)
    if (language == l.name) return l.colour;
  ADD_FAILURE() << "no language " << language;
  return 0;
}

TEST_F(DemoProgram, TheSampleShowsEveryLanguageInItsOwnColourWithASelection) {
  Picture p = RunToPicture("sample.png", "");
  ASSERT_GT(p.width, 400);
  ASSERT_GT(p.height, 300);
  for (const auto& language : kLanguages) {
    SCOPED_TRACE(language.name);
    EXPECT_GT(CountColour(p, language.colour), 15);
  }
  EXPECT_GT(CountColour(p, 0xFFFFFF ^ 0x9C1C1C), 15) << "the selected Russian phrase is inverted";
  EXPECT_GT(CountColour(p, 0xB4CCE8), 1000) << "ruled lines";
}

TEST_F(DemoProgram, TextRowsDifferFromAnEmptyControlAndNothingElseDoes) {
  WriteFile("empty.txt", "");
  Picture blank = RunToPicture("blank.png", "'" + Path("empty.txt") + "'");
  Picture sample = RunToPicture("sample.png", "");
  ASSERT_EQ(blank.width, sample.width);
  ASSERT_EQ(blank.height, sample.height);
  std::vector<int> differing;
  for (int y = 0; y < sample.height; y++)
    if (!sample.RowEquals(blank, y)) differing.push_back(y);
  ASSERT_FALSE(differing.empty());
  EXPECT_GT(differing.front(), 72) << "the heading is the same";
  EXPECT_LT(differing.back(), sample.height - 60) << "the empty rows at the bottom are the same";
  EXPECT_GT((int)differing.size(), 150) << "a dozen display lines of text";
  int bands = 1;
  for (size_t i = 1; i < differing.size(); i++) bands += differing[i] != differing[i - 1] + 1;
  EXPECT_GE(bands, 6) << "rows of text with gaps between them";
}

// A file opened shows Russian and Greek, the languages its text holds, and not the others
// named: coded, by its sequences; UTF-8, by the code pages its characters need.
TEST_F(DemoProgram, AFileShowsTheLanguagesOfItsText) {
  const struct {
    const char* file;
    const char* picture;
    std::string bytes;
    std::vector<std::string> absent; // languages that must not show
  } cases[] = {
      // Russian then Greek, each in its code page, LF line ends.
      {"coded.txt", "coded.png", "~R~\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0!\n~G~\xC3\xE5\xE9\xDC \xF3\xEF\xF5\n",
       {"Turkish", "Czech"}},
      {"utf8.txt", "utf8.png", "Привет, мир!\nΓειά σου\n", {"Turkish"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WriteFile(c.file, c.bytes);
    Picture p = RunToPicture(c.picture, "'" + Path(c.file) + "'");
    EXPECT_GT(CountColour(p, 0x9C1C1C) + CountColour(p, 0xFFFFFF ^ 0x9C1C1C), 15) << "Russian";
    EXPECT_GT(CountColour(p, 0x5B238C), 15) << "Greek";
    for (const std::string& language : c.absent)
      EXPECT_EQ(0, CountColour(p, ColourOf(language))) << "no " << language;
  }
}

TEST_F(DemoProgram, BadInputFailsWithAMessageAndNoPicture) {
  WriteFile("truncated.txt", "~R~\xCF\xF0\xE8\xE2\xE5\xF2 ~R");
  WriteFile("invalid.txt", "ok \xFF");
  WriteFile("cjk.txt", "ok \xE4\xB8\xAD");
  WriteFile("nul.txt", std::string("abc\0def", 7));
  const struct {
    const char* label;
    std::string arguments;
    int status;
    const char* message;
  } cases[] = {
      {"missing file", "'" + Path("missing.txt") + "'", 1, "cannot open"},
      {"unfinished escape sequence", "'" + Path("truncated.txt") + "'", 1, "malformed"},
      {"NUL byte", "'" + Path("nul.txt") + "'", 1, "NUL"},
      {"invalid UTF-8", "'" + Path("invalid.txt") + "'", 1, "invalid UTF-8 at byte 3"},
      {"a character in no code page", "'" + Path("cjk.txt") + "'", 1, "U+4E2D"},
      {"unknown option", "-x", 2, "usage"},
      {"--print without a file", "--print", 2, "usage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    unlink(Path("out.png").c_str());
    RunResult r = Run("-o '" + Path("out.png") + "' " + c.arguments);
    EXPECT_EQ(c.status, r.status) << r.out;
    EXPECT_NE(std::string::npos, r.out.find(c.message)) << r.out;
    EXPECT_NE(0, access(Path("out.png").c_str(), F_OK)) << "no picture";
  }
}

} // namespace
