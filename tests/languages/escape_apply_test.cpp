/*
 * escape_apply_test.cpp - VM_SETESCAPE, VM_SETRANGEESCAPE and VM_GETESCAPE: what the
 * paragraphs hold afterwards, which sequences the parent was offered and in what order,
 * what it answered, and the inputs that are refused.
 *
 * Character indexes count from 1 with each paragraph's CR and an LF after it: in "ab" CR
 * LF "cd", a is 1, the first CR 3, c 5.
 */
#include <string.h>

#include "control/messages.h"
#include "language_fixture.h"
#include "polyedit.h"
#include "store/doc_checker.h"
#include "store/document.h"
#include "support/oracle.h"
#include "winhost.h"

namespace {

// Each test loads text into a live control, queues the parent's answers, applies or reads a
// sequence by message, and then compares the stored bytes, the requests the parent recorded, the
// notifications and the caret or selection. Tables of cases cover applying to a selection,
// applying to a range and reading over mixed runs; single tests cover refusals, the text limit,
// undo and a failed allocation. Load and SetSel discard what was recorded before, so the requests
// and notifications checked come from the calls after them. Answers still queued are not discarded
// and go to the next request.
typedef std::vector<std::string> Strings;

/* After every application: a sound document and a screen equal to a fresh paint. */
void ExpectSettled(HWND control, const ViewInfo* view) {
  DocCheckOptions options;
  EXPECT_EQ(CheckDocument(view, options), "");
  EXPECT_TRUE(MatchesFreshRender(control));
}

// selEnd is the index after the last selected character: 2 and 4 in "abxy" select b and x.
// Paragraphs are compared as stored, so equal neighbouring runs must have been joined into one.
struct SelectionCase {
  const char* label;
  const char* text;
  WORD selStart, selEnd;
  const char* sequence;
  std::vector<LRESULT> answers; /* to VPM_ESCAPECHANGE, in order; then 0 */
  Strings paras;
  Strings asks;
};

// One request is expected for each run the selection touches, even if the run already has the new
// sequence. A final CR after a run of another sequence is stored under the default, so
// "~1~ab~2~cd" is kept as "~1~ab~2~cd~1~\r". Selecting 1 to 5 there stops in front of that CR, yet
// it is offered as a third run; this is why the last case has three requests.
const SelectionCase kSelectionCases[] = {
    {"part of a run takes the sequence", "~1~abxy", 2, 4, "~2~", {},
     {"~1~a~2~bx~1~y\r"}, {"~1~>~2~"}},
    {"the same sequence splits and joins back", "~1~abxy", 2, 4, "~1~", {},
     {"~1~abxy\r"}, {"~1~>~1~"}},
    {"a refused change leaves the run whole", "~1~abxy", 2, 4, "~2~", {1},
     {"~1~abxy\r"}, {"~1~>~2~"}},
    {"text up to the CR gives the CR the sequence too", "~1~abxy", 1, 5, "~2~", {},
     {"~2~abxy\r"}, {"~1~>~2~"}},
    {"two runs, each offered in order, end as one", "~1~ab~2~cd", 2, 4, "~3~", {},
     {"~1~a~3~bc~2~d~1~\r"}, {"~1~>~3~", "~2~>~3~"}},
    {"runs join inside the range and at both ends", "~1~a~2~b~3~c~1~d", 2, 4, "~1~", {},
     {"~1~abcd\r"}, {"~2~>~1~", "~3~>~1~"}},
    {"a refused second run stays between joined ones", "~1~a~2~b~3~c~1~d", 2, 4, "~1~", {0, 1},
     {"~1~ab~3~c~1~d\r"}, {"~2~>~1~", "~3~>~1~"}},
    {"across paragraphs, the second refused", "~1~ab\r\n~2~cd\r\n", 1, 7, "~3~", {0, 1},
     {"~3~ab\r", "~2~cd\r", "~1~\r"}, {"~1~>~3~", "~2~>~3~"}},
    {"a selection ending at column 1 takes the CR before it", "~1~ab\r\n~2~cd\r\n", 2, 5, "~3~",
     {}, {"~1~a~3~b\r", "~2~cd\r", "~1~\r"}, {"~1~>~3~"}},
    {"a nonzero answer of any size keeps the sequence", "~1~ab~2~cd", 1, 5, "~3~",
     {7, (LRESULT)0x80000000UL, -1}, {"~1~ab~2~cd~1~\r"}, {"~1~>~3~", "~2~>~3~", "~1~>~3~"}},
};

class SetEscapeOnSelection : public LanguageTest,
                             public ::testing::WithParamInterface<SelectionCase> {};

// The document counts as modified and one VN_CHANGE is sent even in the cases where the parent
// refuses every run: what matters is that the sequence was offered, not that bytes changed. The
// selection must stay over the same characters, although inserted or removed sequences move their
// bytes.
TEST_P(SetEscapeOnSelection, RecodesTheSelectionWithTheParentsConsent) {
  const SelectionCase& c = GetParam();
  Load(c.text);
  ASSERT_EQ(SetSel(c.selStart, c.selEnd), 0);
  // Taken before the message, so that the positions compared at the end are those from before the
  // text was recoded.
  SelRange before = View()->sel;
  ASSERT_EQ(before.active, 1);
  changeAnswers.assign(c.answers.begin(), c.answers.end());
  EXPECT_EQ(SetEscape(c.sequence), 0);
  EXPECT_EQ(Paras(), c.paras);
  EXPECT_EQ(changeAsks.size(), c.asks.size());
  // The count is checked without ending the test, so the loop is bounded by both lists: a missing
  // or extra request still lets the others be compared one by one.
  for (size_t i = 0; i < c.asks.size() && i < changeAsks.size(); i++)
    EXPECT_EQ(changeAsks[i], std::string(c.asks[i])) << "request " << i + 1;
  EXPECT_EQ(View()->sel.active, 1);
  EXPECT_EQ(TextPos(View()->sel.start), TextPos(before.start));
  EXPECT_EQ(TextPos(View()->sel.end), TextPos(before.end));
  EXPECT_EQ(View()->modified, 1);
  EXPECT_EQ(Count(VN_CHANGE), 1);
  ExpectSettled(control_, View());
}

INSTANTIATE_TEST_SUITE_P(Cases, SetEscapeOnSelection, ::testing::ValuesIn(kSelectionCases),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) {
                           // googletest allows only letters, digits and underscores in these
                           // names, and the labels contain spaces, so a case is named by its
                           // position, counted from 1.
                           return "case" + std::to_string(info.index + 1);
                         });

// With no selection there is one request, from the caret's sequence to the new one. The message
// returns 0 whether the parent agrees or refuses, so only the caret's sequence tells the two
// apart.
TEST_F(LanguageTest, WithoutASelectionOnlyTheCaretsSequenceChanges) {
  Load("~1~abc");
  SetSel(3, 3);
  ASSERT_EQ(CaretEscape(), "~1~");
  // Only the first request is refused; the second call finds the queue empty and gets 0, which is
  // consent.
  changeAnswers = {1};
  EXPECT_EQ(SetEscape("~2~"), 0);
  EXPECT_EQ(changeAsks, Strings{"~1~>~2~"});
  EXPECT_EQ(CaretEscape(), "~1~") << "a refused change keeps the caret's sequence";
  EXPECT_EQ(SetEscape("~2~"), 0);
  EXPECT_EQ(CaretEscape(), "~2~");
  EXPECT_EQ(GetEscape(), "~2~");
  EXPECT_EQ(Paras(), Strings{"~1~abc\r"});
  EXPECT_EQ(View()->modified, 0);
  EXPECT_EQ(notes, std::vector<int>{}) << "nothing is notified for the caret alone";
}

// 0x80000000 and 0x10000 have a low word of zero, so code that looked at only 16 bits of the
// answer would take them for consent.
TEST_F(LanguageTest, AnswersOtherThanZeroNeverChangeTheCaretsSequence) {
  Load("~1~abc");
  for (LRESULT answer : {(LRESULT)1, (LRESULT)-1, (LRESULT)0x80000000UL, (LRESULT)0x10000}) {
    changeAnswers = {answer};
    EXPECT_EQ(SetEscape("~3~"), 0);
    EXPECT_EQ(CaretEscape(), "~1~") << "answer " << answer;
  }
}

// caret and caretEsc are the state after the call; asks is the number of requests and also tells
// whether a change is reported.
struct RangeCase {
  const char* label;
  const char* text;
  WORD start, end;
  const char* sequence;
  LRESULT result;
  Strings paras;
  int asks;
  TextPos caret;
  const char* caretEsc;
};

// Indexes 3 and 5 in "abcdef" recode c and d and leave the caret at column 5 under "~2~", the
// sequence of the character before it. With equal indexes 4 and 4 in "abcd" the caret likewise
// takes "~2~" from c. An end of 0 from index 2 in "ab" and "cd" passes three runs: b with its CR,
// cd, and the final CR under the default. Index 50 is refused before the caret moves.
const RangeCase kRangeCases[] = {
    {"a range inside a run splits it", "~1~abcdef", 3, 5, "~2~", 0, {"~1~ab~2~cd~1~ef\r"}, 1,
     TextPosMake(1, 5), "~2~"},
    {"reversed indexes give the same range", "~1~abcdef", 5, 3, "~2~", 0,
     {"~1~ab~2~cd~1~ef\r"}, 1, TextPosMake(1, 5), "~2~"},
    {"the same sequence is offered and changes nothing", "~1~abcdef", 3, 5, "~1~", 0,
     {"~1~abcdef\r"}, 1, TextPosMake(1, 5), "~1~"},
    {"equal indexes only move the caret", "~1~ab~2~cd", 4, 4, "~3~", 0, {"~1~ab~2~cd~1~\r"}, 0,
     TextPosMake(1, 4), "~2~"},
    {"start 0 takes the caret's position twice", "~1~abcdef", 0, 5, "~2~", 0,
     {"~1~abcdef\r"}, 0, TextPosMake(1, 1), "~1~"},
    {"end 0 runs to the final CR, which takes it too", "~1~ab\r\n~2~cd", 2, 0, "~3~", 0,
     {"~1~a~3~b\r", "~3~cd\r"}, 3, TextPosMake(2, 3), "~3~"},
    {"an index beyond the text is refused", "~1~abcdef", 3, 50, "~2~", 1, {"~1~abcdef\r"}, 0,
     TextPosMake(1, 1), "~1~"},
};

class SetRangeEscape : public LanguageTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SetRangeEscape, RecodesTheRangeAndPutsTheCaretAtItsEnd) {
  const RangeCase& c = GetParam();
  Load(c.text);
  // The qualifier is needed: the test class derives from a class that is itself called
  // SetRangeEscape, and that name hides the inherited method.
  EXPECT_EQ(LanguageTest::SetRangeEscape(c.start, c.end, c.sequence), c.result);
  EXPECT_EQ(Paras(), c.paras);
  EXPECT_EQ((int)changeAsks.size(), c.asks);
  EXPECT_EQ(View()->sel.active, 0);
  EXPECT_EQ(TextPos(View()->caret.pos), c.caret);
  EXPECT_EQ(CaretEscape(), c.caretEsc);
  // An offered range counts as a change even when the sequence was already there, as in the third
  // case; a range that is empty or refused leaves the document unmodified and sends nothing.
  EXPECT_EQ(View()->modified, c.asks > 0 ? 1 : 0);
  EXPECT_EQ(Count(VN_CHANGE), c.asks > 0 ? 1 : 0);
  ExpectSettled(control_, View());
}

INSTANTIATE_TEST_SUITE_P(Cases, SetRangeEscape, ::testing::ValuesIn(kRangeCases),
                         [](const ::testing::TestParamInfo<RangeCase>& info) {
                           return "case" + std::to_string(info.index + 1);
                         });

// The range 4 to 6 lies wholly outside the selection 1 to 3, so the selection is neither the
// target nor touched by the recoding, and it is removed all the same.
TEST_F(LanguageTest, ARangeRemovesTheSelection) {
  Load("~1~abcdef");
  SetSel(1, 3);
  ASSERT_EQ(View()->sel.active, 1);
  EXPECT_EQ(LanguageTest::SetRangeEscape(4, 6, "~2~"), 0);
  EXPECT_EQ(View()->sel.active, 0);
  EXPECT_EQ(Paras(), Strings{"~1~abc~2~de~1~f\r"});
  ExpectSettled(control_, View());
}

/* Sequences that are not escLen bytes with the escape byte first and last and nowhere
   else: each is refused by all three ways of applying, and nothing changes. */
const std::string kMalformed[] = {"~1x", "x1~", "~~~", std::string("~\0~", 3),
                                  std::string("~\0\0", 3), "111"};

// Each sequence is three bytes long, so it is the content that is refused and not the length. The
// refusal must come before the parent is asked, hence the empty request list.
TEST_F(LanguageTest, MalformedSequencesAreRefusedAndChangeNothing) {
  Load("~1~abc\r\n~2~de");
  Strings before = Paras();
  for (const std::string& bad : kMalformed) {
    SCOPED_TRACE("sequence \"" + bad + "\"");
    SendMessage(control_, VM_SETSEL, 1, MAKELPARAM(1, 3));
    Forget();
    EXPECT_EQ(SetEscape(bad), 1) << "on a selection";
    SendMessage(control_, VM_SETSEL, 1, MAKELPARAM(2, 2));
    Forget();
    EXPECT_EQ(SetEscape(bad), 1) << "at the caret";
    EXPECT_EQ(CaretEscape(), "~1~");
    EXPECT_EQ(LanguageTest::SetRangeEscape(1, 6, bad), 1);
    EXPECT_EQ(Paras(), before);
    // Both lists start at the last Forget, so they cover the attempts at the caret and on the
    // range; the stored text and the modified flag cover all three.
    EXPECT_EQ(changeAsks, Strings{});
    EXPECT_EQ(notes, std::vector<int>{});
    EXPECT_EQ(View()->modified, 0);
  }
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(LanguageTest, NullPointersDoNothing) {
  Load("~1~abc");
  SetSel(1, 3);
  EXPECT_EQ(SendMessage(control_, VM_SETESCAPE, 0, 0), 0);
  EXPECT_EQ(SendMessage(control_, VM_SETRANGEESCAPE, 0, 0), 0);
  EXPECT_EQ(SendMessage(control_, VM_GETESCAPE, 0, 0), 0);
  // A null record is ignored with 0, but a record whose sequence is null is refused with 1, and
  // before the selection is removed.
  RangeEscapeInfo noSequence = {(DWORD)MAKELONG(1, 3), NULL};
  EXPECT_EQ(SendMessage(control_, VM_SETRANGEESCAPE, 0, (LPARAM)&noSequence), 1);
  EXPECT_EQ(Paras(), Strings{"~1~abc\r"});
  EXPECT_EQ(View()->sel.active, 1) << "a refused record leaves the selection";
  EXPECT_EQ(changeAsks, Strings{});
  EXPECT_EQ(notes, std::vector<int>{});
}

// With escLen 0 both ways of applying return 1 without asking the parent. Reading still succeeds
// but must write nothing, which the question marks in the buffer would reveal.
TEST_F(LanguageTest, WithoutEscapeSequencesNothingCanBeApplied) {
  MakeControl(60000, 0);
  Load("abc");
  SetSel(1, 3);
  EXPECT_EQ(SetEscape("~1~"), 1);
  EXPECT_EQ(LanguageTest::SetRangeEscape(1, 3, "~1~"), 1);
  char buffer[4] = "???";
  EXPECT_EQ(SendMessage(control_, VM_GETESCAPE, 0, (LPARAM)buffer), 0);
  EXPECT_STREQ(buffer, "???") << "escLen 0 bytes are written";
  EXPECT_EQ(Paras(), Strings{"abc\r"});
  EXPECT_EQ(changeAsks, Strings{});
}

// The room for two sequences is tested before anything else happens: 11 + 6 = 17 is not below a
// limit of 17, so the result is -1, distinct from the 1 of a malformed sequence, and the parent is
// not asked.
TEST_F(LanguageTest, TheTextLimitLeavesRoomForTwoSequences) {
  const char* text = "~1~abcdef";
  Load(text);
  DWORD length = SendMessage(control_, WM_GETTEXTLENGTH, 0, 0);
  ASSERT_EQ(length, 11u); /* 10 bytes and the LF */
  MakeControl((WORD)(length + 2 * LANG_ESC_LEN)); /* one short: length + 6 must stay below */
  Load(text);
  SetSel(2, 4);
  EXPECT_EQ(SetEscape("~2~"), -1);
  EXPECT_EQ(LanguageTest::SetRangeEscape(2, 4, "~2~"), -1);
  SetSel(3, 3);
  EXPECT_EQ(SetEscape("~2~"), -1) << "the caret alone is tested too";
  EXPECT_EQ(CaretEscape(), "~1~");
  EXPECT_EQ(Paras(), Strings{"~1~abcdef\r"});
  EXPECT_EQ(changeAsks, Strings{});
  EXPECT_EQ(notes, std::vector<int>{}) << "a full control is not notified";

  // Now 17 is below 18. The split really uses that room: setting bc apart adds "~2~" and "~1~",
  // six bytes.
  MakeControl((WORD)(length + 2 * LANG_ESC_LEN + 1));
  Load(text);
  EXPECT_EQ(LanguageTest::SetRangeEscape(2, 4, "~2~"), 0);
  EXPECT_EQ(Paras(), Strings{"~1~a~2~bc~1~def\r"});
}

// The range recodes ab and the selection cd, so both ways of applying are tried on a read-only
// control.
TEST_F(LanguageTest, ReadOnlyModeAppliesSequencesToo) {
  MakeControl(60000, LANG_ESC_LEN, 1);
  Load("~1~abcdef");
  EXPECT_EQ(LanguageTest::SetRangeEscape(1, 3, "~2~"), 0);
  SetSel(3, 5);
  EXPECT_EQ(SetEscape("~3~"), 0);
  EXPECT_EQ(Paras(), Strings{"~2~ab~3~cd~1~ef\r"});
  ExpectSettled(control_, View());
}

/* VM_GETESCAPE over "~1~ab~2~cd~3~ef": the parent's answers and rewrites of `current`. */
struct MixCase {
  const char* label;
  std::vector<MixAnswer> answers;
  std::string result;
  Strings asks;
};

// The first run's sequence is the result so far, and a later run is put to the parent only if it
// differs from it. Rewriting the result to "~3~" at the second run therefore makes the third run
// equal, and no second request follows. A rewrite counts even if the same answer stops the search.
const MixCase kMixCases[] = {
    {"going on reports the first sequence", {}, "~1~", {"~1~|~2~", "~1~|~3~"}},
    {"0 stops with no common sequence", {{0, ""}}, std::string(LANG_ESC_LEN, '\0'), {"~1~|~2~"}},
    {"below 0 stops with the sequence so far", {{-1, ""}}, "~1~", {"~1~|~2~"}},
    {"the most negative answer stops too", {{(LRESULT)0x80000000UL, ""}}, "~1~", {"~1~|~2~"}},
    {"the largest answer goes on", {{0x7FFFFFFF, ""}, {0x7FFFFFFF, ""}}, "~1~",
     {"~1~|~2~", "~1~|~3~"}},
    {"a rewritten result is compared from then on", {{1, "~2~"}}, "~2~", {"~1~|~2~", "~2~|~3~"}},
    {"a result rewritten to a later sequence skips it", {{1, "~3~"}}, "~3~", {"~1~|~2~"}},
    {"a rewrite and a stop report the rewrite", {{-5, "~4~"}}, "~4~", {"~1~|~2~"}},
};

class GetEscapeOverMix : public LanguageTest, public ::testing::WithParamInterface<MixCase> {};

// The selection ends in front of the final CR, which is under "~1~". Reading leaves that CR out,
// unlike applying: with the result rewritten to "~2~" it would otherwise cause a third request.
TEST_P(GetEscapeOverMix, TheParentDecides) {
  const MixCase& c = GetParam();
  Load("~1~ab~2~cd~3~ef");
  SetSel(1, 7);
  mixAnswers.assign(c.answers.begin(), c.answers.end());
  EXPECT_EQ(GetEscape(), c.result);
  EXPECT_EQ(mixAsks, c.asks);
  EXPECT_EQ(Paras(), Strings{"~1~ab~2~cd~3~ef~1~\r"});
  EXPECT_EQ(View()->sel.active, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, GetEscapeOverMix, ::testing::ValuesIn(kMixCases),
                         [](const ::testing::TestParamInfo<MixCase>& info) {
                           return "case" + std::to_string(info.index + 1);
                         });

// In the three paragraphs a is 1, e is 7, g is 11 and the final CR 12. The selection 8 to 12 thus
// holds f, its CR and g, and the only difference met is "~2~" against "~3~".
TEST_F(LanguageTest, GetEscapeAsksOnlyWhereSequencesDiffer) {
  Load("~2~abcd\r\n~2~ef\r\n~3~g");
  SetSel(2, 4);
  EXPECT_EQ(GetEscape(), "~2~") << "one run";
  SetSel(1, 9);
  EXPECT_EQ(GetEscape(), "~2~") << "two paragraphs under one sequence";
  EXPECT_EQ(mixAsks, Strings{});
  SetSel(8, 12);
  EXPECT_EQ(GetEscape(), "~2~");
  EXPECT_EQ(mixAsks, Strings{"~2~|~3~"}) << "the next paragraph's first sequence differs";
  SetSel(4, 4);
  EXPECT_EQ(GetEscape(), "~2~") << "without a selection, the caret's";
}

// The caret's sequence enters the text only with the next typed character. Typing y under "~2~" in
// front of b splits the run, and b gets its old sequence again.
TEST_F(LanguageTest, TypingContinuesUnderTheSequenceTheCaretWasGiven) {
  Load("~1~ab");
  SetSel(2, 2);
  changeAnswers = {1};
  EXPECT_EQ(SetEscape("~2~"), 0);
  SendMessage(control_, WM_CHAR, 'x', 1);
  EXPECT_EQ(Para(1), "~1~axb\r") << "refused: typing stays in the old language";
  EXPECT_EQ(SetEscape("~2~"), 0);
  SendMessage(control_, WM_CHAR, 'y', 1);
  EXPECT_EQ(Para(1), "~1~ax~2~y~1~b\r");
  ExpectSettled(control_, View());
}

// Recoding y turns the three typed bytes into the nine of "x~2~y~1~z", so undo must remove more
// bytes than were typed and redo must restore them with their sequences.
TEST_F(LanguageTest, AnApplicationLeavesTheUndoRecordAsItWas) {
  Load("~1~ab");
  SetSel(2, 2);
  for (char c : std::string("xyz")) SendMessage(control_, WM_CHAR, c, 1);
  ASSERT_EQ(Para(1), "~1~axyzb\r");
  EXPECT_EQ(LanguageTest::SetRangeEscape(3, 4, "~2~"), 0);
  ASSERT_EQ(Para(1), "~1~ax~2~y~1~zb\r");
  EXPECT_EQ(SendMessage(control_, VM_UNDO, 0, 0), 0);
  EXPECT_EQ(Para(1), "~1~ab\r") << "the typing is undone whole, languages and all";
  ExpectSettled(control_, View());
  EXPECT_EQ(SendMessage(control_, VM_UNDO, 0, 0), 0);
  EXPECT_EQ(Para(1), "~1~ax~2~y~1~zb\r") << "and redone with its languages";
  ExpectSettled(control_, View());
}

TEST_F(LanguageTest, ASplitThatCannotGrowTheBufferFailsAndLosesNothing) {
  Load("~1~ab\r\n~1~abcdef");
  /* Fill paragraph 2's block to its last byte with characters, so a split must grow it. */
  Paragraph* para = DocParagraph(View(), 2);
  TextBuffer* text = &para->text;
  // Each step turns the CR into an x and writes a new CR behind it, so the paragraph is well
  // formed at every length. The loop ends with no spare byte in the block.
  while (text->length < text->capacity) {
    text->data[text->length - 1] = 'x';
    text->data[text->length++] = '\r';
    text->chars++;
  }
  para->needsWrap = 1;
  InvalidateRect(control_, NULL, TRUE);
  // The text was changed behind the control's back, so the layout is marked stale before
  // UpdateWindow paints; otherwise later checks would meet lines measured for the old text.
  View()->layoutValid = 0;
  UpdateWindow(control_);
  Strings before = Paras();
  ASSERT_EQ(before[1].size(), text->capacity);
  Forget();
  HostFail(HOST_FAIL_ALLOC, 0, 1000);
  // The range covers ab in paragraph 1 and ab in paragraph 2. The first is recoded in place, three
  // bytes for three, and needs no memory; the second must be split in front of c and cannot grow.
  EXPECT_EQ(LanguageTest::SetRangeEscape(1, 7, "~2~"), 1);
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  EXPECT_EQ(Para(1), "~2~ab\r") << "the paragraph before the failure keeps its new sequence";
  EXPECT_EQ(Para(2), before[1]) << "the paragraph that failed is as it was";
  EXPECT_EQ(Count(VN_CHANGE), 0);
  UpdateWindow(control_);
  ExpectSettled(control_, View());
  // This range splits the same full paragraph and needs the same growth, so its success also shows
  // that allocation works again.
  EXPECT_EQ(LanguageTest::SetRangeEscape(7, 9, "~3~"), 0) << "the control stays usable";
}

}  // namespace
