/*
 * test_folder.h - a fixture that gives each test a folder of its own under /tmp, made before
 * the test and removed after it, with the files in it written and read by name.
 *
 * Invariant: folder_ exists from SetUp until TearDown; a test whose folder could not be made
 * stops in SetUp.
 */
#ifndef POLYEDIT_TESTS_COMMON_TEST_FOLDER_H
#define POLYEDIT_TESTS_COMMON_TEST_FOLDER_H

#include <stdio.h>
#include <stdlib.h>

#include <string>

#include <gtest/gtest.h>

class TestFolder : public testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/polyedit_test_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    folder_ = pattern;
  }
  void TearDown() override {
    if (!folder_.empty()) {
      EXPECT_EQ(0, system(("rm -rf '" + folder_ + "'").c_str()));
    }
  }

  // The path of name inside the test's folder.
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  // Writes bytes as the whole of the file name; the test fails where it cannot.
  void WriteFile(const std::string& name, const std::string& bytes) {
    FILE* f = fopen(Path(name).c_str(), "wb");
    ASSERT_NE(nullptr, f) << Path(name);
    EXPECT_EQ(bytes.size(), fwrite(bytes.data(), 1, bytes.size(), f));
    EXPECT_EQ(0, fclose(f));
  }

  // Every byte of the file name, or "<missing>" where there is no such file, so that a
  // missing file and an empty one differ.
  std::string ReadFile(const std::string& name) const {
    FILE* f = fopen(Path(name).c_str(), "rb");
    if (!f) return "<missing>";
    std::string bytes;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    fclose(f);
    return bytes;
  }

  std::string folder_; // the test's own folder, absolute, without a trailing slash
};

#endif /* POLYEDIT_TESTS_COMMON_TEST_FOLDER_H */
