/*
 * edit_session_test.cpp - random edit sessions against a model of the text.
 *
 * Each session types (characters with repeat counts, Tab, Enter), presses Backspace,
 * Delete and the navigation keys (with Shift and Ctrl), selects, replaces the selection
 * with coded streams (some malformed), clears, undoes and scrolls, in an order drawn from
 * its seed. The model is the text as a list of characters, each with the code of its
 * sequence (paragraph ends are CR characters), with its own one-level undo record kept
 * by the rules of continued edits. After every step: the control's paragraphs equal the
 * model's in their one merged encoding, the document passes the structural check, the
 * screen equals a fresh paint, and after an edit the caret, its sequence and the
 * selection are where the model puts them; typing is refused exactly when it would
 * reach the text limit.
 *
 * A short run is part of the test command; POLYEDIT_EDIT_SESSIONS (sessions) and
 * POLYEDIT_EDIT_STEPS (steps each) make it longer. A failing session is replayed alone
 * with --gtest_filter=Seeds/EditSessionTest.StaysEqualToTheModel/<seed>.
 */
#include <stdlib.h>

#include <random>
#include <sstream>

#include "control/messages.h"
#include "edit_fixture.h"
#include "interact/position_map.h"
#include "store/document.h"
#include "support/oracle.h"

namespace {

int EnvNumber(const char* name, int fallback) {
  const char* value = getenv(name);
  return value != nullptr && atoi(value) > 0 ? atoi(value) : fallback;
}

const int kSessions = EnvNumber("POLYEDIT_EDIT_SESSIONS", 12);
const int kSteps = EnvNumber("POLYEDIT_EDIT_STEPS", 30);

struct Char {
  char c;
  int code; /* 0 without sequences */
  bool operator==(const Char& o) const { return c == o.c && code == o.code; }
};
typedef std::vector<Char> Text;

/* The expected state: the text, the caret (a flat index: characters before it, paragraph
   ends included), its sequence, the selection and the undo record. */
struct Model {
  Text text;
  int escLen = 3;
  size_t caret = 0;
  int caretCode = 1;
  bool selected = false;
  size_t selStart = 0, selEnd = 0;
  int undoKind = 0;
  size_t undoStart = 0, undoEnd = 0;
  Text saved;

  /* The sequence typing at flat continues: the character before it, or the first. */
  int CodeBefore(size_t flat) const { return flat > 0 ? text[flat - 1].code : text[0].code; }

  std::vector<std::string> Paragraphs() const {
    std::vector<std::string> out;
    std::string para;
    int code = -1;
    for (const Char& ch : text) {
      if (escLen != 0 && ch.code != code) para += "<" + std::to_string(ch.code) + ">";
      code = ch.code;
      para += ch.c;
      if (ch.c == '\r') {
        out.push_back(para);
        para.clear();
        code = -1;
      }
    }
    return out;
  }

  /* The text length the control measures: bytes (one sequence per run) and one per
     paragraph. */
  size_t Length() const {
    size_t n = 0;
    for (const std::string& p : Paragraphs()) {
      size_t runs = 0;
      for (size_t i = 0; i + 2 < p.size(); i++)
        if (p[i] == '<' && p[i + 2] == '>') runs++;
      n += p.size() - runs * 3 + runs * escLen + 1;
    }
    return n;
  }

  void RecordInsertion(size_t start, size_t end) {
    if (undoKind != 1 || undoEnd != start) {
      undoKind = 1;
      undoStart = start;
    }
    undoEnd = end;
  }

  void Insert(size_t at, const Text& chars) {
    text.insert(text.begin() + at, chars.begin(), chars.end());
    caret = at + chars.size();
    caretCode = CodeBefore(caret);
    selected = false;
    if (!chars.empty()) RecordInsertion(at, caret);
  }

  void Delete(size_t start, size_t end) {
    Text gone(text.begin() + start, text.begin() + end);
    bool forward = undoKind == 2 && undoStart == start;
    bool backward = undoKind == 2 && undoStart == end;
    if (forward)
      saved.insert(saved.end(), gone.begin(), gone.end());
    else if (backward)
      saved.insert(saved.begin(), gone.begin(), gone.end());
    else
      saved = gone;
    undoKind = 2;
    undoStart = undoEnd = start;
    text.erase(text.begin() + start, text.begin() + end);
    caret = start;
    caretCode = CodeBefore(caret);
    selected = false;
  }

  /* VM_CLEAR, and the start of every insertion. */
  void DeleteSelection() {
    if (selected) Delete(selStart, selEnd);
  }

  void Undo() {
    if (undoKind == 0) return; /* nothing to undo: the selection stays too */
    selected = false;
    if (undoKind == 1) {
      undoKind = 0; /* the deletion starts a record of its own */
      Delete(undoStart, undoEnd);
    } else if (undoKind == 2) {
      Text back = saved;
      size_t at = undoStart;
      undoKind = 0;
      Insert(at, back);
      selected = true;
      selStart = at;
      selEnd = at + back.size();
    }
  }
};

enum Action {
  TYPE, ENTER, BACKSPACE, DELETE_KEY, NAVIGATE, SELECT, PLACE, REPLACE, CLEAR, UNDO, SCROLL,
  NEW_SEQUENCE, ACTIONS
};
const int kWeights[ACTIONS] = {22, 5, 8, 8, 14, 7, 5, 8, 2, 6, 3, 3};

class EditSessionTest : public EditTest, public ::testing::WithParamInterface<int> {
 protected:
  EditSessionTest() : random_(GetParam()) {
    if (GetParam() % 4 == 3) escLen_ = 0;
    if (GetParam() % 3 == 1) maxText_ = 160;
  }

  int Roll(int n) { return (int)(random_() % (unsigned)n); }

  /* Flat index and position of the control's text. */
  TextPos PosOf(size_t flat) const {
    WORD para = 1, column = 1;
    for (size_t i = 0; i < flat; i++) {
      column++;
      if (model_.text[i].c == '\r') para++, column = 1;
    }
    return TextPosMake(para, column);
  }
  size_t FlatOf(TextPos pos) const {
    size_t flat = 0;
    WORD para = 1;
    while (para < TextPosPara(pos) && flat < model_.text.size())
      if (model_.text[flat++].c == '\r') para++;
    return flat + TextPosColumn(pos) - 1;
  }
  WORD IndexOf(size_t flat) const { return (WORD)(flat + TextPosPara(PosOf(flat))); }

  void StartSession();
  std::string Step();
  void TypeStep(WORD character, WORD repeat, std::ostringstream& what);
  void ReplaceStep(std::ostringstream& what);
  void NavigateStep(std::ostringstream& what);
  void ReadCaretAndSelection();
  void Check(bool edited);

  std::mt19937 random_;
  Model model_;
};

void EditSessionTest::StartSession() {
  model_.escLen = escLen_;
  const char* words[] = {"ab cd", "L", "xyz wvu tsr", "", "q"};
  std::vector<std::string> paragraphs;
  for (int p = 0; p < 4 + Roll(6); p++) {
    int code = escLen_ != 0 ? 1 + Roll(3) : 0;
    std::string word = words[Roll(5)];
    paragraphs.push_back(escLen_ != 0 ? "<" + std::to_string(code) + ">" + word : word);
    for (char c : word) model_.text.push_back({c, code});
    model_.text.push_back({'\r', code});
  }
  Start(paragraphs);
  /* A plain text loads in front of the new document's CR, which stays the last. */
  if (escLen_ == 0) model_.text.back().code = 0;
  model_.caretCode = model_.CodeBefore(0);
  ASSERT_EQ(Doc(), model_.Paragraphs());
}

void EditSessionTest::TypeStep(WORD character, WORD repeat, std::ostringstream& what) {
  what << "type " << (character == '\r' ? std::string("Enter") : std::string(1, (char)character))
       << " x" << repeat;
  Model after = model_;
  after.DeleteSelection();
  after.Insert(after.caret, Text(repeat, {(char)character, escLen_ != 0 ? after.caretCode : 0}));
  /* The limit test counts exactly what the keystroke adds, or over a selection the most
     it can add anywhere. */
  size_t L = escLen_;
  size_t amount = after.Length() - model_.Length();
  if (model_.selected)
    amount = character == '\r' ? 2 + 2 * L + (repeat - 1) * (2 + L) : repeat + 2 * L;
  bool fits = model_.Length() + amount <= (size_t)maxText_ - 1;
  ClearRecords();
  Char(character, repeat);
  if (!fits) {
    EXPECT_EQ(Notes(), std::vector<int>{VN_MAXTEXT}) << "refused at the limit";
    return;
  }
  model_ = after;
  EXPECT_LT(Length(), maxText_);
}

void EditSessionTest::ReplaceStep(std::ostringstream& what) {
  std::string stream;
  Text chars;
  /* Leading characters take the sequence before the insertion point, once the selection
     is gone. */
  Model after = model_;
  after.DeleteSelection();
  int code = escLen_ != 0 ? after.CodeBefore(after.caret) : 0;
  /* Each sequence changes the language; two in a row, or one repeating the sequence in
     effect, would be stored as they stand. */
  bool afterSequence = false;
  for (int piece = 0; piece < 1 + Roll(4); piece++) {
    int kind = Roll(5);
    afterSequence = kind == 0 && escLen_ != 0 && !afterSequence;
    if (afterSequence) {
      code = (code + Roll(2)) % 3 + 1; /* one of the two other codes */
      stream += "<" + std::to_string(code) + ">";
    } else if (kind == 1) {
      stream += "\r\n";
      chars.push_back({'\r', code});
    } else {
      for (int i = 0; i < 1 + Roll(12); i++) {
        char c = "abc def"[Roll(7)];
        stream += c;
        chars.push_back({c, code});
      }
    }
  }
  bool malformed = escLen_ != 0 && Roll(6) == 0;
  if (malformed) stream += Roll(2) == 0 ? std::string("<2>") : std::string("x\x1b");
  what << "replace with \"" << stream << "\"";
  /* A stream that ends in a sequence is malformed as well. */
  if (escLen_ != 0 && stream.size() >= 3 && stream[stream.size() - 1] == '>' &&
      stream[stream.size() - 3] == '<')
    malformed = true;
  ClearRecords();
  std::string text = escLen_ != 0 ? Coded(stream) : stream;
  LRESULT result = SendMessage(control_, VM_REPLACESEL, 0, (LPARAM)text.c_str());
  if (malformed) {
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Notes().empty());
    return;
  }
  EXPECT_EQ(result, 0);
  after.Insert(after.caret, chars);
  model_ = after;
}

void EditSessionTest::ReadCaretAndSelection() {
  model_.caret = FlatOf(At());
  model_.caretCode = escLen_ != 0 ? model_.CodeBefore(model_.caret) : 0;
  model_.selected = View()->sel.active != 0;
  if (model_.selected) {
    model_.selStart = FlatOf(View()->sel.start);
    model_.selEnd = FlatOf(View()->sel.end);
  }
}

void EditSessionTest::NavigateStep(std::ostringstream& what) {
  const WORD keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT};
  WORD key = keys[Roll(8)];
  bool shift = Roll(3) == 0, ctrl = Roll(5) == 0;
  what << "key " << key << (shift ? " Shift" : "") << (ctrl ? " Ctrl" : "");
  BYTE state[256];
  GetKeyboardState(state);
  state[VK_SHIFT] = shift ? 0x80 : 0;
  state[VK_CONTROL] = ctrl ? 0x80 : 0;
  SetKeyboardState(state);
  Key(key);
  state[VK_SHIFT] = state[VK_CONTROL] = 0;
  SetKeyboardState(state);
  UpdateWindow(control_);
  ReadCaretAndSelection();
}

std::string EditSessionTest::Step() {
  std::ostringstream what;
  int total = 0, pick = 0;
  for (int w : kWeights) total += w;
  int roll = Roll(total);
  while (roll >= kWeights[pick]) roll -= kWeights[pick++];
  size_t last = model_.text.size() - 1; /* the final CR */
  bool edited = true;
  switch (pick) {
    case TYPE: TypeStep("abc xyz\t"[Roll(8)], Roll(6) == 0 ? 2 + Roll(3) : 1, what); break;
    case ENTER: TypeStep('\r', Roll(5) == 0 ? 2 : 1, what); break;
    case BACKSPACE:
      what << "Backspace";
      if (model_.selected)
        model_.DeleteSelection();
      else if (model_.caret > 0)
        model_.Delete(model_.caret - 1, model_.caret);
      Char(8);
      UpdateWindow(control_); /* a step left may have scrolled */
      break;
    case DELETE_KEY:
      what << "Delete";
      if (model_.selected)
        model_.DeleteSelection();
      else if (model_.caret < last)
        model_.Delete(model_.caret, model_.caret + 1);
      Key(VK_DELETE);
      break;
    case NAVIGATE: NavigateStep(what); edited = false; break;
    case SELECT:
    case PLACE: {
      size_t a = (size_t)Roll((int)last + 1), b = (size_t)Roll((int)last + 1);
      if (pick == PLACE) b = a;
      if (a > b) std::swap(a, b);
      WORD noScroll = (WORD)Roll(2);
      what << "select " << a << " to " << b << (noScroll ? "" : " scrolling");
      EXPECT_EQ(SendMessage(control_, VM_SETSEL, noScroll, MAKELPARAM(IndexOf(a), IndexOf(b))), 0);
      UpdateWindow(control_);
      ReadCaretAndSelection();
      edited = false;
      break;
    }
    case REPLACE: ReplaceStep(what); break;
    case CLEAR:
      what << "VM_CLEAR";
      model_.DeleteSelection();
      EXPECT_EQ(SendMessage(control_, VM_CLEAR, 0, 0), 0);
      break;
    case UNDO:
      what << "undo";
      model_.Undo();
      EXPECT_EQ(Undo(), 0);
      break;
    case SCROLL: {
      const WORD codes[] = {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN};
      WORD code = codes[Roll(4)];
      what << "scroll " << code;
      Scroll(code);
      UpdateWindow(control_);
      edited = false;
      break;
    }
    case NEW_SEQUENCE:
      if (escLen_ == 0) return "nothing";
      model_.caretCode = 1 + Roll(3);
      what << "caret sequence <" << model_.caretCode << ">";
      SetCaretSequence((char)('0' + model_.caretCode));
      edited = false;
      break;
  }
  SCOPED_TRACE(what.str());
  Check(edited);
  return what.str();
}

void EditSessionTest::Check(bool edited) {
  ASSERT_EQ(Doc(), model_.Paragraphs());
  EXPECT_TRUE(Settled());
  EXPECT_EQ(Length(), model_.Length());
  if (!edited) return;
  EXPECT_EQ(FlatOf(At()), model_.caret) << "the caret";
  if (escLen_ != 0) {
    EXPECT_EQ(CaretSequence(), "<" + std::to_string(model_.caretCode) + ">");
  }
  EXPECT_EQ(View()->sel.active != 0, model_.selected);
  if (model_.selected && View()->sel.active != 0) {
    EXPECT_EQ(FlatOf(View()->sel.start), model_.selStart);
    EXPECT_EQ(FlatOf(View()->sel.end), model_.selEnd);
  }
  EXPECT_EQ(CanUndo() != 0, model_.undoKind != 0);
}

TEST_P(EditSessionTest, StaysEqualToTheModel) {
  StartSession();
  std::vector<std::string> steps;
  for (int i = 0; i < kSteps; i++) {
    steps.push_back(Step());
    if (HasFailure()) {
      std::string history;
      for (const std::string& s : steps) history += "\n  " + s;
      FAIL() << "seed " << GetParam() << " after step " << i + 1 << ":" << history;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditSessionTest, ::testing::Range(0, kSessions));

} // namespace
