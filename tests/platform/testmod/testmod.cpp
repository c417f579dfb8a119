// A small module for the platform tests: it records how the platform calls its entry
// points, exports routines by name and ordinal, and carries resources built with the
// win16res.h builders. LibMain refuses to load while WIN16_TESTMOD_REFUSE is set.
#include <stdlib.h>

#include "win16mod.h"
#include "win16res.h"
#include "windows.h"

extern "C" {

// Gives the platform a loadable library whose behaviour can be observed from outside. LibMain
// stores its arguments in variables with C linkage, and both LibMain and WEP write to the debug
// output. The export table pairs ordinals with names and ends with a zero entry. Resources take a
// separate path: the first call to Win16ModuleResources has the builders turn the constant
// descriptions into bytes in static buffers, then fills a table that points at them. Later calls
// return that same table.
int TestModLibMainCalls = 0;
HINSTANCE TestModInstance = 0;
WORD TestModDataSeg = 0;
WORD TestModHeapSize = 0;
// The initial text lets a test tell a LibMain that never ran from one that got an empty command
// line.
char TestModCmdLine[32] = "unset";

BOOL FAR PASCAL LibMain(HINSTANCE inst, WORD dataSeg, WORD heapSize, LPSTR cmdLine) {
  // Counting and recording come before the refusal check, so a refused load leaves its traces too.
  TestModLibMainCalls++;
  TestModInstance = inst;
  TestModDataSeg = dataSeg;
  TestModHeapSize = heapSize;
  // Copies at most 31 characters and the terminating null; a longer command line is cut.
  lstrcpyn(TestModCmdLine, cmdLine, sizeof TestModCmdLine);
  // The variable's presence decides, not its value: setting it to 0 refuses as well. A refused
  // load returns before the debug line is written.
  if (getenv("WIN16_TESTMOD_REFUSE") != nullptr)
    return 0;
  OutputDebugString("testmod: LibMain\n");
  return 1;
}

int FAR PASCAL WEP(int exitCode) {
  // The longest line, with exit code -2147483648, takes 26 characters and a null.
  char line[64];
  wsprintf(line, "testmod: WEP(%d)\n", exitCode);
  OutputDebugString(line);
  return 1;
}

int FAR PASCAL TestModAdd(int a, int b) {
  return a + b;
}

LPCSTR FAR PASCAL TestModName(void) {
  return "TESTMOD";
}

// extern: a const object at namespace scope would otherwise stay internal to this file.
extern const WIN16EXPORT Win16ModuleExports[] = {
    {1, "WEP"}, {2, "TestModAdd"}, {3, "TestModName"}, {0, nullptr}};

}  // extern "C"

namespace {

// Its size in the table comes from sizeof, so the resource is 17 bytes: 16 characters and the
// null.
const char kGreeting[] = "hello, resources";
// Backs two resources, one with all five bytes and one with the first three, so a resource's size
// must come from its table entry.
const BYTE kNumbered[] = {1, 2, 3, 4, 5};

const WIN16VERSTRING kVersionStrings[] = {
    {"CompanyName", "Test Works"}, {"FileVersion", "1.2.3"}, {"ProductName", "TESTMOD"},
    {"OriginalFilename", "TESTMOD.DLL"}, {"LegalTrademarks", ""}};

// The key "040904E4" repeats the last two fields in hexadecimal: language 0x0409 and code page
// 1252, which is 0x04E4. Change them together.
const WIN16VERSIONDESC kVersion = {
    0x00010002, 0x00030004, 0x00050006, 0x00070008, VS_FFI_FILEFLAGSMASK, 0,
    VOS_DOS_WINDOWS16, VFT_DLL, VFT2_UNKNOWN, "040904E4", kVersionStrings,
    sizeof kVersionStrings / sizeof kVersionStrings[0], 0x0409, 1252};

const WIN16DLGITEM kDialogItems[] = {
    {10, 10, 80, 8, 100, SS_LEFT | WS_CHILD | WS_VISIBLE, WIN16_DLGCLASS_STATIC, "Working"},
    {30, 30, 40, 14, IDCANCEL, BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE | WS_TABSTOP,
     WIN16_DLGCLASS_BUTTON, "Cancel"}};

// The final 2 is the number of entries in kDialogItems and is written by hand, so it must follow
// any change to that array.
const WIN16DLGDESC kDialog = {
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION, 20, 20, 100, 60, nullptr, nullptr,
    "Test dialog", 8, "Fixed", kDialogItems, 2};

// An arrow: black outline, white inside, clear around; hot spot at its tip.
const char* const kArrow[WIN16_CURSOR_PIXELS] = {
    "#                               ", "##                              ",
    "#.#                             ", "#..#                            ",
    "#...#                           ", "#....#                          ",
    "#.....#                         ", "#......#                        ",
    "#.......#                       ", "#........#                      ",
    "#.....#####                     ", "#..#..#                         ",
    "#.# #..#                        ", "##  #..#                        ",
    "#    #..#                       ", "     #..#                       ",
    "      #..#                      ", "      ####                      ",
    "                                ", "                                ",
    "                                ", "                                ",
    "                                ", "                                ",
    "                                ", "                                ",
    "                                ", "                                ",
    "                                ", "                                ",
    "                                ", "                                "};

// The resource table keeps pointers into these buffers, so they need static storage.
BYTE g_version[1024];
BYTE g_dialog[512];
BYTE g_cursor[WIN16_CURSOR_BYTES];
BYTE g_cursorGroup[WIN16_CURSOR_GROUP_BYTES];
WIN16RESOURCE g_resources[8];

void BuildResources() {
  // The builders run before the table is set up because its entries need the sizes they return.
  DWORD versionSize = Win16BuildVersionInfo(&kVersion, g_version, sizeof g_version);
  DWORD dialogSize = Win16BuildDialog(&kDialog, g_dialog, sizeof g_dialog);
  DWORD cursorSize = Win16BuildCursor(kArrow, 0, 0, g_cursor, sizeof g_cursor);
  // The 1 matches the number under which the RT_CURSOR entry is listed below.
  DWORD groupSize = Win16BuildCursorGroup(1, g_cursorGroup, sizeof g_cursorGroup);
  // The row of nulls ends the list. Its length of 8 also appears in g_resources and in the copy
  // loop, so a new resource changes all three.
  const WIN16RESOURCE table[8] = {
      {RT_RCDATA, "Greeting", kGreeting, sizeof kGreeting},
      {RT_RCDATA, MAKEINTRESOURCE(7), kNumbered, sizeof kNumbered},
      {"CUSTOM", "#300", kNumbered, 3},
      {RT_VERSION, MAKEINTRESOURCE(1), g_version, versionSize},
      {RT_DIALOG, "TEST_DIALOG", g_dialog, dialogSize},
      {RT_CURSOR, MAKEINTRESOURCE(1), g_cursor, cursorSize},
      {RT_GROUP_CURSOR, MAKEINTRESOURCE(10000), g_cursorGroup, groupSize},
      {nullptr, nullptr, nullptr, 0}};
  for (int i = 0; i < 8; i++)
    g_resources[i] = table[i];
}

}  // namespace

extern "C" const WIN16RESOURCE* Win16ModuleResources(void) {
  // Building once keeps the bytes behind pointers already handed out from being rewritten.
  static bool built = false;
  if (!built) {
    BuildResources();
    built = true;
  }
  return g_resources;
}
