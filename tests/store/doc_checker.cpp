/*
 * doc_checker.cpp - the structural check of a document (see doc_checker.h).
 */
#include "doc_checker.h"

#include <cstring>

#include "store/document.h"

namespace {

// Offsets come in counted from 0 and are reported counted from 1, so a fault at offset 3 reads "at
// byte 4".
std::string Fault(const char* what, size_t offset) {
  return std::string(what) + " at byte " + std::to_string(offset + 1);
}

/* Walks the runs of a buffer with sequences; "" when sound. */
std::string CheckRuns(const BYTE* data, size_t length, BYTE escChar, WORD escLen,
                      const DocCheckOptions& options, size_t* chars) {
  // Reading data[0] needs length of at least 1, which CheckParagraphBytes ensures before it calls
  // here.
  if (data[0] != escChar)
    return "paragraph does not begin with the escape byte";
  size_t at = 0;
  size_t previousRun = SIZE_MAX;
  // Each turn starts with at on an escape byte: the test above covers the first, and the scan
  // below stops only at the next one or at the end. With escLen 3, "<1>ab<2>c\r" is 10 bytes; at
  // goes 0, 5, 10 and chars ends at 4.
  while (at < length) {
    if (at + escLen > length)
      return Fault("sequence cut short by the end", at);
    if (data[at + escLen - 1] != escChar)
      return Fault("sequence does not end with the escape byte", at);
    for (size_t inner = at + 1; inner + 1 < at + escLen; inner++)
      if (data[inner] == escChar) return Fault("escape byte inside a sequence", at);
    // Both sequences are known to be whole here, so comparing escLen bytes stays inside the
    // buffer. SIZE_MAX marks the first run, which has no neighbour before it.
    if (previousRun != SIZE_MAX && !options.allowEqualNeighbours &&
        std::memcmp(data + previousRun, data + at, escLen) == 0)
      return Fault("run repeats the sequence of the run before it", at);
    size_t runChars = 0;
    size_t next = at + escLen;
    while (next < length && data[next] != escChar) {
      runChars++;
      next++;
    }
    if (runChars == 0 && !options.allowEmptyRuns)
      return Fault("run without characters", at);
    *chars += runChars;
    previousRun = at;
    at = next;
  }
  return "";
}

} // namespace

std::string CheckParagraphBytes(const TextBuffer* buffer, BYTE escChar, WORD escLen,
                                const DocCheckOptions& options) {
  // Has to come first, since the byte checks further down read through data.
  if (buffer->lockCount != 1 || buffer->data == nullptr)
    return "buffer not locked";
  if (buffer->length > buffer->capacity)
    return "length beyond capacity";
  if (buffer->capacity > GlobalSize(buffer->handle))
    return "capacity beyond the block";
  size_t length = buffer->length;
  const BYTE* data = buffer->data;
  if (length == 0)
    return "empty paragraph";
  if (data[length - 1] != '\r')
    return "paragraph does not end with its CR";
  size_t chars = 0;
  // Without sequences every byte is a character, even one equal to escChar.
  if (escLen == 0) {
    chars = length;
  } else {
    std::string runs = CheckRuns(data, length, escChar, escLen, options, &chars);
    if (!runs.empty())
      return runs;
  }
  if (chars != buffer->chars)
    return "chars " + std::to_string(buffer->chars) + " but the bytes hold " +
           std::to_string(chars);
  return "";
}

std::string CheckDocument(const ViewInfo* view, const DocCheckOptions& options) {
  const EscapeSpec* escapes = view->escSpecPtr;
  if (escapes == nullptr)
    return "no EscapeSpec";
  if (view->paras.lockCount != 1 || view->paras.data == nullptr)
    return "paragraph list not locked";
  if (view->paras.elemSize != sizeof(Paragraph))
    return "paragraph list has the wrong element size";
  // The loop below would pass over an empty list and call the document sound.
  if (view->paras.count == 0)
    return "document without paragraphs";
  if (view->paras.count > view->paras.capacity)
    return "paragraph count beyond capacity";
  for (WORD n = 1; n <= view->paras.count; n++) {
    const Paragraph* paragraph = DocParagraph(view, n);
    std::string fault = CheckParagraphBytes(&paragraph->text, escapes->escChar, escapes->escLen,
                                            options);
    // Each later check runs only while fault is empty, so the first fault of a paragraph is the
    // one reported.
    if (fault.empty() && (paragraph->lines.lockCount != 1 || paragraph->lines.data == nullptr))
      fault = "line table not locked";
    if (fault.empty() && paragraph->lines.elemSize != sizeof(LineEntry))
      fault = "line table has the wrong element size";
    if (!fault.empty())
      return "paragraph " + std::to_string(n) + ": " + fault;
  }
  return "";
}
