/*
 * selection_keys_test.cpp - Shift with the navigation keys extends the selection from its
 * anchor and shrinks it from either end; a key without Shift drops it. The highlight on
 * the screen is checked against a fresh paint after every key.
 */
#include "control/messages.h"
#include "navigation_fixture.h"
#include "support/oracle.h"

namespace {

// Paragraph 1 wraps into columns 1-10 and 11-15, paragraph 2 has columns 1-3, and paragraph 3
// wraps into 1-10 and 11-20.
const std::vector<std::string> kWrapped = {"aaaa bbbb cccc", "xy", "dddd eeee ffff gggg"};

struct Step {
  const char* label;
  WORD key;
  int mods;
  WORD caretPara, caretColumn; /* the caret after */
  WORD fromPara, fromColumn, toPara, toColumn; /* the selection after; 0 = none */
};

class SelectionKeysTest : public NavigationTest {
 protected:
  // Each step goes on from the caret and anchor the step before it left, so steps cannot be
  // reordered or removed singly. The caret is expected with atLineEnd 0, so a step that ends after
  // a wrapped line's end does not fit in here.
  void Run(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      SCOPED_TRACE(s.label);
      Press(s.key, s.mods);
      ExpectCaretAt(s.caretPara, s.caretColumn);
      if (s.fromPara == 0) {
        EXPECT_EQ(View()->sel.active, 0);
      } else {
        EXPECT_NE(View()->sel.active, 0);
        // The pair runs in text order, whichever end the caret is on: anchor 3 with the caret at 2
        // gives 2 and 3.
        EXPECT_EQ(Selection(), std::make_pair(Index(s.fromPara, s.fromColumn),
                                              Index(s.toPara, s.toColumn)));
      }
      EXPECT_EQ((int)Notes().size(), Sent(WM_VSCROLL)) << "only VN_VSCROLL may be notified";
      EXPECT_TRUE(MatchesFreshRender(control_));
    }
  }
};

// The anchor is column 3 throughout. Shift+Down takes the caret from column 2 to 12, so the
// selection turns from 2-3 into 3-12: the anchor was its end and becomes its start.
TEST_F(SelectionKeysTest, ShiftExtendsAndShrinksFromEitherEnd) {
  Load(kWrapped);
  Put(1, 3);
  Run({
      {"Shift+Right starts a selection", VK_RIGHT, SHIFT, 1, 4, 1, 3, 1, 4},
      {"Shift+Right extends it", VK_RIGHT, SHIFT, 1, 5, 1, 3, 1, 5},
      {"Shift+Left from the end shrinks it from the right", VK_LEFT, SHIFT, 1, 4, 1, 3, 1, 4},
      {"Shift+Left onto the anchor drops it", VK_LEFT, SHIFT, 1, 3, 0, 0, 0, 0},
      {"Shift+Left extends to the left", VK_LEFT, SHIFT, 1, 2, 1, 2, 1, 3},
      {"Shift+Home reaches the line's start", VK_HOME, SHIFT, 1, 1, 1, 1, 1, 3},
      {"Shift+Right from the start shrinks it from the left", VK_RIGHT, SHIFT, 1, 2, 1, 2, 1, 3},
      {"Shift+Down crosses the anchor", VK_DOWN, SHIFT, 1, 12, 1, 3, 1, 12},
      {"Shift+End to the paragraph's CR", VK_END, SHIFT, 1, 15, 1, 3, 1, 15},
      {"Shift+Right over the CR", VK_RIGHT, SHIFT, 2, 1, 1, 3, 2, 1},
      {"Shift+Ctrl+Right by a word", VK_RIGHT, SHIFT | CTRL, 2, 3, 1, 3, 2, 3},
      {"Shift+Up back to the first paragraph", VK_UP, SHIFT, 1, 13, 1, 3, 1, 13},
      {"Right without Shift drops it and steps on", VK_RIGHT, NONE, 1, 14, 0, 0, 0, 0},
  });
}

TEST_F(SelectionKeysTest, ShiftWithEndOnAWrappedLineSelectsThroughItsLastCharacter) {
  Load(kWrapped);
  Put(1, 2);
  Press(VK_END, SHIFT);
  ExpectCaretAt(1, 10, 1);
  // The caret is stored at column 10, but the selection ends at its effective position, 11, so
  // column 10 is included.
  EXPECT_EQ(Selection(), std::make_pair(Index(1, 2), Index(1, 11)));
  EXPECT_TRUE(MatchesFreshRender(control_));
  /* Shift+Left from after the line's end gives back that line's last character. */
  Press(VK_LEFT, SHIFT);
  EXPECT_EQ(Selection(), std::make_pair(Index(1, 2), Index(1, 10)));
  EXPECT_TRUE(MatchesFreshRender(control_));
}

TEST_F(SelectionKeysTest, ShiftWithPagesAndJumpsKeepsTheHighlightWhole) {
  Load(TallDocument());
  Put(2, 2);
  Run({
      {"Shift+Page Down", VK_NEXT, SHIFT, 10, 12, 2, 2, 10, 12},
      {"Shift+Ctrl+End lays the window out", VK_END, SHIFT | CTRL, 30, 4, 2, 2, 30, 4},
      {"Shift+Page Up shrinks it from the end", VK_PRIOR, SHIFT, 21, 4, 2, 2, 21, 4},
      {"Shift+Ctrl+Home crosses the anchor", VK_HOME, SHIFT | CTRL, 1, 1, 1, 1, 2, 2},
      {"Shift+Down shrinks it from the start", VK_DOWN, SHIFT, 2, 1, 2, 1, 2, 2},
      {"Down without Shift drops it", VK_DOWN, NONE, 3, 1, 0, 0, 0, 0},
  });
}

TEST_F(SelectionKeysTest, AKeyWithoutShiftDropsTheSelectionAndMovesFromTheCaret) {
  // Movement counts from the caret at column 6, not from an end of the selection: Left gives 5,
  // not 2. Up has no line to go to and leaves the caret in place, yet must still drop the
  // selection.
  const struct { const char* label; WORD key; WORD para, column; } rows[] = {
      {"Left", VK_LEFT, 1, 5},   {"Right", VK_RIGHT, 1, 7},
      {"Up", VK_UP, 1, 6},       {"Down", VK_DOWN, 1, 15},
      {"Home", VK_HOME, 1, 1},   {"End", VK_END, 1, 10},
  };
  Load(kWrapped);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    /* Selects columns 2 ... 5; the caret stands at its end, column 6. */
    ASSERT_EQ(SendMessage(control_, VM_SETSEL, 1, MAKELPARAM(Index(1, 2), Index(1, 6))), 0);
    // Without a selection to begin with, the check after the key would prove nothing.
    ASSERT_NE(View()->sel.active, 0);
    Press(row.key);
    EXPECT_EQ(View()->sel.active, 0);
    // Only End stops after the wrapped line's last character, so only it sets the flag.
    ExpectCaretAt(row.para, row.column, row.key == VK_END ? 1 : 0);
    EXPECT_TRUE(MatchesFreshRender(control_));
  }
}

} // namespace
