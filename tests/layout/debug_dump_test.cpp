/*
 * debug_dump_test.cpp - the development aids: their output on the debugger channel for
 * the sample text and for windows, and the pause box.
 */
#include <gtest/gtest.h>

#include <string>

#include "diag/debugdump.h"
#include "layout_fixture.h"
#include "winhost.h"

namespace {

// Checks the exact text that the debug helpers write to the host's debugger channel, and the
// answer of the pause box. Tests clear the channel before the first call they check, and Output()
// empties it after each read, so a comparison sees only what was written since the last one. The
// window cases cover a live handle, an unsupported request and a destroyed window.
class DebugDumpTest : public LayoutTest {
 protected:
  std::string Output() {
    std::string out = HostDebugOutput();
    HostClearDebugOutput();
    return out;
  }
};

TEST_F(DebugDumpTest, SampleText) {
  char buffer[100];
  // Six sequences of 3 bytes, 60 visible characters and the CR make 18 + 60 + 1 = 79.
  EXPECT_EQ(DebugSampleText(buffer, kEsc), 79);
  EXPECT_EQ(std::string(buffer), Coded("<1>This is a book.  How are <2>you?  <1>I am <2>fine.  "
                                       "<1>To be continue...<2>\r"));
}

TEST_F(DebugDumpTest, WordTestOutput) {
  HostClearDebugOutput();
  DebugWordTest(kEsc, 3);
  std::string sample = Coded("<1>This is a book.  How are <2>you?  <1>I am <2>fine.  "
                             "<1>To be continue...<2>\r");
  // An index inside a word yields the whole word with its trailing blanks: 15 and 16 both give
  // "book.  ", bytes 13 to 19. A sequence before the word counts and prints as MMM, so index 50
  // gives 3 + 7 = 10. Index 75 is the final sequence with only the CR after it, hence the empty
  // word.
  std::string expected =
      "\n\rDump Text...\n\r"
      "Text in buffer of length 79 = " + sample + "\n\r"
      "\n\rGet word at index 0...\n\r\"MMMThis \"\n\rLength of word = 8\n\r"
      "\n\rGet word at index 8...\n\r\"is \"\n\rLength of word = 3\n\r"
      "\n\rGet Word at index 20...\n\r\"How \"\n\rLength of word = 4\n\r"
      "\n\rGet Word at index 15...\n\r\"book.  \"\n\rLength of word = 7\n\r"
      "\n\rGet Word at index 16...\n\r\"book.  \"\n\rLength of word = 7\n\r"
      "\n\rGet Word at index 50...\n\r\"MMMfine.  \"\n\rLength of word = 10\n\r"
      "\n\rGet Word at index 60...\n\r\"MMMTo \"\n\rLength of word = 6\n\r"
      "\n\rGet Word at index 74...\n\r\"continue...\"\n\rLength of word = 11\n\r"
      "\n\rGet Word at index 75...\n\r\"\"\n\rLength of word = 0\n\r";
  EXPECT_EQ(Output(), expected);
}

TEST_F(DebugDumpTest, WindowInfo) {
  HostClearDebugOutput();
  SetWindowText(parent_, "Test frame");
  DebugWindowInfo("Here", control_, 1);
  EXPECT_EQ(Output(), "Here, Class Name = POLYEDIT\n\r");
  DebugWindowInfo("Frame", parent_, 2);
  EXPECT_EQ(Output(), "Frame, Window Title = Test frame\n\r");
  DebugWindowInfo("Here", control_, 3);
  EXPECT_EQ(Output(), "Sorry.  The requested data is not available\n\r");
  HWND gone = CreateWindow("LayoutTestParent", "gone", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, NULL);
  DestroyWindow(gone);
  DebugWindowInfo("Gone", gone, 1);
  EXPECT_EQ(Output(), "Sorry.  A non-window handle is found\n\r");
}

TEST_F(DebugDumpTest, PrintAndPause) {
  HostClearDebugOutput();
  DebugPrint("%s=%d %u%c", (LPCSTR)"n", -3, 65535u, 'x');
  EXPECT_EQ(Output(), "n=-3 65535x");
  int boxes = HostMessageBoxCount();
  HostSetMessageBoxAnswer(IDOK);
  EXPECT_EQ(DebugPause("stop here"), IDOK);
  EXPECT_EQ(HostMessageBoxCount(), boxes + 1);
}

}  // namespace
