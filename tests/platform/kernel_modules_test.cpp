// Modules: LoadLibrary's name mapping and search, the entry routine and WEP, reference
// counts, unloading and loading again, GetProcAddress by name and ordinal, module handles
// and file names. The test module (libtestmod.so, beside this program) records its calls.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

// The fixture's tests load the test module through LoadLibrary and judge the result from two
// sources. While the module is loaded, its exported variables are read through Exported. After an
// unload those are gone, so the lines it wrote to the debug output show whether LibMain and WEP
// ran. SetUp clears that log, so counts start from zero. A test must free as often as it loads,
// because TearDown fails it while the module can still be found.
const char kTestModule[] = "TESTMOD.DLL";

// Counts overlapping matches too, as the search resumes one character after the last hit: "aa"
// occurs twice in "aaa". A shorter part also matches longer lines, so "testmod: WEP" counts
// "testmod: WEP(0)" as well.
int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    n++;
  return n;
}

// T is the type of the exported object, or void for a routine's bare address. The result is null
// when GetProcAddress finds nothing, and it points into the module, so it must not be used after
// the last FreeLibrary.
template <typename T>
T* Exported(HINSTANCE inst, const char* name) {
  return reinterpret_cast<T*>(reinterpret_cast<void*>(GetProcAddress(inst, name)));
}

// Cuts the program's path before its last slash: "/a/b/tests" gives "/a/b". A failed query gives
// an empty string.
std::string ProgramFolder() {
  char path[4096];
  int n = GetModuleFileName(GetModuleHandle(nullptr), path, sizeof path);
  std::string s(path, n > 0 ? (size_t)n : 0);
  return s.substr(0, s.rfind('/'));
}

class Modules : public ::testing::Test {
 protected:
  void SetUp() override {
    // A value left in the environment would make LibMain refuse the next test's load.
    unsetenv("WIN16_TESTMOD_REFUSE");
    HostClearDebugOutput();
  }
  void TearDown() override {
    unsetenv("WIN16_TESTMOD_REFUSE");
    // Runs even when an ASSERT ended the test early, so a leaked reference is reported against the
    // test that took it.
    EXPECT_EQ(0, GetModuleHandle("TESTMOD")) << "a test left the module loaded";
  }
};

TEST_F(Modules, FirstLoadRunsLibMainWithInstanceHeapAndCommandLine) {
  HINSTANCE inst = LoadLibrary(kTestModule);
  ASSERT_GE(inst, 32) << HostDebugOutput();
  EXPECT_EQ(1, inst & 1) << "instance handles are odd";
  EXPECT_GE(inst, 0xC001);
  // Has to be an ASSERT, since the next line dereferences the pointer.
  ASSERT_NE(nullptr, Exported<int>(inst, "TestModLibMainCalls"));
  EXPECT_EQ(1, *Exported<int>(inst, "TestModLibMainCalls"));
  EXPECT_EQ(inst, *Exported<HINSTANCE>(inst, "TestModInstance"));
  EXPECT_NE(0, *Exported<WORD>(inst, "TestModDataSeg"));
  EXPECT_EQ(1024, *Exported<WORD>(inst, "TestModHeapSize"));
  EXPECT_STREQ("", Exported<char>(inst, "TestModCmdLine"));
  EXPECT_EQ(1, GetModuleUsage(inst));
  FreeLibrary(inst);
}

TEST_F(Modules, LoadingTwiceCountsAndOnlyTheLastFreeRunsWep) {
  HINSTANCE first = LoadLibrary(kTestModule);
  ASSERT_GE(first, 32);
  HINSTANCE second = LoadLibrary(kTestModule);
  EXPECT_EQ(first, second);
  EXPECT_EQ(2, GetModuleUsage(first));
  EXPECT_EQ(1, *Exported<int>(first, "TestModLibMainCalls")) << "LibMain runs once";

  FreeLibrary(first);
  EXPECT_EQ(1, GetModuleUsage(first));
  EXPECT_EQ(0, CountOf(HostDebugOutput(), "testmod: WEP"));
  FreeLibrary(first);
  // Only the log can tell this now, as the module's own variables went with it.
  EXPECT_EQ(1, CountOf(HostDebugOutput(), "testmod: WEP(0)"));
  EXPECT_EQ(0, GetModuleUsage(first));
  EXPECT_EQ(nullptr, GetProcAddress(first, "TestModAdd")) << "the instance is gone";
}

TEST_F(Modules, UnloadedLibraryLoadsAgainFresh) {
  HINSTANCE inst = LoadLibrary(kTestModule);
  ASSERT_GE(inst, 32);
  FreeLibrary(inst);
  HINSTANCE again = LoadLibrary(kTestModule);
  ASSERT_GE(again, 32);
  // The counter lives in the module's data, so it would read 2 had the object stayed mapped
  // between the loads.
  EXPECT_EQ(1, *Exported<int>(again, "TestModLibMainCalls"))
      << "the object was really unloaded: its data starts over";
  EXPECT_EQ(2, CountOf(HostDebugOutput(), "testmod: LibMain"));
  FreeLibrary(again);
  EXPECT_EQ(2, CountOf(HostDebugOutput(), "testmod: WEP(0)"));
}

TEST_F(Modules, LibMainRefusingFailsTheLoad) {
  setenv("WIN16_TESTMOD_REFUSE", "1", 1);
  HINSTANCE refused = LoadLibrary(kTestModule);
  EXPECT_LT(refused, 32);
  EXPECT_NE(0, refused) << "a refusal is not an out-of-memory";
  EXPECT_EQ(0, GetModuleHandle("TESTMOD"));
  EXPECT_EQ(0, CountOf(HostDebugOutput(), "testmod: WEP")) << "no WEP for a refused load";
  // The second load must see the variable gone. Its success shows that a refused load leaves
  // nothing behind to block a later one.
  unsetenv("WIN16_TESTMOD_REFUSE");
  HINSTANCE inst = LoadLibrary(kTestModule);
  ASSERT_GE(inst, 32);
  EXPECT_EQ(1, *Exported<int>(inst, "TestModLibMainCalls"));
  FreeLibrary(inst);
}

TEST_F(Modules, NamesMapToTheSameSharedObject) {
  const std::string beside = ProgramFolder() + "/libtestmod.so";
  const char* names[] = {"TESTMOD.DLL", "testmod.dll", "TestMod", "libtestmod.so", beside.c_str()};
  HINSTANCE inst = LoadLibrary(kTestModule);
  ASSERT_GE(inst, 32);
  // Follows the expected count: 1 after the first load, then 6 after the five names. The loop at
  // the end tests 6 down to 1 and so frees six times, once for each load.
  int usage = 1;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(inst, LoadLibrary(name));
    EXPECT_EQ(++usage, GetModuleUsage(inst));
  }
  EXPECT_EQ(inst, GetModuleHandle("TESTMOD"));
  EXPECT_EQ(inst, GetModuleHandle("testmod.dll"));
  while (usage-- > 0)
    FreeLibrary(inst);
}

TEST_F(Modules, LoadFailuresGiveCodesBelowThirtyTwo) {
  // A writable array, because mkstemp puts the real name in place of the X's.
  char junk[] = "/tmp/win16-kernel-XXXXXX";
  int fd = mkstemp(junk);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(9, write(fd, "not an so", 9));
  close(fd);
  // Code 2 stands for a file that is not found, the empty name included. The junk file exists but
  // is no shared object, so it gives 11 instead.
  struct Case {
    const char* name;
    HINSTANCE code;
  } cases[] = {{"NOSUCH.DLL", 2}, {"/no/such/folder/libx.so", 2}, {"", 2}, {junk, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.code, LoadLibrary(c.name));
  }
  EXPECT_EQ(2, LoadLibrary(nullptr));
  unlink(junk);
}

TEST_F(Modules, GetProcAddressByNameAndOrdinal) {
  HINSTANCE inst = LoadLibrary(kTestModule);
  ASSERT_GE(inst, 32);
  typedef int (*AddProc)(int, int);
  AddProc byName = reinterpret_cast<AddProc>(Exported<void>(inst, "TestModAdd"));
  // MAKEINTRESOURCE carries the number in the pointer value itself, so there is no string behind
  // this name.
  AddProc byOrdinal = reinterpret_cast<AddProc>(Exported<void>(inst, MAKEINTRESOURCE(2)));
  ASSERT_NE(nullptr, byName);
  EXPECT_EQ(byName, byOrdinal);
  EXPECT_EQ(5, byOrdinal(2, 3));
  EXPECT_EQ(GetProcAddress(inst, "WEP"), GetProcAddress(inst, MAKEINTRESOURCE(1)));
  EXPECT_EQ(GetProcAddress(inst, "TestModName"), GetProcAddress(inst, MAKEINTRESOURCE(3)));
  EXPECT_EQ(nullptr, GetProcAddress(inst, MAKEINTRESOURCE(9))) << "no such ordinal";
  EXPECT_EQ(nullptr, GetProcAddress(inst, "NoSuchExport"));
  // Leaves the bad handle below as the only possible source of the "GetProcAddress" line.
  HostClearDebugOutput();
  EXPECT_EQ(nullptr, GetProcAddress(0xE0F1, "TestModAdd")) << "not a module";
  EXPECT_NE(std::string::npos, std::string(HostDebugOutput()).find("GetProcAddress"));
  FreeLibrary(inst);
}

TEST_F(Modules, ProgramInstanceAndFileNames) {
  HMODULE program = GetModuleHandle(nullptr);
  EXPECT_EQ(1, program & 1);
  EXPECT_EQ(program, GetModuleHandle(nullptr));
  EXPECT_EQ(1, GetModuleUsage(program));

  char path[512];
  int n = GetModuleFileName(program, path, sizeof path);
  EXPECT_EQ(lstrlen(path), n);
  EXPECT_NE(nullptr, strstr(path, "platform_tests")) << path;

  HINSTANCE inst = LoadLibrary(kTestModule);
  ASSERT_GE(inst, 32);
  n = GetModuleFileName(inst, path, sizeof path);
  std::string file(path);
  EXPECT_EQ(ProgramFolder() + "/libtestmod.so", file) << "found beside the program";
  // Eight bytes hold seven characters and the terminator, and the returned length leaves the
  // terminator out. The full name is still in path for the comparison.
  char small[8];
  EXPECT_EQ(7, GetModuleFileName(inst, small, sizeof small)) << "cut and terminated";
  EXPECT_EQ(std::string(path, 7), small);
  FreeLibrary(inst);
  HostClearDebugOutput();
  EXPECT_EQ(0, GetModuleFileName(inst, path, sizeof path));
  EXPECT_NE(std::string::npos, std::string(HostDebugOutput()).find("not a module"));
}

TEST_F(Modules, FreeLibraryOfANonLibraryWarns) {
  FreeLibrary(0xE0F3);
  // The program's own handle is valid but is no library: the call must warn like the one above and
  // leave the usage count at 1.
  FreeLibrary(GetModuleHandle(nullptr));
  EXPECT_EQ(2, CountOf(HostDebugOutput(), "FreeLibrary"));
  EXPECT_EQ(1, GetModuleUsage(GetModuleHandle(nullptr)));
}

TEST(ProcInstances, MakeProcInstanceGivesTheRoutineBack) {
  // GetTickCount serves only as a routine with an address; it is not called here.
  FARPROC proc = reinterpret_cast<FARPROC>(&GetTickCount);
  FARPROC thunk = MakeProcInstance(proc, GetModuleHandle(nullptr));
  EXPECT_EQ(proc, thunk);
  FreeProcInstance(thunk);
}

}  // namespace
