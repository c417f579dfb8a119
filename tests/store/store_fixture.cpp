/*
 * store_fixture.cpp - byte-string notation, a hand-built ViewInfo and buffer access for
 * the store's tests.
 */
#include "store_fixture.h"

#include <cstring>

#include "store/block_array.h"

// Only the exact form of <, one character and > is expanded; any other < stays as it is. "<1>a"
// becomes the four bytes ESC 1 ESC a.
std::string Coded(const std::string& notation) {
  std::string out;
  for (size_t i = 0; i < notation.size(); i++) {
    if (notation[i] == '<' && i + 2 < notation.size() && notation[i + 2] == '>') {
      out += (char)kEsc;
      out += notation[i + 1];
      out += (char)kEsc;
      i += 2;
    } else {
      out += notation[i];
    }
  }
  return out;
}

std::string Show(const std::string& bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); i++) {
    BYTE c = (BYTE)bytes[i];
    // An escape byte with no second one two places further on is not taken for a sequence and
    // shows as \e.
    if (c == kEsc && i + 2 < bytes.size() && (BYTE)bytes[i + 2] == kEsc) {
      out += '<';
      out += bytes[i + 1];
      out += '>';
      i += 2;
    } else if (c == kEsc) {
      out += "\\e";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += (char)c;
    }
  }
  return out;
}

TestView::TestView(WORD escLen, BYTE escChar, const std::string& defaultSequence)
    : defaultEsc(defaultSequence) {
  std::memset(&view, 0, sizeof view);
  view.escSpec.escLen = escLen;
  // With escLen 0 the escape character is forced to 0, whatever the caller passed or left at its
  // default.
  view.escSpec.escChar = escLen != 0 ? escChar : 0;
  view.tabWidth = 64;
}

TestView::~TestView() {
  Free();
}

// The document is locked here because the tests, and SetBufferBytes, work directly on the
// paragraphs' data pointers.
bool TestView::Init() {
  if (DocInit(&view, &view.escSpec, (const BYTE*)defaultEsc.data(), &view.tabWidth) != 0)
    return false;
  return LockDocument(&view) == 0;
}

bool TestView::Build(const std::vector<std::string>& paragraphs) {
  if (!Init())
    return false;
  for (size_t i = 0; i < paragraphs.size(); i++) {
    WORD n = (WORD)(i + 1);
    // A fresh document already has a paragraph to fill, so one is inserted only when the count
    // falls short.
    if (n > ParagraphCount(&view) && DocInsertParagraph(&view, 0) != 0)
      return false;
    if (!SetBufferBytes(&Para(n)->text, paragraphs[i], escChar(), escLen()))
      return false;
  }
  return true;
}

void TestView::Free() {
  DocFree(&view);
}

// A paragraph that does not exist gives a marker text, so a wrong count shows up as a failed
// comparison and not as a null access.
std::string TestView::Bytes(WORD n) const {
  const Paragraph* paragraph = Para(n);
  return paragraph != nullptr ? BufferBytes(&paragraph->text) : std::string("<none>");
}

std::vector<std::string> TestView::All() const {
  std::vector<std::string> out;
  for (WORD n = 1; n <= ParagraphCount(&view); n++)
    out.push_back(Bytes(n));
  return out;
}

bool SetBufferBytes(TextBuffer* buffer, const std::string& bytes, BYTE escChar, WORD escLen) {
  // The old text is given up before the reserve.
  buffer->length = 0;
  if (TextBufferReserve(buffer, bytes.size()) != 0)
    return false;
  std::memcpy(buffer->data, bytes.data(), bytes.size());
  buffer->length = (WORD)bytes.size();
  // length counts bytes and chars counts characters, and the two must agree with the data:
  // "<1>ab\r" is 6 bytes long but has only the columns a, b and CR.
  buffer->chars = CountChars((const BYTE*)bytes.data(), (WORD)bytes.size(), escChar, escLen);
  return true;
}

std::string BufferBytes(const TextBuffer* buffer) {
  // Null data with a length above 0 means the bytes exist but are not locked.
  if (buffer->data == nullptr)
    return buffer->length == 0 ? std::string() : std::string("<unlocked>");
  return std::string((const char*)buffer->data, buffer->length);
}

TestBuffer::TestBuffer(const std::string& bytes, BYTE escChar, WORD escLen) {
  TextBufferInit(&buffer, escLen);
  // The lock has to come before SetBufferBytes, which writes through the data pointer.
  TextBufferLock(&buffer);
  SetBufferBytes(&buffer, bytes, escChar, escLen);
}

TestBuffer::~TestBuffer() {
  TextBufferFree(&buffer);
}
