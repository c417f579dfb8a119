/*
 * bridge.cpp - UTF-8 text to coded streams and back (bridge.h).
 */
#include "bridge.h"

#include <ctype.h>
#include <stdio.h>

#include "codepage.h"
#include "utf8.h"

namespace {

/* Letters and digits: what a word is made of, for keeping a word in one language. */
bool IsWordChar(uint32_t u) {
  // isalnum takes only values that fit an unsigned char, so it is asked about ASCII alone; a
  // larger value would be undefined behaviour.
  if (u < 0x80) return isalnum((int)u) != 0;
  // Beyond ASCII everything counts as part of a word except the no-break space and the block
  // U+2000..U+206F, which holds the dashes and curly quotes.
  return u != 0xA0 && !(u >= 0x2000 && u <= 0x206F);
}

bool Holds(const LanguageTable* table, int language, uint32_t u) {
  return LanguageByteOf(table, language, u) >= 0;
}

/* The language for the character at i that its run cannot hold: the first that holds the
   character's whole word, else the first that holds the character; -1 when none. */
int ChooseLanguage(const LanguageTable* table, const std::u32string& line, size_t i) {
  // The stretch [first, end) contains i from the outset, so the character itself is tested even
  // when it is not a word character.
  size_t first = i, end = i + 1;
  while (first > 0 && IsWordChar(line[first - 1])) first--;
  while (end < line.size() && IsWordChar(line[end])) end++;
  // Table order decides between languages that hold the whole word, so reordering the table
  // changes which sequences are written.
  for (int k = 0; k < table->count; k++) {
    size_t j = first;
    while (j < end && Holds(table, k, line[j])) j++;
    if (j == end) return k;
  }
  // Reached for a word that mixes scripts, such as Latin é beside Cyrillic ж; only the character
  // at i has to fit then.
  return LanguageHolding(table, line[i]);
}

/* Where a run in language next begins: back from i over the word's letters next holds,
   never before runStart. */
size_t SwitchPoint(const LanguageTable* table, const std::u32string& line, size_t runStart,
                   size_t i, int next) {
  size_t from = i;
  // Each letter taken back must fit next, because the caller moves it into that run. Stopping at
  // runStart leaves earlier runs untouched.
  while (from > runStart && IsWordChar(line[from - 1]) && Holds(table, next, line[from - 1]))
    from--;
  return from;
}

std::string Describe(uint32_t u) {
  char buf[16];
  snprintf(buf, sizeof buf, "U+%04X", (unsigned)u);
  return buf;
}

void Fail(BridgeError* error, size_t offset, const std::string& what) {
  error->offset = offset;
  error->message = what + " at byte " + std::to_string(offset);
}

/* The error for a character that cannot enter a coded stream. */
void FailCharacter(const LanguageTable* table, BridgeError* error, size_t offset, uint32_t u) {
  // The last message ends in a comma because Fail goes on with " at byte N".
  if (u == 0) Fail(error, offset, "a NUL character");
  else if (u == table->escChar) Fail(error, offset, "the escape byte " + Describe(u) + " as text");
  else Fail(error, offset, Describe(u) + ", a character no language's code page holds,");
}

void AppendRuns(const LanguageTable* table, const std::u32string& line,
                const std::vector<LanguageRun>& runs, std::string* coded) {
  for (const LanguageRun& run : runs) {
    BYTE sequence[LANGUAGE_SEQUENCE_LEN];
    LanguageSequence(table, run.language, sequence);
    coded->append((const char*)sequence, LANGUAGE_SEQUENCE_LEN);
    // LanguageByteOf cannot answer -1 here: SplitLanguageRuns puts a character only into a run
    // whose language holds it.
    for (size_t j = run.first; j < run.end; j++)
      coded->push_back((char)LanguageByteOf(table, run.language, line[j]));
  }
}

/* Converts one line whose characters start at chars[from] (offsets give their bytes). */
bool CodeLine(const LanguageTable* table, const std::u32string& line,
              const std::basic_string<uint32_t>& offsets, size_t from, std::string* coded,
              BridgeError* error) {
  // line is a copy cut out of the text while offsets covers the whole text, hence the index from +
  // j.
  for (size_t j = 0; j < line.size(); j++)
    if (line[j] == 0 || line[j] == table->escChar)
      return FailCharacter(table, error, offsets[from + j], line[j]), false;
  std::vector<LanguageRun> runs;
  size_t bad;
  if (!SplitLanguageRuns(table, line, 0, &runs, &bad))
    return FailCharacter(table, error, offsets[from + bad], line[bad]), false;
  // An empty line has no runs, so it adds nothing to coded, not even a sequence.
  AppendRuns(table, line, runs, coded);
  return true;
}

} // namespace

// The last run in out stays open to the end of the line, and the characters before i in it all fit
// its language. The result is built in out, so *runs is untouched on failure.
bool SplitLanguageRuns(const LanguageTable* table, const std::u32string& line, int startLanguage,
                       std::vector<LanguageRun>* runs, size_t* badIndex) {
  std::vector<LanguageRun> out{{startLanguage, 0, line.size()}};
  // An empty line also skips the loop, so out.back() is not called on the emptied vector.
  if (line.empty()) out.clear();
  for (size_t i = 0; i < line.size(); i++) {
    if (Holds(table, out.back().language, line[i])) continue;
    int next = ChooseLanguage(table, line, i);
    if (next < 0) {
      *badIndex = i;
      return false;
    }
    size_t from = SwitchPoint(table, line, out.back().first, i, next);
    // With the standard table and start language 0, "abж" fails at i = 2, Russian holds the whole
    // word and from is 0, so the run is simply renamed. In "a bж" from is 2, which closes the
    // English run as [0, 2) and opens a Russian one at 2.
    if (from == out.back().first) out.back().language = next;
    else out.back().end = from, out.push_back({next, from, line.size()});
    if (out.size() > 1 && out[out.size() - 2].language == next) {
      out[out.size() - 2].end = line.size();
      out.pop_back();
    }
  }
  *runs = out;
  return true;
}

bool Utf8ToCoded(const LanguageTable* table, const std::string& utf8, std::string* coded,
                 BridgeError* error) {
  std::u32string chars;
  std::basic_string<uint32_t> offsets;
  size_t bad;
  if (!Utf8Decode(utf8, &chars, &offsets, &bad)) return Fail(error, bad, "invalid UTF-8"), false;
  // A skipped byte order mark keeps its place in chars and offsets, so reported offsets still
  // count its three bytes.
  size_t start = !chars.empty() && chars[0] == 0xFEFF ? 1 : 0;
  std::string out;
  // i runs one step past the last character so that a last line without a line end is coded too.
  // Text ending in LF therefore has an empty last line, and its coded form ends in CR LF.
  for (size_t i = start;; i++) {
    if (i < chars.size() && chars[i] != '\n') continue;
    // In "a\r\nb" the LF is at i = 2 and end becomes 1, dropping the CR. A CR that ends the whole
    // text has no LF after it and stays a character; i > start keeps i - 1 from wrapping below
    // zero.
    size_t end = i > start && chars[i - 1] == '\r' && i < chars.size() ? i - 1 : i;
    if (!CodeLine(table, chars.substr(start, end - start), offsets, start, &out, error))
      return false;
    if (i >= chars.size()) break;
    out.append("\r\n");
    start = i + 1;
  }
  *coded = out;
  return true;
}

bool CodedToUtf8(const LanguageTable* table, const std::string& coded, std::string* utf8,
                 BridgeError* error, const char* lineEnd) {
  std::string out;
  int language = 0;
  for (size_t i = 0; i < coded.size(); i++) {
    BYTE b = (BYTE)coded[i];
    if (b == table->escChar) {
      // The length is tested before coded[i + 2] is read. As both escape bytes are checked here, a
      // -1 from LanguageOfSequence below can only mean an unknown code.
      if (i + LANGUAGE_SEQUENCE_LEN > coded.size() || (BYTE)coded[i + 2] != table->escChar)
        return Fail(error, i, "an incomplete escape sequence"), false;
      language = LanguageOfSequence(table, (const BYTE*)coded.data() + i);
      if (language < 0) return Fail(error, i, "an escape sequence of no known language"), false;
      // The loop's own i++ supplies the third step: a sequence at 4 leaves i at 6, and reading
      // resumes at 7.
      i += LANGUAGE_SEQUENCE_LEN - 1;
    } else if (b == '\r' && i + 1 < coded.size() && coded[i + 1] == '\n') {
      out.append(lineEnd);
      i++;
    } else {
      uint32_t u = CodePageToUnicode(table->languages[language].codePage, b);
      if (u == 0)
        return Fail(error, i, b == 0 ? "a NUL byte" : "a byte its code page leaves undefined"), false;
      Utf8Append(&out, u);
    }
  }
  *utf8 = out;
  return true;
}

bool LooksCoded(const LanguageTable* table, const std::string& bytes) {
  // Adding to i, rather than subtracting from size(), keeps the unsigned comparison right for
  // inputs shorter than a sequence.
  for (size_t i = 0; i + LANGUAGE_SEQUENCE_LEN <= bytes.size(); i++)
    if (LanguageOfSequence(table, (const BYTE*)bytes.data() + i) >= 0) return true;
  return false;
}
