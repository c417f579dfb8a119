/*
 * convert.cpp - polyedit-convert: UTF-8 text to the coded text a POLYEDIT control takes,
 * and back, with the standard languages and the escape byte of coded files ('~').
 *
 * Usage: polyedit-convert to-coded|to-utf8 [input [output]]
 *   Without input, standard input is read; without output, standard output is written.
 *   The output is written only when the whole input converted: on a fault the program
 *   names the byte offset, writes nothing and exits with status 1 (2 for a usage error).
 */
#include <stdio.h>
#include <string.h>

#include <string>

#include "bridge.h"

static const char kUsage[] = "usage: polyedit-convert to-coded|to-utf8 [input [output]]\n";

static bool ReadAll(FILE* file, std::string* bytes) {
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, file)) > 0) bytes->append(buf, n);
  return ferror(file) == 0;
}

static bool ReadInput(const char* path, std::string* bytes) {
  if (!path) return ReadAll(stdin, bytes);
  FILE* file = fopen(path, "rb");
  if (!file) return false;
  bool ok = ReadAll(file, bytes);
  fclose(file);
  return ok;
}

/* Writes to a temporary file beside the output and renames it, so an existing output is
   replaced whole or not at all. */
static bool WriteOutput(const char* path, const std::string& bytes) {
  if (!path) return fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && fflush(stdout) == 0;
  std::string temp = std::string(path) + ".partial";
  FILE* file = fopen(temp.c_str(), "wb");
  if (!file) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = fclose(file) == 0 && ok;
  if (ok && rename(temp.c_str(), path) == 0) return true;
  remove(temp.c_str());
  return false;
}

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4 || (strcmp(argv[1], "to-coded") != 0 && strcmp(argv[1], "to-utf8") != 0)) {
    fputs(kUsage, stderr);
    return 2;
  }
  const char* input = argc > 2 ? argv[2] : NULL;
  const char* output = argc > 3 ? argv[3] : NULL;
  const char* name = input ? input : "standard input";
  std::string in, out;
  if (!ReadInput(input, &in)) {
    fprintf(stderr, "polyedit-convert: cannot read %s\n", name);
    return 1;
  }
  LanguageTable table = StandardLanguages(LANGUAGE_FILE_ESC);
  BridgeError error;
  bool ok = strcmp(argv[1], "to-coded") == 0 ? Utf8ToCoded(&table, in, &out, &error)
                                             : CodedToUtf8(&table, in, &out, &error);
  if (!ok) {
    fprintf(stderr, "polyedit-convert: %s: %s\n", name, error.message.c_str());
    return 1;
  }
  if (!WriteOutput(output, out)) {
    fprintf(stderr, "polyedit-convert: cannot write %s\n", output ? output : "standard output");
    return 1;
  }
  return 0;
}
