/*
 * edit_failure_test.cpp - memory, locks and device contexts refused at each step of an
 * edit. Whatever the step, the document stays sound, the screen settles to a fresh paint
 * once the next paint is done, a changed text has been notified, the caret stays inside
 * the text, the failure is reported, and an undo brings the former text back whenever
 * the record holds one. After the last step that can fail, the edit goes through whole.
 */
#include <stdlib.h>

#include <functional>

#include "control/messages.h"
#include "edit_fixture.h"
#include "store/document.h"
#include "support/oracle.h"
#include "winhost.h"

namespace {

const int kAlways = 1000;

struct FailureCase {
  const char* label;
  std::vector<std::string> doc;
  std::function<void(EditTest*)> prepare; /* the caret, selection and record before */
  std::function<LRESULT(EditTest*)> edit; /* RETURNS its message result */
  bool undoRestores = true; /* false: the edit is two steps, undo takes back the last */
};

/* A list as full as its first block, so one more paragraph grows it. */
std::vector<std::string> FullList() {
  std::vector<std::string> doc;
  for (int i = 0; i < DOC_INITIAL_PARAGRAPHS; i++) doc.push_back("p" + std::to_string(i));
  return doc;
}

std::string Long(char c) { return std::string(150, c); }

/* Every step up to 12, then every 11th, so the run stays short; every step of all when
   POLYEDIT_EDIT_FAILURES_ALL is set. */
int NextStep(int after) {
  static const bool all = getenv("POLYEDIT_EDIT_FAILURES_ALL") != nullptr;
  return all || after < 12 ? after + 1 : after + 11;
}

/* What a whole edit leaves: the text and the undo record. */
struct EditResult {
  std::vector<std::string> doc;
  WORD undoKind;
  std::string saved;
  bool operator==(const EditResult& o) const {
    return doc == o.doc && undoKind == o.undoKind && saved == o.saved;
  }
};

class EditFailureTest : public EditTest {
 public:
  void Caret(TextPos pos) { EditTest::Caret(pos); }
  void Select(TextPos a, TextPos b) { EditTest::Select(a, b); }
  void Char(WORD c, WORD repeat = 1) { EditTest::Char(c, repeat); }
  void Key(WORD key) { EditTest::Key(key); }
  LRESULT Replace(const std::string& notation) { return EditTest::Replace(notation); }
  LRESULT Undo() { return EditTest::Undo(); }
  void SetCaretSequence(char code) { EditTest::SetCaretSequence(code); }

 protected:
  /* Runs the case with failures of kind injected after `after` calls; RETURNS true when
     nothing failed (the edit went through whole). */
  EditResult Result() const { return {Doc(), View()->undo.kind, Saved()}; }
  bool RunWithFailure(const FailureCase& c, int kind, int after, int count,
                      const EditResult& whole);
  void CheckAfterFailure(const FailureCase& c, const EditResult& whole,
                         const std::vector<std::string>& before, LRESULT result);
};

bool EditFailureTest::RunWithFailure(const FailureCase& c, int kind, int after, int count,
                                     const EditResult& whole) {
  Start(c.doc);
  c.prepare(this);
  std::vector<std::string> before = Doc();
  ClearRecords();
  HostFail(kind, after, count);
  LRESULT result = c.edit(this);
  HostFail(kind, 0, 0);
  UpdateWindow(control_); /* the paint a message loop runs next */
  if (Result() == whole && result == 0 && NoteCount(VN_ERROR) + NoteCount(VN_ERRSPACE) == 0) {
    EXPECT_TRUE(Settled());
    return true;
  }
  CheckAfterFailure(c, whole, before, result);
  return false;
}

void EditFailureTest::CheckAfterFailure(const FailureCase& c, const EditResult& whole,
                                        const std::vector<std::string>& before, LRESULT result) {
  EXPECT_TRUE(Settled());
  bool changed = Doc() != before;
  EXPECT_EQ(changed, NoteCount(VN_CHANGE) > 0) << "a change must be notified, and only one";
  /* A deletion that lacks memory only for its undo text goes on without it. */
  EXPECT_TRUE(result != 0 || NoteCount(VN_ERROR) + NoteCount(VN_ERRSPACE) > 0 ||
              Doc() == whole.doc)
      << "the failure is reported";
  TextPos at = At();
  ASSERT_LE(TextPosPara(at), ParagraphCount(View()));
  EXPECT_LE(TextPosColumn(at), ParagraphChars(View(), TextPosPara(at)));
  if (changed && CanUndo() != 0) {
    std::vector<std::string> failed = Doc();
    EXPECT_EQ(Undo(), 0);
    if (c.undoRestores) {
      EXPECT_EQ(Doc(), before);
    } else {
      EXPECT_NE(Doc(), failed);
    }
    EXPECT_TRUE(Settled());
  }
}

const FailureCase kCases[] = {
    {"Enter growing the paragraph list", FullList(), [](EditTest* t) {
       static_cast<EditFailureTest*>(t)->Caret(P(3, 2));
     },
     [](EditTest* t) {
       static_cast<EditFailureTest*>(t)->Char('\r');
       return (LRESULT)0;
     }},
    {"many characters under a new sequence", {"ab"}, [](EditTest* t) {
       static_cast<EditFailureTest*>(t)->Caret(P(1, 2));
       static_cast<EditFailureTest*>(t)->SetCaretSequence('2');
     },
     [](EditTest* t) {
       static_cast<EditFailureTest*>(t)->Char('z', 300);
       return (LRESULT)0;
     }},
    {"a stream of long paragraphs", {"ab", "cd"}, [](EditTest* t) {
       static_cast<EditFailureTest*>(t)->Caret(P(1, 2));
     },
     [](EditTest* t) {
       return static_cast<EditFailureTest*>(t)->Replace(Long('x') + "\r\n<2>" + Long('y') +
                                                        "\r\n" + Long('z'));
     }},
    {"a selection over a long paragraph replaced", {"ab", Long('m'), "<2>" + Long('n')},
     [](EditTest* t) {
       static_cast<EditFailureTest*>(t)->Select(P(1, 2), P(3, 2));
     },
     [](EditTest* t) { return static_cast<EditFailureTest*>(t)->Replace("<3>q\r\nr"); },
     false},
    {"Delete joining a long paragraph", {"ab", "<2>" + Long('n')}, [](EditTest* t) {
       static_cast<EditFailureTest*>(t)->Caret(P(1, 3));
     },
     [](EditTest* t) {
       static_cast<EditFailureTest*>(t)->Key(VK_DELETE);
       return (LRESULT)0;
     }},
    {"Delete pressed on at one place", {"abcdef"}, [](EditTest* t) {
       static_cast<EditFailureTest*>(t)->Caret(P(1, 2));
       static_cast<EditFailureTest*>(t)->Key(VK_DELETE);
     },
     [](EditTest* t) {
       static_cast<EditFailureTest*>(t)->Key(VK_DELETE);
       return (LRESULT)0;
     },
     false},
    {"undoing a deletion of paragraphs", {"ab", Long('m'), "<2>" + Long('n')},
     [](EditTest* t) {
       static_cast<EditFailureTest*>(t)->Select(P(1, 2), P(3, 2));
       static_cast<EditFailureTest*>(t)->Key(VK_DELETE);
     },
     [](EditTest* t) { return static_cast<EditFailureTest*>(t)->Undo(); }},
    {"undoing an insertion of paragraphs", {"ab"}, [](EditTest* t) {
       static_cast<EditFailureTest*>(t)->Caret(P(1, 2));
       static_cast<EditFailureTest*>(t)->Replace(Long('x') + "\r\n<2>" + Long('y'));
     },
     [](EditTest* t) { return static_cast<EditFailureTest*>(t)->Undo(); }},
};

struct FailureKind {
  const char* name;
  int kind;
  int count; /* failures in a row from the step on */
};

const FailureKind kKinds[] = {
    {"allocation", HOST_FAIL_ALLOC, kAlways},
    {"lock", HOST_FAIL_LOCK, 1},
    {"device context or GDI object", HOST_FAIL_GDI, 1},
};

class EveryStepTest : public EditFailureTest,
                      public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EveryStepTest, CanFail) {
  const FailureCase& c = kCases[std::get<0>(GetParam())];
  const FailureKind& k = kKinds[std::get<1>(GetParam())];
  Start(c.doc);
  c.prepare(this);
  c.edit(this);
  EditResult whole = Result();
  int failures = 0;
  bool finished = false;
  for (int after = 0; after < 1000 && !finished; after = NextStep(after)) {
    SCOPED_TRACE(std::string(c.label) + ", " + k.name + " " + std::to_string(after + 1));
    finished = RunWithFailure(c, k.kind, after, k.count, whole);
    if (!finished) failures++;
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(finished);
  if (k.kind == HOST_FAIL_LOCK) {
    EXPECT_GT(failures, 0) << "no step of the edit was hit";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EveryStepTest,
    ::testing::Combine(::testing::Range(0, (int)(sizeof kCases / sizeof kCases[0])),
                       ::testing::Range(0, 3)),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
      std::string name;
      std::string label = std::string(kCases[std::get<0>(info.param)].label) + " " +
                          kKinds[std::get<1>(info.param)].name;
      for (char ch : label)
        if (isalnum((unsigned char)ch)) name += ch;
      return name;
    });

/* The saved text cannot be locked: VM_UNDO fails with VN_ERROR and the deletion stays
   recorded, so a later undo still works. */
TEST_F(EditFailureTest, AnUnlockableSavedTextKeepsTheRecord) {
  Start({"abcd"});
  EditTest::Caret(P(1, 2));
  EditTest::Key(VK_DELETE);
  ClearRecords();
  HostFail(HOST_FAIL_LOCK, 0, 1);
  EXPECT_EQ(EditTest::Undo(), 1);
  HostFail(HOST_FAIL_LOCK, 0, 0);
  EXPECT_EQ(Notes(), std::vector<int>{VN_ERROR});
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>acd\r"}));
  EXPECT_EQ(Saved(), "<1>b");
  EXPECT_EQ(EditTest::Undo(), 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>abcd\r"}));
  EXPECT_TRUE(Settled());
}

/* Without memory for the saved text an ordinary deletion goes on without undo; the undo
   of an insertion stops with VN_ERRSPACE and -1. */
TEST_F(EditFailureTest, NoMemoryForTheSavedText) {
  Start({"abcd"});
  EditTest::Caret(P(1, 2));
  ClearRecords();
  HostFail(HOST_FAIL_ALLOC, 0, kAlways);
  EditTest::Key(VK_DELETE);
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>acd\r"}));
  EXPECT_EQ(Notes(), std::vector<int>({VN_CHANGE, VN_UPDATE}));
  EXPECT_EQ(CanUndo(), 0);
  EditTest::Char('x');
  ClearRecords();
  HostFail(HOST_FAIL_ALLOC, 0, kAlways);
  EXPECT_EQ(EditTest::Undo(), -1);
  HostFail(HOST_FAIL_ALLOC, 0, 0);
  EXPECT_EQ(Notes(), std::vector<int>{VN_ERRSPACE});
  EXPECT_EQ(Doc(), std::vector<std::string>({"<1>axcd\r"}));
  EXPECT_TRUE(Settled());
}

/* Every block an edit takes - a grown paragraph, a new one, the saved text of a deletion,
   also when a step of it failed - is freed by the edits that replace it or by the
   control's destruction. */
TEST_F(EditFailureTest, EditsLeaveNoBlockBehind) {
  int before = HostGlobalBlocksInUse();
  ViewCreateParams params = CreationParams();
  HWND control = CreateWindow("POLYEDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 120, 168, parent_,
                              (HMENU)8, 0, &params);
  ASSERT_NE(control, 0);
  std::string text = Coded("ab\r\n<2>" + Long('m') + "\r\ncd");
  ASSERT_EQ(SendMessage(control, VM_SETTEXT, 0, (LPARAM)text.c_str()), 0);
  UpdateWindow(control);
  ASSERT_EQ(SendMessage(control, VM_SETSEL, 1, MAKELPARAM(2, 160)), 0);
  SendMessage(control, WM_KEYDOWN, VK_DELETE, 1); /* the saved text holds the selection */
  SendMessage(control, WM_CHAR, '\r', MAKELPARAM(3, 0));
  SendMessage(control, VM_UNDO, 0, 0);
  SendMessage(control, VM_UNDO, 0, 0);
  for (int kind : {HOST_FAIL_ALLOC, HOST_FAIL_LOCK}) {
    HostFail(kind, 2, 1);
    SendMessage(control, VM_REPLACESEL, 0, (LPARAM)Coded("x\r\n<2>" + Long('y')).c_str());
    HostFail(kind, 0, 0);
    SendMessage(control, VM_UNDO, 0, 0);
  }
  ASSERT_GT(HostGlobalBlocksInUse(), before);
  DestroyWindow(control);
  EXPECT_EQ(HostGlobalBlocksInUse(), before);
}

} // namespace
