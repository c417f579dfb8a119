/*
 * The whole text as one coded stream: paragraphs joined by CR LF, a last paragraph that
 * holds only its CR left out, no sequence at the end, and cut streams.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "store/text_export.h"
#include "store_fixture.h"

namespace {

// Builds documents from coded paragraphs, exports them as one string and compares the result,
// above all where the output size cuts the text. The size counts the closing NUL, so size - 1
// bytes are left for text. A cut export still returns 0; status 1 is expected only for size 0 and
// for a paragraph that cannot be reached. A cut may leave neither part of a sequence, nor a
// sequence without a character behind it, nor a CR without its LF.
struct ExportCase {
  const char* label;
  WORD escLen;
  std::vector<const char*> paragraphs;
  WORD size;
  const char* expected;
};

// In the case of size 8, 7 bytes are left: the first sequence, a, and the second sequence. That
// one now ends the stream, so it goes and 4 bytes remain. In the case of size 7, the 5 bytes of
// the first paragraph fit but its CR LF would need 7 of the 6 available, so neither is written.
TEST(ExportTextTest, Table) {
  const ExportCase cases[] = {
      {"two paragraphs", 3, {"<1>ab\r", "<1>z\r"}, 64, "<1>ab\r\n<1>z"},
      {"a last paragraph holding only its CR is left out", 3, {"<1>ab\r", "<1>\r"}, 64,
       "<1>ab"},
      {"the sequence of a middle paragraph's CR stays", 3, {"<1>ab<2>\r", "<1>z\r"}, 64,
       "<1>ab<2>\r\n<1>z"},
      {"the sequence of the last paragraph's CR goes", 3, {"<1>ab<2>\r"}, 64, "<1>ab"},
      {"an empty middle paragraph is its sequence alone", 3, {"<1>a\r", "<2>\r", "<1>b\r"}, 64,
       "<1>a\r\n<2>\r\n<1>b"},
      {"a buffer of 4 bytes: the sequence copied, then removed", 3, {"<1>ab\r"}, 4, ""},
      {"a cut inside a sequence removes the piece", 3, {"<1>a<2>b\r"}, 6, "<1>a"},
      {"a cut right after a sequence removes it", 3, {"<1>a<2>b\r"}, 8, "<1>a"},
      {"room for the paragraph but not its CR LF: no stray CR", 3, {"<1>ab\r", "<1>z\r"}, 7,
       "<1>ab"},
      {"a cut after the CR LF", 3, {"<1>ab\r", "<1>z\r"}, 9, "<1>ab\r\n"},
      {"a cut after two bytes of the next paragraph", 3, {"<1>ab\r", "<1>z\r"}, 11, "<1>ab\r\n"},
      {"size 1: the NUL alone", 3, {"<1>ab\r"}, 1, ""},
      {"escLen 0", 0, {"ab\r", "\r", "cd\r"}, 64, "ab\r\n\r\ncd"},
      {"escLen 0: a last empty paragraph", 0, {"ab\r", "\r"}, 64, "ab"},
      {"escLen 0: escape bytes are characters", 0, {"a\x1b\r"}, 64, "a\x1b"},
      {"escLen 0: cut", 0, {"abcd\r"}, 3, "ab"},
  };
  for (const ExportCase& c : cases) {
    SCOPED_TRACE(c.label);
    TestView t(c.escLen);
    std::vector<std::string> paragraphs;
    for (const char* p : c.paragraphs)
      paragraphs.push_back(c.escLen != 0 ? Coded(p) : std::string(p));
    ASSERT_TRUE(t.Build(paragraphs));
    char out[80];
    // The fill lets the check of out[c.size] notice a write one past the limit; the largest size
    // in the table, 64, stays inside the 80 bytes.
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(0, ExportText(&t.view, out, c.size, &t.view.escSpec));
    std::string expected = c.escLen != 0 ? Coded(c.expected) : c.expected;
    EXPECT_EQ(Show(expected), Show(out));
    EXPECT_EQ('#', out[c.size]) << "wrote beyond the size";
  }
}

TEST(ExportTextTest, NewDocumentsExportNothing) {
  for (WORD escLen : {kEscLen, (WORD)0}) {
    SCOPED_TRACE("escLen " + std::to_string(escLen));
    TestView t(escLen);
    ASSERT_TRUE(t.Init());
    char out[8] = "#######";
    EXPECT_EQ(0, ExportText(&t.view, out, sizeof out, &t.view.escSpec));
    EXPECT_STREQ("", out);
  }
}

TEST(ExportTextTest, TheTextLengthIsAlwaysEnoughRoom) {
  const std::vector<std::vector<const char*>> documents = {
      {"<1>ab\r", "<1>z\r"}, {"<1>\r"}, {"<1>a<2>\r", "<3>\r", "<1>b<2>c\r"}, {"<1>x\r", "<2>\r"}};
  for (const auto& paragraphs : documents) {
    TestView t;
    std::vector<std::string> coded;
    for (const char* p : paragraphs)
      coded.push_back(Coded(p));
    ASSERT_TRUE(t.Build(coded));
    char whole[128], fitted[128];
    ASSERT_EQ(0, ExportText(&t.view, whole, sizeof whole, &t.view.escSpec));
    // DocTextLength is passed as the buffer size, so it has to cover the NUL too. An equal result
    // shows that a caller can allocate by that length and lose nothing.
    ASSERT_EQ(0, ExportText(&t.view, fitted, DocTextLength(&t.view), &t.view.escSpec));
    EXPECT_STREQ(whole, fitted) << Show(whole);
  }
}

TEST(ExportTextTest, SizeZeroWritesNothing) {
  TestView t;
  ASSERT_TRUE(t.Build({Coded("<1>ab\r")}));
  char out[2] = {'#', '#'};
  EXPECT_EQ(1, ExportText(&t.view, out, 0, &t.view.escSpec));
  // With size 0 there is no room even for the NUL, so the call fails and leaves the buffer alone.
  EXPECT_EQ('#', out[0]);
}

TEST(ExportTextTest, UnreachableParagraph) {
  TestView t;
  ASSERT_TRUE(t.Build({Coded("<1>ab\r"), Coded("<1>cd\r"), Coded("<1>ef\r")}));
  // Unlocking takes away the paragraph's data pointer, which makes the export fail at the second
  // of three paragraphs. The output is still closed with a NUL after the first one and its CR LF.
  TextBufferUnlock(&t.Para(2)->text);
  char out[32];
  EXPECT_EQ(1, ExportText(&t.view, out, sizeof out, &t.view.escSpec));
  EXPECT_EQ(Show(Coded("<1>ab\r\n")), Show(out)); /* what was gathered */
  // The lock is put back so that the view is whole again when it is torn down.
  ASSERT_EQ(0, TextBufferLock(&t.Para(2)->text));
}

} // namespace
