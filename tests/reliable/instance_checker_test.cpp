/*
 * instance_checker_test.cpp - the whole-control checker passes a sound control and finds
 * each kind of fault planted in one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "control/instance.h"
#include "fuzz/driver/fuzz_host.h"
#include "store/document.h"
#include "store/line_table.h"
#include "support/instance_checker.h"

namespace {

/* Three paragraphs, the first wrapped over several lines of a 200 x 100 window. */
const char kText[] =
    "~1~one two three four five six seven eight nine ten eleven twelve\r\n"
    "~2~second\r\n~1~third";

// Each test gets a live control holding kText, and SetUp asserts what the plants below rely on: a
// valid layout, three paragraphs and at least three lines in the first. TearDown expects
// FuzzHostStop to report nothing, so a test has to undo whatever it planted before it ends.
class InstanceCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ViewCreateParams params = FuzzCodedParams();
    control_ = FuzzHostStart(&params, 200, 100);
    ASSERT_NE(control_, 0);
    ASSERT_EQ(SendMessage(control_, VM_SETTEXT, 0, (LPARAM)kText), 0);
    // Delivers the pending paint at once, as no message loop runs here. The line tables are read
    // only after this, once layoutValid is seen to be 1.
    UpdateWindow(control_);
    view_ = GetViewInfo(control_);
    ASSERT_EQ(view_->layoutValid, 1);
    ASSERT_EQ(ParagraphCount(view_), 3);
    ASSERT_GE(DocParagraph(view_, 1)->lines.count, 3) << "the first paragraph must wrap";
  }
  void TearDown() override { EXPECT_EQ(FuzzHostStop(), ""); }

  Paragraph* Para(WORD n) { return DocParagraph(view_, n); }
  LineEntry* Line(WORD para, WORD line) {
    return (LineEntry*)Para(para)->lines.data + (line - 1);
  }

  HWND control_ = 0;
  ViewInfo* view_ = nullptr;
};

// One fault to plant in a sound control. plant and remove work as a pair on the same view, and
// expected is matched as a substring, so the rest of the checker's wording is free to change.
struct Plant {
  const char* name;
  const char* expected;                            /* part of the fault reported */
  std::function<void(ViewInfo*)> plant, remove;   /* remove restores what plant changed */
};

} // namespace

TEST_F(InstanceCheckerTest, SoundControlPasses) {
  EXPECT_EQ(FuzzCheck(), "");
  // The second check runs with a selection over characters 2 to 9 and after a scroll message, so
  // the checker must also accept a control that has been used.
  SendMessage(control_, VM_SETSEL, 0, MAKELPARAM(2, 9));
  SendMessage(control_, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(FuzzCheck(), "");
}

TEST_F(InstanceCheckerTest, FindsEachPlantedFault) {
  // The lambdas below capture nothing, so a value that plant must hand to its remove travels
  // through these statics. An entry's remove has to run before another entry reuses the same one.
  static TextPos saved;
  static WORD savedWord;
  static HGLOBAL stray;
  static HPEN strayPen;
  const Plant plants[] = {
      {"escape byte inside a run", "document",
       [](ViewInfo* v) { DocParagraph(v, 2)->text.data[5] = '~'; },
       [](ViewInfo* v) { DocParagraph(v, 2)->text.data[5] = 'c'; }},
      {"chars off by one", "document",
       [](ViewInfo* v) { DocParagraph(v, 3)->text.chars++; },
       [](ViewInfo* v) { DocParagraph(v, 3)->text.chars--; }},
      {"caret beyond its paragraph", "caret",
       [](ViewInfo* v) { saved = v->caret.pos; v->caret.pos = TextPosMake(2, 8); },
       [](ViewInfo* v) { v->caret.pos = saved; }},
      {"selection reversed", "not in order",
       [](ViewInfo* v) { v->sel.active = 1; v->sel.start = TextPosMake(1, 5); v->sel.end = TextPosMake(1, 2); },
       [](ViewInfo* v) { v->sel.active = 0; }},
      {"undo insertion beyond the text", "undo insertion",
       [](ViewInfo* v) { v->undo.kind = 1; v->undo.start = TextPosMake(3, 1); v->undo.end = TextPosMake(4, 1); },
       [](ViewInfo* v) { v->undo.kind = 0; v->undo.start = v->undo.end = 0; }},
      {"undo deletion without text", "without saved text",
       [](ViewInfo* v) { v->undo.kind = 2; v->undo.start = v->undo.end = TextPosMake(1, 1); },
       [](ViewInfo* v) { v->undo.kind = 0; v->undo.start = v->undo.end = 0; }},
      {"line table short of the paragraph", "lines hold",
       [](ViewInfo* v) { ((LineEntry*)DocParagraph(v, 2)->lines.data)->chars--; },
       [](ViewInfo* v) { ((LineEntry*)DocParagraph(v, 2)->lines.data)->chars++; }},
      {"a character moved between two lines", "wrapped otherwise",
       [](ViewInfo* v) { LineEntry* l = (LineEntry*)DocParagraph(v, 1)->lines.data; l[0].chars++; l[1].chars--; },
       [](ViewInfo* v) { LineEntry* l = (LineEntry*)DocParagraph(v, 1)->lines.data; l[0].chars--; l[1].chars++; }},
      {"viewLines off", "rows but viewLines",
       [](ViewInfo* v) { v->viewLines--; }, [](ViewInfo* v) { v->viewLines++; }},
      {"a row misplaced", "placed at",
       [](ViewInfo* v) { ((LineEntry*)DocParagraph(v, 1)->lines.data)[1].y++; },
       [](ViewInfo* v) { ((LineEntry*)DocParagraph(v, 1)->lines.data)[1].y--; }},
      {"re-wrap column on no line", "re-wrap column",
       [](ViewInfo* v) { savedWord = DocParagraph(v, 3)->needsWrap; DocParagraph(v, 3)->needsWrap = 40; },
       [](ViewInfo* v) { DocParagraph(v, 3)->needsWrap = savedWord; }},
      {"a block nobody owns", "global blocks",
       [](ViewInfo*) { stray = GlobalAlloc(GMEM_MOVEABLE, 16); },
       [](ViewInfo*) { GlobalFree(stray); }},
      {"a pen nobody owns", "GDI objects",
       [](ViewInfo*) { strayPen = CreatePen(PS_SOLID, 1, 0); },
       [](ViewInfo*) { DeleteObject(strayPen); }},
      {"a drag left marked", "drag",
       [](ViewInfo* v) { v->dragging = 1; }, [](ViewInfo* v) { v->dragging = 0; }},
  };
  for (const Plant& p : plants) {
    SCOPED_TRACE(p.name);
    p.plant(view_);
    std::string fault = FuzzCheck();
    EXPECT_NE(fault.find(p.expected), std::string::npos) << "reported: \"" << fault << "\"";
    p.remove(view_);
    // An assertion rather than an expectation: if remove left damage behind, the next entries
    // would report this fault instead of their own, so the loop stops here.
    ASSERT_EQ(FuzzCheck(), "");
  }
}

TEST_F(InstanceCheckerTest, ReleasedFindsWhatIsLeftBehind) {
  HGLOBAL stray = GlobalAlloc(GMEM_MOVEABLE, 16);
  EXPECT_NE(CheckReleased(FuzzBaseline()), "");
  // Nothing else owns this handle, and TearDown still expects a stop without faults.
  GlobalFree(stray);
}
