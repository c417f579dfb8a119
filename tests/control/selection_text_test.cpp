/*
 * selection_text_test.cpp - VM_GETSELTEXT and VM_GETSELCODED: the selection's stream in
 * both forms, at every buffer size, against a model of the sound cut; no selection, a
 * size of 0 and no buffer.
 */
#include "control_fixture.h"

namespace {

using SelectionTextTest = ControlTest;

/* The longest prefix of stream that fits size bytes with its NUL and ends at a sound
   point: after a character or a whole CR LF, never inside or right after a sequence. */
std::string SoundCut(const std::string& stream, WORD size, bool coded) {
  size_t kept = 0;
  for (size_t at = 0; at < stream.size();) {
    size_t token = 1;
    if (coded && stream[at] == TEST_ESC_CHAR) token = TEST_ESC_LEN;
    else if (stream.compare(at, 2, "\r\n") == 0) token = 2;
    if (at + token > (size_t)size - 1) break;
    at += token;
    if (token != TEST_ESC_LEN || !coded) kept = at;
  }
  return stream.substr(0, kept);
}

std::string ReadSelection(HWND control, UINT message, WORD size, LRESULT* result) {
  std::vector<char> buffer(size + 8, '\x7f');
  *result = SendMessage(control, message, size, (LPARAM)buffer.data());
  for (size_t i = size; i < buffer.size(); i++)
    EXPECT_EQ(buffer[i], '\x7f') << "written past the buffer at " << i;
  buffer[size] = '\0';
  return std::string(buffer.data());
}

TEST_F(SelectionTextTest, TheSelectionReadsInBothFormsCutAtEverySize) {
  ViewCreateParams params = CodedParams();
  HWND control = Create(&params);
  ASSERT_NE(control, 0);
  /* Paragraphs E1 a b E2 c d CR | E3 e f CR | E3 CR | E3 x y E1 CR; indexes a 1 ... d 4,
     CR 5, e 7, f 8, CR 9, the empty paragraph's CR 11, x 13, y 14. */
  std::string text = std::string(E1) + "ab" + E2 + "cd\r\n" + E3 + "ef\r\n\r\nxy";
  ASSERT_EQ(SetText(control, text.c_str()), 0);
  const std::string e1(E1), e2(E2), e3(E3);
  const struct { const char* label; WORD start, end; std::string plain, coded; } rows[] = {
    {"inside a run: its sequence first", 2, 4, "bc", e1 + "b" + e2 + "c"},
    {"up to a change of language: no sequence at the end", 1, 3, "ab", e1 + "ab"},
    {"over a paragraph break", 3, 8, "cd\r\ne", e2 + "cd\r\n" + e3 + "e"},
    {"a paragraph's CR gives CR LF, an empty one too", 4, 13, "d\r\nef\r\n\r\n",
     e2 + "d\r\n" + e3 + "ef\r\n" + e3 + "\r\n"},
    {"to the end of the text", 13, 0, "xy", e3 + "xy"},
    {"from the LF after a CR: from that CR", 12, 0, "\r\nxy", e3 + "\r\n" + e3 + "xy"},
    {"the whole text", 1, 0, "abcd\r\nef\r\n\r\nxy",
     e1 + "ab" + e2 + "cd\r\n" + e3 + "ef\r\n" + e3 + "\r\n" + e3 + "xy"},
  };
  for (const auto& row : rows) {
    ASSERT_EQ(SendMessage(control, VM_SETSEL, 0, MAKELPARAM(row.start, row.end)), 0);
    for (UINT message : {(UINT)VM_GETSELTEXT, (UINT)VM_GETSELCODED}) {
      bool coded = message == VM_GETSELCODED;
      const std::string& full = coded ? row.coded : row.plain;
      for (WORD size = 1; size <= full.size() + 2; size++) {
        SCOPED_TRACE(std::string(row.label) + (coded ? ", coded" : ", plain") + ", size " +
                     std::to_string(size));
        LRESULT result = -7;
        EXPECT_EQ(ReadSelection(control, message, size, &result), SoundCut(full, size, coded));
        EXPECT_EQ(result, 0);
      }
    }
  }
  Destroy(control);
}

TEST_F(SelectionTextTest, TheCutsOfOneSelection) {
  ViewCreateParams params = CodedParams();
  HWND control = Create(&params);
  ASSERT_NE(control, 0);
  std::string text = std::string(E1) + "ab" + E2 + "cd\r\n" + E3 + "ef";
  ASSERT_EQ(SetText(control, text.c_str()), 0);
  ASSERT_EQ(SendMessage(control, VM_SETSEL, 0, MAKELPARAM(1, 0)), 0);
  const std::string e1(E1), e2(E2), e3(E3);
  const struct { WORD size; std::string coded; } rows[] = {
    {1, ""},
    {4, ""},                              /* E1 alone is never left at the end */
    {5, e1 + "a"},
    {6, e1 + "ab"},
    {9, e1 + "ab"},                       /* a sequence cut short or whole goes */
    {10, e1 + "ab" + e2 + "c"},
    {12, e1 + "ab" + e2 + "cd"},          /* a CR LF goes whole or not at all */
    {13, e1 + "ab" + e2 + "cd\r\n"},
    {16, e1 + "ab" + e2 + "cd\r\n"},
    {17, e1 + "ab" + e2 + "cd\r\n" + e3 + "e"},
    {18, e1 + "ab" + e2 + "cd\r\n" + e3 + "ef"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.size);
    LRESULT result = -7;
    EXPECT_EQ(ReadSelection(control, VM_GETSELCODED, row.size, &result), row.coded);
    EXPECT_EQ(result, 0);
  }
  Destroy(control);
}

TEST_F(SelectionTextTest, NoSelectionNoSizeNoBuffer) {
  ViewCreateParams params = CodedParams();
  HWND control = Create(&params);
  ASSERT_NE(control, 0);
  ASSERT_EQ(SetText(control, "abc"), 0);
  ASSERT_EQ(SendMessage(control, VM_SETSEL, 0, MAKELPARAM(2, 2)), 0);
  for (UINT message : {(UINT)VM_GETSELTEXT, (UINT)VM_GETSELCODED}) {
    SCOPED_TRACE(message);
    LRESULT result = -7;
    EXPECT_EQ(ReadSelection(control, message, 8, &result), "") << "no selection";
    EXPECT_EQ(result, 0);
    char buffer[4] = {'\x7f', '\x7f', '\x7f', '\0'};
    EXPECT_EQ(SendMessage(control, message, 0, (LPARAM)buffer), 1);
    EXPECT_STREQ(buffer, "\x7f\x7f\x7f") << "a size of 0 writes nothing";
    EXPECT_EQ(SendMessage(control, message, 8, 0), 1) << "no buffer";
  }
  ASSERT_EQ(SendMessage(control, VM_SETSEL, 0, MAKELPARAM(1, 3)), 0);
  char buffer[4] = {'\x7f', '\x7f', '\x7f', '\0'};
  EXPECT_EQ(SendMessage(control, VM_GETSELCODED, 0, (LPARAM)buffer), 1);
  EXPECT_STREQ(buffer, "\x7f\x7f\x7f") << "nor with a selection";
  Destroy(control);
}

TEST_F(SelectionTextTest, WithoutSequencesBothFormsAreThePlainText) {
  ViewCreateParams params = PlainParams();
  HWND control = Create(&params);
  ASSERT_NE(control, 0);
  ASSERT_EQ(SetText(control, "ab~c\r\nde"), 0);
  ASSERT_EQ(SendMessage(control, VM_SETSEL, 0, MAKELPARAM(2, 8)), 0);
  for (UINT message : {(UINT)VM_GETSELTEXT, (UINT)VM_GETSELCODED}) {
    SCOPED_TRACE(message);
    LRESULT result = -7;
    EXPECT_EQ(ReadSelection(control, message, 64, &result), "b~c\r\nd");
    EXPECT_EQ(ReadSelection(control, message, 5, &result), "b~c") << "no CR without its LF";
    EXPECT_EQ(result, 0);
  }
  Destroy(control);
}

}  // namespace
