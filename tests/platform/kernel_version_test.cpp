// Version information and the resource builders: the layouts the builders write (checked
// byte by byte against hand-worked offsets), VerQueryValue paths on a module's version
// block, and files queried without keeping them loaded.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "win16res.h"
#include "windows.h"
#include "winhost.h"

namespace {

// The tests build version blocks, dialog templates and cursors from small descriptions and compare
// the bytes with offsets worked out by hand. WordAt and DwordAt read those bytes low byte first,
// whatever their alignment, and need the whole value to lie inside the vector. The version and
// dialog builders are first called with a null buffer to learn the size, and a size of 0 means
// refusal. The later tests read the test module's own version block through the file query calls
// and look values up in it with VerQueryValue.
WORD WordAt(const std::vector<BYTE>& b, size_t at) {
  return (WORD)(b[at] | (b[at + 1] << 8));
}

// The low word comes first: the bytes FF FF FF 00 read as 0x00FFFFFF.
DWORD DwordAt(const std::vector<BYTE>& b, size_t at) {
  return (DWORD)WordAt(b, at) | ((DWORD)WordAt(b, at + 2) << 16);
}

const WIN16VERSTRING kOneString[] = {{"A", "xy"}};
// The table name is the translation pair in hexadecimal: language 0409, then 04E4, which is 1252.
// The description only points at kOneString, and the 1 after it is the number of strings there.
const WIN16VERSIONDESC kSmallVersion = {0x00030000, 0, 0x00030000, 0, 0x3F, 0,
                                        VOS_DOS_WINDOWS16, VFT_DLL, 0, "040904E4",
                                        kOneString, 1, 0x0409, 1252};

// Node by node, as laid out by hand: root @0 (key to 20, fixed info 20..71),
// StringFileInfo @72, its table @92, string "A" @108..118, VarFileInfo @120,
// Translation @136..155.
TEST(VersionBuilder, LaysOutTheNodesOnFourByteBoundaries) {
  DWORD size = Win16BuildVersionInfo(&kSmallVersion, nullptr, 0);
  ASSERT_EQ(156u, size);
  std::vector<BYTE> b(size);
  ASSERT_EQ(size, Win16BuildVersionInfo(&kSmallVersion, b.data(), size));
  // A node is two length words, its key with terminator, padding to a multiple of four, then value
  // and children. For "A" at 108 the key ends at 114, the value starts at 116 and its three bytes
  // end at 119, so cbBlock is 11. The padding up to 120 is not counted, which is why the table
  // gives 119 - 92 = 27 and StringFileInfo 119 - 72 = 47.
  struct Node {
    size_t at;
    WORD cbBlock;
    WORD cbValue;
    const char* key;
  } nodes[] = {{0, 156, 52, "VS_VERSION_INFO"}, {72, 47, 0, "StringFileInfo"},
               {92, 27, 0, "040904E4"},        {108, 11, 3, "A"},
               {120, 36, 0, "VarFileInfo"},    {136, 20, 4, "Translation"}};
  for (const Node& n : nodes) {
    SCOPED_TRACE(n.key);
    EXPECT_EQ(n.cbBlock, WordAt(b, n.at));
    EXPECT_EQ(n.cbValue, WordAt(b, n.at + 2));
    EXPECT_STREQ(n.key, reinterpret_cast<const char*>(&b[n.at + 4]));
  }
  EXPECT_EQ(VS_FFI_SIGNATURE, DwordAt(b, 20));
  EXPECT_EQ(VS_FFI_STRUCVERSION, DwordAt(b, 24));
  EXPECT_EQ(0x00030000u, DwordAt(b, 28)) << "file version MS";
  // The fixed info starts at 20 and the operating system field lies 32 bytes into it.
  EXPECT_EQ(VOS_DOS_WINDOWS16, DwordAt(b, 52));
  EXPECT_STREQ("xy", reinterpret_cast<const char*>(&b[116]));
  EXPECT_EQ(0x0409, WordAt(b, 152));
  EXPECT_EQ(1252, WordAt(b, 154));
  EXPECT_EQ(0, b[91]) << "the padding after \"StringFileInfo\" is zero";
}

TEST(VersionBuilder, RefusesWhatItCannotEncode) {
  WIN16VERSIONDESC noTable = kSmallVersion;
  noTable.stringTable = nullptr;
  const WIN16VERSTRING nullValue[] = {{"A", nullptr}};
  WIN16VERSIONDESC badString = kSmallVersion;
  badString.strings = nullValue;
  // A block's length is a 16-bit word, so 70,000 characters cannot be expressed. The string has to
  // outlive the description, which holds only a pointer to it.
  std::string huge(70000, 'x');
  const WIN16VERSTRING hugeValue[] = {{"A", huge.c_str()}};
  WIN16VERSIONDESC tooBig = kSmallVersion;
  tooBig.strings = hugeValue;
  struct Case {
    const char* label;
    const WIN16VERSIONDESC* desc;
  } cases[] = {{"null desc", nullptr}, {"no table name", &noTable},
               {"null value", &badString}, {"above 65,535 bytes", &tooBig}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(0u, Win16BuildVersionInfo(c.desc, nullptr, 0));
  }
}

TEST(DialogBuilder, WritesTheTemplateByteForByte) {
  const WIN16DLGITEM items[] = {
      {5, 6, 30, 12, IDOK, 0x50010000, WIN16_DLGCLASS_BUTTON, "OK"},
      {1, 2, 3, 4, 0x1234, 0x50000000, "POLYEDIT", MAKEINTRESOURCE(5)}};
  const WIN16DLGDESC desc = {DS_SETFONT | WS_POPUP, 1, 2, 100, 50, MAKEINTRESOURCE(3), nullptr,
                             "Hi", 8, "Fx", items, 2};
  const BYTE expected[] = {
      0x40, 0x00, 0x00, 0x80, 2,                               // style, item count
      1, 0, 2, 0, 100, 0, 50, 0,                               // x, y, cx, cy
      0xFF, 3, 0,                                              // menu number 3
      0,                                                       // class: none
      'H', 'i', 0,                                             // caption
      8, 0, 'F', 'x', 0,                                       // point size, face
      5, 0, 6, 0, 30, 0, 12, 0, 1, 0, 0x00, 0x00, 0x01, 0x50,  // item 1 geometry, id, style
      0x80, 'O', 'K', 0, 0,                                    // button, text, no extra
      1, 0, 2, 0, 3, 0, 4, 0, 0x34, 0x12, 0, 0, 0, 0x50,       // item 2
      'P', 'O', 'L', 'Y', 'E', 'D', 'I', 'T', 0, 0xFF, 5, 0, 0};
  DWORD size = Win16BuildDialog(&desc, nullptr, 0);
  ASSERT_EQ(sizeof expected, size);
  // The extra byte is a guard: it must still be 0xEE after the full write, or the builder ran past
  // the size it reported.
  std::vector<BYTE> b(size + 1, 0xEE);
  // One byte short must give the same size as the null buffer did, so a caller can tell what to
  // allocate.
  EXPECT_EQ(size, Win16BuildDialog(&desc, b.data(), size - 1)) << "too small: size only";
  EXPECT_EQ(0xEE, b[0]) << "and nothing written";
  ASSERT_EQ(size, Win16BuildDialog(&desc, b.data(), size));
  for (size_t i = 0; i < size; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(expected[i], b[i]);
  }
  EXPECT_EQ(0xEE, b[size]);
}

TEST(DialogBuilder, NoFontWithoutDsSetfontAndRefusals) {
  // Point size and face are given on purpose: without DS_SETFONT in the style they must not reach
  // the template.
  const WIN16DLGDESC plain = {WS_POPUP, 0, 0, 10, 10, nullptr, "MyClass", nullptr, 8, "Fx",
                              nullptr, 0};
  // style 4 + count 1 + geometry 8 + menu 1 + "MyClass" 8 + caption 1: no font fields.
  EXPECT_EQ(23u, Win16BuildDialog(&plain, nullptr, 0));

  // The predefined control classes are numbered 0x80 to 0x85, so 0x90 names none of them.
  const WIN16DLGITEM badClass[] = {{0, 0, 1, 1, 1, 0, MAKEINTRESOURCE(0x90), "x"}};
  WIN16DLGDESC withBadClass = plain;
  withBadClass.items = badClass;
  withBadClass.itemCount = 1;
  WIN16DLGDESC tooMany = plain;
  std::vector<WIN16DLGITEM> many(256, WIN16DLGITEM{0, 0, 1, 1, 1, 0, WIN16_DLGCLASS_STATIC, ""});
  tooMany.items = many.data();
  // The template stores the item count in one byte, so 255 is the most it can hold. The refusal
  // here and the success with 255 below mark both sides of that limit.
  tooMany.itemCount = 256;
  EXPECT_EQ(0u, Win16BuildDialog(&withBadClass, nullptr, 0));
  EXPECT_EQ(0u, Win16BuildDialog(&tooMany, nullptr, 0));
  tooMany.itemCount = 255;
  EXPECT_NE(0u, Win16BuildDialog(&tooMany, nullptr, 0));
}

// A space stands for a clear pixel, so tests start from an empty square and draw only what they
// need.
std::vector<std::string> ClearPicture() {
  return std::vector<std::string>(WIN16_CURSOR_PIXELS, std::string(WIN16_CURSOR_PIXELS, ' '));
}

// The picture needs at least WIN16_CURSOR_PIXELS rows, as the loop reads that many. Returns the
// builder's byte count, or 0 for a refused picture.
DWORD BuildCursor(const std::vector<std::string>& picture, int x, int y, std::vector<BYTE>* out) {
  const char* rows[WIN16_CURSOR_PIXELS];
  for (int i = 0; i < WIN16_CURSOR_PIXELS; i++)
    rows[i] = picture[i].c_str();
  // Filled afresh for each call, so a caller can see from a surviving 0xEE that nothing was
  // written.
  out->assign(WIN16_CURSOR_BYTES, 0xEE);
  return Win16BuildCursor(rows, x, y, out->data(), (DWORD)out->size());
}

// Header 0..51 (hot spot, bitmap header at 4, colours at 44), XOR mask at 52, AND mask at
// 180, each 32 rows of 4 bytes with the bottom row first.
TEST(CursorBuilder, MasksBottomUpWithBlackWhiteAndClear) {
  std::vector<std::string> picture = ClearPicture();
  // '#' is black and '.' is white. The top row differs from the solid bottom row, so a mask stored
  // the wrong way up would show.
  picture[0] = "#." + std::string(30, ' ');
  picture[31] = std::string(32, '#');
  std::vector<BYTE> b;
  // 52 bytes of header and two masks of 32 rows by 4 bytes: 52 + 128 + 128.
  ASSERT_EQ(308u, BuildCursor(picture, 3, 4, &b));
  EXPECT_EQ(3, WordAt(b, 0));
  EXPECT_EQ(4, WordAt(b, 2));
  EXPECT_EQ(40u, DwordAt(b, 4));
  EXPECT_EQ(32u, DwordAt(b, 8));
  // The bitmap header counts the rows of both masks, 32 + 32.
  EXPECT_EQ(64u, DwordAt(b, 12)) << "height doubled";
  EXPECT_EQ(1, WordAt(b, 16));
  EXPECT_EQ(1, WordAt(b, 18));
  EXPECT_EQ(0x00000000u, DwordAt(b, 44)) << "colour 0 black";
  EXPECT_EQ(0x00FFFFFFu, DwordAt(b, 48)) << "colour 1 white";
  // The top row is the last of the 32 stored, 31 rows of four bytes after the start of each mask:
  // 176 and 304.
  const size_t xorTop = 52 + 31 * 4, andTop = 180 + 31 * 4;
  EXPECT_EQ(0x40, b[xorTop]) << "white pixel 1 of the top row";
  // The leftmost pixel is the highest bit, and a set AND bit means clear. With pixels 0 and 1
  // drawn the byte is 0011 1111.
  EXPECT_EQ(0x3F, b[andTop]) << "pixels 0 and 1 drawn, the rest clear";
  EXPECT_EQ(0xFF, b[andTop + 1]);
  EXPECT_EQ(0u, DwordAt(b, 52)) << "bottom row black: XOR 0";
  EXPECT_EQ(0u, DwordAt(b, 180)) << "bottom row black: AND 0";
  EXPECT_EQ(0xFFFFFFFFu, DwordAt(b, 180 + 4)) << "a clear row";
}

TEST(CursorBuilder, RefusesBadPictures) {
  std::vector<BYTE> b;
  std::vector<std::string> shortRow = ClearPicture(), badChar = ClearPicture();
  shortRow[5].pop_back();
  badChar[9][3] = 'x';
  EXPECT_EQ(0u, BuildCursor(shortRow, 0, 0, &b));
  EXPECT_EQ(0u, BuildCursor(badChar, 0, 0, &b));
  // Hot spot coordinates run from 0 to 31, so 32 and -1 are the nearest values outside.
  EXPECT_EQ(0u, BuildCursor(ClearPicture(), 32, 0, &b)) << "hot spot outside";
  EXPECT_EQ(0u, BuildCursor(ClearPicture(), 0, -1, &b));
  EXPECT_EQ(0xEE, b[0]) << "nothing written";
}

TEST(CursorBuilder, GroupNamesTheCursorResource) {
  // A six-byte header (type 2, one entry) and a 14-byte entry: width 32, doubled height 64, one
  // plane, one bit, the cursor's size 0x0134 = 308, and its number 0x2710 = 10000.
  const BYTE expected[] = {0, 0, 2, 0, 1, 0,  32, 0, 64, 0, 1, 0, 1, 0,
                           0x34, 0x01, 0, 0,  0x10, 0x27};
  BYTE b[sizeof expected];
  ASSERT_EQ(sizeof expected, Win16BuildCursorGroup(10000, b, sizeof b));
  EXPECT_EQ(0, memcmp(expected, b, sizeof b));
}

// Version queries on the test module's block.
class VersionQuery : public ::testing::Test {
 protected:
  void SetUp() override {
    HostClearDebugOutput();
    // Starts at a value other than 0, so the check below proves that the call wrote it.
    DWORD handle = 99;
    DWORD size = GetFileVersionInfoSize("TESTMOD.DLL", &handle);
    ASSERT_NE(0u, size);
    EXPECT_EQ(0u, handle);
    block_.assign(size, 0);
    ASSERT_TRUE(GetFileVersionInfo("TESTMOD.DLL", 0, size, block_.data()));
  }
  std::vector<BYTE> block_;
};

TEST_F(VersionQuery, TheFileIsNotKeptLoadedNorStarted) {
  // SetUp has already queried the file twice, so a reference kept by either call would show here.
  EXPECT_EQ(0, GetModuleHandle("TESTMOD"));
  EXPECT_EQ(std::string::npos, std::string(HostDebugOutput()).find("LibMain"));
}

TEST_F(VersionQuery, FixedInfoAndTranslation) {
  void* value = nullptr;
  UINT len = 0;
  ASSERT_TRUE(VerQueryValue(block_.data(), "\\", &value, &len));
  ASSERT_EQ(sizeof(VS_FIXEDFILEINFO), len);
  const VS_FIXEDFILEINFO* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(VS_FFI_SIGNATURE, fixed->dwSignature);
  // Each half of the doubleword is one part of the version: these two values together read
  // 1.2.3.4.
  EXPECT_EQ(0x00010002u, fixed->dwFileVersionMS);
  EXPECT_EQ(0x00030004u, fixed->dwFileVersionLS);
  EXPECT_EQ(0x00050006u, fixed->dwProductVersionMS);
  EXPECT_EQ(VFT_DLL, fixed->dwFileType);

  ASSERT_TRUE(VerQueryValue(block_.data(), "\\VarFileInfo\\Translation", &value, &len));
  ASSERT_EQ(4u, len);
  const WORD* translation = static_cast<const WORD*>(value);
  EXPECT_EQ(0x0409, translation[0]);
  EXPECT_EQ(1252, translation[1]);
}

TEST_F(VersionQuery, StringsByPath) {
  // An empty string is found, with length 1 for its terminator, while a missing one fails. Paths
  // ignore letter case but need whole names, so "Product" does not find "ProductName". A node with
  // no value of its own, such as StringFileInfo, fails too.
  struct Case {
    const char* path;
    const char* value;  // null: the query fails
  } cases[] = {
      {"\\StringFileInfo\\040904E4\\ProductName", "TESTMOD"},
      {"\\stringfileinfo\\040904e4\\productname", "TESTMOD"},
      {"\\StringFileInfo\\040904E4\\OriginalFilename", "TESTMOD.DLL"},
      {"\\StringFileInfo\\040904E4\\CompanyName", "Test Works"},
      {"\\StringFileInfo\\040904E4\\LegalTrademarks", ""},
      {"\\StringFileInfo\\040904E4\\Comments", nullptr},
      {"\\StringFileInfo\\040704E4\\ProductName", nullptr},
      {"\\StringFileInfo\\040904E4\\Product", nullptr},
      {"\\StringFileInfo", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Neither start value is a possible answer, so a failed query must be seen to reset both.
    void* value = reinterpret_cast<void*>(1);
    UINT len = 77;
    BOOL found = VerQueryValue(block_.data(), c.path, &value, &len);
    if (c.value == nullptr) {
      EXPECT_FALSE(found);
      EXPECT_EQ(nullptr, value);
      EXPECT_EQ(0u, len);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_STREQ(c.value, static_cast<const char*>(value));
    EXPECT_EQ(strlen(c.value) + 1, len) << "the length counts the NUL";
  }
}

TEST_F(VersionQuery, DamagedBlocksFailSafely) {
  void* value = nullptr;
  UINT len = 0;
  // Each kind of damage gets its own copy of the block, so one cannot hide another. The first cuts
  // the root to 40 bytes, though key and fixed info need 72.
  std::vector<BYTE> cut = block_;
  cut[0] = 40;  // the root ends inside the fixed info
  cut[1] = 0;
  EXPECT_FALSE(VerQueryValue(cut.data(), "\\", &value, &len));
  std::vector<BYTE> overlong = block_;
  // With the next byte this makes the length 0x7FFF, or 32,767.
  overlong[72] = 0xFF;  // StringFileInfo claims more than its parent holds
  overlong[73] = 0x7F;
  EXPECT_FALSE(
      VerQueryValue(overlong.data(), "\\StringFileInfo\\040904E4\\ProductName", &value, &len));
  std::vector<BYTE> renamed = block_;
  // Offset 4 is the first letter of the root's key, after the two length words.
  renamed[4] = 'X';
  EXPECT_FALSE(VerQueryValue(renamed.data(), "\\", &value, &len)) << "not a version block";
}

TEST(VersionFiles, MissingFilesAndSmallBuffers) {
  DWORD handle = 0;
  EXPECT_EQ(0u, GetFileVersionInfoSize("NOSUCH.DLL", &handle));
  BYTE buf[8];
  memset(buf, 0xEE, sizeof buf);
  EXPECT_FALSE(GetFileVersionInfo("NOSUCH.DLL", 0, sizeof buf, buf));
  EXPECT_FALSE(GetFileVersionInfo("TESTMOD.DLL", 0, sizeof buf, buf)) << "too small";
  EXPECT_EQ(0xEE, buf[0]) << "nothing written";
}

TEST(VersionFiles, ALoadedModuleIsQueriedInPlace) {
  HINSTANCE inst = LoadLibrary("TESTMOD.DLL");
  ASSERT_GE(inst, 32);
  // Passing null for the handle is allowed when the caller does not want it.
  DWORD size = GetFileVersionInfoSize("TESTMOD.DLL", nullptr);
  EXPECT_NE(0u, size);
  EXPECT_EQ(1, GetModuleUsage(inst)) << "no extra reference";
  FreeLibrary(inst);
}

}  // namespace
