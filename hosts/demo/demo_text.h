/*
 * demo_text.h - the text the demo shows: its built-in sample in six languages, or a coded
 * text file.
 *
 * Coded text: bytes in each language's code page, and a sequence "~X~" (demo_languages.h)
 * wherever the language changes; one paragraph a line.
 */
#ifndef POLYEDIT_DEMO_TEXT_H
#define POLYEDIT_DEMO_TEXT_H

#include <string>

/* The built-in sample, paragraphs joined by CR LF. */
const char* DemoSampleText(void);

/* A phrase of the sample the demo selects, in its code page. */
const char* DemoSamplePhrase(void);

/* Reads a coded text file into text, its line ends (LF or CR LF) made CR LF. False, with a
   message in error, when the file cannot be read, holds a NUL byte or is longer than
   maxBytes. */
bool DemoReadCodedFile(const char* path, size_t maxBytes, std::string* text, std::string* error);

#endif /* POLYEDIT_DEMO_TEXT_H */
