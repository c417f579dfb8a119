/*
 * demo_text.cpp - the demo's built-in sample text and the reading of a coded text file.
 *
 * The sample has one paragraph per language, each a pangram or a sentence about the control,
 * written as bytes of the language's code page (the comment above each shows the text), and
 * a last paragraph that greets in every language on one line.
 */
#include "demo_text.h"

#include <stdio.h>

#include "bridge.h"

static const char kSample[] =
    /* The quick brown fox jumps over the lazy dog. Every language below lives in a run of its
     * own: an escape sequence tells the parent window which font to select, and the control
     * measures, wraps and draws the text in it. */
    "~E~The quick brown fox jumps over the lazy dog. Every language below lives in a run "
    "of its own: an escape sequence tells the parent window which font to select, and "
    "the control measures, wraps and draws the text in it.\r\n"
    /* Příliš žluťoučký kůň úpěl ďábelské ódy. Každý odstavec se zalamuje na hranicích slov. */
    "~C~P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1" "belsk\xE9 "
    "\xF3" "dy. Ka\x9E" "d\xFD odstavec se zalamuje na hranic\xED" "ch slov.\r\n"
    /* Съешь же ещё этих мягких французских булок, да выпей чаю. Каждый язык хранится в своей
     * кодовой странице и рисуется своим шрифтом. */
    "~R~\xD1\xFA\xE5\xF8\xFC \xE6\xE5 \xE5\xF9\xB8 \xFD\xF2\xE8\xF5 \xEC\xFF\xE3\xEA\xE8\xF5 "
    "\xF4\xF0\xE0\xED\xF6\xF3\xE7\xF1\xEA\xE8\xF5 \xE1\xF3\xEB\xEE\xEA, \xE4\xE0 \xE2\xFB\xEF\xE5\xE9 "
    "\xF7\xE0\xFE. \xCA\xE0\xE6\xE4\xFB\xE9 \xFF\xE7\xFB\xEA \xF5\xF0\xE0\xED\xE8\xF2\xF1\xFF "
    "\xE2 \xF1\xE2\xEE\xE5\xE9 \xEA\xEE\xE4\xEE\xE2\xEE\xE9 \xF1\xF2\xF0\xE0\xED\xE8\xF6\xE5 "
    "\xE8 \xF0\xE8\xF1\xF3\xE5\xF2\xF1\xFF \xF1\xE2\xEE\xE8\xEC \xF8\xF0\xE8\xF4\xF2\xEE\xEC.\r\n"
    /* Ξεσκεπάζω την ψυχοφθόρα βδελυγμία. Κάθε γλώσσα έχει τη δική της κωδικοσελίδα και τη δική
     * της γραμματοσειρά. */
    "~G~\xCE\xE5\xF3\xEA\xE5\xF0\xDC\xE6\xF9 \xF4\xE7\xED \xF8\xF5\xF7\xEF\xF6\xE8\xFC\xF1\xE1 "
    "\xE2\xE4\xE5\xEB\xF5\xE3\xEC\xDF\xE1. \xCA\xDC\xE8\xE5 \xE3\xEB\xFE\xF3\xF3\xE1 \xDD\xF7\xE5\xE9 "
    "\xF4\xE7 \xE4\xE9\xEA\xDE \xF4\xE7\xF2 \xEA\xF9\xE4\xE9\xEA\xEF\xF3\xE5\xEB\xDF\xE4\xE1 "
    "\xEA\xE1\xE9 \xF4\xE7 \xE4\xE9\xEA\xDE \xF4\xE7\xF2 \xE3\xF1\xE1\xEC\xEC\xE1\xF4\xEF\xF3\xE5\xE9\xF1\xDC.\r\n"
    /* Pijamalı hasta yağız şoföre çabucak güvendi. Her dil kendi kod sayfasında saklanır ve
     * kendi yazı tipiyle çizilir. */
    "~T~Pijamal\xFD hasta ya\xF0\xFDz \xFEof\xF6re \xE7" "abucak g\xFCvendi. Her dil kendi "
    "kod sayfas\xFDnda saklan\xFDr ve kendi yaz\xFD tipiyle \xE7izilir.\r\n"
    /* Įlinkdama fechtuotojo špaga sublykčiojusi pragręžė apvalų arbūzą. */
    "~L~\xC1linkdama fechtuotojo \xF0paga sublyk\xE8iojusi pragr\xE6\xFE\xEB apval\xF8 "
    "arb\xFBz\xE0.\r\n"
    /* Hello — Dobrý den — Здравствуйте — Καλημέρα — Merhaba — Labas */
    "~E~Hello \x97 ~C~Dobr\xFD den \x97 ~R~\xC7\xE4\xF0\xE0\xE2\xF1\xF2\xE2\xF3\xE9\xF2\xE5 "
    "\x97 ~G~\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1 \x97 ~T~Merhaba \x97 ~L~Labas";

/* "мягких французских булок", in code page 1251. */
static const char kPhrase[] = "\xEC\xFF\xE3\xEA\xE8\xF5 \xF4\xF0\xE0\xED\xF6\xF3\xE7\xF1\xEA\xE8\xF5 \xE1\xF3\xEB\xEE\xEA";

const char* DemoSampleText(void) {
  return kSample;
}

const char* DemoSamplePhrase(void) {
  return kPhrase;
}

/* Appends the bytes of a file with every line end (LF or CR LF) made CR LF; a CR on its
   own stays an ordinary byte. False when the file holds a NUL. */
static bool AppendNormalised(const std::string& bytes, std::string* text) {
  bool pendingCR = false;
  for (char c : bytes) {
    if (c == 0) return false;
    if (pendingCR && c != '\n') text->push_back('\r');
    pendingCR = c == '\r';
    if (pendingCR) continue;
    if (c == '\n') text->append("\r\n");
    else text->push_back(c);
  }
  if (pendingCR) text->push_back('\r');
  return true;
}

/* Reads a whole file; false with a message in error when it cannot be opened or read. */
static bool ReadBytes(const char* path, std::string* bytes, std::string* error) {
  FILE* file = fopen(path, "rb");
  if (!file) {
    *error = std::string("cannot open ") + path;
    return false;
  }
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, file)) > 0) bytes->append(buf, n);
  bool ok = ferror(file) == 0;
  fclose(file);
  if (!ok) *error = std::string("cannot read ") + path;
  return ok;
}

bool DemoReadTextFile(const char* path, size_t maxBytes, std::string* text, std::string* error) {
  std::string bytes;
  if (!ReadBytes(path, &bytes, error)) return false;
  LanguageTable table = StandardLanguages(LANGUAGE_FILE_ESC);
  BridgeError fault;
  text->clear();
  if (!LooksCoded(&table, bytes)) {
    if (!Utf8ToCoded(&table, bytes, text, &fault)) {
      *error = std::string(path) + ": " + fault.message;
      return false;
    }
  } else if (!AppendNormalised(bytes, text)) {
    *error = std::string(path) + " holds a NUL byte";
    return false;
  }
  if (text->size() <= maxBytes) return true;
  *error = std::string(path) + " is too long for the control";
  return false;
}
