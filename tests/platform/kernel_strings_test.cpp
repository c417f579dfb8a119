// The KERNEL string routines: lengths, copies, concatenation, comparisons with and
// without letter case, bounded copies, and null arguments.
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

// The tests check return values as well as contents. The copying routines return their
// destination, and the comparisons give exactly -1, 0 or 1. A null string counts as empty for
// lstrlen and the comparisons, while the copies answer it with null and a debug line.
TEST(Strings, LengthCopyAndConcatenate) {
  EXPECT_EQ(0, lstrlen(nullptr));
  EXPECT_EQ(0, lstrlen(""));
  EXPECT_EQ(5, lstrlen("hello"));
  char buf[32] = "xxxxxxxxxxxxxxxx";
  EXPECT_EQ(buf, lstrcpy(buf, "abc"));
  EXPECT_STREQ("abc", buf);
  EXPECT_EQ(buf, lstrcat(buf, "def"));
  EXPECT_STREQ("abcdef", buf);
  EXPECT_EQ(buf, lstrcat(buf, ""));
  EXPECT_STREQ("abcdef", buf);
}

TEST(Strings, Comparisons) {
  struct Case {
    const char* a;
    const char* b;
    int exact;   // lstrcmp
    // The two can disagree in sign: 'a' (0x61) is above 'B' (0x42) as a byte, but comes before it
    // once case is ignored.
    int folded;  // lstrcmpi
  } cases[] = {
      {"abc", "abc", 0, 0},
      {"abc", "ABC", 1, 0},
      {"a", "B", 1, -1},
      {"abc", "abd", -1, -1},
      {"ab", "abc", -1, -1},
      {"", "", 0, 0},
      {"\xC9t\xE9", "\xE9T\xC9", -1, 0},  // accented capitals fold in the ANSI code page
      {"\xD7", "\xF7", -1, -1},           // the multiplication sign is no letter
      {"z", "\xE9", -1, -1},              // bytes compare unsigned
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(c.exact, lstrcmp(c.a, c.b));
    // Swapping the arguments must only turn the sign.
    EXPECT_EQ(-c.exact, lstrcmp(c.b, c.a));
    EXPECT_EQ(c.folded, lstrcmpi(c.a, c.b));
  }
  EXPECT_EQ(0, lstrcmp(nullptr, ""));
  EXPECT_EQ(-1, lstrcmpi(nullptr, "a"));
}

TEST(Strings, BoundedCopy) {
  struct Case {
    // Counts the terminator, so 3 leaves room for "ab", and 0 writes nothing at all.
    int n;
    const char* expected;
  } cases[] = {{0, "#####"}, {1, ""}, {3, "ab"}, {6, "abcde"}, {50, "abcde"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    char buf[64];
    // The zeros behind the five marks end the string when the copy writes nothing.
    memset(buf, 0, sizeof buf);
    memset(buf, '#', 5);
    EXPECT_EQ(buf, lstrcpyn(buf, "abcde", c.n));
    EXPECT_STREQ(c.expected, buf);
  }
}

TEST(Strings, NullArgumentsOfCopiesWarn) {
  HostClearDebugOutput();
  char buf[8] = "keep";
  EXPECT_EQ(nullptr, lstrcpy(buf, nullptr));
  EXPECT_EQ(nullptr, lstrcat(nullptr, "x"));
  EXPECT_EQ(nullptr, lstrcpyn(buf, nullptr, 4));
  EXPECT_STREQ("keep", buf);
  std::string out = HostDebugOutput();
  EXPECT_NE(std::string::npos, out.find("lstrcpy"));
  EXPECT_NE(std::string::npos, out.find("lstrcat"));
  EXPECT_NE(std::string::npos, out.find("lstrcpyn"));
}

}  // namespace
