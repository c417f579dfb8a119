/*
 * file_bytes.h - reading back what a program under test wrote to a file.
 */
#ifndef POLYEDIT_TESTS_COMMON_FILE_BYTES_H
#define POLYEDIT_TESTS_COMMON_FILE_BYTES_H

#include <stdio.h>

#include <string>

/* Every byte of the file at path; empty when it cannot be opened. */
inline std::string ReadFileBytes(const std::string& path) {
  std::string data;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return data;
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
  fclose(f);
  return data;
}

#endif /* POLYEDIT_TESTS_COMMON_FILE_BYTES_H */
