// The clipboard: opening, ownership, the very handle back, freeing the blocks it owns,
// registered formats, enumeration and rendering on demand.
#include <string.h>

#include <vector>

#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

// Exercises the clipboard through its public calls while counting global memory blocks, so that
// ownership mistakes show up as leaks or lost data. SetUp empties the clipboard and records the
// block count; TearDown empties it again and expects the same count. A test must therefore either
// hand a block over with a successful SetClipboardData or free it itself. Most tests follow the
// order open, empty, set, close, and watch handles, messages or the count along the way.
class UserClipboard : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    hwnd_ = Make(WS_POPUP, 0, 0, 10, 10);
    ASSERT_TRUE(OpenClipboard(hwnd_));
    EmptyClipboard();
    CloseClipboard();
    // Counted after emptying, so data left by an earlier test isn't part of the baseline.
    blocks_ = HostGlobalBlocksInUse();
  }
  void TearDown() override {
    // Closes a clipboard the test may have left open, since the next OpenClipboard would fail
    // otherwise. The result doesn't matter here.
    CloseClipboard();
    ASSERT_TRUE(OpenClipboard(0));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(blocks_, HostGlobalBlocksInUse());
    UserTest::TearDown();
  }
  // Returns an unlocked block with room for the null. The caller owns it until the clipboard
  // accepts it.
  HGLOBAL Text(const char* s) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, lstrlen(s) + 1);
    lstrcpy((LPSTR)GlobalLock(h), s);
    GlobalUnlock(h);
    return h;
  }
  HWND hwnd_ = 0;
  int blocks_ = 0;
};

TEST_F(UserClipboard, OnlyOneOpenerAtATime) {
  EXPECT_TRUE(OpenClipboard(hwnd_));
  // Even the window that has it open can't open it a second time.
  EXPECT_FALSE(OpenClipboard(hwnd_));
  EXPECT_FALSE(OpenClipboard(0));
  EXPECT_TRUE(CloseClipboard());
  EXPECT_FALSE(CloseClipboard());
}

TEST_F(UserClipboard, DataComesBackAsTheVeryHandleGiven) {
  HGLOBAL text = Text("hello");
  // Taken before the handover, to show later that the block wasn't resized.
  DWORD size = GlobalSize(text);
  ASSERT_TRUE(OpenClipboard(hwnd_));
  EXPECT_TRUE(EmptyClipboard());
  EXPECT_EQ(hwnd_, GetClipboardOwner());
  EXPECT_EQ(text, SetClipboardData(CF_TEXT, text));
  EXPECT_TRUE(CloseClipboard());
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT)); // without opening
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_OEMTEXT));
  EXPECT_EQ(0, GetClipboardData(CF_TEXT)); // closed
  // Reading works for an opener without a window, and leaves the data in place.
  ASSERT_TRUE(OpenClipboard(0));
  EXPECT_EQ(text, GetClipboardData(CF_TEXT));
  EXPECT_EQ(size, GlobalSize(text));
  EXPECT_STREQ("hello", (const char*)GlobalLock(text));
  GlobalUnlock(text);
  EXPECT_EQ(0, GetClipboardData(CF_OEMTEXT));
  CloseClipboard();
}

TEST_F(UserClipboard, TheClipboardFreesTheBlocksItOwns) {
  ASSERT_TRUE(OpenClipboard(hwnd_));
  EmptyClipboard();
  SetClipboardData(CF_TEXT, Text("one"));
  EXPECT_EQ(blocks_ + 1, HostGlobalBlocksInUse());
  SetClipboardData(CF_TEXT, Text("two")); // replaces and frees "one"
  EXPECT_EQ(blocks_ + 1, HostGlobalBlocksInUse());
  // A second format adds a block instead of replacing the text, so the count rises to two.
  UINT mine = RegisterClipboardFormat("UserClipTestFormat");
  SetClipboardData(mine, Text("three"));
  EXPECT_EQ(blocks_ + 2, HostGlobalBlocksInUse());
  EmptyClipboard();
  EXPECT_EQ(blocks_, HostGlobalBlocksInUse());
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  CloseClipboard();
}

TEST_F(UserClipboard, OneBlockUnderTwoFormatsIsFreedOnce) {
  UINT mine = RegisterClipboardFormat("UserClipTwice");
  HGLOBAL shared = Text("both");
  ASSERT_TRUE(OpenClipboard(hwnd_));
  EmptyClipboard();
  EXPECT_EQ(shared, SetClipboardData(CF_TEXT, shared));
  EXPECT_EQ(shared, SetClipboardData(mine, shared));
  SetClipboardData(CF_TEXT, Text("other")); // CF_TEXT lets go; the private format keeps it
  EXPECT_STREQ("both", (const char*)GlobalLock(GetClipboardData(mine)));
  GlobalUnlock(shared);
  // With "both" and "other" on the clipboard, three blocks are now in use above the baseline. If
  // emptying freed "both" twice, the second free could hit this one.
  HGLOBAL stranger = Text("stranger"); // may take a freed slot's number
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(blocks_ + 1, HostGlobalBlocksInUse()) << "only the stranger is left";
  EXPECT_STREQ("stranger", (const char*)GlobalLock(stranger));
  GlobalUnlock(stranger);
  // Never given to the clipboard, so the test must free it for TearDown's count to match.
  GlobalFree(stranger);
}

TEST_F(UserClipboard, AHandleThatNamesNoBlockIsRefused) {
  HGLOBAL gone = Text("gone");
  // From here on the handle is stale: the number remains, but names no block.
  GlobalFree(gone);
  ASSERT_TRUE(OpenClipboard(hwnd_));
  EmptyClipboard();
  HostClearDebugOutput();
  EXPECT_EQ(0, SetClipboardData(CF_TEXT, gone));
  // The refusal is also reported in the debug output under the function's name.
  EXPECT_NE(nullptr, strstr(HostDebugOutput(), "SetClipboardData"));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  HGLOBAL taken = Text("new owner of the number");
  EmptyClipboard(); // must not free `taken`, whatever number it got
  CloseClipboard();
  EXPECT_STREQ("new owner of the number", (const char*)GlobalLock(taken));
  GlobalUnlock(taken);
  GlobalFree(taken);
}

TEST_F(UserClipboard, WritingNeedsTheClipboardOpen) {
  HGLOBAL text = Text("kept");
  // A refused handover leaves ownership with the caller, hence the GlobalFree at the end.
  EXPECT_EQ(0, SetClipboardData(CF_TEXT, text));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_FALSE(EmptyClipboard());
  EXPECT_STREQ("kept", (const char*)GlobalLock(text)); // still the caller's block
  GlobalUnlock(text);
  GlobalFree(text);
}

TEST_F(UserClipboard, EmptyingTellsTheOldOwner) {
  HWND other = Make(WS_POPUP, 0, 0, 10, 10);
  ASSERT_TRUE(OpenClipboard(hwnd_));
  EmptyClipboard();
  CloseClipboard();
  // Drops messages from the first emptying, so the log shows just what the change of owner causes.
  Log().clear();
  ASSERT_TRUE(OpenClipboard(other));
  EmptyClipboard();
  CloseClipboard();
  // The message goes to the previous owner, not to the window that empties the clipboard.
  ExpectSequence({{hwnd_, WM_DESTROYCLIPBOARD, 0, 0, kMsgOnly}}, Log());
  EXPECT_EQ(other, GetClipboardOwner());
  DestroyWindow(other);
  // Destroying the owner's window leaves the clipboard without an owner.
  EXPECT_EQ(0, GetClipboardOwner());
}

TEST_F(UserClipboard, RegisteredFormatsAreOneNumberPerNameInAnyCase) {
  UINT a = RegisterClipboardFormat("User Clip Format");
  // Registered formats are numbered from 0xC000 up, apart from the predefined ones.
  EXPECT_GE(a, 0xC000u);
  EXPECT_EQ(a, RegisterClipboardFormat("USER CLIP FORMAT"));
  EXPECT_EQ(a, RegisterClipboardFormat("user clip format"));
  EXPECT_NE(a, RegisterClipboardFormat("User Clip Format 2"));
  EXPECT_EQ(0u, RegisterClipboardFormat(NULL));
  EXPECT_EQ(0u, RegisterClipboardFormat(""));
  char name[64];
  EXPECT_EQ(16, GetClipboardFormatName(a, name, sizeof name));
  EXPECT_STREQ("User Clip Format", name); // the first spelling is kept
  // A buffer of 5 takes four characters and the null, and the result counts the four.
  EXPECT_EQ(4, GetClipboardFormatName(a, name, 5));
  EXPECT_STREQ("User", name);
  // Predefined formats have no registered name to return.
  EXPECT_EQ(0, GetClipboardFormatName(CF_TEXT, name, sizeof name));
}

TEST_F(UserClipboard, FormatsEnumerateInTheOrderTheyWereSet) {
  UINT mine = RegisterClipboardFormat("UserClipEnum");
  ASSERT_TRUE(OpenClipboard(hwnd_));
  EmptyClipboard();
  SetClipboardData(mine, Text("a"));
  SetClipboardData(CF_TEXT, Text("b"));
  std::vector<UINT> formats;
  // Passing 0 asks for the first format, passing a format asks for the one after it, and a result
  // of 0 ends the walk.
  for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f))
    formats.push_back(f);
  // The registered format comes first although its number is larger than CF_TEXT, so the order
  // isn't numeric.
  EXPECT_EQ((std::vector<UINT>{mine, CF_TEXT}), formats);
  EXPECT_EQ(2, CountClipboardFormats());
  CloseClipboard();
  EXPECT_EQ(0u, EnumClipboardFormats(0)); // closed
}

TEST_F(UserClipboard, AFormatSetWithoutDataIsRenderedOnDemand) {
  // Static, so that the lambda can use it without a capture.
  static HGLOBAL rendered;
  Hook() = [](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT*) {
    if (msg != WM_RENDERFORMAT)
      return false;
    rendered = GlobalAlloc(GMEM_MOVEABLE, 8);
    // wParam carries the requested format. The hook doesn't open the clipboard, because the reader
    // whose request led here already has it open.
    SetClipboardData(wParam, rendered);
    return true;
  };
  ASSERT_TRUE(OpenClipboard(hwnd_));
  EmptyClipboard();
  // The 0 returned is the null handle just passed in, not a sign of failure: the format counts as
  // available below.
  EXPECT_EQ(0, SetClipboardData(CF_TEXT, 0));
  CloseClipboard();
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  ASSERT_TRUE(OpenClipboard(0));
  HANDLE got = GetClipboardData(CF_TEXT);
  EXPECT_NE(0, got);
  EXPECT_EQ(rendered, got);
  // Neither the availability check nor opening asks for rendering; the single request comes from
  // reading the data.
  EXPECT_EQ(1u, Only({WM_RENDERFORMAT}).size());
  CloseClipboard();
}

} // namespace
