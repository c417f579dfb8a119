/*
 * library_test.cpp - loading and unloading the module: the class lives exactly as long as
 * the library, the exports are found by name and by ordinal, and the resources (the hand
 * cursor, the cancel dialog, the version block) are what a host reads from them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "polyedit.h"
#include "windows.h"
#include "winhost.h"

namespace {

// The zeroed record has escLen 0, so no default sequence is needed and maxText is the only field
// that must be set. The window has no parent and passes no instance, so it depends on the class
// being global.
HWND CreatePlainControl() {
  ViewCreateParams p = {};
  p.maxText = 100;
  return CreateWindow(POLYEDIT_CLASS, "", WS_OVERLAPPED, 0, 0, 100, 50, 0, 0, 0, &p);
}

// The class must be absent at the start, so each test that loads the library has to free it again.
// The second round shows that unloading removed the registration fully enough for a new load to
// register it.
TEST(Library, ClassExistsFromLoadToUnloadAndAgainAfterReload) {
  WNDCLASS wc;
  EXPECT_FALSE(GetClassInfo(0, POLYEDIT_CLASS, &wc));
  EXPECT_EQ(CreatePlainControl(), 0);

  for (int round = 0; round < 2; round++) {
    SCOPED_TRACE(round == 0 ? "first load" : "reload");
    HINSTANCE lib = LoadLibrary(POLYEDIT_MODULE);
    // LoadLibrary reports failure with a value below 32, so a check against 0 would not be enough.
    ASSERT_GE(lib, 32);
    ASSERT_TRUE(GetClassInfo(lib, POLYEDIT_CLASS, &wc));
    EXPECT_EQ(wc.style, CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    EXPECT_EQ(wc.cbWndExtra, 6);
    EXPECT_EQ(wc.cbClsExtra, 0);
    // Without a class cursor the default handling has nothing to put back over the hand or I-beam
    // that the control sets on WM_SETCURSOR.
    EXPECT_EQ(wc.hCursor, 0);
    EXPECT_EQ(wc.hbrBackground, COLOR_WINDOW + 1);
    HWND control = CreatePlainControl();
    EXPECT_NE(control, 0);
    // The window has to go before the library, because its window procedure is code inside the
    // module.
    DestroyWindow(control);
    FreeLibrary(lib);
    EXPECT_FALSE(GetClassInfo(0, POLYEDIT_CLASS, &wc));
    EXPECT_EQ(CreatePlainControl(), 0) << "the class must go with the library";
  }
}

TEST(Library, ExportsByOrdinalAreTheExportsByName) {
  HINSTANCE lib = LoadLibrary(POLYEDIT_MODULE);
  ASSERT_GE(lib, 32);
  // The order is the ordinal order: the entry at index 0 has ordinal 1, and so on up to 5.
  const char* names[] = {"WEP", "VIEWMGRWNDPROC", "CANCELDLGHANDLER", "ABORTPROC",
                         "ENABLETASKCALLBACK"};
  for (int ordinal = 1; ordinal <= 5; ordinal++) {
    SCOPED_TRACE(names[ordinal - 1]);
    FARPROC byName = GetProcAddress(lib, names[ordinal - 1]);
    EXPECT_NE(byName, nullptr);
    EXPECT_EQ(GetProcAddress(lib, MAKEINTRESOURCE(ordinal)), byName);
  }
  WNDCLASS wc;
  ASSERT_TRUE(GetClassInfo(lib, POLYEDIT_CLASS, &wc));
  // The class is registered with the exported function itself, so a host that looks up the export
  // gets the same address.
  EXPECT_EQ((void*)wc.lpfnWndProc, (void*)GetProcAddress(lib, "VIEWMGRWNDPROC"));
  FreeLibrary(lib);
}

/* The bytes of a resource of the loaded library, or null. */
const BYTE* ResourceBytes(HINSTANCE lib, LPCSTR name, LPCSTR type, DWORD* size) {
  HRSRC found = FindResource(lib, name, type);
  // When nothing is found, size keeps the value the caller gave it.
  if (found == 0) return nullptr;
  *size = SizeofResource(lib, found);
  HGLOBAL loaded = LoadResource(lib, found);
  // The bytes belong to the loaded module and are not freed here, so a caller may use them only
  // while the library stays loaded.
  return loaded != 0 ? (const BYTE*)LockResource(loaded) : nullptr;
}

// Puts the low byte first and reads single bytes, so p may be odd, as it is in the dialog
// template. The bytes 0x2C 0x01 give 0x012C, which is 300.
WORD Word(const BYTE* p) { return (WORD)(p[0] | (p[1] << 8)); }
// The cast comes before the shift because a WORD is promoted to int, and a high word such as
// 0x90C8 would not fit a 32-bit int after shifting by 16.
DWORD Dword(const BYTE* p) { return Word(p) | ((DWORD)Word(p + 2) << 16); }

// Each test holds its own load of the library from SetUp to TearDown, which keeps the resource
// pointers valid for the whole test body.
class LibraryResources : public ::testing::Test {
 protected:
  void SetUp() override { lib = LoadLibrary(POLYEDIT_MODULE); ASSERT_GE(lib, 32); }
  void TearDown() override { FreeLibrary(lib); }
  HINSTANCE lib = 0;
};

/* Pixel of the cursor picture: 'B' black, 'W' white, ' ' clear. Masks are stored bottom
   row first, 4 bytes a row, the most significant bit leftmost. */
char CursorPixel(const BYTE* cursor, int x, int y) {
  // Skips the hot spot (two words, 4 bytes), the 40-byte bitmap header and two palette entries of
  // 4 bytes each. The XOR mask thus starts at offset 52 and the AND mask 128 bytes later, at 180.
  const BYTE* xorMask = cursor + 4 + 40 + 8;
  const BYTE* andMask = xorMask + 32 * 4;
  // For the fingertip at (12, 4) this gives row 27, byte 1 of that row and bit 3.
  int row = 31 - y;
  int bit = 7 - (x % 8);
  int andBit = (andMask[row * 4 + x / 8] >> bit) & 1;
  int xorBit = (xorMask[row * 4 + x / 8] >> bit) & 1;
  // A set AND bit counts as clear whatever the XOR bit says, so an inverting pixel is reported as
  // clear too.
  if (andBit) return ' ';
  return xorBit ? 'W' : 'B';
}

TEST_F(LibraryResources, HandCursorPointsUpWithItsHotSpotOnTheFingertip) {
  EXPECT_NE(LoadCursor(lib, MAKEINTRESOURCE(10000)), 0);
  DWORD size = 0;
  const BYTE* group = ResourceBytes(lib, MAKEINTRESOURCE(10000), RT_GROUP_CURSOR, &size);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Word(group + 2), 2);  /* a cursor directory */
  EXPECT_EQ(Word(group + 4), 1);  /* of one cursor */
  EXPECT_EQ(Word(group + 6), 32); /* 32 wide */
  // The directory header takes 6 bytes, and the resource number is the word at offset 12 of the
  // entry that follows it.
  WORD cursorId = Word(group + 18);
  const BYTE* cursor = ResourceBytes(lib, MAKEINTRESOURCE(cursorId), RT_CURSOR, &size);
  ASSERT_NE(cursor, nullptr);
  // The cursor data begins with the hot spot, x and then y. It is the same point (12, 4) whose
  // pixel is checked below.
  EXPECT_EQ(Word(cursor), 12);
  EXPECT_EQ(Word(cursor + 2), 4);
  EXPECT_EQ(Dword(cursor + 8), 32UL);  /* biWidth */
  EXPECT_EQ(Dword(cursor + 12), 64UL); /* biHeight: both masks */
  EXPECT_EQ(CursorPixel(cursor, 12, 4), 'B') << "the fingertip's outline is black";
  EXPECT_EQ(CursorPixel(cursor, 12, 3), ' ') << "nothing above the fingertip";
  EXPECT_EQ(CursorPixel(cursor, 12, 8), 'W') << "the finger is filled white";
  EXPECT_EQ(CursorPixel(cursor, 0, 0), ' ');
}

// The template is packed without alignment: a 4-byte style, a one-byte item count, four words of
// position and size, and then the strings from offset 13.
TEST_F(LibraryResources, CancelDialogTemplate) {
  DWORD size = 0;
  const BYTE* t = ResourceBytes(lib, "CANCEL_DIALOG", RT_DIALOG, &size);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Dword(t), 0x90C80080UL);
  EXPECT_EQ(t[4], 2) << "two items";
  EXPECT_EQ(Word(t + 5), 22);
  EXPECT_EQ(Word(t + 7), 51);
  EXPECT_EQ(Word(t + 9), 142);
  EXPECT_EQ(Word(t + 11), 41);
  const char* strings = (const char*)t + 13;
  EXPECT_STREQ(strings, "");     /* no menu */
  EXPECT_STREQ(strings + 1, ""); /* the dialog class */
  EXPECT_STREQ(strings + 2, "Cancel");
  // The two empty strings take one byte each and the caption 7 with its null, so the first item
  // starts at offset 22.
  const BYTE* item = t + 13 + 2 + sizeof("Cancel");
  EXPECT_EQ(Word(item + 8), 0xFFFF);
  EXPECT_EQ(Dword(item + 10), (DWORD)(WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER));
  EXPECT_EQ(item[14], 0x82) << "static";
  EXPECT_STREQ((const char*)item + 15, "Printing...");
  // Steps over the 15 fixed bytes, the text with its null (12 bytes) and the one-byte count of
  // extra data, 28 bytes in all.
  item += 15 + sizeof("Printing...") + 1;
  EXPECT_EQ(Word(item), 52);
  EXPECT_EQ(Word(item + 2), 22);
  EXPECT_EQ(Word(item + 4), 37);
  EXPECT_EQ(Word(item + 6), 14);
  EXPECT_EQ(Word(item + 8), IDCANCEL);
  EXPECT_EQ(Dword(item + 10), (DWORD)(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON));
  EXPECT_EQ(item[14], 0x80) << "button";
  EXPECT_STREQ((const char*)item + 15, "&Cancel");
}

TEST_F(LibraryResources, VersionBlock) {
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSize(POLYEDIT_MODULE, &handle);
  ASSERT_GT(size, 0UL);
  std::vector<BYTE> block(size);
  ASSERT_TRUE(GetFileVersionInfo(POLYEDIT_MODULE, handle, size, block.data()));
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValue(block.data(), "\\", &value, &length));
  // The pointer leads into block, which therefore has to stay alive and unchanged while the values
  // are read.
  const VS_FIXEDFILEINFO* fixed = (const VS_FIXEDFILEINFO*)value;
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00030000UL);
  EXPECT_EQ(fixed->dwFileVersionLS, 0UL);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00030000UL);
  EXPECT_EQ(fixed->dwFileFlagsMask, 0x3FUL);
  EXPECT_EQ(fixed->dwFileFlags, 0UL);
  EXPECT_EQ(fixed->dwFileOS, VOS_DOS_WINDOWS16);
  ASSERT_TRUE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &value, &length));
  // Language 0x0409 and code page 1252, which is 0x04E4, together form the name 040904E4 under
  // which the strings are looked up below.
  EXPECT_EQ(((const WORD*)value)[0], 0x0409);
  EXPECT_EQ(((const WORD*)value)[1], 1252);
  const struct { const char* name; const char* value; } strings[] = {
    {"FileVersion", "3.0.0"},         {"ProductVersion", "3.0.0"},
    {"InternalName", "POLYEDIT"},     {"ProductName", "POLYEDIT"},
    {"OriginalFilename", "POLYEDIT.DLL"}, {"LegalTrademarks", ""},
  };
  for (const auto& s : strings) {
    SCOPED_TRACE(s.name);
    std::string path = std::string("\\StringFileInfo\\040904E4\\") + s.name;
    ASSERT_TRUE(VerQueryValue(block.data(), path.c_str(), &value, &length));
    EXPECT_STREQ((const char*)value, s.value);
  }
}

}  // namespace
