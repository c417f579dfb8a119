/*
 * insert_test.cpp - typed characters and Enter, coded streams through VM_REPLACESEL,
 * malformed streams, text without sequences, typing over a selection, the text limit, and
 * what each insertion repaints and tells the parent. Each case ends with the document
 * checked and the screen compared with a fresh paint.
 */
#include "control/messages.h"
#include "edit_fixture.h"
#include "support/oracle.h"
#include "winhost.h"

namespace {

// One accepted edit sends the parent this pair, in this order. Typing over a selection sends it
// twice, once for the deletion and once for the insertion, and a refused edit does not send it.
// The tests call ClearRecords after placing the caret or selection, so that Notes and Sent report
// the edit alone.
const std::vector<int> kChanged = {VN_CHANGE, VN_UPDATE};

// Columns count characters from 1, and sequences take no column: in "<1>H<2>x<1>i" the x is column
// 2.
struct TypingCase {
  const char* label;
  std::vector<std::string> doc;
  TextPos caret;
  char sequence; /* the caret's current sequence; 0: the one the caret move gave it */
  WORD character, repeat;
  std::vector<std::string> after;
  TextPos caretAfter;
  const char* sequenceAfter;
};

// With no sequence set, the caret carries the one of the character before it, even across a
// paragraph start: at column 1 of "<2>x" it still has <1> from the line above, so the CR that
// Enter adds there is stored under <1>. Splitting a run writes the old sequence again after the
// new text.
const TypingCase kTypings[] = {
    {"a letter three times", {"Hi"}, P(1, 2), 0, 'a', 3, {"<1>Haaai\r"}, P(1, 5), "<1>"},
    {"Tab is a character", {"Hi"}, P(1, 2), 0, '\t', 1, {"<1>H\ti\r"}, P(1, 3), "<1>"},
    {"under another sequence inside a run", {"Hi"}, P(1, 2), '2', 'x', 1, {"<1>H<2>x<1>i\r"},
     P(1, 3), "<2>"},
    {"at a run's start it continues the run before", {"a<2>b"}, P(1, 2), 0, 'x', 1,
     {"<1>ax<2>b\r"}, P(1, 3), "<1>"},
    {"before a CR under another sequence", {"Hi"}, P(1, 3), '2', 'x', 1, {"<1>Hi<2>x<1>\r"},
     P(1, 4), "<2>"},
    {"Enter in the middle of a line", {"Hi"}, P(1, 2), 0, '\r', 1, {"<1>H\r", "<1>i\r"}, P(2, 1),
     "<1>"},
    {"Enter before a CR under another sequence", {"Hi"}, P(1, 3), '2', '\r', 1,
     {"<1>Hi<2>\r", "<1>\r"}, P(2, 1), "<2>"},
    {"Enter at column 1", {"Hi", "<2>x"}, P(2, 1), 0, '\r', 1, {"<1>Hi\r", "<1>\r", "<2>x\r"},
     P(3, 1), "<1>"},
    {"Enter three times", {"Hi"}, P(1, 2), 0, '\r', 3, {"<1>H\r", "<1>\r", "<1>\r", "<1>i\r"},
     P(4, 1), "<1>"},
};

TEST_F(EditTest, TypedCharactersGoInUnderTheCaretsSequence) {
  for (const TypingCase& c : kTypings) {
    SCOPED_TRACE(c.label);
    Start(c.doc);
    Caret(c.caret);
    // This must follow the caret move, because the move itself gives the caret a sequence and
    // would replace this one.
    if (c.sequence != 0) SetCaretSequence(c.sequence);
    ClearRecords();
    Char(c.character, c.repeat);
    EXPECT_EQ(Doc(), c.after);
    EXPECT_EQ(At(), c.caretAfter);
    EXPECT_EQ(View()->caret.atLineEnd, 0);
    EXPECT_EQ(CaretSequence(), c.sequenceAfter);
    EXPECT_EQ(Notes(), kChanged);
    /* One record covers every character of a repeat count. */
    EXPECT_EQ(View()->undo.kind, 1);
    // The record spans the inserted text with its end exclusive: three letters typed at column 2
    // give columns 2 to 5.
    EXPECT_EQ(Value(View()->undo.start), c.caret);
    EXPECT_EQ(Value(View()->undo.end), c.caretAfter);
    EXPECT_EQ(SendMessage(control_, VM_GETMODIFY, 0, 0), 1);
    EXPECT_TRUE(Settled());
  }
}

TEST_F(EditTest, TypingOneCharacterRepaintsOnlyTheRestOfItsRow) {
  Start({"L1", "ab cd", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11"});
  Caret(P(2, 4));
  MarkBackground(control_);
  ClearRecords();
  Char('x');
  RepaintMap map = RepaintedRows(control_);
  EXPECT_EQ(map.rows, ".>........");
  // The insertion point is column 4 and the character before it is column 3, with two characters
  // of 8 pixels to its left, so painting starts at 10 + 16 = 26.
  EXPECT_EQ(map.fromX[1], 10 + 8 * 2); /* from the character before the insertion point */
  EXPECT_EQ(Notes(), kChanged);
  EXPECT_EQ(Sent(VM_UPDATESCROLL), 0);
  EXPECT_TRUE(Settled());
}

// A character joins the record when it goes in where the record ends, so x, y and z typed from
// column 2 move the end from 2 to 5 while the start stays.
TEST_F(EditTest, ContinuedTypingExtendsOneRecord) {
  Start({"ab"});
  Caret(P(1, 2));
  TypeText("xyz");
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>axyzb\r"}));
  EXPECT_EQ(Value(View()->undo.start), P(1, 2));
  EXPECT_EQ(Value(View()->undo.end), P(1, 5));
  Caret(P(1, 1)); /* typing elsewhere starts a new record */
  Char('q');
  EXPECT_EQ(Value(View()->undo.start), P(1, 1));
  EXPECT_EQ(Value(View()->undo.end), P(1, 2));
  EXPECT_TRUE(Settled());
}

struct StreamCase {
  const char* label;
  std::vector<std::string> doc;
  TextPos caret;
  const char* stream;
  std::vector<std::string> after;
  TextPos caretAfter;
};

// Characters ahead of the stream's first sequence take the one in force at the insertion point. A
// sequence lasts across breaks within the stream, so q is stored under <2> as p is, while the text
// after the insertion point keeps its own sequence. Only CR LF breaks a paragraph; a lone CR takes
// a column like a letter.
const StreamCase kStreams[] = {
    {"a break between characters", {"XY"}, P(1, 2), "ab\r\nmn", {"<1>Xab\r", "<1>mnY\r"}, P(2, 3)},
    {"a sequence and a break: the CR carries it", {"ab"}, P(1, 2), "<2>\r\n",
     {"<1>a<2>\r", "<1>b\r"}, P(2, 1)},
    {"a CR without LF is a character", {"ab"}, P(1, 2), "x\ry", {"<1>ax\ryb\r"}, P(1, 5)},
    {"text under its own sequences", {"ab"}, P(1, 2), "<2>xy<3>z", {"<1>a<2>xy<3>z<1>b\r"},
     P(1, 5)},
    {"leading characters take the sequence before", {"a<2>b"}, P(1, 2), "x<2>y",
     {"<1>ax<2>yb\r"}, P(1, 4)},
    {"several paragraphs, the last one ending in a break", {"ab"}, P(1, 2), "<2>p\r\nq\r\n",
     {"<1>a<2>p\r", "<2>q\r", "<1>b\r"}, P(3, 1)},
};

TEST_F(EditTest, ReplaceSelInsertsCodedStreams) {
  for (const StreamCase& c : kStreams) {
    SCOPED_TRACE(c.label);
    Start(c.doc);
    Caret(c.caret);
    ClearRecords();
    // VM_REPLACESEL answers 0 when the stream went in and 1 when it was refused.
    EXPECT_EQ(Replace(c.stream), 0);
    EXPECT_EQ(Doc(), c.after);
    EXPECT_EQ(At(), c.caretAfter);
    EXPECT_EQ(Notes(), kChanged);
    EXPECT_TRUE(Settled());
  }
}

/* A malformed stream is refused before anything happens: the selection it would have
   replaced, the text and the modify flag stay, and nothing is notified. */
TEST_F(EditTest, MalformedStreamsAreRefusedAndLoseNothing) {
  // A sequence needs a character or a break after it to carry it: "<2>" before CR LF is accepted
  // in kStreams, but at the end of the stream it has nothing to apply to. In the third row the x
  // also ends the hex escape; a b directly after \x02 would be read as part of it.
  const struct { const char* label; std::string stream; } rows[] = {
      {"a sequence at the very end", Coded("ab<2>")},
      {"a sequence at the end of a later paragraph", Coded("ab\r\ncd<2>")},
      {"a sequence not closed by the escape byte", "a\x1b\x02xb"},
      {"a sequence cut by the end of the stream", "a\x1b\x02"},
      {"a lone escape byte at the end", "a\x1b"},
      {"sequences only, after a good paragraph", Coded("ok\r\n<2><3>")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    Start({"abcd", "<2>ef"});
    Select(P(1, 2), P(2, 2));
    ClearRecords();
    EXPECT_EQ(SendMessage(control_, VM_REPLACESEL, 0, (LPARAM)row.stream.c_str()), 1);
    EXPECT_EQ(Doc(), std::vector<std::string>({"<1>abcd\r", "<2>ef\r"}));
    EXPECT_EQ(View()->sel.active, 1);
    EXPECT_EQ(Value(View()->sel.start), P(1, 2));
    EXPECT_EQ(Value(View()->sel.end), P(2, 2));
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(SendMessage(control_, VM_GETMODIFY, 0, 0), 0);
    EXPECT_EQ(View()->undo.kind, 0);
    EXPECT_TRUE(Settled());
  }
  SCOPED_TRACE("no stream at all");
  // A null pointer is refused like a malformed stream. The document is still the one from the last
  // row, as nothing is started again after the loop.
  EXPECT_EQ(SendMessage(control_, VM_REPLACESEL, 0, 0), 1);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>abcd\r", "<2>ef\r"}));
  EXPECT_TRUE(Notes().empty());
}

// The selection's end is exclusive, so columns 2 to 5 cover "bcd" and the e stays. The deletion
// runs first, through VM_CLEAR, and the typed character then replaces its undo record.
TEST_F(EditTest, TypingOverASelectionReplacesIt) {
  Start({"abcdef"});
  Select(P(1, 2), P(1, 5));
  ClearRecords();
  Char('x');
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>axef\r"}));
  EXPECT_EQ(View()->sel.active, 0);
  EXPECT_EQ(At(), P(1, 3));
  EXPECT_EQ(Notes(), std::vector<int>({VN_CHANGE, VN_UPDATE, VN_CHANGE, VN_UPDATE}));
  EXPECT_EQ(Sent(VM_CLEAR), 1);
  EXPECT_EQ(View()->undo.kind, 1); /* the typed character only */
  EXPECT_EQ(Value(View()->undo.start), P(1, 2));
  EXPECT_EQ(Value(View()->undo.end), P(1, 3));
  EXPECT_TRUE(Settled());
}

TEST_F(EditTest, AnInsertionOffTheScreenBringsItsEndIntoView) {
  Start(NumberedLines(30));
  Caret(P(2, 1));
  Show(15, 1);
  ClearRecords();
  EXPECT_EQ(Replace("x\r\ny"), 0);
  EXPECT_EQ(Doc()[1], "<1>x\r");
  EXPECT_EQ(Doc()[2], "<1>yL2\r");
  EXPECT_EQ(Sent(VM_UPDATESCROLL), 1);
  EXPECT_EQ(Notes(), kChanged);
  EXPECT_TRUE(Settled());
}

/* The text limit counts what a keystroke adds: a character under a new sequence inside a
   run stores two sequences with it, Enter a CR and a paragraph besides. maxText 100 holds
   at most 99 units. */
class LimitTest : public EditTest {
 protected:
  // Set in the constructor, so the limit is in place before a test body calls Start to set up the
  // control.
  LimitTest() { maxText_ = 100; }
};

// A sequence takes 3 units and a paragraph 1 besides its CR, so a line of n letters measures 3 + n
// + 1 + 1 = n + 5. A character under a new sequence adds 3 + 1 + 3 = 7, and Enter adds 3 + 1 + 1 =
// 5. The rows come in pairs around the limit: a total of 99 is accepted, 100 is refused.
TEST_F(LimitTest, TypingIsMeasuredByWhatItAdds) {
  const struct { const char* label; int letters; char sequence; WORD character; bool refused;
                 int added; } rows[] = {
      {"98 + 1 fits below 100", 93, 0, 'z', false, 1},
      {"99 + 1 does not fit", 94, 0, 'z', true, 0},
      {"a new sequence inside a run adds 7: 92 + 7 fits", 87, '2', 'z', false, 7},
      {"a new sequence inside a run adds 7: 93 + 7 does not fit", 88, '2', 'z', true, 0},
      {"Enter before the CR adds 5: 94 + 5 fits", 89, 0, '\r', false, 5},
      {"Enter before the CR adds 5: 95 + 5 does not fit", 90, 0, '\r', true, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    Start({std::string(row.letters, 'a')});
    WORD length = Length();
    ASSERT_EQ(length, 5 + row.letters);
    // The CR belongs to the run of letters, so a character typed here under <2> needs <1> written
    // again for the CR.
    Caret(P(1, (WORD)(row.letters + 1))); /* before the CR, inside the run */
    if (row.sequence != 0) SetCaretSequence(row.sequence);
    ClearRecords();
    Char(row.character);
    // A refused keystroke sends VN_MAXTEXT alone, without the change pair.
    EXPECT_EQ(Notes(), row.refused ? std::vector<int>{VN_MAXTEXT} : kChanged);
    EXPECT_EQ(Length(), length + row.added);
    EXPECT_LT(Length(), 100);
    EXPECT_TRUE(Settled());
  }
}

// The text measures 7 units, and 7 + 65535 kept in 16 bits would wrap to 6 and seem to fit. The
// whole repeat count is refused, not cut down to what fits, so the second character meets the same
// text as the first.
TEST_F(LimitTest, ARepeatCountNeverOverflowsTheLength) {
  Start({"ab"});
  for (WORD character : {(WORD)'z', (WORD)'\r'}) {
    ClearRecords();
    Char(character, 0xFFFF);
    EXPECT_EQ(Notes(), std::vector<int>{VN_MAXTEXT});
  }
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>ab\r"}));
}

/* Over a selection the insertion point is known only after the deletion, so the test
   counts the most any point can take: a character and two sequences. */
TEST_F(LimitTest, OverASelectionTheMostAKeystrokeCanAddIsCounted) {
  // 96 + 7 = 103 is refused although replacing one letter with another would leave the length at
  // 96; 92 + 7 = 99 is accepted. The refusal comes before the deletion, so the selection stays.
  const struct { int letters; bool refused; } rows[] = {{91, true}, {87, false}}; /* 96, 92 */
  for (const auto& row : rows) {
    SCOPED_TRACE(5 + row.letters);
    Start({std::string(row.letters, 'a')});
    Select(P(1, 2), P(1, 3));
    ClearRecords();
    Char('z');
    EXPECT_EQ(Notes(), row.refused ? std::vector<int>{VN_MAXTEXT}
                                   : std::vector<int>({VN_CHANGE, VN_UPDATE, VN_CHANGE, VN_UPDATE}));
    EXPECT_EQ(View()->sel.active, row.refused ? 1 : 0);
    EXPECT_LT(Length(), 100);
    EXPECT_TRUE(Settled());
  }
}

// The escape byte is stored as an ordinary character here, but CR LF still breaks the paragraph.
// The z and the Enter go in where the inserted text ended, after the y.
TEST_F(PlainEditTest, WithoutSequencesEveryByteIsACharacter) {
  Start({"ab"});
  Caret(P(1, 2));
  EXPECT_EQ(Replace("\x1b" "x\r\ny"), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"a\x1bx\r", "yb\r"}));
  Char('z');
  Char('\r');
  EXPECT_EQ(Doc(), std::vector<std::string>({"a\x1bx\r", "yz\r", "b\r"}));
  EXPECT_EQ(CaretSequence(), "");
  // Each paragraph counts its characters with the CR, plus 1 for the paragraph itself; no units go
  // to sequences.
  EXPECT_EQ(Length(), 4 + 1 + 3 + 1 + 2 + 1);
  EXPECT_TRUE(Settled());
}

} // namespace
