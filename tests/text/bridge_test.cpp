// The bridge between UTF-8 and coded text: each of the six languages goes to its own run in
// its code page's bytes and comes back unchanged, mixed lines switch only where a character
// needs another code page and keep words whole, line ends and the coded stream's paragraph
// rules hold, and bad input (invalid UTF-8, characters outside every code page, the escape
// byte, broken or unknown sequences, undefined bytes) fails naming its byte offset and
// leaves the output alone.
#include <gtest/gtest.h>

#include "bridge.h"

namespace {

// Used by every test but the one for the editor's escape byte. Its escape byte is '~', so a
// language sequence in the expected strings reads as that byte, a letter and the byte again, as in
// ~C~.
const LanguageTable kFile = StandardLanguages(LANGUAGE_FILE_ESC);

struct Paragraph {
  const char* language;
  const char* utf8;
  // A hex escape swallows every hex digit after it, so a literal has to be closed and reopened
  // where the next letter is a to f: "\xE1" "belsk" keeps the b out of the escape.
  const char* coded; // the published code page bytes, written by hand
};

// clang-format off
const Paragraph kSix[] = {
    {"English", "The quick brown fox jumps over the lazy dog.",
     "~E~The quick brown fox jumps over the lazy dog."},
    {"Czech", "Příliš žluťoučký kůň úpěl ďábelské ódy.",
     "~C~P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1" "belsk\xE9 \xF3" "dy."},
    {"Russian", "Съешь же ещё этих мягких французских булок, да выпей чаю.",
     "~R~\xD1\xFA\xE5\xF8\xFC \xE6\xE5 \xE5\xF9\xB8 \xFD\xF2\xE8\xF5 \xEC\xFF\xE3\xEA\xE8\xF5 "
     "\xF4\xF0\xE0\xED\xF6\xF3\xE7\xF1\xEA\xE8\xF5 \xE1\xF3\xEB\xEE\xEA, \xE4\xE0 \xE2\xFB\xEF\xE5\xE9 \xF7\xE0\xFE."},
    {"Greek", "Ξεσκεπάζω την ψυχοφθόρα βδελυγμία.",
     "~G~\xCE\xE5\xF3\xEA\xE5\xF0\xDC\xE6\xF9 \xF4\xE7\xED \xF8\xF5\xF7\xEF\xF6\xE8\xFC\xF1\xE1 "
     "\xE2\xE4\xE5\xEB\xF5\xE3\xEC\xDF\xE1."},
    {"Turkish", "Pijamalı hasta yağız şoföre çabucak güvendi.",
     "~T~Pijamal\xFD hasta ya\xF0\xFDz \xFEof\xF6re \xE7" "abucak g\xFCvendi."},
    {"Lithuanian", "Įlinkdama fechtuotojo špaga sublykčiojusi pragręžė apvalų arbūzą.",
     "~L~\xC1linkdama fechtuotojo \xF0paga sublyk\xE8iojusi pragr\xE6\xFE\xEB apval\xF8 arb\xFBz\xE0."},
};
// clang-format on

// Codes utf8 and expects coded, then reads what it gave back and expects back.
void ExpectRoundTrip(const LanguageTable* table, const std::string& utf8, const std::string& coded,
                     const std::string& back) {
  // A failed ASSERT returns from this helper only, so a caller's loop still goes on to its next
  // case.
  std::string gotCoded, gotBack;
  BridgeError error;
  ASSERT_TRUE(Utf8ToCoded(table, utf8, &gotCoded, &error)) << error.message;
  EXPECT_EQ(coded, gotCoded);
  // Reads the bytes just produced, not the expected ones, so the way back is checked on the
  // coder's real output.
  ASSERT_TRUE(CodedToUtf8(table, gotCoded, &gotBack, &error)) << error.message;
  EXPECT_EQ(back, gotBack);
}

TEST(Bridge, EachOfTheSixLanguagesRoundTripsInItsOwnRun) {
  for (const Paragraph& p : kSix) {
    // Failures are reported at the helper's lines, so the trace is what tells which entry was
    // being coded.
    SCOPED_TRACE(p.language);
    ExpectRoundTrip(&kFile, p.utf8, p.coded, p.utf8);
  }
}

TEST(Bridge, AllSixAsOneTextEachParagraphBeginningWithItsSequence) {
  std::string utf8, expected;
  for (const Paragraph& p : kSix) {
    // Paragraphs are joined with LF on the UTF-8 side and CR LF on the coded side; the empty check
    // keeps a separator from coming before the first one.
    utf8 += std::string(utf8.empty() ? "" : "\n") + p.utf8;
    expected += std::string(expected.empty() ? "" : "\r\n") + p.coded;
  }
  ExpectRoundTrip(&kFile, utf8, expected, utf8);
}

TEST(Bridge, MixedLinesSwitchOnlyWhereACharacterNeedsItAndKeepWordsWhole) {
  struct Case {
    const char* what;
    const char* utf8;
    // In "x žlu ťuk" the ž exists in 1252 (\x9E) and causes no switch, while ť does not, so ~C~
    // goes before the whole of ťuk. In "ďž€Д" no page has all four: 1250 holds ď and ž, 1251 lacks
    // ž but has both € and Д, so the Russian run starts at the €, coded \x88 there.
    const char* coded;
  };
  // clang-format off
  const Case cases[] = {
      {"a greeting in six languages: Latin letters 1252 holds stay English, and each script's "
       "dash and the Latin words after it stay in the run they follow",
       "Hello — Dobrý den — Здравствуйте — Καλημέρα — Merhaba — Labas",
       "~E~Hello \x97 Dobr\xFD den \x97 ~R~\xC7\xE4\xF0\xE0\xE2\xF1\xF2\xE2\xF3\xE9\xF2\xE5 \x97 "
       "~G~\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1 \x97 Merhaba \x97 Labas"},
      {"the word begins in the new run, not the letter", "say Pijamalı",
       "~E~say ~T~Pijamal\xFD"},
      {"a word 1252 holds stays; the next word that needs 1250 moves whole", "x žlu ťuk",
       "~E~x \x9Elu ~C~\x9Duk"},
      {"back to English only when a character needs 1252", "Да, Ég",
       "~R~\xC4\xE0, ~E~\xC9g"},
      {"a word no one code page holds is split where it must be, the new run taking the "
       "letters before it that it holds too",
       "ďž€Д", "~C~\xEF\x9E~R~\x88\xC4"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRoundTrip(&kFile, c.utf8, c.coded, c.utf8);
  }
}

TEST(Bridge, LineEndsAndParagraphs) {
  struct Case {
    const char* what;
    const char* utf8;
    const char* coded;
    // Kept apart from utf8 because these trips may normalize: CR LF comes back as LF and a byte
    // order mark does not come back at all.
    const char* back;
  };
  const Case cases[] = {
      {"empty text is an empty stream", "", "", ""},
      {"a final line end leaves an empty last paragraph, which has no sequence", "a\n",
       "~E~a\r\n", "a\n"},
      {"nor has an empty paragraph between others", "a\n\nb", "~E~a\r\n\r\n~E~b", "a\n\nb"},
      {"CR LF ends a line as LF does", "a\r\nb", "~E~a\r\n~E~b", "a\nb"},
      {"a CR on its own is a character", "a\rb", "~E~a\rb", "a\rb"},
      {"a byte order mark is skipped", "\xEF\xBB\xBFok", "~E~ok", "ok"},
      {"each line starts in the default language", "Да\nok", "~R~\xC4\xE0\r\n~E~ok", "Да\nok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRoundTrip(&kFile, c.utf8, c.coded, c.back);
  }
  std::string crlf;
  BridgeError error;
  // The last argument chooses the line end written between paragraphs; the calls below leave it
  // out and get LF.
  ASSERT_TRUE(CodedToUtf8(&kFile, "~E~a\r\n~R~\xC4", &crlf, &error, "\r\n"));
  EXPECT_EQ("a\r\nД", crlf);
  // The reader is laxer than the coder, which starts each non-empty line with a sequence: \xC1 has
  // none before it here and is still read as Russian.
  ASSERT_TRUE(CodedToUtf8(&kFile, "~R~\xC0\r\n\xC1 no sequence", &crlf, &error));
  EXPECT_EQ("А\nБ no sequence", crlf) << "the language carries on into the next paragraph";
  ASSERT_TRUE(CodedToUtf8(&kFile, "plain", &crlf, &error));
  EXPECT_EQ("plain", crlf) << "text before any sequence is in the default language";
}

TEST(Bridge, Utf8ThatCannotBeCodedFailsNamingTheByte) {
  struct Case {
    const char* what;
    // A std::string with an explicit length, since a plain literal would end at the NUL that one
    // case is about.
    std::string utf8;
    // Counted in bytes from the start of the whole text, not in characters or per line: the two
    // letters of "Да" take four bytes, so the stray \xD0 after them is at 4.
    size_t offset;
    const char* says;
  };
  const Case cases[] = {
      {"invalid UTF-8", "ok\nab\xFF", 5, "invalid UTF-8 at byte 5"},
      {"a truncated sequence at the end", "Да\xD0", 4, "invalid UTF-8 at byte 4"},
      {"a CJK character", "abc \xE4\xB8\xAD def", 4, "U+4E2D"},
      {"an emoji on the second line", "x\n\xF0\x9F\x98\x80", 2, "U+1F600"},
      {"a Hebrew letter no language of the table has", "\xD7\x90", 0, "U+05D0"},
      {"the escape byte", "a~b", 1, "escape byte"},
      {"a NUL", std::string("a\0b", 3), 1, "NUL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A known value put in beforehand, so that a partial result written before the failure would
    // show.
    std::string coded = "untouched";
    BridgeError error;
    EXPECT_FALSE(Utf8ToCoded(&kFile, c.utf8, &coded, &error));
    EXPECT_EQ(c.offset, error.offset);
    EXPECT_NE(std::string::npos, error.message.find(c.says)) << error.message;
    EXPECT_NE(std::string::npos, error.message.find("byte " + std::to_string(c.offset))) << error.message;
    EXPECT_EQ("untouched", coded);
  }
}

TEST(Bridge, TheEditorsEscapeByteLetsATildeBeText) {
  // With this table the escape byte is 0x1B, so '~', refused as the escape byte under kFile, is
  // coded like other text.
  const LanguageTable editor = StandardLanguages(LANGUAGE_EDITOR_ESC);
  ExpectRoundTrip(&editor, "~/notes", "\x1B" "E\x1B~/notes", "~/notes");
}

TEST(Bridge, CodedTextThatCannotBeReadFailsNamingTheByte) {
  struct Case {
    const char* what;
    std::string coded;
    // A bad sequence is reported at its opening escape byte: in "~E~ab~Q~c" the good sequence
    // takes bytes 0 to 2 and the text 3 and 4, which gives 5. An undefined byte or a NUL is
    // reported at its own place.
    size_t offset;
  };
  const Case cases[] = {
      {"a sequence of no known language", "~E~ab~Q~c", 5},
      {"a sequence cut off by the end", "ab~E", 2},
      {"a sequence without its closing escape byte", "~Exy", 0},
      {"a byte 1252 leaves undefined", "~E~a\x81", 4},
      {"a byte 1253 leaves undefined", "~G~\xD2", 3},
      {"a NUL byte", std::string("~E~a\0", 5), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string utf8 = "untouched";
    BridgeError error;
    EXPECT_FALSE(CodedToUtf8(&kFile, c.coded, &utf8, &error));
    EXPECT_EQ(c.offset, error.offset) << error.message;
    EXPECT_EQ("untouched", utf8);
  }
}

TEST(Bridge, CodedTextIsToldFromUtf8ByItsSequences) {
  EXPECT_TRUE(LooksCoded(&kFile, "Hello ~R~\xC4\xE0"));
  // Neither a lone escape byte nor a well-formed sequence with a letter the table lacks is enough.
  EXPECT_FALSE(LooksCoded(&kFile, "Hello ~ world ~Q~"));
  // Bytes above 0x7F alone do not count as a sign of coded text.
  EXPECT_FALSE(LooksCoded(&kFile, "Здравствуйте"));
}

TEST(Bridge, RunsCoverTheLine) {
  std::vector<LanguageRun> runs;
  // Starts at a value no case expects, so the 2 checked at the end must come from the failing
  // call.
  size_t bad = 99;
  ASSERT_TRUE(SplitLanguageRuns(&kFile, U"ab Да", 0, &runs, &bad));
  // Must be an ASSERT: the lines below index both runs.
  ASSERT_EQ(2u, runs.size());
  EXPECT_EQ(0, runs[0].language);
  EXPECT_EQ(0u, runs[0].first);
  // The end is exclusive and positions count code points: the space at 2 stays with "ab", so the
  // runs are [0, 3) and [3, 5) and meet without a gap.
  EXPECT_EQ(3u, runs[0].end);
  EXPECT_EQ(2, runs[1].language);
  EXPECT_EQ(3u, runs[1].first);
  EXPECT_EQ(5u, runs[1].end);
  EXPECT_FALSE(SplitLanguageRuns(&kFile, U"ab\u4E2D", 0, &runs, &bad));
  EXPECT_EQ(2u, bad);
}

} // namespace
