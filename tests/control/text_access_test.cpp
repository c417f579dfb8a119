/*
 * text_access_test.cpp - the whole text in and out: VM_SETTEXT with coded streams, and
 * VM_GETTEXT, VM_GETPLAINTEXT and WM_GETTEXTLENGTH reading it back, with truncation, bad
 * streams, the length limit, the traffic to the parent and failures under low memory.
 */
#include "control_fixture.h"

namespace {

using TextAccessTest = ControlTest;

/* The concatenation of the pieces: S(E1, "ab", E2) is the coded stream E1 a b E2. */
template <typename... Pieces>
std::string S(const char* first, Pieces... rest) {
  std::string s(first);
  // The braces turn the pack into an initializer list, which needs at least one element and one
  // common type, so the pieces after the first must all be const char*.
  for (const char* piece : {rest...}) s += piece;
  return s;
}
// With a single piece the template's loop would have an empty list and no element type to deduce.
// This overload is not a template, so it is preferred for that call.
inline std::string S(const char* only) { return std::string(only); }

TEST_F(TextAccessTest, LoadedTextReadsBackCodedAndPlain) {
  // The length counts the last paragraph's CR LF, which the coded text leaves out, and any
  // sequence before it. E1 ab CR LF E1 z is 11 bytes and gives 13. E1 ab E2 cd is 10 bytes, but
  // its closing CR is back under E1, so 3 + 2 more give 15. Empty text is E1 CR LF, 5.
  const struct { const char* label; bool coded; std::string in, coded_out, plain_out;
                 LRESULT length; } rows[] = {
    {"plain characters take the default sequence", true, "ab\r\nz",
     S(E1, "ab\r\n", E1, "z"), "ab\r\nz", 13},
    {"one run per paragraph", true, S(E1, "ab\r\n", E1, "z"), S(E1, "ab\r\n", E1, "z"),
     "ab\r\nz", 13},
    {"an empty last paragraph is left out", true, S(E1, "ab\r\n"), S(E1, "ab"), "ab\r\n", 12},
    {"a sequence before CR LF governs the CR", true, S(E1, "ab", E2, "\r\n", E1) + "z",
     S(E1, "ab", E2, "\r\n", E1) + "z", "ab\r\nz", 16},
    {"no trailing sequence at the very end", true, S(E1, "ab", E2, "cd"),
     S(E1, "ab", E2, "cd"), "abcd", 15},
    {"three runs and three paragraphs", true, S(E2, "x", E3, "y\r\n\r\n", E1) + "w",
     S(E2, "x", E3, "y\r\n", E3, "\r\n", E1) + "w", "xy\r\n\r\nw", 21},
    {"a CR without LF is a character", true, "a\rb", S(E1, "a\rb"), "a\rb", 8},
    {"empty text", true, "", "", "", 5},
    {"no sequences", false, "ab\r\ncd", "ab\r\ncd", "ab\r\ncd", 8},
    {"no sequences, empty last paragraph", false, "ab\r\n", "ab", "ab\r\n", 6},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    // Whether sequences are read is settled when the control is created, so each row makes its
    // own.
    ViewCreateParams params = row.coded ? CodedParams() : PlainParams();
    HWND control = Create(&params);
    ASSERT_NE(control, 0);
    EXPECT_EQ(SetText(control, row.in.c_str()), 0);
    EXPECT_EQ(GetText(control), row.coded_out);
    EXPECT_EQ(GetPlainText(control), row.plain_out);
    EXPECT_EQ(SendMessage(control, WM_GETTEXTLENGTH, 0, 0), row.length);
    /* What VM_GETTEXT gives loads back to the same text. */
    std::string exported = GetText(control);
    EXPECT_EQ(SetText(control, exported.c_str()), 0);
    // Only the coded form is compared again: an empty last paragraph is absent from the export, so
    // the reloaded plain text may lack its CR LF.
    EXPECT_EQ(GetText(control), row.coded_out);
    Destroy(control);
  }
}

TEST_F(TextAccessTest, ReadingIsCutToTheBuffer) {
  ViewCreateParams params = CodedParams();
  HWND control = Create(&params);
  ASSERT_NE(control, 0);
  // The coded stream is 3 + 2 + 2 + 3 + 2 = 12 bytes, so 13 is the first size that holds it with
  // the NUL. At size 11 all of E2 would fit but no character after it, so the result ends at the
  // CR LF.
  ASSERT_EQ(SetText(control, S(E1, "ab\r\n", E2, "cd").c_str()), 0);
  const struct { UINT message; WORD size; std::string out; } rows[] = {
    {VM_GETTEXT, 1, ""},
    {VM_GETTEXT, 4, ""}, /* E1 alone is cut off the end again */
    {VM_GETTEXT, 5, S(E1, "a")},
    {VM_GETTEXT, 6, S(E1, "ab")},
    {VM_GETTEXT, 7, S(E1, "ab")}, /* a CR LF goes whole or not at all */
    {VM_GETTEXT, 8, S(E1, "ab\r\n")},
    {VM_GETTEXT, 9, S(E1, "ab\r\n")}, /* a cut sequence is removed, and only it */
    {VM_GETTEXT, 11, S(E1, "ab\r\n")},
    {VM_GETTEXT, 12, S(E1, "ab\r\n", E2, "c")},
    {VM_GETTEXT, 13, S(E1, "ab\r\n", E2, "cd")},
    {VM_GETPLAINTEXT, 1, ""},
    {VM_GETPLAINTEXT, 2, "a"},
    {VM_GETPLAINTEXT, 4, "ab"},
    {VM_GETPLAINTEXT, 5, "ab\r\n"},
    {VM_GETPLAINTEXT, 6, "ab\r\nc"},
    {VM_GETPLAINTEXT, 7, "ab\r\ncd"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.message == VM_GETTEXT ? "coded " : "plain ") +
                 std::to_string(row.size));
    // The 8 bytes behind the size passed to the control keep the filler 7F unless it writes too
    // far.
    std::vector<char> buffer(row.size + 8, '\x7f');
    EXPECT_EQ(SendMessage(control, row.message, row.size, (LPARAM)buffer.data()), 0);
    EXPECT_EQ(std::string(buffer.data()), row.out);
    for (size_t i = row.size; i < buffer.size(); i++)
      EXPECT_EQ(buffer[i], '\x7f') << "written past the buffer at " << i;
  }
  Destroy(control);
}

TEST_F(TextAccessTest, ASizeOfZeroWritesNothing) {
  ViewCreateParams params = CodedParams();
  HWND control = Create(&params);
  ASSERT_NE(control, 0);
  ASSERT_EQ(SetText(control, "abc"), 0);
  for (UINT message : {(UINT)VM_GETTEXT, (UINT)VM_GETPLAINTEXT}) {
    SCOPED_TRACE(message);
    // The closing NUL lets the untouched filler be compared as a string.
    char buffer[4] = {'\x7f', '\x7f', '\x7f', '\0'};
    EXPECT_EQ(SendMessage(control, message, 0, (LPARAM)buffer), 1);
    EXPECT_STREQ(buffer, "\x7f\x7f\x7f");
    EXPECT_EQ(SendMessage(control, message, 10, 0), 1) << "no buffer";
  }
  Destroy(control);
}

TEST_F(TextAccessTest, MalformedStreamsAreRefusedAndChangeNothing) {
  ViewCreateParams params = CodedParams();
  HWND control = Create(&params);
  ASSERT_NE(control, 0);
  const std::string before = S(E1, "ok\r\n", E2, "fine");
  ASSERT_EQ(SetText(control, before.c_str()), 0);
  // A successful load clears the modify flag, so setting it here makes a refused load that went on
  // to the reset visible.
  SendMessage(control, VM_SETMODIFY, 1, 0);
  // The sequences are three bytes with the escape byte first and last, and a character or CR LF
  // must follow. The rows break this in the first paragraph and in a later one.
  const struct { const char* label; std::string in; } rows[] = {
    {"a sequence at the very end", S("ab", E2)},
    {"a sequence cut by the end", "ab~2"},
    {"a sequence not closed by the escape byte", "ab~2xcd"},
    {"a sequence cut by a paragraph break", "ab~2\r\ncd"},
    {"a sequence at the end of a later paragraph", S("ab\r\ncd", E3)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    ClearTraffic();
    EXPECT_EQ(SetText(control, row.in.c_str()), 1);
    EXPECT_TRUE(ParentTraffic().empty()) << "a refused text is not notified";
    EXPECT_EQ(GetText(control), before);
    EXPECT_EQ(SendMessage(control, VM_GETMODIFY, 0, 0), 1);
  }
  EXPECT_EQ(SendMessage(control, VM_SETTEXT, 0, 0), 1) << "no text at all";
  EXPECT_EQ(GetText(control), before);
  Destroy(control);
  // The count is taken after Destroy, when the control's own blocks are gone, so a block left over
  // from a refused load would show.
  EXPECT_EQ(HostGlobalBlocksInUse(), blocksAtStart);
}

TEST_F(TextAccessTest, SetTextNotifiesChangeThenUpdateAndResetsTheControl) {
  ViewCreateParams params = CodedParams();
  HWND control = Create(&params);
  ASSERT_NE(control, 0);
  // The flag starts at 1 so that the 0 read below can only come from the load.
  SendMessage(control, VM_SETMODIFY, 1, 0);
  ClearTraffic();
  EXPECT_EQ(SetText(control, "hello"), 0);
  // Comparing whole vectors checks the order and that no other notification came.
  EXPECT_EQ(NotificationTraffic(), (std::vector<Traffic>{Notice(control, VN_CHANGE),
                                                         Notice(control, VN_UPDATE)}));
  EXPECT_EQ(SelfSentOf(VM_UPDATESCROLL).size(), 1u);
  EXPECT_EQ(SendMessage(control, VM_GETMODIFY, 0, 0), 0);
  EXPECT_EQ(SendMessage(control, VM_CANUNDO, 0, 0), 0);
  EXPECT_EQ(SendMessage(control, VM_GETSEL, 0, 0), MAKELONG(1, 1)) << "caret at the start";
  Destroy(control);
}

TEST_F(TextAccessTest, TextBeyondTheLimitStaysLoadedButReportsMinusOne) {
  /* 7 allows 6 units: a coded paragraph E1 a CR is 5 bytes plus its LF. */
  ViewCreateParams params = CodedParams(7);
  HWND control = Create(&params);
  ASSERT_NE(control, 0);
  // The lengths follow from 3 for E1 and 2 for CR LF: "a" is 6 and just fits, "ab" is 7 and does
  // not, and "\r\n" makes two empty paragraphs of 5 each. One control serves all rows, so the
  // empty text after "ab" also shows that an earlier overrun does not linger.
  const struct { const char* in; LRESULT result; LRESULT length; } rows[] = {
    {"a", 0, 6}, {"ab", -1, 7}, {"", 0, 5}, {"\r\n", -1, 10},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.in);
    SendMessage(control, VM_SETMODIFY, 1, 0);
    ClearTraffic();
    EXPECT_EQ(SetText(control, row.in), row.result);
    EXPECT_EQ(SendMessage(control, WM_GETTEXTLENGTH, 0, 0), row.length);
    std::vector<Traffic> expected = {Notice(control, VN_CHANGE)};
    // Over the limit the load stops short of VN_UPDATE and leaves the modify flag at 1, although
    // the new text is in place and undo is empty.
    if (row.result == 0) expected.push_back(Notice(control, VN_UPDATE));
    EXPECT_EQ(NotificationTraffic(), expected);
    EXPECT_EQ(SendMessage(control, VM_GETMODIFY, 0, 0), row.result == 0 ? 0 : 1);
    EXPECT_EQ(SendMessage(control, VM_CANUNDO, 0, 0), 0);
  }
  Destroy(control);
}

TEST_F(TextAccessTest, LowMemoryDuringSetTextKeepsTheFormerText) {
  ViewCreateParams params = CodedParams();
  HWND control = Create(&params);
  ASSERT_NE(control, 0);
  const std::string before = S(E1, "keep\r\n", E2, "me");
  ASSERT_EQ(SetText(control, before.c_str()), 0);
  // Three paragraphs in three languages give the load several steps at which a failure can strike
  // with part of the new text built.
  const std::string after = S(E3, "new\r\n", E1, "text\r\n", E2, "here");
  int blocks = HostGlobalBlocksInUse();
  for (int kind : {HOST_FAIL_ALLOC, HOST_FAIL_LOCK}) {
    // The failure point moves one call later each round until the load succeeds, so every earlier
    // point has been tried for this kind of failure.
    for (int after_calls = 0; after_calls < 100; after_calls++) {
      SCOPED_TRACE(std::to_string(kind) + " after " + std::to_string(after_calls));
      HostFail(kind, after_calls, 1);
      LRESULT result = SetText(control, after.c_str());
      // Injection is switched off before the checks, so that reading the text back cannot fail
      // because of it.
      HostFail(kind, 0, 0);
      if (result == 0) {
        EXPECT_EQ(GetText(control), after);
        // The former text goes back in so that the next kind of failure starts from the same state
        // and block count.
        ASSERT_EQ(SetText(control, before.c_str()), 0);
        break;
      }
      EXPECT_EQ(result, 1);
      EXPECT_EQ(GetText(control), before);
      // An equal count means the failed load released whatever it had allocated and kept the
      // former text's blocks.
      EXPECT_EQ(HostGlobalBlocksInUse(), blocks);
    }
  }
  Destroy(control);
  EXPECT_EQ(HostGlobalBlocksInUse(), blocksAtStart);
}

}  // namespace
