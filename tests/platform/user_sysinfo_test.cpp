// System settings, message boxes and beeps.
#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

// Compares the fixed answers for colours, metrics and version with literal values, and an index
// outside the known ones must give 0. Message boxes and beeps are observed through the host's
// counters and a preset answer, so nobody has to press a button.
TEST(UserSysInfo, ColoursOfTheDefaultScheme) {
  const struct {
    int index;
    COLORREF color;
  } cases[] = {{COLOR_WINDOW, 0xFFFFFF},         {COLOR_WINDOWTEXT, 0x000000},
               {COLOR_BTNFACE, RGB(192, 192, 192)}, {COLOR_HIGHLIGHT, RGB(0, 0, 128)},
               {COLOR_HIGHLIGHTTEXT, 0xFFFFFF},  {COLOR_GRAYTEXT, RGB(128, 128, 128)},
               {COLOR_SCROLLBAR, RGB(192, 192, 192)}, {99, 0},
               {-1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(c.color, GetSysColor(c.index));
  }
}

TEST(UserSysInfo, MetricsOfA1024By768Screen) {
  const struct {
    int index, value;
  } cases[] = {{SM_CXSCREEN, 1024}, {SM_CYSCREEN, 768}, {SM_CXVSCROLL, 17},
               {SM_CYHSCROLL, 17},  {SM_CYCAPTION, 20}, {SM_CXBORDER, 1},
               {SM_CYBORDER, 1},    {SM_CXCURSOR, 32},  {12345, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(c.value, GetSystemMetrics(c.index));
  }
}

TEST(UserSysInfo, VersionIsThreeTen) {
  // The major version is in the low byte and the minor in the high byte, so 3.10 reads as 0x0A03.
  UINT v = GetVersion();
  EXPECT_EQ(3, LOBYTE(v));
  EXPECT_EQ(10, HIBYTE(v));
}

TEST(UserSysInfo, MessageBoxCountsAndAnswersWithoutBlocking) {
  // Counts are compared with a starting value, so earlier boxes in the same process do no harm.
  int boxes = HostMessageBoxCount();
  EXPECT_EQ(IDOK, MessageBox(0, "text", "caption", MB_OK));
  HostSetMessageBoxAnswer(IDNO);
  EXPECT_EQ(IDNO, MessageBox(0, "text", "caption", MB_YESNO));
  // Puts back IDOK, which the first check above expects without setting it.
  HostSetMessageBoxAnswer(IDOK);
  EXPECT_EQ(boxes + 2, HostMessageBoxCount());
  int beeps = HostBeepCount();
  MessageBeep(0);
  MessageBeep(MB_ICONHAND);
  EXPECT_EQ(beeps + 2, HostBeepCount());
}

} // namespace
