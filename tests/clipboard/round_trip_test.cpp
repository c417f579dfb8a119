/*
 * round_trip_test.cpp - text going through the clipboard and back: within one control,
 * between two, with a plain-text window of the program, and the undo of cut and paste.
 */
#include "clipboard_fixture.h"
#include "control/messages.h"
#include "support/oracle.h"

namespace {

// Text is cut or copied out of a control and pasted back into it, into a second control, or
// exchanged with plain CF_TEXT, and the resulting text is compared byte for byte. The private
// format carries the escape sequences along; plain text takes the sequence at the caret where it
// lands. The undo tests then reverse a cut and a paste that span several paragraphs and sequences.
std::string WithNul(const std::string& text) { return std::string(text.c_str(), text.size() + 1); }

// The third paragraph opens with ~3~ although the second already ended under it: every paragraph
// carries its own first sequence, and a round trip has to bring that back.
const char kDoc[] = "~1~ab~2~cd\r\n~3~ef\r\n~3~gh~1~ij";

/* Indexes in kDoc: a 1, b 2, c 3, d 4, CR 5 (LF 6); e 7, f 8, CR 9 (LF 10); g 11, h 12,
   i 13, j 14, CR 15. */
TEST_F(ClipboardTest, CutAndPasteInOneControlRestoreEverySequence) {
  // The end index is not part of the selection: 7 to 11 takes e, f, CR and LF, and 11 to 15 takes
  // g to j but leaves the CR at 15.
  const struct {
    const char* label;
    WORD start, end;
  } cuts[] = {
      {"inside one run", 1, 2},
      {"across a change of language", 2, 4},
      {"across one paragraph break", 3, 8},
      {"two breaks and three languages", 2, 13},
      {"a whole paragraph with its CR", 7, 11},
      {"up to a paragraph's CR", 11, 15},
  };
  HWND control = Make();
  for (const auto& c : cuts) {
    SCOPED_TRACE(c.label);
    Load(control, kDoc);
    Select(control, c.start, c.end);
    EXPECT_EQ(Send(control, VM_CUT), 0);
    // Without this a cut that removed nothing could go unnoticed.
    EXPECT_NE(Text(control), kDoc);
    EXPECT_EQ(View(control)->sel.active, 0);
    EXPECT_TRUE(MatchesFreshRender(control));
    // Nothing is selected in between, so the paste relies on the cut leaving the caret where the
    // text was taken out.
    EXPECT_EQ(Send(control, VM_PASTE), 0);
    EXPECT_EQ(Text(control), kDoc);
    EXPECT_TRUE(MatchesFreshRender(control));
  }
}

TEST_F(ClipboardTest, BetweenTwoControlsSequencesTravelWhereBothKnowThePrivateFormat) {
  const struct {
    const char* label;
    bool privateFormat; /* of the control pasted into */
    const char* text;
  } cases[] = {
      {"both have it: every sequence travels", true, "~2~Xd\r\n~3~ef\r\n~3~g~2~Y"},
      {"the other has none: plain text under its caret's sequence", false,
       "~2~Xd\r\n~2~ef\r\n~2~gY"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ControlSpec spec;
    spec.privateFormat = c.privateFormat;
    HWND from = Make(ControlSpec(), 0);
    HWND to = Make(spec, 150);
    Load(from, kDoc);
    Load(to, "~2~XY");
    // Takes d, a break, "ef", a break and g. In the first case d joins X without a sequence, as
    // both are under ~2~, while Y needs ~2~ again after g under ~3~.
    Select(from, 4, 12);
    ASSERT_EQ(Send(from, VM_COPY), 0);
    Select(to, 2, 2);
    EXPECT_EQ(Send(to, VM_PASTE), 0);
    EXPECT_EQ(Text(to), c.text);
    EXPECT_TRUE(MatchesFreshRender(to));
    DestroyWindow(from);
    DestroyWindow(to);
  }
}

TEST_F(ClipboardTest, PlainTextTravelsToAndFromAnotherWindow) {
  HWND control = Make();
  Load(control, kDoc);
  Select(control, 2, 8);
  ASSERT_EQ(Send(control, VM_COPY), 0);
  EXPECT_EQ(ClipText(CF_TEXT), "bcd\r\ne") << "what a plain-text program reads";
  PutBlock(CF_TEXT, WithNul("one\r\ntwo"));
  // Index 15 is the last CR, so the caret stands after j: "one" continues the run under ~1~, and
  // "two" gets a ~1~ of its own.
  Select(control, 15, 15);
  EXPECT_EQ(Send(control, VM_PASTE), 0);
  EXPECT_EQ(Text(control), "~1~ab~2~cd\r\n~3~ef\r\n~3~gh~1~ijone\r\n~1~two");
  EXPECT_TRUE(MatchesFreshRender(control));
}

TEST_F(ClipboardTest, UndoTakesBackACutAsOneStep) {
  HWND control = Make();
  Load(control, kDoc);
  Select(control, 2, 13);
  ASSERT_EQ(Send(control, VM_CUT), 0);
  EXPECT_EQ(Send(control, VM_CANUNDO), 1);
  EXPECT_EQ(Send(control, VM_UNDO), 0);
  EXPECT_EQ(Text(control), kDoc);
  EXPECT_TRUE(MatchesFreshRender(control));
}

TEST_F(ClipboardTest, UndoTakesBackAPasteAndRedoesIt) {
  HWND control = Make();
  Load(control, "~2~XY");
  PutBlock(PrivateFormat(), WithNul("~1~ab\r\n~3~cd"));
  Select(control, 2, 2);
  ASSERT_EQ(Send(control, VM_PASTE), 0);
  // Y was under ~2~ before the paste and now follows text under ~3~, so ~2~ is written again in
  // front of it.
  const std::string pasted = "~2~X~1~ab\r\n~3~cd~2~Y";
  ASSERT_EQ(Text(control), pasted);
  EXPECT_EQ(Send(control, VM_UNDO), 0);
  EXPECT_EQ(Text(control), "~2~XY");
  EXPECT_TRUE(MatchesFreshRender(control));
  // A second VM_UNDO reverses the first, which brings the pasted text back.
  EXPECT_EQ(Send(control, VM_UNDO), 0);
  EXPECT_EQ(Text(control), pasted);
  EXPECT_TRUE(MatchesFreshRender(control));
}

}  // namespace
