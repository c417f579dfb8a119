/*
 * Stream insertion: typed characters and Enter, coded streams with breaks and sequences,
 * malformed streams, and round trips through the export of the whole text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "control/messages.h"
#include "doc_checker.h"
#include "store/stream_insert.h"
#include "store/store_status.h"
#include "store/text_export.h"
#include "store_fixture.h"

namespace {

/* The insertion statuses double as notification codes. */
static_assert((int)STORE_BADPOS == (int)VN_ERROR, "VN_ERROR");
static_assert((int)STORE_NOMEM == (int)VN_ERRSPACE, "VN_ERRSPACE");
static_assert((int)STORE_BADTEXT == (int)VN_BADTEXT, "VN_BADTEXT");

TextPos P(WORD para, WORD column) {
  return TextPosMake(para, column);
}

// With escLen 0 the notation is left alone, so a row's text is stored byte for byte.
std::vector<std::string> Expand(WORD escLen, const std::vector<const char*>& notation) {
  std::vector<std::string> out;
  for (const char* n : notation)
    out.push_back(escLen != 0 ? Coded(n) : std::string(n));
  return out;
}

std::vector<std::string> Shown(const std::vector<std::string>& paragraphs) {
  std::vector<std::string> out;
  for (const std::string& p : paragraphs)
    out.push_back(Show(p));
  return out;
}

// One call of InsertStream and the state expected after it. Refused rows use the same fields:
// their text, position, breaks and count show what remains in place.
struct StreamCase {
  const char* label;
  WORD escLen;
  std::vector<const char*> before;
  TextPos pos;
  const char* sequence; /* null: none */
  const char* text;
  // Above 0, text is one typed character or an Enter, inserted that many times; 0 inserts text
  // once as a stream that may hold sequences and breaks.
  WORD repeat;
  int status;
  std::vector<const char*> after;
  TextPos posAfter;
  // breaks counts the paragraph breaks put in. count is no total when characters follow a break:
  // "ab\r\nmn" adds four characters and expects 1.
  WORD breaks, count;
};

void RunStreamCase(const StreamCase& c) {
  // Placed in the helper so that a failure in any of the checks names its row.
  SCOPED_TRACE(c.label);
  TestView t(c.escLen);
  ASSERT_TRUE(t.Build(Expand(c.escLen, c.before)));
  for (WORD n = 1; n <= ParagraphCount(&t.view); n++)
    t.Para(n)->needsWrap = 0; /* as if wrapped */
  // Kept in a local string because InsertStream gets a pointer to its bytes. A null sequence in
  // the row is passed on as a null pointer, not as an empty string.
  std::string sequence = c.sequence != nullptr ? Coded(c.sequence) : "";
  std::string text = c.escLen != 0 ? Coded(c.text) : c.text;
  TextPos pos = c.pos;
  EditExtent extent;
  // The filler shows up any extent field that is not written, also in rows where the insertion is
  // refused.
  std::memset(&extent, 0x55, sizeof extent);
  int status = InsertStream(&t.view, &pos,
                            c.sequence != nullptr ? (const BYTE*)sequence.data() : nullptr,
                            text.c_str(), c.repeat, &extent);
  EXPECT_EQ(c.status, status);
  EXPECT_EQ(Shown(Expand(c.escLen, c.after)), Shown(t.All()));
  // The position is moved behind the inserted text, and the extent ends at that same place. In a
  // refused row it stays where it was.
  EXPECT_EQ(c.posAfter, pos);
  EXPECT_EQ(c.posAfter, Value(extent.last));
  // The extent starts one column before the insertion: (1, 2) gives (1, 1). For the row at column
  // 0 the subtraction wraps to 65535 in the WORD parameter, and that is the value expected there.
  EXPECT_EQ(P(TextPosPara(c.pos), TextPosColumn(c.pos) - 1), Value(extent.first));
  EXPECT_EQ(c.breaks, extent.breaks);
  EXPECT_EQ(c.count, extent.count);
  DocCheckOptions options;
  options.allowEqualNeighbours = true; /* host streams may repeat sequences */
  EXPECT_EQ("", CheckDocument(&t.view, options));
}

TEST(InsertStreamTest, TypedText) {
  // Typing under another sequence splits a run: a under <2> at column 2 of "<1>Hi\r" gives
  // "<1>H<2>a<1>i\r", with <1> written again so that i keeps it. For Enter the given sequence goes
  // to the new CR: before the CR of "<1>Hi\r" it leaves "<1>Hi<2>\r", and the old CR moves to the
  // next paragraph under <1>.
  const StreamCase cases[] = {
      {"a character three times under the caret's sequence", 3, {"<1>Hi\r"}, P(1, 2), "<1>",
       "a", 3, 0, {"<1>Haaai\r"}, P(1, 5), 0, 3},
      {"a character under another sequence", 3, {"<1>Hi\r"}, P(1, 2), "<2>", "a", 1, 0,
       {"<1>H<2>a<1>i\r"}, P(1, 3), 0, 1},
      {"Enter inside a paragraph", 3, {"<1>Hi\r"}, P(1, 2), "<1>", "\r\n", 1, 0,
       {"<1>H\r", "<1>i\r"}, P(2, 1), 1, 0},
      {"Enter before the CR under another sequence", 3, {"<1>Hi\r"}, P(1, 3), "<2>", "\r\n", 1,
       0, {"<1>Hi<2>\r", "<1>\r"}, P(2, 1), 1, 0},
      {"Enter twice", 3, {"<1>Hi\r"}, P(1, 2), "<1>", "\r\n", 2, 0,
       {"<1>H\r", "<1>\r", "<1>i\r"}, P(3, 1), 2, 0},
      {"Enter at column 1", 3, {"<1>Hi\r"}, P(1, 1), "<2>", "\r\n", 1, 0,
       {"<2>\r", "<1>Hi\r"}, P(2, 1), 1, 0},
      {"a tab is a character", 3, {"<1>Hi\r"}, P(1, 1), "<1>", "\t", 1, 0, {"<1>\tHi\r"},
       P(1, 2), 0, 1},
      {"the escape byte is never a character", 3, {"<1>Hi\r"}, P(1, 1), "<1>", "\x1b", 1,
       STORE_BADTEXT, {"<1>Hi\r"}, P(1, 1), 0, 0},
      {"escLen 0", 0, {"Hi\r"}, P(1, 3), nullptr, "x", 2, 0, {"Hixx\r"}, P(1, 5), 0, 2},
      {"escLen 0: Enter", 0, {"Hi\r"}, P(1, 2), nullptr, "\r\n", 1, 0, {"H\r", "i\r"},
       P(2, 1), 1, 0},
  };
  for (const StreamCase& c : cases)
    RunStreamCase(c);
}

TEST(InsertStreamTest, CodedStreams) {
  // Without a given sequence, leading characters take the one in effect before the position. At
  // column 1 of a later paragraph that is the sequence of the CR before it: x at (2, 1) after
  // "<1>a<2>\r" is stored as "<2>x", not under the <3> that follows. In paragraph 1 there is no CR
  // before, so column 1 uses the paragraph's first sequence. The last valid column is that of the
  // CR, 3 in "<1>XY\r"; column 4 is refused.
  const StreamCase cases[] = {
      {"two paragraphs of plain characters", 3, {"<1>XY\r"}, P(1, 2), nullptr, "ab\r\nmn", 0, 0,
       {"<1>Xab\r", "<1>mnY\r"}, P(2, 3), 1, 1},
      {"an empty stream changes nothing", 3, {"<1>XY\r"}, P(1, 2), nullptr, "", 0, 0,
       {"<1>XY\r"}, P(1, 2), 0, 0},
      {"a sequence and CR LF: a break whose CR carries it", 3, {"<1>Hi\r"}, P(1, 2), nullptr,
       "<2>\r\n", 0, 0, {"<1>H<2>\r", "<1>i\r"}, P(2, 1), 1, 0},
      {"a CR without LF is a character", 3, {"<1>Hi\r"}, P(1, 2), nullptr, "a\rb", 0, 0,
       {"<1>Ha\rbi\r"}, P(1, 5), 0, 3},
      {"leading characters take the sequence in effect", 3, {"<1>XY\r"}, P(1, 2), nullptr,
       "ab<2>cd", 0, 0, {"<1>Xab<2>cd<1>Y\r"}, P(1, 6), 0, 4},
      {"a given sequence governs the leading characters", 3, {"<1>XY\r"}, P(1, 2), "<2>",
       "ab<3>c", 0, 0, {"<1>X<2>ab<3>c<1>Y\r"}, P(1, 5), 0, 3},
      {"a stream opening with its own sequence", 3, {"<1>XY\r"}, P(1, 2), nullptr, "<2>ab", 0,
       0, {"<1>X<2>ab<1>Y\r"}, P(1, 4), 0, 2},
      {"a trailing CR LF ends on an empty paragraph's start", 3, {"<0>\r"}, P(1, 1), nullptr,
       "<1>ab\r\n", 0, 0, {"<1>ab\r", "<0>\r"}, P(2, 1), 1, 2},
      {"a break at column 1 of paragraph 1 keeps its first sequence", 3, {"<1>Hi\r"}, P(1, 1),
       nullptr, "\r\n", 0, 0, {"<1>\r", "<1>Hi\r"}, P(2, 1), 1, 0},
      {"a break at column 1 of paragraph 2 takes the CR sequence before", 3,
       {"<1>a<2>\r", "<3>b\r"}, P(2, 1), nullptr, "\r\n", 0, 0,
       {"<1>a<2>\r", "<2>\r", "<3>b\r"}, P(3, 1), 1, 0},
      {"characters at column 1 of paragraph 2", 3, {"<1>a<2>\r", "<3>b\r"}, P(2, 1), nullptr,
       "x\r\n", 0, 0, {"<1>a<2>\r", "<2>x\r", "<3>b\r"}, P(3, 1), 1, 1},
      {"an empty middle paragraph with its own sequence", 3, {"<0>\r"}, P(1, 1), nullptr,
       "<1>a\r\n<2>\r\n<1>b", 0, 0, {"<1>a\r", "<2>\r", "<1>b<0>\r"}, P(3, 2), 2, 1},
      {"escLen 0: every byte a character, CR LF still breaks", 0, {"\r"}, P(1, 1), nullptr,
       "a\x1b\r\ncd", 0, 0, {"a\x1b\r", "cd\r"}, P(2, 3), 1, 1},
      {"a position beyond the document", 3, {"<1>XY\r"}, P(2, 1), nullptr, "a", 0,
       STORE_BADPOS, {"<1>XY\r"}, P(2, 1), 0, 0},
      {"a column beyond the paragraph", 3, {"<1>XY\r"}, P(1, 5), nullptr, "a", 0,
       STORE_BADPOS, {"<1>XY\r"}, P(1, 5), 0, 0},
      {"never after the CR", 3, {"<1>XY\r"}, P(1, 4), nullptr, "a", 0, STORE_BADPOS,
       {"<1>XY\r"}, P(1, 4), 0, 0},
      {"column 0", 3, {"<1>XY\r"}, P(1, 0), "<1>", "a", 1, STORE_BADPOS, {"<1>XY\r"}, P(1, 0),
       0, 0},
  };
  for (const StreamCase& c : cases)
    RunStreamCase(c);
}

TEST(InsertStreamTest, MalformedStreamsStopBeforeTheFaultySegment) {
  // These strings must outlive the table below, which holds only pointers into them. They are put
  // together by hand because the <c> notation cannot express a broken sequence.
  std::string badEnd = "ab" + std::string(1, (char)kEsc) + "1xc"; /* last byte not ESC */
  std::string cutShort = "a" + std::string(1, (char)kEsc) + "1";  /* NUL inside */
  std::string escInside = "ab" + std::string(3, (char)kEsc) + "c"; /* ESC ESC ESC */
  // A fault undoes nothing that went in before its segment. In "ab\r\ncd<2>" the text ab and the
  // break stay, while cd is left out along with the sequence after it. The document is then
  // "<1>Xab\r" and "<1>Y\r", and the position is (2, 1), where the faulty segment would have
  // begun.
  const StreamCase cases[] = {
      {"a sequence at the very end", 3, {"<1>XY\r"}, P(1, 2), nullptr, "ab\r\ncd<2>", 0,
       STORE_BADTEXT, {"<1>Xab\r", "<1>Y\r"}, P(2, 1), 1, 2},
      {"a stream of one sequence", 3, {"<1>XY\r"}, P(1, 2), nullptr, "<2>", 0, STORE_BADTEXT,
       {"<1>XY\r"}, P(1, 2), 0, 0},
      {"a sequence not ending with the escape byte", 3, {"<1>XY\r"}, P(1, 2), nullptr,
       badEnd.c_str(), 0, STORE_BADTEXT, {"<1>XY\r"}, P(1, 2), 0, 0},
      {"a sequence cut by the end of the stream", 3, {"<1>XY\r"}, P(1, 2), nullptr,
       cutShort.c_str(), 0, STORE_BADTEXT, {"<1>XY\r"}, P(1, 2), 0, 0},
      {"a second paragraph of sequences only", 3, {"<1>XY\r"}, P(1, 2), nullptr, "a\r\n<2><3>",
       0, STORE_BADTEXT, {"<1>Xa\r", "<1>Y\r"}, P(2, 1), 1, 1},
      {"the escape byte inside a sequence", 3, {"<1>XY\r"}, P(1, 2), nullptr,
       escInside.c_str(), 0, STORE_BADTEXT, {"<1>XY\r"}, P(1, 2), 0, 0},
  };
  for (const StreamCase& c : cases)
    RunStreamCase(c);
}

/* A host's stream may hold a sequence that governs no character: it is left out, so the
   document never holds a run without characters, nor a byte after a paragraph's CR. */
TEST(InsertStreamTest, ASequenceThatGovernsNoCharacterIsLeftOut) {
  // Of several sequences in a row the last one counts. In "a<2><3>\r\nb" the CR takes <3>, <2>
  // disappears, and b carries on under <3> in the new paragraph, while the old Y keeps <1>.
  const struct {
    const char* label;
    const char* text;
    std::vector<const char*> after;
  } cases[] = {
      {"two sequences in a row", "<2><3>ab", {"<1>X<3>ab<1>Y\r"}},
      {"one between two characters", "a<2><3>b", {"<1>Xa<3>b<1>Y\r"}},
      {"two before a break: the CR takes the last", "a<2><3>\r\nb", {"<1>Xa<3>\r", "<3>b<1>Y\r"}},
      {"only sequences before a break", "<2><3>\r\nb", {"<1>X<3>\r", "<3>b<1>Y\r"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TestView t;
    ASSERT_TRUE(t.Build({Coded("<1>XY\r")}));
    std::string text = Coded(c.text);
    TextPos pos = P(1, 2);
    EditExtent extent;
    EXPECT_EQ(STORE_OK, InsertStream(&t.view, &pos, nullptr, text.c_str(), 0, &extent));
    EXPECT_EQ(Shown(Expand(3, c.after)), Shown(t.All()));
    DocCheckOptions options;
    // Equal neighbouring runs are not what this test is about, so the checker lets them pass.
    options.allowEqualNeighbours = true;
    EXPECT_EQ("", CheckDocument(&t.view, options));
  }
}

TEST(InsertStreamTest, EveryParagraphWrittenIntoIsMarkedFromItsFirstTouchedColumn) {
  TestView t;
  ASSERT_TRUE(t.Build({Coded("<1>abcd\r"), Coded("<1>z\r")}));
  // Cleared so that a mark found later must come from the insertion.
  t.Para(1)->needsWrap = 0;
  t.Para(2)->needsWrap = 0;
  TextPos pos = P(1, 3);
  EditExtent extent;
  // The break splits the paragraph into "abx\r" and "ycd\r", and the old second paragraph becomes
  // number 3.
  ASSERT_EQ(0, InsertStream(&t.view, &pos, nullptr, "x\r\ny", 0, &extent));
  EXPECT_EQ(3, t.Para(1)->needsWrap);
  EXPECT_EQ(1, t.Para(2)->needsWrap); /* the new paragraph, written from column 1 */
  EXPECT_EQ(0, t.Para(3)->needsWrap); /* untouched */
  t.Para(1)->needsWrap = 2;
  // The insertion before moved pos into the second paragraph, so it is set again. Column 4 is the
  // CR of "abx\r", and the mark at 2 lies further left.
  pos = P(1, 4);
  ASSERT_EQ(0, InsertStream(&t.view, &pos, nullptr, "q", 0, &extent));
  EXPECT_EQ(2, t.Para(1)->needsWrap); /* only ever lowered */
}

/* A stream in the form the export produces comes back unchanged. */
TEST(InsertStreamTest, RoundTripThroughExport) {
  // The streams have no CR LF at their end: the last CR is the document's own, and the export does
  // not write it out.
  struct Case {
    const char* label;
    WORD escLen;
    const char* stream;
  } cases[] = {
      {"one paragraph", 3, "<1>ab"},
      {"two languages", 3, "<1>a<2>b<3>c"},
      {"two paragraphs", 3, "<1>ab\r\n<2>cd"},
      {"a CR under its own sequence", 3, "<1>ab<2>\r\n<1>c"},
      {"an empty middle paragraph", 3, "<1>a\r\n<1>\r\n<2>b"},
      {"empty paragraphs with their sequences", 3, "<1>a\r\n<2>\r\n<3>\r\n<1>b"},
      {"a CR that is a character", 3, "<1>a\rb"},
      {"a paragraph under the default sequence", 3, "<1>a\r\n<0>x"},
      {"repeated sequences are kept as given", 3, "<1>a<1>b"},
      {"escLen 0", 0, "ab\r\ncd"},
      {"escLen 0 with an empty paragraph", 0, "ab\r\n\r\ncd"},
      {"the empty stream", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TestView t(c.escLen);
    // Init alone gives an empty document, so what is exported comes from the stream and not from
    // text built beforehand.
    ASSERT_TRUE(t.Init());
    std::string stream = c.escLen != 0 ? Coded(c.stream) : c.stream;
    TextPos pos = P(1, 1);
    EditExtent extent;
    ASSERT_EQ(0, InsertStream(&t.view, &pos, nullptr, stream.c_str(), 0, &extent));
    DocCheckOptions options;
    // Needed for the row "<1>a<1>b", whose second <1> repeats the first and must still come back.
    options.allowEqualNeighbours = true;
    EXPECT_EQ("", CheckDocument(&t.view, options));
    char out[128];
    ASSERT_EQ(0, ExportText(&t.view, out, sizeof out, &t.view.escSpec));
    // Both sides go through Show, so a difference is readable in the message.
    EXPECT_EQ(Show(stream), Show(out));
  }
}

} // namespace

namespace {

/* The one form a sequence from outside may have, for every length. */
TEST(IsWellFormedEscapeTest, TheEscapeByteFirstAndLastAndNowhereElse) {
  // The length comes from escLen, not from a NUL. With length 1 the single byte is first and last
  // at once; with 2 there is nothing between them. CR and LF may stand inside, but a further
  // escape byte may not, so "~1~2~" is refused at length 5. Length 0 is no sequence at all.
  const struct {
    WORD escLen;
    const char* bytes; /* '~' stands for the escape byte */
    WORD wellFormed;
  } rows[] = {
      {3, "~1~", 1}, {1, "~", 1},     {2, "~~", 1},    {4, "~\r\n~", 1}, {3, "~1x", 0},
      {3, "x1~", 0}, {3, "~~~", 0},   {5, "~1~2~", 0}, {1, "x", 0},      {0, "", 0},
  };
  for (const auto& row : rows) {
    // The rows have no label, so the trace is made from the bytes and the length.
    SCOPED_TRACE(std::string(row.bytes) + " escLen " + std::to_string(row.escLen));
    EXPECT_EQ(row.wellFormed, IsWellFormedEscape((const BYTE*)row.bytes, '~', row.escLen));
  }
  // A null pointer counts as not well formed, even with a valid length.
  EXPECT_EQ(0, IsWellFormedEscape(nullptr, '~', 3));
}

} // namespace
