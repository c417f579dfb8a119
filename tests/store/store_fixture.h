/*
 * store_fixture.h - helpers for the store's tests: byte strings written with the escape
 * sequences as <c> (escape byte, code byte c, escape byte: the three-byte form), a
 * hand-built ViewInfo holding a document, and direct access to paragraph bytes.
 */
#ifndef POLYEDIT_TESTS_STORE_FIXTURE_H
#define POLYEDIT_TESTS_STORE_FIXTURE_H

#include <string>
#include <vector>

#include "control/viewinfo.h"
#include "store/document.h"

/* A copy of a field: the control's records are packed on 2 bytes, so a 32-bit field may
   sit at an address no reference to it may bind to (the assertions take references). */
template <typename T>
T Value(T field) {
  return field;
}

/* The escape byte of the tests; sequences are <c> = ESC c ESC (escLen 3). */
const BYTE kEsc = 0x1B;
const WORD kEscLen = 3;

/* Expands <c> into the three bytes ESC c ESC; every other character stands for itself. */
std::string Coded(const std::string& notation);
/* The reverse, for messages: ESC c ESC as <c>, any other escape byte as \e, CR as \r,
   LF as \n. */
std::string Show(const std::string& bytes);

/* A zeroed ViewInfo with its EscapeSpec set; Build() gives it a document. */
struct TestView {
  ViewInfo view;
  std::string defaultEsc;

  explicit TestView(WORD escLen = kEscLen, BYTE escChar = kEsc,
                    const std::string& defaultSequence = Coded("<0>"));
  ~TestView();
  TestView(const TestView&) = delete;
  TestView& operator=(const TestView&) = delete;

  /* DocInit and LockDocument; false when either fails. */
  bool Init();
  /* Init, then the paragraphs' bytes as given (each ends with its CR). */
  bool Build(const std::vector<std::string>& paragraphs);
  void Free();

  BYTE escChar() const { return view.escSpec.escChar; }
  WORD escLen() const { return view.escSpec.escLen; }
  Paragraph* Para(WORD n) const { return DocParagraph(&view, n); }
  /* The bytes of paragraph n. */
  std::string Bytes(WORD n) const;
  /* Every paragraph's bytes. */
  std::vector<std::string> All() const;
};

/* Replaces a locked buffer's bytes; chars is counted from them. False when it cannot
   grow. */
bool SetBufferBytes(TextBuffer* buffer, const std::string& bytes, BYTE escChar, WORD escLen);
std::string BufferBytes(const TextBuffer* buffer);

/* A locked stand-alone buffer for the scanning and editing tests. */
struct TestBuffer {
  TextBuffer buffer;
  TestBuffer(const std::string& bytes, BYTE escChar, WORD escLen);
  ~TestBuffer();
  TestBuffer(const TestBuffer&) = delete;
  TestBuffer& operator=(const TestBuffer&) = delete;
  std::string Bytes() const { return BufferBytes(&buffer); }
};

#endif /* POLYEDIT_TESTS_STORE_FIXTURE_H */
