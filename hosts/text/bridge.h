/*
 * bridge.h - between UTF-8 text and the coded stream a POLYEDIT control takes.
 *
 * A coded stream holds each language's characters as bytes of that language's code page,
 * the language's escape sequence (languages.h) wherever the language changes, and CR LF
 * between paragraphs. UTF-8 text has one paragraph a line (LF or CR LF; a CR on its own is
 * an ordinary character).
 *
 * Towards the control, each line is split into language runs: a line starts in the table's
 * default language, and a character stays in the run it is in whenever that run's code page
 * holds it (ASCII, and Latin letters most code pages share, never switch). A character the
 * run cannot hold starts a run in the first language that holds its whole word (else the
 * character), and the run begins at the start of that word, so a word is not split between
 * languages. Every paragraph of the coded stream begins with its sequence.
 *
 * Back, sequences are dropped and each byte is read in the code page of the sequence in
 * force; the language carries on across paragraphs, from the default at the start.
 *
 * Failures name the byte offset in the input and write nothing to the output.
 */
#ifndef POLYEDIT_HOSTS_BRIDGE_H
#define POLYEDIT_HOSTS_BRIDGE_H

#include <stddef.h>

#include <string>
#include <vector>

#include "languages.h"

struct BridgeError {
  size_t offset;       /* byte offset of the fault in the input */
  std::string message; /* one line, naming the offset */
};

/* A stretch [first, end) of a line's characters in one language. */
struct LanguageRun {
  int language; /* index into the table */
  size_t first;
  size_t end;
};

/* Splits a line (no line ends in it) into runs, starting in language startLanguage; the
   runs cover the line, and an empty line gets none. False when a character is held
   by no language's code page, with *badIndex its index. */
bool SplitLanguageRuns(const LanguageTable* table, const std::u32string& line, int startLanguage,
                       std::vector<LanguageRun>* runs, size_t* badIndex);

/* UTF-8 text (a leading byte order mark is skipped) to a coded stream. Fails on invalid
   UTF-8, a NUL, the escape byte, or a character no language holds. */
bool Utf8ToCoded(const LanguageTable* table, const std::string& utf8, std::string* coded,
                 BridgeError* error);

/* A coded stream to UTF-8 text, paragraphs ended by lineEnd ("\n" or "\r\n") except the
   last. Fails on a NUL, an incomplete or unknown sequence, or a byte the code page leaves
   undefined. */
bool CodedToUtf8(const LanguageTable* table, const std::string& coded, std::string* utf8,
                 BridgeError* error, const char* lineEnd = "\n");

/* True when bytes hold a sequence that names one of the table's languages: a coded text,
   not UTF-8. */
bool LooksCoded(const LanguageTable* table, const std::string& bytes);

#endif /* POLYEDIT_HOSTS_BRIDGE_H */
