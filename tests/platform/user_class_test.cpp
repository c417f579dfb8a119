// Window classes: registration per instance, global classes, duplicate names, letter case,
// unregistering while windows exist, GetClassInfo, GetClassName and the class fields.
#include <string.h>

#include "tests/platform/user_test_support.h"

using namespace usertest;

namespace {

// Checks how window classes are registered, found and removed, by registering small variations of
// one description and reading the results back. Class() supplies that description, with 8 class
// bytes, 2 window bytes and fixed cursor and brush values that later assertions rely on. Tests
// change one field or the owning instance, register the class, and look it up through windows or
// GetClassInfo. Each registered class is removed by its own test, after its windows are destroyed,
// because unregistering fails while any remain.
class UserClasses : public UserTest {
protected:
  WNDCLASS Class(const char* name, UINT style = 0, HINSTANCE inst = 0) {
    WNDCLASS wc = {};
    wc.style = style;
    wc.lpfnWndProc = LoggingProc;
    wc.cbClsExtra = 8;
    wc.cbWndExtra = 2;
    wc.hInstance = inst;
    wc.hCursor = LoadCursor(0, IDC_IBEAM);
    // System colours are passed as index plus one, so that colour index 0 isn't mistaken for a
    // null brush.
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    return wc;
  }
};

TEST_F(UserClasses, DuplicateNamesFailWhateverTheirCase) {
  WNDCLASS wc = Class("UserClassDup");
  ATOM atom = RegisterClass(&wc);
  ASSERT_NE(0, atom);
  WNDCLASS again = Class("USERCLASSDUP");
  EXPECT_EQ(0, RegisterClass(&again));
  HWND hwnd = Make(WS_POPUP, 0, 0, 10, 10, 0, 0, nullptr, "userclassdup");
  EXPECT_NE(0, hwnd);
  // The atom returned by registration works in place of the class name.
  HWND byAtom = Make(WS_POPUP, 0, 0, 10, 10, 0, 0, nullptr, MAKEINTATOM(atom));
  EXPECT_NE(0, byAtom);
  char name[32];
  // The length leaves out the null, and the name has its registered spelling, not the one used to
  // create the window.
  EXPECT_EQ(12, GetClassName(hwnd, name, sizeof name));
  EXPECT_STREQ("UserClassDup", name);
  // A buffer of 5 holds four characters and the null.
  EXPECT_EQ(4, GetClassName(hwnd, name, 5));
  EXPECT_STREQ("User", name);
  DestroyWindow(hwnd);
  DestroyWindow(byAtom);
  EXPECT_TRUE(UnregisterClass("userCLASSdup", 0));
}

TEST_F(UserClasses, UnregisterFailsWhileWindowsOfTheClassExist) {
  WNDCLASS wc = Class("UserClassBusy");
  ASSERT_NE(0, RegisterClass(&wc));
  HWND hwnd = Make(WS_POPUP, 0, 0, 10, 10, 0, 0, nullptr, "UserClassBusy");
  ASSERT_NE(0, hwnd);
  EXPECT_FALSE(UnregisterClass("UserClassBusy", 0));
  DestroyWindow(hwnd);
  EXPECT_TRUE(UnregisterClass("UserClassBusy", 0));
  // The class is already gone, so a second removal fails, and so does creating a window from it.
  EXPECT_FALSE(UnregisterClass("UserClassBusy", 0));
  EXPECT_EQ(0, Make(WS_POPUP, 0, 0, 10, 10, 0, 0, nullptr, "UserClassBusy"));
}

TEST_F(UserClasses, ALocalClassBelongsToItsInstanceAGlobalOneToAll) {
  HINSTANCE lib = LoadLibrary("TESTMOD.DLL");
  // LoadLibrary reports errors as values below 32.
  ASSERT_GE(lib, 32);
  WNDCLASS local = Class("UserClassLocal", 0, lib);
  WNDCLASS global = Class("UserClassGlobal", CS_GLOBALCLASS, lib);
  ASSERT_NE(0, RegisterClass(&local));
  ASSERT_NE(0, RegisterClass(&global));
  // From the program's instance only the global class is found.
  EXPECT_EQ(0, Make(WS_POPUP, 0, 0, 10, 10, 0, 0, nullptr, "UserClassLocal"));
  HWND g = Make(WS_POPUP, 0, 0, 10, 10, 0, 0, nullptr, "UserClassGlobal");
  EXPECT_NE(0, g);
  // Created directly so that the library's instance can be passed, under which the local class is
  // found.
  HWND l = CreateWindow("UserClassLocal", "", WS_POPUP, 0, 0, 1, 1, 0, 0, lib, nullptr);
  EXPECT_NE(0, l);
  Track(l);
  // A second global class of that name is refused; a local one of the program shadows
  // the global class for the program only, since an instance's own classes come first.
  WNDCLASS clash = Class("UserClassGlobal", CS_GLOBALCLASS);
  EXPECT_EQ(0, RegisterClass(&clash));
  WNDCLASS shadow = Class("UserClassGlobal");
  // A different size marks this class, so GCW_CBWNDEXTRA tells which of the two a window was made
  // from: 6 for the shadow, 2 for the global one.
  shadow.cbWndExtra = 6;
  ASSERT_NE(0, RegisterClass(&shadow));
  HWND shadowed = Make(WS_POPUP, 0, 0, 10, 10, 0, 0, nullptr, "UserClassGlobal");
  EXPECT_EQ(6, GetClassWord(shadowed, GCW_CBWNDEXTRA));
  // The earlier window stays with the class it was created from.
  EXPECT_EQ(2, GetClassWord(g, GCW_CBWNDEXTRA));
  DestroyWindow(shadowed);
  // Instance 0 removes the program's own class; the library's global class survives and is removed
  // below.
  EXPECT_TRUE(UnregisterClass("UserClassGlobal", 0));
  // The same local name may be registered by another instance without a clash.
  WNDCLASS sameLocalName = Class("UserClassLocal");
  EXPECT_NE(0, RegisterClass(&sameLocalName));
  EXPECT_TRUE(UnregisterClass("UserClassLocal", 0));
  DestroyWindow(g);
  DestroyWindow(l);
  // The library's classes go after their windows and before the library itself is freed.
  EXPECT_TRUE(UnregisterClass("UserClassLocal", lib));
  EXPECT_TRUE(UnregisterClass("UserClassGlobal", lib));
  FreeLibrary(lib);
}

TEST_F(UserClasses, IncompleteDescriptionsAreRefused) {
  // Each description has a single defect, so a refusal can be put down to that field.
  WNDCLASS noName = Class(nullptr);
  WNDCLASS noProc = Class("UserClassNoProc");
  noProc.lpfnWndProc = nullptr;
  WNDCLASS negative = Class("UserClassNegative");
  negative.cbWndExtra = -1;
  for (WNDCLASS* wc : {&noName, &noProc, &negative}) {
    // The class without a name needs substitute text for the trace.
    SCOPED_TRACE(wc->lpszClassName ? wc->lpszClassName : "(null)");
    EXPECT_EQ(0, RegisterClass(wc));
  }
}

TEST_F(UserClasses, ClassInfoAndFieldsReadBackTheRegistration) {
  WNDCLASS wc = Class("UserClassInfo", CS_DBLCLKS);
  ASSERT_NE(0, RegisterClass(&wc));
  WNDCLASS info;
  ASSERT_TRUE(GetClassInfo(0, "USERCLASSINFO", &info));
  EXPECT_EQ((UINT)CS_DBLCLKS, info.style);
  EXPECT_EQ(LoggingProc, info.lpfnWndProc);
  EXPECT_EQ(8, info.cbClsExtra);
  EXPECT_EQ(2, info.cbWndExtra);
  EXPECT_EQ(GetModuleHandle(NULL), info.hInstance); // instance 0 means the program
  EXPECT_STREQ("UserClassInfo", info.lpszClassName);
  EXPECT_FALSE(GetClassInfo(0, "UserClassMissing", &info));
  HWND hwnd = Make(WS_POPUP, 0, 0, 10, 10, 0, 0, nullptr, "UserClassInfo");
  EXPECT_EQ(COLOR_BTNFACE + 1, GetClassWord(hwnd, GCW_HBRBACKGROUND));
  EXPECT_EQ(LoadCursor(0, IDC_IBEAM), GetClassWord(hwnd, GCW_HCURSOR));
  EXPECT_EQ(CS_DBLCLKS, GetClassWord(hwnd, GCW_STYLE));
  EXPECT_EQ(2, GetClassWord(hwnd, GCW_CBWNDEXTRA));
  EXPECT_EQ((LONG)LoggingProc, GetClassLong(hwnd, GCL_WNDPROC));
  // Returns the previous word, so 0 also shows that the extra bytes start out cleared. Offset 6 is
  // the last that fits: the word fills bytes 6 and 7 of 8.
  EXPECT_EQ(0, SetClassWord(hwnd, 6, 0xBEEF));
  EXPECT_EQ(0xBEEF, GetClassWord(hwnd, 6));
  // Cleared first so that the message found below can only come from the read at offset 7.
  HostClearDebugOutput();
  EXPECT_EQ(0, GetClassWord(hwnd, 7)); // the word would end past the 8 bytes
  EXPECT_NE(nullptr, strstr(HostDebugOutput(), "out of range"));
  DestroyWindow(hwnd);
  EXPECT_TRUE(UnregisterClass("UserClassInfo", 0));
}

TEST_F(UserClasses, SystemClassesAreThereForEveryone) {
  WNDCLASS info;
  EXPECT_TRUE(GetClassInfo(0, "button", &info));
  EXPECT_TRUE(GetClassInfo(0, "Static", &info));
  // The program can look up a system class but not unregister it.
  EXPECT_FALSE(UnregisterClass("BUTTON", 0));
}

} // namespace
