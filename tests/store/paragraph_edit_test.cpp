/*
 * Insertion and deletion in one paragraph: the worked examples, the failures, sequences
 * pointing into the buffer itself, and a random run of edits checked against a model
 * that keeps each character with the sequence governing it.
 */
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "doc_checker.h"
#include "store/paragraph_edit.h"
#include "store/store_status.h"
#include "store_fixture.h"
#include "winhost.h"

namespace {

// One call of InsertBytes with the bytes before and after it. Columns count characters from 1,
// while n counts bytes of data, so "<3>x" has n 4; with repeat set, n is how many times the first
// byte is written.
struct InsertCase {
  const char* label;
  WORD escLen;
  const char* before;
  WORD column;
  const char* sequence; /* null: none */
  const char* data;
  WORD n;
  WORD repeat;
  int status;
  const char* after;
};

TEST(InsertBytesTest, Table) {
  // The rows share one rule: old characters keep their sequence, and a sequence is written only
  // where the one in effect changes. In "<1>a<2>b\r", inserting "<3>x<2>y" at column 2 gives
  // "<1>a<3>x<2>yb\r": "y" ends under "<2>", so the "<2>" in front of "b" is dropped. Rows with
  // STORE_BADPOS expect the buffer unchanged.
  const InsertCase cases[] = {
      {"typing under another sequence inside a run splits it", 3, "<1>Hi\r", 2, "<2>", "x", 1,
       0, 0, "<1>H<2>x<1>i\r"},
      {"typing under the run's own sequence stores the character alone", 3, "<1>Hi\r", 2,
       "<1>", "x", 1, 0, 0, "<1>Hxi\r"},
      {"typing at column 1 under the first run's sequence", 3, "<1>Hi\r", 1, "<1>", "x", 1, 0,
       0, "<1>xHi\r"},
      {"typing before the CR under another sequence: the CR keeps its own", 3, "<1>Hi\r", 3,
       "<2>", "x", 1, 0, 0, "<1>Hi<2>x<1>\r"},
      {"typing at column 1 under another sequence", 3, "<1>Hi\r", 1, "<2>", "x", 1, 0, 0,
       "<2>x<1>Hi\r"},
      {"at a run start under the previous run's sequence joins that run", 3, "<1>a<2>b\r", 2,
       "<1>", "x", 1, 0, 0, "<1>ax<2>b\r"},
      {"at a run start under that run's sequence joins it", 3, "<1>a<2>b\r", 2, "<2>", "x", 1,
       0, 0, "<1>a<2>xb\r"},
      {"into an empty buffer: the sequence, then the data", 3, "", 1, "<2>", "ab", 2, 0, 0,
       "<2>ab"},
      {"repeat writes the first byte n times", 3, "<1>Hi\r", 2, "<1>", "zq", 3, 1, 0,
       "<1>Hzzzi\r"},
      {"a sequence alone at a run start replaces its sequence", 3, "<1>a<2>bc\r", 2, "<3>", "",
       0, 0, 0, "<1>a<3>bc\r"},
      {"a sequence alone inside a run splits it", 3, "<1>abc\r", 2, "<2>", "", 0, 0, 0,
       "<1>a<2>bc\r"},
      {"a sequence alone equal to the run's is not merged (callers join)", 3, "<1>abc\r", 2,
       "<1>", "", 0, 0, 0, "<1>a<1>bc\r"},
      {"characters without a sequence inside a run join it", 3, "<1>Hi\r", 2, nullptr, "ab", 2,
       0, 0, "<1>Habi\r"},
      {"characters without a sequence at a run start join the run before", 3, "<1>a<2>b\r", 2,
       nullptr, "xy", 2, 0, 0, "<1>axy<2>b\r"},
      {"data with its own sequence at a run start goes in front of the run", 3, "<1>a<2>b\r",
       2, nullptr, "<3>x", 4, 0, 0, "<1>a<3>x<2>b\r"},
      {"data opening with the sequence in effect loses it", 3, "<1>a<2>b\r", 2, nullptr,
       "<1>x<3>y", 8, 0, 0, "<1>ax<3>y<2>b\r"},
      {"data ending under the sequence after it merges with it", 3, "<1>a<2>b\r", 2, nullptr,
       "<3>x<2>y", 8, 0, 0, "<1>a<3>x<2>yb\r"},
      {"data inside a run ending under that run's sequence", 3, "<1>abc\r", 2, nullptr,
       "<2>x<1>y", 8, 0, 0, "<1>a<2>x<1>ybc\r"},
      {"appending after the last byte of a paragraph being joined", 3, "<1>a", 2, "<2>", "b",
       1, 0, 0, "<1>a<2>b"},
      {"appending under the last run's sequence", 3, "<1>a", 2, "<1>", "b", 1, 0, 0, "<1>ab"},
      {"characters without a sequence cannot open a paragraph", 3, "<1>Hi\r", 1, nullptr, "x",
       1, 0, STORE_BADPOS, "<1>Hi\r"},
      {"nor an empty one", 3, "", 1, nullptr, "x", 1, 0, STORE_BADPOS, ""},
      {"column beyond chars + 1", 3, "<1>Hi\r", 5, "<1>", "x", 1, 0, STORE_BADPOS, "<1>Hi\r"},
      {"a sequence with characters among them still counts only characters", 3, "<1>Hi\r",
       2, "<2>", "a<3>b", 5, 0, 0, "<1>H<2>a<3>b<1>i\r"},
      {"n 0 without a sequence does nothing", 3, "<1>Hi\r", 2, nullptr, "x", 0, 0, 0,
       "<1>Hi\r"},
      {"escLen 0: plain bytes", 0, "Hi\r", 2, nullptr, "xy", 2, 0, 0, "Hxyi\r"},
      {"escLen 0: a sequence given writes nothing of it", 0, "Hi\r", 1, "<2>", "x", 1, 0, 0,
       "xHi\r"},
      {"escLen 0: a sequence alone does nothing", 0, "Hi\r", 1, "<2>", "", 0, 0, 0, "Hi\r"},
      {"escLen 0: repeat", 0, "Hi\r", 3, nullptr, "-", 2, 1, 0, "Hi--\r"},
      {"escLen 0: the escape byte is an ordinary byte", 0, "Hi\r", 1, nullptr, "\x1b", 1, 0, 0,
       "\x1bHi\r"},
  };
  for (const InsertCase& c : cases) {
    SCOPED_TRACE(c.label);
    // With escLen 0 the text is taken byte for byte, so a raw escape byte can stand in it as a
    // plain character.
    std::string before = c.escLen != 0 ? Coded(c.before) : c.before;
    std::string after = c.escLen != 0 ? Coded(c.after) : c.after;
    // Coded even when escLen is 0, so that those rows pass a real sequence and show that none of
    // it is written.
    std::string sequence = c.sequence != nullptr ? Coded(c.sequence) : "";
    std::string data = c.escLen != 0 ? Coded(c.data) : c.data;
    TestBuffer b(before, kEsc, c.escLen);
    // A null sequence differs from one given with no data: null lets the characters join the run
    // in effect, while a sequence alone changes or splits a run.
    int status = InsertBytes(&b.buffer, c.column, kEsc, c.escLen,
                             c.sequence != nullptr ? (const BYTE*)sequence.data() : nullptr,
                             (const BYTE*)data.data(), c.n, c.repeat);
    EXPECT_EQ(c.status, status);
    EXPECT_EQ(Show(after), Show(b.Bytes()));
    // The expected count is worked out from the expected bytes, so a row cannot contradict itself.
    EXPECT_EQ(CountChars((const BYTE*)after.data(), (WORD)after.size(), kEsc, c.escLen),
              b.buffer.chars);
  }
}

/* A buffer filled to its capacity, so that the next insertion must grow (and move) it. */
std::string FullParagraph(WORD capacity) {
  // The opening is 7 bytes and the CR takes one, so capacity - 8 letters fill the rest. For a
  // capacity of 131 that is 7 + 123 + 1.
  std::string bytes = Coded("<1>a<2>");
  bytes += std::string(capacity - bytes.size() - 1, 'b');
  return bytes + "\r";
}

// The sequence argument may point into the very buffer being changed. Growth moves the bytes to
// another block and making room shifts them to the right, so a pointer read too late would give
// the wrong bytes. The rows place the sequence on either side of the insertion point; offset 4 is
// the "<2>" after "<1>a".
TEST(InsertBytesTest, SequenceInsideTheBufferSurvivesGrowthAndShifts) {
  struct Case {
    const char* label;
    WORD sequenceOffset; /* from 0 in the buffer */
    WORD column;
    const char* prefix; /* expected start of the result */
  } cases[] = {
      {"sequence before the insertion point", 0, 3, "<1>a<2>b<1>x<2>b"},
      {"sequence after the insertion point", 4, 1, "<2>x<1>a<2>b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TestBuffer probe("", kEsc, kEscLen);
    TestBuffer b(FullParagraph(probe.buffer.capacity), kEsc, kEscLen);
    // Without a full buffer nothing would have to grow and the test would prove nothing about a
    // moved block.
    ASSERT_EQ(b.buffer.length, b.buffer.capacity);
    const BYTE* inside = b.buffer.data + c.sequenceOffset;
    BYTE* oldPlace = b.buffer.data;
    ASSERT_EQ(0, InsertBytes(&b.buffer, c.column, kEsc, kEscLen, inside, (const BYTE*)"x", 1, 0));
    // From here on, inside and oldPlace refer to the block the buffer has left; they may be
    // compared but not read through.
    EXPECT_NE(oldPlace, Value(b.buffer.data)); /* it grew and moved */
    std::string prefix = Coded(c.prefix);
    // Only the start is compared, as the rest is a long run of one letter; the checker covers the
    // structure up to the CR.
    EXPECT_EQ(Show(prefix), Show(b.Bytes().substr(0, prefix.size())));
    EXPECT_EQ("", CheckParagraphBytes(&b.buffer, kEsc, kEscLen));
  }
}

TEST(InsertBytesTest, FailedGrowthReturnsNoMemoryAndChangesNothing) {
  TestBuffer probe("", kEsc, kEscLen);
  std::string full = FullParagraph(probe.buffer.capacity);
  TestBuffer b(full, kEsc, kEscLen);
  std::string sequence = Coded("<3>");
  // Two failures in a row, so a second attempt at growing fails too. The buffer must come out with
  // its old bytes and still locked once.
  HostFail(HOST_FAIL_ALLOC, 0, 2);
  EXPECT_EQ(STORE_NOMEM,
            InsertBytes(&b.buffer, 2, kEsc, kEscLen, (const BYTE*)sequence.data(),
                        (const BYTE*)"x", 1, 0));
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  EXPECT_EQ(full, b.Bytes());
  EXPECT_EQ(1, b.buffer.lockCount);
}

// One call of DeleteColumns. The range first to last counts characters from 1 and includes both
// ends, and status 1 means the range was refused and nothing was deleted.
struct DeleteCase {
  const char* label;
  WORD escLen;
  const char* before;
  WORD first, last;
  WORD status;
  const char* after;
};

TEST(DeleteColumnsTest, Table) {
  // What is left keeps its own sequences, and a run that loses all its characters loses its
  // sequence too. Deleting columns 2 to 3 of "<1>ab<1>xy\r" takes "b" and "x"; "y" then follows
  // "a" under an equal sequence, so the result is the single run "<1>ay\r". Runs that come to
  // touch through a cut are merged this way, while the CR is deleted like any other character if
  // the range reaches it.
  const DeleteCase cases[] = {
      {"the first character of a run with more keeps the sequence", 3, "<1>ab<2>xy\r", 3, 3, 0,
       "<1>ab<2>y\r"},
      {"a cut across two runs", 3, "<1>ab<2>xy\r", 2, 3, 0, "<1>a<2>y\r"},
      {"the last character before a run", 3, "<1>ab<2>xy\r", 2, 2, 0, "<1>a<2>xy\r"},
      {"the only character of a run takes its sequence", 3, "<1>a<2>b<3>x\r", 2, 2, 0,
       "<1>a<3>x\r"},
      {"a cut ending inside a run equal to the one before merges them", 3, "<1>ab<1>xy\r", 2,
       3, 0, "<1>ay\r"},
      {"everything, the CR included, leaves no sequence", 3, "<1>ab<2>xy\r", 1, 5, 0, ""},
      {"the whole first run", 3, "<1>ab<2>c\r", 1, 2, 0, "<2>c\r"},
      {"from column 1 into the next run keeps the rest's sequence", 3, "<1>ab<2>cd\r", 1, 3,
       0, "<2>d\r"},
      {"everything but the CR: the CR keeps its sequence", 3, "<1>ab<2>c\r", 1, 3, 0,
       "<2>\r"},
      {"the first character only", 3, "<1>ab<2>c\r", 1, 1, 0, "<1>b<2>c\r"},
      {"characters with the CR (a join's first step)", 3, "<1>ab\r", 2, 3, 0, "<1>a"},
      {"the CR alone", 3, "<1>ab\r", 3, 3, 0, "<1>ab"},
      {"the CR with its own run", 3, "<1>ab<2>\r", 3, 3, 0, "<1>ab"},
      {"a run between two equal ones: they become one", 3, "<1>a<2>b<1>c\r", 2, 2, 0,
       "<1>ac\r"},
      {"a cut from a run start into a run equal to the one before", 3, "<1>a<2>b<1>cd\r", 2, 3,
       0, "<1>ad\r"},
      {"a cut from a run start into a different run", 3, "<1>a<2>b<3>cd\r", 2, 3, 0,
       "<1>a<3>d\r"},
      {"reversed range", 3, "<1>ab\r", 3, 2, 1, "<1>ab\r"},
      {"beyond chars", 3, "<1>ab\r", 2, 4, 1, "<1>ab\r"},
      {"column 0", 3, "<1>ab\r", 0, 1, 1, "<1>ab\r"},
      {"escLen 0", 0, "abcd\r", 2, 3, 0, "ad\r"},
      {"escLen 0: escape bytes are characters", 0, "a\x1b\x1b\r", 2, 2, 0, "a\x1b\r"},
      {"escLen 0: everything", 0, "ab\r", 1, 3, 0, ""},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::string before = c.escLen != 0 ? Coded(c.before) : c.before;
    std::string after = c.escLen != 0 ? Coded(c.after) : c.after;
    TestBuffer b(before, kEsc, c.escLen);
    WORD capacity = b.buffer.capacity;
    EXPECT_EQ(c.status, DeleteColumns(&b.buffer, kEsc, c.escLen, c.first, c.last));
    EXPECT_EQ(Show(after), Show(b.Bytes()));
    EXPECT_EQ(CountChars((const BYTE*)after.data(), (WORD)after.size(), kEsc, c.escLen),
              b.buffer.chars);
    // A deletion shortens the text but leaves the room, so the block is neither shrunk nor
    // exchanged.
    EXPECT_EQ(capacity, b.buffer.capacity);
  }
}

/* ---- Random edits against a model of (character, governing sequence code) ---------- */

typedef std::vector<std::pair<char, char>> Model;

// Pairs each character with the middle byte of the sequence before it: "<1>ab" gives (a, 1) and
// (b, 1). Where runs begin is lost, so "<1>a<1>b" decodes the same; the checker has to catch such
// unmerged runs. A character before any sequence would get '?'.
Model Decode(const std::string& bytes) {
  Model out;
  char code = '?';
  for (size_t i = 0; i < bytes.size();) {
    if ((BYTE)bytes[i] == kEsc) {
      code = bytes[i + 1];
      i += kEscLen;
    } else {
      out.push_back({bytes[i], code});
      i++;
    }
  }
  return out;
}

// Writes the model as text, with the CR as '$', so that a mismatch prints both sides: "<1>a\r"
// gives "a1 $1 ".
std::string ShowModel(const Model& model) {
  std::string out;
  for (const auto& cell : model) {
    out += cell.first == '\r' ? '$' : cell.first;
    out += cell.second;
    out += ' ';
  }
  return out;
}

// Makes each edit twice, in the buffer through InsertBytes or DeleteColumns and in a plain list of
// pairs, and compares the two after every step. The list knows nothing of runs, so it tests what
// each character is governed by, while the checker tests how the runs are stored.
TEST(ParagraphEditModelTest, RandomEditsKeepEveryCharacterWithItsSequence) {
  // The fixed seed makes a build repeat the same edits on every run, so the step named in a
  // failure can be reached again.
  std::mt19937 random(20261222);
  TestBuffer b(Coded("<1>abc\r"), kEsc, kEscLen);
  Model model = Decode(b.Bytes());
  for (int step = 0; step < 3000; step++) {
    WORD chars = b.buffer.chars;
    int kind = (int)(random() % 4);
    std::string label = "step " + std::to_string(step);
    // When only the CR is left, an insertion is forced: the plain insertion and the deletion draw
    // from chars - 1 values, and a remainder by 0 is undefined. Columns run from 1 to chars, so
    // text never lands behind the CR.
    if (kind == 0 || chars == 1) { /* typed text under a sequence */
      WORD column = (WORD)(1 + random() % chars);
      char code = (char)('1' + random() % 3);
      std::string sequence = Coded(std::string("<") + code + ">");
      std::string text(1 + random() % 3, (char)('a' + random() % 26));
      label += " insert " + text + " under " + code + " at " + std::to_string(column);
      ASSERT_EQ(0, InsertBytes(&b.buffer, column, kEsc, kEscLen, (const BYTE*)sequence.data(),
                               (const BYTE*)text.data(), (WORD)text.size(), 0))
          << label;
      for (size_t i = 0; i < text.size(); i++)
        model.insert(model.begin() + column - 1 + i, {text[i], code});
    } else if (kind == 1) { /* characters joining the run in effect */
      // Starts at column 2 because characters without a sequence need one before them to join; at
      // column 1 InsertBytes would refuse them.
      WORD column = (WORD)(2 + random() % (chars - 1));
      // The character before the insertion point is at column - 1, which is index column - 2 in
      // the model.
      char code = model[column - 2].second;
      std::string text = "pq";
      label += " plain at " + std::to_string(column);
      ASSERT_EQ(0, InsertBytes(&b.buffer, column, kEsc, kEscLen, nullptr,
                               (const BYTE*)text.data(), 2, 0))
          << label;
      model.insert(model.begin() + column - 1, {{'p', code}, {'q', code}});
    } else if (kind == 2) { /* coded data with two runs of its own */
      WORD column = (WORD)(1 + random() % chars);
      char first = (char)('1' + random() % 3);
      // Always differs from first (1 to 2, 2 to 3, 3 to 1), so the data does not bring in two
      // equal neighbouring runs itself.
      char second = first == '3' ? '1' : (char)(first + 1);
      std::string data = Coded(std::string("<") + first + ">x<" + second + ">y");
      label += " coded at " + std::to_string(column);
      ASSERT_EQ(0, InsertBytes(&b.buffer, column, kEsc, kEscLen, nullptr,
                               (const BYTE*)data.data(), (WORD)data.size(), 0))
          << label;
      model.insert(model.begin() + column - 1, {{'x', first}, {'y', second}});
    } else { /* a deletion that keeps the CR */
      WORD first = (WORD)(1 + random() % (chars - 1));
      // Takes one to three characters and stops short of the CR. With chars 4 and first 3 the
      // remainder is by 1, so last is 3 and the CR at 4 stays.
      WORD last = (WORD)(first + random() % std::min<WORD>(3, (WORD)(chars - first)));
      label += " delete " + std::to_string(first) + ".." + std::to_string(last);
      ASSERT_EQ(0, DeleteColumns(&b.buffer, kEsc, kEscLen, first, last)) << label;
      // The end of an erase range is not included, so index last, one past the last deleted
      // character, is right here.
      model.erase(model.begin() + first - 1, model.begin() + last);
    }
    ASSERT_EQ(ShowModel(model), ShowModel(Decode(b.Bytes()))) << label;
    // The default options forbid empty runs and equal neighbours, so every edit has to leave its
    // runs merged.
    ASSERT_EQ("", CheckParagraphBytes(&b.buffer, kEsc, kEscLen)) << label << ": "
                                                                 << Show(b.Bytes());
    if (b.buffer.chars > 200) { /* keep the paragraph short: cut it back */
      // Cuts a long stretch that can span many runs. More than 200 characters are present, so at
      // least 51 remain and the CR is among them.
      ASSERT_EQ(0, DeleteColumns(&b.buffer, kEsc, kEscLen, 1, 150));
      model.erase(model.begin(), model.begin() + 150);
      ASSERT_EQ(ShowModel(model), ShowModel(Decode(b.Bytes()))) << label << " cut back";
    }
  }
}

} // namespace
