/*
 * keyboard_test.cpp - the key map (which key with which modifiers sends which command to
 * the control itself), the filtering of typed characters and Alt+Backspace. The modifier
 * keys are set through the keyboard state; the control's own sends are watched.
 */
#include "control_fixture.h"

namespace {

using KeyboardTest = ControlTest;

// Single bits, so that a table row can combine them, as in CTRL | SHIFT.
enum Mods { NONE = 0, SHIFT = 1, CTRL = 2, ALT = 4 };

// A modifier whose bit is missing is released, so each call replaces the previous combination.
void SetMods(int mods) {
  SetModifiers((mods & SHIFT) != 0, (mods & CTRL) != 0, (mods & ALT) != 0);
}

std::string ModsLabel(int mods) {
  std::string s;
  if (mods & SHIFT) s += "Shift+";
  if (mods & CTRL) s += "Ctrl+";
  if (mods & ALT) s += "Alt+";
  return s;
}

/* The editing commands among the control's sends to itself. */
std::vector<UINT> Commands(const std::vector<Traffic>& sent) {
  // Other watched messages are skipped, so the result keeps only the commands in the order they
  // were sent. Their parameters are checked here once for all callers.
  std::vector<UINT> commands;
  for (const Traffic& t : sent) {
    if (t.message == VM_UNDO || t.message == VM_CUT || t.message == VM_COPY ||
        t.message == VM_PASTE) {
      EXPECT_EQ(t.wParam, 0);
      EXPECT_EQ(t.lParam, 0);
      commands.push_back(t.message);
    }
  }
  return commands;
}

// All rows run on one control for each pairing of editKeys and readOnly. Only the sends are
// compared, because earlier rows may already have changed the text or the clipboard.
TEST_F(KeyboardTest, ShortcutKeysSendTheirCommandsOnlyWithTheirExactModifiers) {
  // A command of 0 means that no editing command may be sent. Key codes of letters are the capital
  // letters, so 0x7A is not the Z key (it is VK_F11) and must not undo.
  const struct { WORD key; int mods; UINT command; } rows[] = {
    {'Z', CTRL, VM_UNDO},          {'X', CTRL, VM_CUT},
    {'C', CTRL, VM_COPY},          {'V', CTRL, VM_PASTE},
    {VK_BACK, ALT, VM_UNDO},       {VK_INSERT, SHIFT, VM_PASTE},
    {VK_INSERT, CTRL, VM_COPY},    {VK_DELETE, SHIFT, VM_CUT},
    {'Z', CTRL | SHIFT, 0},        {'Z', CTRL | ALT, 0},
    {'Z', NONE, 0},                {'C', SHIFT, 0},
    {VK_INSERT, CTRL | SHIFT, 0},  {VK_INSERT, NONE, 0},
    {VK_BACK, NONE, 0},            {VK_BACK, ALT | CTRL, 0},
    {VK_DELETE, CTRL, 0},          {VK_DELETE, ALT, 0},
    {VK_DELETE, CTRL | SHIFT, 0},  {'A', CTRL, 0},
    {VK_F1, CTRL, 0},              {0x7A /* 'z' */, CTRL, 0},
  };
  for (WORD editKeys = 0; editKeys <= 1; editKeys++) {
    for (WORD readOnly = 0; readOnly <= 1; readOnly++) {
      ViewCreateParams params = CodedParams(1000, editKeys, readOnly);
      HWND control = Create(&params);
      ASSERT_NE(control, 0);
      for (const auto& row : rows) {
        SCOPED_TRACE(ModsLabel(row.mods) + std::to_string(row.key) +
                     (editKeys ? " editKeys" : " no editKeys") +
                     (readOnly ? " read-only" : ""));
        SetMods(row.mods);
        ClearTraffic();
        EXPECT_EQ(SendMessage(control, WM_KEYDOWN, row.key, 1), 0);
        std::vector<UINT> expected;
        /* Shift+Delete cuts, which read-only mode forbids; Ctrl+Z undoes also there. */
        bool forbidden = readOnly && row.key == VK_DELETE;
        // Only the Delete key is held back by read-only mode at this stage. Ctrl+X, Ctrl+V and
        // Shift+Insert are still expected to send their commands in a read-only control.
        if (row.command != 0 && editKeys && !forbidden) expected.push_back(row.command);
        EXPECT_EQ(Commands(SelfSent()), expected);
      }
      // The keyboard state outlives the control, so modifiers left pressed would leak into the
      // next control or test.
      SetMods(NONE);
      Destroy(control);
    }
  }
}

// The controls are created with editKeys 0, so plain Delete has to work without the shortcut keys.
// Shift+Delete has no row because it is a cut and belongs to the shortcut test.
TEST_F(KeyboardTest, DeleteKeyDeletesOnlyWithoutModifiersAndNotReadOnly) {
  const struct { int mods; WORD readOnly; bool reaches; } rows[] = {
    {NONE, 0, true}, {NONE, 1, false}, {CTRL, 0, false}, {ALT, 0, false},
    {CTRL | ALT, 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(ModsLabel(row.mods) + "Delete" + (row.readOnly ? " read-only" : ""));
    ViewCreateParams params = CodedParams(1000, 0, row.readOnly);
    HWND control = Create(&params);
    ASSERT_NE(control, 0);
    SetText(control, "~1~abc");
    SetMods(row.mods);
    // Loading the text may notify the parent, and a leftover notice would be taken for a deletion
    // that reached the text.
    ClearTraffic();
    SendMessage(control, WM_KEYDOWN, VK_DELETE, 1);
    SetMods(NONE);
    /* The deletion either changes the text or reports its failure; the refused keys do
       neither and send nothing. */
    bool reached = GetText(control) != "~1~abc" || !ParentTraffic().empty();
    EXPECT_EQ(reached, row.reaches);
    if (!row.reaches) {
      EXPECT_TRUE(Commands(SelfSent()).empty());
    }
    Destroy(control);
  }
}

// Each row sends one WM_CHAR and tells its outcome from side effects: a beep, a text length
// request for an insertion, or the two key messages that Backspace is turned into.
TEST_F(KeyboardTest, TypedCharactersAreFilteredBeforeTheyReachTheText) {
  /* A character that goes on to be inserted is first measured against the text limit,
     which asks the control itself for its length. */
  enum Outcome { IGNORED, BEEP, INSERT, BACKSPACE };
  // Ctrl with a letter arrives as the letter's place in the alphabet, so C is 3, V 22, X 24 and Z
  // 26. These four pass in silence when Ctrl alone is held, while other Ctrl or Alt characters
  // beep. The row with 3 and no Ctrl shows that the modifiers decide and not the code alone.
  const struct { const char* label; WORD ch; int mods; WORD readOnly; Outcome outcome; } rows[] = {
    {"a letter", 'a', NONE, 0, INSERT},
    {"Shift+A", 'A', SHIFT, 0, INSERT},
    {"Tab", '\t', NONE, 0, INSERT},
    {"Enter", '\r', NONE, 0, INSERT},
    {"a letter, read-only", 'a', NONE, 1, IGNORED},
    {"the escape byte", TEST_ESC_CHAR, NONE, 0, IGNORED},
    {"Escape", 27, NONE, 0, IGNORED},
    {"Ctrl+C", 3, CTRL, 0, IGNORED},
    {"Ctrl+V", 22, CTRL, 0, IGNORED},
    {"Ctrl+X", 24, CTRL, 0, IGNORED},
    {"Ctrl+Z", 26, CTRL, 0, IGNORED},
    {"Ctrl+Shift+C", 3, CTRL | SHIFT, 0, BEEP},
    {"Ctrl+A", 1, CTRL, 0, BEEP},
    {"Alt+a", 'a', ALT, 0, BEEP},
    {"character 3 without Ctrl", 3, NONE, 0, INSERT},
    {"Backspace", 8, NONE, 0, BACKSPACE},
    {"Shift+Backspace", 8, SHIFT, 0, IGNORED},
    {"Ctrl+Backspace", 8, CTRL, 0, IGNORED},
    {"Backspace, read-only", 8, NONE, 1, IGNORED},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    ViewCreateParams params = CodedParams(1000, 1, row.readOnly);
    HWND control = Create(&params);
    ASSERT_NE(control, 0);
    SetText(control, "~1~xy");
    /* Caret at (1, 3), no selection: Backspace steps left, then deletes. */
    ASSERT_EQ(SendMessage(control, VM_SETSEL, 1, MAKELPARAM(3, 3)), 0);
    SetMods(row.mods);
    ClearTraffic();
    // The host's counter keeps running, so only the difference belongs to this key.
    int beeps = HostBeepCount();
    EXPECT_EQ(SendMessage(control, WM_CHAR, row.ch, 1), 0);
    SetMods(NONE);
    EXPECT_EQ(HostBeepCount() - beeps, row.outcome == BEEP ? 1 : 0);
    EXPECT_EQ(!SelfSentOf(WM_GETTEXTLENGTH).empty(), row.outcome == INSERT);
    std::vector<Traffic> keys = SelfSentOf(WM_KEYDOWN);
    if (row.outcome == BACKSPACE) {
      // The order matters: from position 3 the caret steps to 2, and Delete then removes the
      // character after it, the y. Both messages carry a repeat count of 1.
      EXPECT_EQ(keys, (std::vector<Traffic>{{WM_KEYDOWN, VK_LEFT, 1}, {WM_KEYDOWN, VK_DELETE, 1}}));
    } else {
      EXPECT_TRUE(keys.empty());
    }
    if (row.outcome == BACKSPACE) {
      EXPECT_EQ(GetText(control), "~1~x"); /* the y before the caret */
    } else if (row.outcome != INSERT) {
      // Rows that insert are left out, since for them only the length request is checked and not
      // the resulting text.
      EXPECT_EQ(GetText(control), "~1~xy");
    }
    Destroy(control);
  }
}

// Backspace is a step left followed by Delete, so at the start neither may be sent. A Delete
// without the step would remove the x after the caret.
TEST_F(KeyboardTest, BackspaceAtTheVeryStartDoesNothing) {
  ViewCreateParams params = CodedParams();
  HWND control = Create(&params);
  ASSERT_NE(control, 0);
  SetText(control, "~1~xy"); /* leaves the caret at (1, 1) */
  ClearTraffic();
  SendMessage(control, WM_CHAR, 8, 1);
  EXPECT_TRUE(SelfSentOf(WM_KEYDOWN).empty());
  EXPECT_TRUE(ParentTraffic().empty());
  EXPECT_EQ(GetText(control), "~1~xy");
  Destroy(control);
}

// The sum that counts is the current length plus the typed characters, and it must stay below
// maxText. With maxText 7, a length of 5 gives 6 and fits, while a length of 6 gives 7 and is
// refused.
TEST_F(KeyboardTest, TypingStopsAtTheTextLimit) {
  /* A new coded document is 5 units long (sequence, CR, one per paragraph); a control
     holds at most maxText - 1 units. */
  /* letters: characters loaded before typing, each one unit. */
  const struct { const char* label; WORD maxText; int letters; bool refused; } rows[] = {
    {"5 + 1 fits below 7", 7, 0, false},
    {"6 + 1 does not fit below 7", 7, 1, true},
    {"5 + 1 does not fit below 6", 6, 0, true},
    {"98 + 1 fits below 100", 100, 93, false},
    {"99 + 1 does not fit below 100", 100, 94, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    ViewCreateParams params = CodedParams(row.maxText);
    HWND control = Create(&params);
    ASSERT_NE(control, 0);
    std::string text = std::string(E1) + std::string(row.letters, 'a');
    // With no letters the new document is used as it is, since it already has the 5 units the row
    // starts from.
    if (row.letters > 0) {
      ASSERT_EQ(SetText(control, text.c_str()), 0);
    }
    // Checks the starting length that the sums in the labels are built on. With one letter it is 3
    // + 1 + 2 = 6.
    ASSERT_EQ(SendMessage(control, WM_GETTEXTLENGTH, 0, 0), 5 + row.letters);
    ClearTraffic();
    SendMessage(control, WM_CHAR, 'z', 1);
    std::vector<int> codes = Notifications();
    // An accepted character may cause other notices, so only a leading VN_MAXTEXT counts as a
    // refusal. A refused one must produce that single notice and nothing else.
    bool refused = !codes.empty() && codes.front() == VN_MAXTEXT;
    EXPECT_EQ(refused, row.refused);
    if (row.refused) {
      EXPECT_EQ(codes, std::vector<int>{VN_MAXTEXT});
    }
    Destroy(control);
  }
}

TEST_F(KeyboardTest, RepeatCountCountsAgainstTheLimit) {
  ViewCreateParams params = CodedParams(10); /* room for 4 more units */
  HWND control = Create(&params);
  ASSERT_NE(control, 0);
  // The refused counts come first because they must leave the length at 5, and the last row needs
  // all 4 free units. With 0xFFFF the sum is 5 + 65535 = 65540, which would wrap to 4 in 16 bits
  // and seem to fit below 10.
  const struct { WORD repeat; bool refused; } rows[] = {{5, true}, {0xFFFF, true}, {4, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.repeat);
    ClearTraffic();
    SendMessage(control, WM_CHAR, 'z', row.repeat);
    std::vector<int> codes = Notifications();
    EXPECT_EQ(!codes.empty() && codes.front() == VN_MAXTEXT, row.refused);
  }
  Destroy(control);

  /* A repeat count of 0 still types one character, so it must pass the test for one. */
  ViewCreateParams full = CodedParams(6);
  control = Create(&full);
  ASSERT_NE(control, 0);
  ClearTraffic();
  // The document already holds 5 units, the most that maxText 6 allows. Counting the repeat as 0
  // would give 5, which is below 6, and let the character through; counting it as 1 gives 6 and is
  // refused.
  SendMessage(control, WM_CHAR, 'z', 0);
  EXPECT_EQ(Notifications(), std::vector<int>{VN_MAXTEXT});
  Destroy(control);
}

TEST_F(KeyboardTest, AltBackspaceAsSystemCharacterUndoesWithTheFocusAndEditKeys) {
  // Bit 29 of a key message's lParam tells that Alt was down. The test sets no modifier in the
  // keyboard state, so this bit alone separates the Alt rows from the one without.
  const LPARAM altDown = 1L << 29;
  const struct { const char* label; WORD editKeys; bool focus; WPARAM ch; LPARAM lParam;
                 bool undo; } rows[] = {
    {"Alt+Backspace", 1, true, 8, altDown | 1, true},
    {"without editKeys", 0, true, 8, altDown | 1, false},
    {"without the focus", 1, false, 8, altDown | 1, false},
    {"without Alt", 1, true, 8, 1, false},
    {"another character", 1, true, 'a', altDown | 1, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    ViewCreateParams params = CodedParams(1000, row.editKeys);
    HWND control = Create(&params);
    ASSERT_NE(control, 0);
    // Giving the focus to the parent makes sure that the control does not have it.
    SetFocus(row.focus ? control : parent);
    ClearTraffic();
    SendMessage(control, WM_SYSCHAR, row.ch, row.lParam);
    EXPECT_EQ(Commands(SelfSent()), row.undo ? std::vector<UINT>{VM_UNDO} : std::vector<UINT>{});
    Destroy(control);
  }
}

TEST_F(KeyboardTest, NavigationKeysSendNoEditingCommand) {
  ViewCreateParams params = CodedParams();
  HWND control = Create(&params);
  ASSERT_NE(control, 0);
  // The key codes from VK_PRIOR to VK_DOWN are consecutive: Page Up, Page Down, End, Home and the
  // four arrows. Insert and Delete lie outside this range.
  for (WORD key = VK_PRIOR; key <= VK_DOWN; key++) {
    // The casts give all list elements the type int, which CTRL | SHIFT already has; with mixed
    // types the list would not compile.
    for (int mods : {(int)NONE, (int)SHIFT, (int)CTRL, CTRL | SHIFT}) {
      SCOPED_TRACE(ModsLabel(mods) + std::to_string(key));
      SetMods(mods);
      ClearTraffic();
      EXPECT_EQ(SendMessage(control, WM_KEYDOWN, key, 1), 0);
      EXPECT_TRUE(Commands(SelfSent()).empty());
    }
  }
  SetMods(NONE);
  Destroy(control);
}

}  // namespace
