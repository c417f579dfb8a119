/*
 * paste_test.cpp - VM_PASTE: which format it takes, how plain text comes in, what the
 * text limit counts, and the clipboard contents it refuses without changing anything.
 *
 * The caret stands at index 2 of "~1~X~2~Y" (between X and Y, under X's sequence ~1~)
 * unless a case selects something.
 */
#include "clipboard_fixture.h"
#include "control/messages.h"
#include "support/oracle.h"
#include "winhost.h"

namespace {

// Each test loads text into a control, selects, fills the clipboard, sends VM_PASTE, and then
// compares the return value, the notes, the text and the selection. WithNul copies one byte more
// than the string's size, so the terminating NUL becomes part of the block. Tables hold the cases
// that differ only in their data. The clipboard outlives a control, so what an earlier step put
// there has to be emptied or replaced before the next paste.
std::string WithNul(const std::string& text) { return std::string(text.c_str(), text.size() + 1); }

// The format fields and the control's settings vary independently: a null in plain or coded means
// that format must be absent, while privateFormat and escLen are fixed when the control is made.
struct PasteCase {
  const char* label;
  bool privateFormat;     /* the control registered one */
  WORD escLen;
  const char* doc;
  WORD selStart, selEnd;  /* equal: the caret there */
  const char* plain;      /* CF_TEXT on the clipboard, or null */
  const char* coded;      /* the private format, or null */
  const char* text;       /* the control's text afterwards */
};

// In the last case indexes 1 to 3 cover both X and Y, so the sequence ~2~ goes with Y and "ab"
// comes in under ~1~, giving "~1~ab". In the case with escLen 0 the coded block is on the
// clipboard as well, yet the plain "a~b" is expected, with its tilde kept.
const PasteCase kPastes[] = {
    {"the private format is preferred and keeps its sequences", true, 3, "~1~X~2~Y", 2, 2,
     "plain", "~2~ab\r\n~3~c", "~1~X~2~ab\r\n~3~c~2~Y"},
    {"coded text before its first sequence takes the caret's", true, 3, "~1~X~2~Y", 2, 2, NULL,
     "ab~3~c", "~1~Xab~3~c~2~Y"},
    {"plain text comes in under the sequence at the caret", true, 3, "~1~X~2~Y", 2, 2, "ab",
     NULL, "~1~Xab~2~Y"},
    {"plain text loses its escape bytes, the rest stays", true, 3, "~1~X~2~Y", 2, 2, "a~3~b",
     NULL, "~1~Xa3b~2~Y"},
    {"a control without a private format takes the plain text", false, 3, "~1~X~2~Y", 2, 2,
     "ab", "~3~cd", "~1~Xab~2~Y"},
    {"without sequences every byte is a character", true, 0, "XY", 2, 2, "a~b", "~3~cd",
     "Xa~bY"},
    {"plain paragraphs split the text, each part under the caret's sequence", true, 3,
     "~1~X~2~Y", 2, 2, "a\r\nb", NULL, "~1~Xa\r\n~1~b~2~Y"},
    {"pasted text replaces the selection", true, 3, "~1~X~2~Y", 1, 3, "ab", NULL, "~1~ab"},
};

TEST_F(ClipboardTest, PasteTakesTheBestFormatThere) {
  for (const PasteCase& c : kPastes) {
    SCOPED_TRACE(c.label);
    ControlSpec spec;
    spec.privateFormat = c.privateFormat;
    spec.escLen = c.escLen;
    HWND control = Make(spec);
    Load(control, c.doc);
    Select(control, c.selStart, c.selEnd);
    // A block left by the previous case would otherwise still offer a format that this case
    // declares absent.
    EmptyTheClipboard();
    if (c.plain != NULL) PutBlock(CF_TEXT, WithNul(c.plain), 0, true);
    if (c.coded != NULL) PutBlock(PrivateFormat(), WithNul(c.coded), 0, true);
    HCURSOR cursor = GetCursor();
    EXPECT_EQ(Send(control, VM_PASTE), 0);
    EXPECT_EQ(GetCursor(), cursor) << "the wait cursor is taken back";
    EXPECT_EQ(Text(control), c.text);
    EXPECT_EQ(View(control)->sel.active, 0);
    EXPECT_TRUE(MatchesFreshRender(control));
    DestroyWindow(control);
  }
}

TEST_F(ClipboardTest, PasteLeavesTheCaretAfterThePastedText) {
  HWND control = Make();
  Load(control, "~1~XY");
  Select(control, 2, 2);
  PutBlock(PrivateFormat(), WithNul("~2~ab\r\n~3~cd"));
  EXPECT_EQ(Send(control, VM_PASTE), 0);
  // The second paragraph is now c, d, Y at indexes 1, 2, 3, so the caret before Y is at paragraph
  // 2, index 3. VM_GETSEL counts through the whole text instead: X 1, a 2, b 3, CR 4, LF 5, c 6, d
  // 7, which puts Y at 8.
  EXPECT_EQ(TextPos(View(control)->caret.pos), TextPosMake(2, 3));
  EXPECT_EQ(SendMessage(control, VM_GETSEL, 0, 0), MAKELONG(8, 8)) << "before Y";
}

// Finding no readable format is not an error: the result is 0, no note reaches the parent, and the
// selection is not deleted in advance.
TEST_F(ClipboardTest, NothingSuitableOnTheClipboardPastesNothing) {
  HWND control = Make();
  Load(control, "~1~X~2~Y");
  Select(control, 1, 3);
  EXPECT_EQ(Send(control, VM_PASTE), 0) << "an empty clipboard";
  PutBlock(CF_OEMTEXT, WithNul("other"));
  EXPECT_EQ(Send(control, VM_PASTE), 0) << "only a format the control does not read";
  EXPECT_EQ(Text(control), "~1~X~2~Y");
  EXPECT_EQ(View(control)->sel.active, 1);
  EXPECT_EQ(Notes(control), std::vector<int>{});
}

// The clipboard does hold usable text here, so only the mode stops the paste, and it does so
// without an error result or a note.
TEST_F(ClipboardTest, ReadOnlyModePastesNothing) {
  ControlSpec spec;
  spec.readOnly = 1;
  HWND control = Make(spec);
  Load(control, "~1~X~2~Y");
  PutBlock(CF_TEXT, WithNul("ab"));
  EXPECT_EQ(Send(control, VM_PASTE), 0);
  EXPECT_EQ(Text(control), "~1~X~2~Y");
  EXPECT_EQ(Notes(control), std::vector<int>{});
}

/* Blocks that are refused whole: nothing changes, the selection stays. */
struct BadBlock {
  const char* label;
  bool coded;        /* in the private format, else CF_TEXT */
  std::string bytes; /* as they stand in the block */
  // A size given here makes the block larger than its bytes: 64 for the three bytes of "abc".
  DWORD size;        /* the block's size (0: the bytes') */
  LRESULT result;
  int note;
};

// Faulty content gives 1 with VN_BADTEXT, while the empty block gives -1 with VN_MAXTEXT. With
// sequences three bytes long, "~2" ends after two of them, and "~2x" has x where the closing
// escape byte belongs.
const BadBlock kBadBlocks[] = {
    {"plain text without a NUL in its block", false, "abc", 64, 1, VN_BADTEXT},
    {"coded text without a NUL in its block", true, "~2~abc", 64, 1, VN_BADTEXT},
    {"a sequence at the very end", true, WithNul("ab~2~"), 0, 1, VN_BADTEXT},
    {"a sequence cut short", true, WithNul("ab\r\n~2"), 0, 1, VN_BADTEXT},
    {"a sequence not ending with the escape byte", true, WithNul("~2xab"), 0, 1, VN_BADTEXT},
    {"a faulty second paragraph refuses the first too", true, WithNul("~2~ab\r\n~3"), 0, 1,
     VN_BADTEXT},
    {"a segment of sequences only", true, WithNul("~2~\r\n~3~~1~"), 0, 1, VN_BADTEXT},
    {"an empty block", false, "", 0, -1, VN_MAXTEXT},
};

// One control serves all the cases, because a refusal must leave the loaded text as it was; a case
// that did change it would make the later ones fail too.
TEST_F(ClipboardTest, BadBlocksAreRefusedAndChangeNothing) {
  HWND control = Make();
  Load(control, "~1~X~2~Y");
  for (const BadBlock& c : kBadBlocks) {
    SCOPED_TRACE(c.label);
    Select(control, 1, 2);
    PutBlock(c.coded ? PrivateFormat() : CF_TEXT, c.bytes, c.size);
    // Checks that the block really has size 0, since a block rounded up to some larger size would
    // test something else.
    if (c.size == 0 && c.bytes.empty()) {
      ASSERT_EQ(ClipSize(CF_TEXT), 0u);
    }
    EXPECT_EQ(Send(control, VM_PASTE), c.result);
    EXPECT_EQ(Notes(control), std::vector<int>{c.note});
    EXPECT_EQ(Text(control), "~1~X~2~Y");
    EXPECT_EQ(View(control)->sel.active, 1);
    EXPECT_TRUE(MatchesFreshRender(control));
  }
}

// The limit is compared with the block's size, not the text's length: "a" and its NUL need 2 bytes
// but count as 32. The total must stay below maxText, so 6 + 32 = 38 is refused at 38 and accepted
// at 39. Two breaks add two sequences of 3 bytes, so 44 needs a limit of 45.
TEST_F(ClipboardTest, TheLimitCountsTheWholeBlockAndASequencePerBreak) {
  /* "~1~X" and its CR, plus one: a length of 6. */
  const struct {
    const char* label;
    const char* text;
    WORD maxText;
    LRESULT result;
  } cases[] = {
      {"a 32-byte block one unit short", "a", 6 + 32, -1},
      {"a 32-byte block that fits", "a", 6 + 32 + 1, 0},
      {"two breaks need two sequences more", "a\r\nb\r\nc", 6 + 32 + 1, -1},
      {"two breaks with room for their sequences", "a\r\nb\r\nc", 6 + 32 + 6 + 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ControlSpec spec;
    spec.maxText = c.maxText;
    HWND control = Make(spec);
    Load(control, "~1~X");
    ASSERT_EQ(SendMessage(control, WM_GETTEXTLENGTH, 0, 0), 6);
    PutBlock(CF_TEXT, WithNul(c.text));
    // The sums in the table hold only while both texts get a block of exactly 32 bytes.
    ASSERT_EQ(ClipSize(CF_TEXT), 32u);
    EXPECT_EQ(Send(control, VM_PASTE), c.result);
    if (c.result != 0) {
      EXPECT_EQ(Notes(control), std::vector<int>{VN_MAXTEXT});
      EXPECT_EQ(Text(control), "~1~X");
    }
    EXPECT_LT(SendMessage(control, WM_GETTEXTLENGTH, 0, 0), c.maxText);
    DestroyWindow(control);
  }
}

TEST_F(ClipboardTest, AClipboardThatCannotBeReadFailsThePaste) {
  HWND control = Make();
  Load(control, "~1~X~2~Y");
  PutBlock(CF_TEXT, WithNul("ab"));
  // Counted after PutBlock, so the clipboard's own block is included and only blocks left behind
  // by the failed pastes would change the number.
  int blocks = HostGlobalBlocksInUse();
  ASSERT_TRUE(OpenClipboard(other_));
  EXPECT_EQ(Send(control, VM_PASTE), 1) << "held open elsewhere";
  CloseClipboard();
  HostFail(HOST_FAIL_LOCK, 0, 1);
  EXPECT_EQ(Send(control, VM_PASTE), 1) << "a block that cannot be locked is not read";
  HostFail(HOST_FAIL_LOCK, 0, 0);
  // Locking works again by now, so the paste gets past reading the block and fails at its own
  // allocation.
  HostFail(HOST_FAIL_ALLOC, 0, 1);
  EXPECT_EQ(Send(control, VM_PASTE), 1) << "no memory for the plain copy";
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  // The order follows the three attempts: the refused open and the failed lock both report
  // VN_ERROR, the failed allocation VN_ERRSPACE.
  EXPECT_EQ(Notes(control), (std::vector<int>{VN_ERROR, VN_ERROR, VN_ERRSPACE}));
  EXPECT_EQ(Text(control), "~1~X~2~Y");
  EXPECT_EQ(HostGlobalBlocksInUse(), blocks);
  EXPECT_TRUE(OpenClipboard(0)) << "the paste closed the clipboard every time";
  CloseClipboard();
}

}  // namespace
