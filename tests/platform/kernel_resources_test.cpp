// Resources: FindResource by string, number and "#number", LoadResource / LockResource /
// FreeResource counting, SizeofResource, misuse, and resources going with their module.
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "windows.h"
#include "winhost.h"

namespace {

// The tests follow a resource from FindResource through LoadResource and LockResource to
// FreeResource. The fixture loads the test module, keeps its handle in inst_ and then clears the
// debug output, so warnings can be counted from zero. DebugLines counts newline characters, taking
// one line for each warning. Loading a resource again gives the same handle and raises its count,
// and the handle dies with the last FreeResource or with the module.
int DebugLines() {
  int lines = 0;
  for (const char* p = HostDebugOutput(); *p != '\0'; p++)
    lines += *p == '\n';
  return lines;
}

class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    inst_ = LoadLibrary("TESTMOD.DLL");
    ASSERT_GE(inst_, 32);
    // Comes after the load, because the module logs its LibMain call and that line would upset the
    // counts.
    HostClearDebugOutput();
  }
  void TearDown() override {
    // TearDown also runs when the ASSERT in SetUp failed, and then inst_ holds an error code with
    // nothing to free.
    if (inst_ >= 32)
      FreeLibrary(inst_);
  }
  HINSTANCE inst_ = 0;
};

TEST_F(Resources, FindByNameNumberAndHashNumber) {
  struct Case {
    const char* label;
    LPCSTR name;
    LPCSTR type;
    // Zero means that the size is not checked. 17 is the 16 characters of "hello, resources" and
    // the terminator.
    DWORD size;
  } cases[] = {
      {"string name", "Greeting", RT_RCDATA, 17},
      {"name in another case", "GREETING", RT_RCDATA, 17},
      {"number", MAKEINTRESOURCE(7), RT_RCDATA, 5},
      {"#number for a number", "#7", RT_RCDATA, 5},
      {"string type, #name", MAKEINTRESOURCE(300), "custom", 3},
      {"#name as a string", "#300", "CUSTOM", 3},
      {"numbered type as #string", MAKEINTRESOURCE(1), "#16", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    HRSRC res = FindResource(inst_, c.name, c.type);
    ASSERT_NE(0, res);
    if (c.size != 0) {
      EXPECT_EQ(c.size, SizeofResource(inst_, res));
    }
    EXPECT_EQ(res, FindResource(inst_, c.name, c.type)) << "the same entry, the same HRSRC";
  }
}

TEST_F(Resources, MissingResourcesAreNotFound) {
  struct Case {
    const char* label;
    LPCSTR name;
    LPCSTR type;
  } cases[] = {
      {"no such name", "Farewell", RT_RCDATA},
      {"right name, wrong type", "Greeting", RT_DIALOG},
      {"number against a string name", MAKEINTRESOURCE(7), "CUSTOM"},
      {"#7 is not the string 7", "7", RT_RCDATA},
      {"malformed #number", "#7x", RT_RCDATA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(0, FindResource(inst_, c.name, c.type));
  }
  EXPECT_STREQ("", HostDebugOutput()) << "a missing resource is not misuse";
}

TEST_F(Resources, LoadLockAndFreeCount) {
  int blocks = HostGlobalBlocksInUse();
  HRSRC res = FindResource(inst_, "Greeting", RT_RCDATA);
  HGLOBAL data = LoadResource(inst_, res);
  ASSERT_NE(0, data);
  EXPECT_EQ(0, data & 1) << "a global handle";
  // The count is now 2, so the data must survive the first FreeResource below and go with the
  // second.
  EXPECT_EQ(data, LoadResource(inst_, res)) << "loaded twice, one handle";
  const char* bytes = static_cast<const char*>(LockResource(data));
  ASSERT_NE(nullptr, bytes);
  EXPECT_STREQ("hello, resources", bytes);
  EXPECT_EQ(17u, GlobalSize(data));
  UnlockResource(data);
  EXPECT_EQ(blocks, HostGlobalBlocksInUse()) << "resources are not the program's blocks";

  EXPECT_EQ(0, FreeResource(data));
  EXPECT_NE(nullptr, LockResource(data)) << "still loaded once";
  UnlockResource(data);
  EXPECT_EQ(0, FreeResource(data));
  EXPECT_EQ(nullptr, LockResource(data)) << "the last FreeResource drops it";
  EXPECT_NE(0, FreeResource(data));
  // One line from the LockResource and one from the FreeResource that came after the last valid
  // free.
  EXPECT_EQ(2, DebugLines());
}

TEST_F(Resources, ResourceHandlesAreReadOnlyForGlobalCalls) {
  HGLOBAL data = LoadResource(inst_, FindResource(inst_, MAKEINTRESOURCE(7), RT_RCDATA));
  ASSERT_NE(0, data);
  EXPECT_EQ(0, GlobalReAlloc(data, 100, GMEM_MOVEABLE));
  // GlobalFree returns the handle itself when it fails, and 0 when it succeeds.
  EXPECT_EQ(data, GlobalFree(data));
  EXPECT_EQ(5u, GlobalSize(data));
  const BYTE* bytes = static_cast<const BYTE*>(LockResource(data));
  ASSERT_NE(nullptr, bytes);
  EXPECT_EQ(5, bytes[4]);
  UnlockResource(data);
  EXPECT_EQ(0, FreeResource(data));
}

TEST_F(Resources, MisuseFailsWithAWarning) {
  HRSRC res = FindResource(inst_, "Greeting", RT_RCDATA);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 10);
  // Done after the valid calls, so that the five misuses below account for the five lines
  // expected.
  HostClearDebugOutput();
  EXPECT_EQ(0, LoadResource(inst_, 0xF0F1)) << "never found";
  EXPECT_EQ(0, LoadResource(GetModuleHandle(nullptr), res)) << "another module's HRSRC";
  EXPECT_EQ(0u, SizeofResource(inst_, 0x1235));
  EXPECT_EQ(nullptr, LockResource(block)) << "a plain block is not a resource";
  EXPECT_EQ(0, FindResource(0xE0F5, "Greeting", RT_RCDATA)) << "not an instance";
  EXPECT_EQ(5, DebugLines()) << HostDebugOutput();
  GlobalFree(block);
}

TEST_F(Resources, ResourcesGoWithTheirModule) {
  HRSRC res = FindResource(inst_, "Greeting", RT_RCDATA);
  HGLOBAL data = LoadResource(inst_, res);
  ASSERT_NE(0, data);
  // The data is still loaded here: unloading the module must end its handle without a
  // FreeResource.
  FreeLibrary(inst_);
  EXPECT_EQ(0u, GlobalSize(data)) << "the handle went with the module";
  // Stored in inst_ so that TearDown frees this new load and not the handle that is already dead.
  inst_ = LoadLibrary("TESTMOD.DLL");
  ASSERT_GE(inst_, 32);
  HRSRC again = FindResource(inst_, "Greeting", RT_RCDATA);
  ASSERT_NE(0, again);
  HGLOBAL fresh = LoadResource(inst_, again);
  EXPECT_STREQ("hello, resources", static_cast<const char*>(LockResource(fresh)));
  UnlockResource(fresh);
  FreeResource(fresh);
}

TEST(ProgramResources, TheProgramHasNoneHere) {
  // The program is a valid instance without this resource, so the searches fail silently, unlike
  // one with a bad instance.
  HostClearDebugOutput();
  EXPECT_EQ(0, FindResource(0, "Greeting", RT_RCDATA)) << "instance 0 is the program";
  EXPECT_EQ(0, FindResource(GetModuleHandle(nullptr), "Greeting", RT_RCDATA));
  EXPECT_STREQ("", HostDebugOutput());
}

}  // namespace
