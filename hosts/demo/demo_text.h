/*
 * demo_text.h - the text the demo shows: its built-in sample in six languages, or a coded
 * text file.
 *
 * A text file is either coded or UTF-8. Coded text: bytes in each language's code page, and a
 * sequence "~X~" (languages.h) wherever the language changes; one paragraph a line. A file
 * that holds such a sequence is read as coded; any other file as UTF-8, converted to coded
 * text by the bridge (bridge.h).
 */
#ifndef POLYEDIT_DEMO_TEXT_H
#define POLYEDIT_DEMO_TEXT_H

#include <string>

/* The built-in sample, paragraphs joined by CR LF. */
const char* DemoSampleText(void);

/* A phrase of the sample the demo selects, in its code page. */
const char* DemoSamplePhrase(void);

/* Reads a coded or UTF-8 text file into text as coded text, its line ends (LF or CR LF) made
   CR LF. False, with a message in error, when the file cannot be read, holds a NUL byte, is
   not valid UTF-8 or holds a character no language's code page has (both naming the byte
   offset), or is longer than maxBytes once coded. */
bool DemoReadTextFile(const char* path, size_t maxBytes, std::string* text, std::string* error);

#endif /* POLYEDIT_DEMO_TEXT_H */
