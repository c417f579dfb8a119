// wsprintf and wvsprintf: the measured rows of the original, the rest of the format
// subset, and the 1,024-byte bound.
#include <stdarg.h>
#include <string.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "windows.h"

namespace {

// Runs wsprintf over tables of cases and checks both the text and the returned length. Each row
// wraps its call in a lambda, because a variable argument list cannot be stored as table data.
// CheckCases gives each lambda a freshly filled buffer. The output limit and wvsprintf are tested
// separately, since they need their own buffers or argument lists.
struct FormatCase {
  const char* label;
  std::function<int(char*)> format;
  const char* expected;
};

void CheckCases(const FormatCase* cases, size_t count) {
  for (size_t i = 0; i < count; i++) {
    const FormatCase& c = cases[i];
    SCOPED_TRACE(c.label);
    char out[1100];
    // The nonzero fill keeps an old zero byte from passing for the terminator that the call has to
    // write.
    memset(out, 0x7F, sizeof out);
    int written = c.format(out);
    EXPECT_STREQ(c.expected, out);
    // The result counts the characters without the terminator.
    EXPECT_EQ((int)strlen(c.expected), written);
  }
}

TEST(Wsprintf, MeasuredRows) {
  // %d reads 0xFFFF as a signed 16-bit value, which gives -1. A zero passed to %c is left out
  // instead of ending the text, so "a%cb" gives "ab" with length 2.
  const FormatCase cases[] = {
      {"%c%c%c", [](char* b) { return wsprintf(b, "%c%c%c", 'a', 'b', 'c'); }, "abc"},
      {"%d of 0xFFFF", [](char* b) { return wsprintf(b, "%d", 0xFFFF); }, "-1"},
      {"%u of 0xFFFF", [](char* b) { return wsprintf(b, "%u", 0xFFFF); }, "65535"},
      {"%ld", [](char* b) { return wsprintf(b, "%ld", -100000L); }, "-100000"},
      {"%lu", [](char* b) { return wsprintf(b, "%lu", 4000000000UL); }, "4000000000"},
      {"%5d", [](char* b) { return wsprintf(b, "%5d", 42); }, "   42"},
      {"%x", [](char* b) { return wsprintf(b, "%x", 255); }, "ff"},
      {"a%cb with 0", [](char* b) { return wsprintf(b, "a%cb", 0); }, "ab"},
      {"%s of NULL", [](char* b) { return wsprintf(b, "[%s]", (const char*)nullptr); }, "[]"},
  };
  CheckCases(cases, sizeof cases / sizeof cases[0]);
}

TEST(Wsprintf, SixteenBitArguments) {
  // Without the l prefix only the low 16 bits are printed: 70000 - 65536 is 4464, and 0x18000
  // becomes 0x8000, which is -32768. Each argument must still be taken from the list at its full
  // size, or the ones after it would be misread; the last row checks this.
  const FormatCase cases[] = {
      {"%d cuts to 16 bits", [](char* b) { return wsprintf(b, "%d", 0x18000); }, "-32768"},
      {"%u cuts to 16 bits", [](char* b) { return wsprintf(b, "%u", 70000); }, "4464"},
      {"%x cuts to 16 bits", [](char* b) { return wsprintf(b, "%x", 0x12345); }, "2345"},
      {"%i", [](char* b) { return wsprintf(b, "%i", -5); }, "-5"},
      {"%d of -32768", [](char* b) { return wsprintf(b, "%d", -32768); }, "-32768"},
      {"%ld of LONG_MIN", [](char* b) { return wsprintf(b, "%ld", (long)0x80000000UL); },
       "-2147483648"},
      {"%lx", [](char* b) { return wsprintf(b, "%lx", 0xDEADBEEFUL); }, "deadbeef"},
      {"%lX", [](char* b) { return wsprintf(b, "%lX", 0xDEADBEEFUL); }, "DEADBEEF"},
      {"%li", [](char* b) { return wsprintf(b, "%li", 70000L); }, "70000"},
      {"two args keep their places",
       [](char* b) { return wsprintf(b, "%d %ld %d", 1, 2L, 3); }, "1 2 3"},
  };
  CheckCases(cases, sizeof cases / sizeof cases[0]);
}

TEST(Wsprintf, FlagsWidthAndPrecision) {
  // The sign and the 0x prefix count towards the width: "%#06x" of 0x1F leaves four places after
  // "0x" and gives 0x001f. Precision pads with zeros first and width with blanks after that, so
  // "%6.3d" of -5 becomes "-005" and then "  -005". An unknown type loses its percent sign and
  // prints as plain text.
  const FormatCase cases[] = {
      {"%-5d|", [](char* b) { return wsprintf(b, "%-5d|", 42); }, "42   |"},
      {"%05d negative", [](char* b) { return wsprintf(b, "%05d", -42); }, "-0042"},
      {"%-05d ignores 0", [](char* b) { return wsprintf(b, "%-05d|", 7); }, "7    |"},
      {"%#x", [](char* b) { return wsprintf(b, "%#x", 255); }, "0xff"},
      {"%#X", [](char* b) { return wsprintf(b, "%#X", 255); }, "0XFF"},
      {"%#x of 0", [](char* b) { return wsprintf(b, "%#x", 0); }, "0"},
      {"%#06x", [](char* b) { return wsprintf(b, "%#06x", 0x1F); }, "0x001f"},
      {"%04X", [](char* b) { return wsprintf(b, "%04X", 0xAB); }, "00AB"},
      {"%.3d", [](char* b) { return wsprintf(b, "%.3d", 5); }, "005"},
      {"%6.3d", [](char* b) { return wsprintf(b, "%6.3d", -5); }, "  -005"},
      {"%1d narrower than the number", [](char* b) { return wsprintf(b, "%1d", 12345); }, "12345"},
      {"%.2s", [](char* b) { return wsprintf(b, "%.2s", "abcdef"); }, "ab"},
      {"%5s", [](char* b) { return wsprintf(b, "%5s", "ab"); }, "   ab"},
      {"%-4s|", [](char* b) { return wsprintf(b, "%-4s|", "ab"); }, "ab  |"},
      {"%05s pads with spaces", [](char* b) { return wsprintf(b, "%05s", "ab"); }, "   ab"},
      {"%3c", [](char* b) { return wsprintf(b, "%3c", 'A'); }, "  A"},
      {"%%", [](char* b) { return wsprintf(b, "100%%"); }, "100%"},
      {"unknown type", [](char* b) { return wsprintf(b, "%y"); }, "y"},
      {"lone % at the end", [](char* b) { return wsprintf(b, "abc%"); }, "abc"},
      {"empty format", [](char* b) { return wsprintf(b, ""); }, ""},
  };
  CheckCases(cases, sizeof cases / sizeof cases[0]);
}

TEST(Wsprintf, OutputStopsAtOneThousandTwentyFourBytes) {
  std::string longText(1500, 'z');
  char out[1100];
  memset(out, 0x7F, sizeof out);
  // The limit of 1,024 bytes includes the terminator, so 1,023 characters fit and the terminator
  // lands at index 1023.
  EXPECT_EQ(1023, wsprintf(out, "%s", longText.c_str()));
  EXPECT_EQ('\0', out[1023]);
  EXPECT_EQ(0x7F, out[1024]) << "nothing past the bound";
  EXPECT_EQ(std::string(1023, 'z'), out);

  memset(out, 0x7F, sizeof out);
  // Literal text in the format is held to the same limit as an inserted string.
  std::string longFormat(1030, '-');
  EXPECT_EQ(1023, wsprintf(out, longFormat.c_str()));
  EXPECT_EQ(0x7F, out[1024]);

  memset(out, 0x7F, sizeof out);
  EXPECT_EQ(1023, wsprintf(out, "%s%2000d", "ab", 1)) << "padding is bounded too";
  EXPECT_EQ(0x7F, out[1024]);
}

// Builds the va_list that wvsprintf takes. The result is kept in n because va_end has to run
// before the return.
int CallWvsprintf(char* out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = wvsprintf(out, format, args);
  va_end(args);
  return n;
}

TEST(Wvsprintf, TakesAnArgumentList) {
  char out[64];
  // 3 for "abc", 1 for "=", 2 for "-1", 1 for the comma and 6 digits make 13.
  EXPECT_EQ(13, CallWvsprintf(out, "%s=%d,%lu", "abc", -1, 123456UL));
  EXPECT_STREQ("abc=-1,123456", out);
}

}  // namespace
