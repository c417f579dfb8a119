/*
 * copy_test.cpp - VM_COPY and the copy half of VM_CUT: what goes on the clipboard in
 * which format, and what a failure leaves.
 *
 * In "~1~ab~2~cd" CR LF "~3~ef" the indexes are a 1 ... d 4, the first CR 5 (its LF 6),
 * e 7, f 8, the last CR 9.
 */
#include "clipboard_fixture.h"
#include "control/messages.h"
#include "winhost.h"

namespace {

// Loads text into a control, selects by index, sends VM_COPY or VM_CUT and reads the clipboard
// back format by format. A result of 0 means done or nothing to do, 1 comes with VN_ERROR, and a
// failed allocation gives -1 with VN_ERRSPACE. The failure tests compare the clipboard's contents
// and the global block count as well as the result, because a copy that fails halfway must free
// what it allocated and leave the clipboard as it was.
const char kTwoParagraphs[] = "~1~ab~2~cd\r\n~3~ef";

// A selection runs from start up to but not including end: 1 to 3 takes the characters at 1 and 2.
struct CopyCase {
  const char* label;
  WORD start, end;
  const char* plain;
  const char* coded;
};

// The coded text opens with the sequence governing its first character, even when the selection
// starts inside a run: 4 to 5 is only d, yet gives "~2~d". From 3 to 8 come c, d, CR, LF and e.
const CopyCase kCopies[] = {
    {"inside one run", 1, 3, "ab", "~1~ab"},
    {"across a change of language", 2, 4, "bc", "~1~b~2~c"},
    {"starting inside the second run", 4, 5, "d", "~2~d"},
    {"across the paragraph break", 3, 8, "cd\r\ne", "~2~cd\r\n~3~e"},
    {"ending at column 1 takes the CR as CR LF", 1, 7, "abcd\r\n", "~1~ab~2~cd\r\n"},
};

TEST_F(ClipboardTest, CopyPutsPlainAndCodedText) {
  HWND control = Make();
  Load(control, kTwoParagraphs);
  // One control serves all cases, so each copy must also replace what the previous one left on the
  // clipboard.
  for (const CopyCase& c : kCopies) {
    SCOPED_TRACE(c.label);
    Select(control, c.start, c.end);
    EXPECT_EQ(Send(control, VM_COPY), 0);
    EXPECT_EQ(ClipText(CF_TEXT), c.plain);
    EXPECT_EQ(ClipText(PrivateFormat()), c.coded);
    // A lower bound, since a global block may be rounded up; the 1 is for the NUL.
    EXPECT_GE(ClipSize(CF_TEXT), strlen(c.plain) + 1);
    EXPECT_EQ(GetClipboardOwner(), control);
    EXPECT_EQ(Notes(control), std::vector<int>{});
  }
  EXPECT_EQ(Text(control), kTwoParagraphs) << "copying changes nothing";
}

TEST_F(ClipboardTest, WithoutAPrivateFormatOnlyPlainTextIsCopied) {
  ControlSpec noName;
  noName.privateFormat = false;
  ControlSpec noSequences;
  noSequences.escLen = 0; /* a name is given, but there are no sequences to keep */
  for (const ControlSpec& spec : {noName, noSequences}) {
    HWND control = Make(spec);
    // With escLen 0 the '~' is an ordinary character with an index of its own, so 2 to 5 covers
    // "b~c"; with sequences the same range covers "bcd".
    Load(control, spec.escLen != 0 ? "~1~ab~2~cd" : "ab~cd");
    EXPECT_EQ(View(control)->clipFormat, 0u);
    Select(control, 2, 5);
    EXPECT_EQ(Send(control, VM_COPY), 0);
    EXPECT_EQ(ClipText(CF_TEXT), spec.escLen != 0 ? "bcd" : "b~c") << "escLen " << spec.escLen;
    EXPECT_EQ(CountClipboardFormats(), 1);
    DestroyWindow(control);
  }
}

TEST_F(ClipboardTest, CopyWithNothingSelectedLeavesTheClipboard) {
  HWND control = Make();
  Load(control, kTwoParagraphs);
  // The length 5 takes in the NUL, which PutBlock does not add.
  PutBlock(CF_TEXT, std::string("kept", 5));
  Select(control, 3, 3);
  EXPECT_EQ(Send(control, VM_COPY), 0);
  EXPECT_EQ(Send(control, VM_CUT), 0);
  EXPECT_EQ(ClipText(CF_TEXT), "kept");
  // The owner would have changed had the control emptied the clipboard, even if it had put the
  // same text back.
  EXPECT_EQ(GetClipboardOwner(), other_);
  EXPECT_EQ(Text(control), kTwoParagraphs);
}

TEST_F(ClipboardTest, CopyWorksInReadOnlyModeWhileCutDoesNothing) {
  ControlSpec spec;
  spec.readOnly = 1;
  HWND control = Make(spec);
  Load(control, kTwoParagraphs);
  Select(control, 1, 3);
  // Cut goes first, while the clipboard is still empty from SetUp; after the copy, a cut that
  // wrongly copied "ab" would go unnoticed.
  EXPECT_EQ(Send(control, VM_CUT), 0);
  EXPECT_EQ(ClipText(CF_TEXT), "(none)") << "cut in read-only mode copies nothing either";
  EXPECT_EQ(Send(control, VM_COPY), 0);
  EXPECT_EQ(ClipText(CF_TEXT), "ab");
  EXPECT_EQ(Text(control), kTwoParagraphs);
}

TEST_F(ClipboardTest, ASelectionWithoutPlainTextIsAnError) {
  HWND control = Make();
  Load(control, kTwoParagraphs);
  ViewInfo* view = View(control);
  view->sel.active = 1; /* an empty selection, which no message makes */
  // Set directly in the view: active with start equal to end gets past the nothing-selected case,
  // which returns 0, and reaches the error.
  view->sel.start = view->sel.end = TextPosMake(1, 2);
  EXPECT_EQ(Send(control, VM_COPY), 1);
  EXPECT_EQ(Notes(control), std::vector<int>{VN_ERROR});
  EXPECT_EQ(CountClipboardFormats(), 0);
  view->sel.active = 0;
}

TEST_F(ClipboardTest, OutOfMemoryLeavesTheClipboardAndNoBlockBehind) {
  HWND control = Make();
  Load(control, kTwoParagraphs);
  Select(control, 1, 4);
  PutBlock(CF_TEXT, std::string("kept", 5));
  // Taken after PutBlock, so the count includes the block that must survive on the clipboard.
  int blocks = HostGlobalBlocksInUse();
  // The number of allocations let through before one fails. With 1 the plain block is already
  // allocated when the coded one fails, so the copy has to free it.
  for (int after = 0; after <= 1; after++) {
    SCOPED_TRACE(after == 0 ? "the plain block fails" : "the coded block fails");
    Forget();
    HostFail(HOST_FAIL_ALLOC, after, 1);
    EXPECT_EQ(Send(control, VM_COPY), -1);
    HostFail(HOST_FAIL_ALLOC, 0, 0);
    EXPECT_EQ(Notes(control), std::vector<int>{VN_ERRSPACE});
    EXPECT_EQ(ClipText(CF_TEXT), "kept");
    EXPECT_EQ(HostGlobalBlocksInUse(), blocks);
  }
  Forget();
  HostFail(HOST_FAIL_LOCK, 0, 1);
  EXPECT_EQ(Send(control, VM_COPY), -1) << "a block that cannot be locked cannot be filled";
  // Switched off before ClipText, which locks the clipboard's block itself and would otherwise
  // report "(no data)" if the failure were still pending.
  HostFail(HOST_FAIL_LOCK, 0, 0);
  EXPECT_EQ(ClipText(CF_TEXT), "kept");
  EXPECT_EQ(HostGlobalBlocksInUse(), blocks);
}

TEST_F(ClipboardTest, AClipboardHeldOpenElsewhereFailsTheCopyWithoutLeaking) {
  HWND control = Make();
  Load(control, kTwoParagraphs);
  Select(control, 1, 4);
  int blocks = HostGlobalBlocksInUse();
  ASSERT_TRUE(OpenClipboard(other_));
  EXPECT_EQ(Send(control, VM_COPY), 1);
  EXPECT_EQ(Send(control, VM_CUT), 1);
  CloseClipboard();
  // One error from the copy and one from the cut.
  EXPECT_EQ(Notes(control), (std::vector<int>{VN_ERROR, VN_ERROR}));
  EXPECT_EQ(HostGlobalBlocksInUse(), blocks);
  EXPECT_EQ(CountClipboardFormats(), 0);
  EXPECT_EQ(Text(control), kTwoParagraphs) << "a failed cut deletes nothing";
}

TEST_F(ClipboardTest, AFullSizeSelectionIsCopiedWhole) {
  /* 640 paragraphs of 100 characters and one of 250: 65,530 bytes of plain text, whose
     block rounds up to 65,536 bytes, a size 16 bits no longer hold. */
  ControlSpec spec;
  spec.escLen = 0;
  // The default limit of 60000 is below the 65,530 bytes loaded here.
  spec.maxText = 65535;
  HWND control = Make(spec);
  std::string text;
  // Each paragraph takes 102 bytes with its CR LF, so 640 of them make 65,280, and the last 250
  // bring the total to 65,530.
  for (int i = 0; i < 640; i++) text += std::string(100, 'a' + i % 26) + "\r\n";
  text += std::string(250, 'z');
  ASSERT_EQ(text.size(), 65530u);
  Load(control, text);
  SendMessage(control, VM_SETSEL, 1, MAKELPARAM(1, 0));
  EXPECT_EQ(Send(control, VM_COPY), 0);
  // A size kept in 16 bits would read 0 here.
  EXPECT_EQ(ClipSize(CF_TEXT), 65536u);
  EXPECT_EQ(ClipText(CF_TEXT), text);
}

}  // namespace
