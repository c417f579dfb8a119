/*
 * Random coded streams inserted at random characters of a document, checked against a
 * model of its plain text and with the structural checker after every insertion.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "doc_checker.h"
#include "store/range_text.h"
#include "store/stream_insert.h"
#include "store_fixture.h"

namespace {

/* A valid stream: sequences never two in a row nor at the end, each different from the
   one before it; characters include lone CRs; segments joined by CR LF. */
std::string RandomStream(std::mt19937& random) {
  static const char kChars[] = "ab \t\r";
  std::string stream;
  char lastCode = 0;
  int segments = 1 + (int)(random() % 3);
  for (int s = 0; s < segments; s++) {
    int pieces = (int)(random() % 4);
    bool lastWasSequence = false;
    for (int i = 0; i < pieces; i++) {
      if (!lastWasSequence && random() % 3 == 0) {
        char code = (char)('1' + random() % 3);
        if (code == lastCode)
          code = code == '3' ? '1' : (char)(code + 1);
        stream += Coded(std::string("<") + code + ">");
        lastCode = code;
        lastWasSequence = true;
      } else {
        stream += kChars[random() % (sizeof kChars - 1)];
        lastWasSequence = false;
      }
    }
    if (s + 1 < segments) {
      stream += "\r\n";
    } else if (lastWasSequence || pieces == 0) {
      stream += 'z'; /* the stream must not end with a sequence, nor be empty here */
    }
  }
  return stream;
}

std::string Plain(const std::string& coded) {
  std::string out;
  for (size_t i = 0; i < coded.size(); i++) {
    if ((BYTE)coded[i] == kEsc)
      i += kEscLen - 1;
    else
      out += coded[i];
  }
  return out;
}

std::string DocumentPlain(const TestView& t) {
  WORD last = ParagraphCount(&t.view);
  std::vector<char> out(8192);
  EXPECT_EQ(0, GetRangeText(&t.view, TextPosMake(1, 1),
                            TextPosMake(last, ParagraphChars(&t.view, last)), (WORD)out.size(),
                            out.data(), 0));
  return std::string(out.data());
}

TEST(StreamModelTest, RandomInsertionsKeepTheTextAndTheStructure) {
  std::mt19937 random(4242);
  TestView t;
  ASSERT_TRUE(t.Init());
  std::string model; /* the plain text, paragraphs joined by CR LF, the last CR left out */
  for (int step = 0; step < 400; step++) {
    WORD para = (WORD)(1 + random() % ParagraphCount(&t.view));
    WORD column = (WORD)(1 + random() % ParagraphChars(&t.view, para));
    std::string stream = RandomStream(random);
    SCOPED_TRACE("step " + std::to_string(step) + ": " + Show(stream) + " at (" +
                 std::to_string(para) + ", " + std::to_string(column) + ")");
    size_t offset = column - 1;
    for (WORD n = 1; n < para; n++)
      offset += ParagraphChars(&t.view, n) + 1;
    TextPos pos = TextPosMake(para, column);
    EditExtent extent;
    ASSERT_EQ(0, InsertStream(&t.view, &pos, nullptr, stream.c_str(), 0, &extent));
    model.insert(offset, Plain(stream));
    ASSERT_EQ(Show(model), Show(DocumentPlain(t)));
    ASSERT_EQ("", CheckDocument(&t.view));
    if (model.size() > 2000)
      break;
  }
}

} // namespace
