/*
 * text_export.cpp - the whole document as one coded stream: every paragraph's bytes as
 * stored without its CR, CR LF between paragraphs, a last paragraph holding only its CR
 * left out. The stream never ends with an escape sequence or a piece of one: such an end
 * is the sequence of the last paragraph's CR, or a sequence cut by a small buffer.
 */
#include "store/text_export.h"
#include "store/document.h"

namespace {

/* Length of the first n bytes without a sequence (or pieces of one) at their end,
   sequences being found by walking forward from the start of each paragraph. */
DWORD WithoutTrailingSequence(const BYTE FAR* out, DWORD paragraphStart, DWORD n,
                              BYTE escChar, WORD escLen) {
  DWORD kept = paragraphStart;
  for (DWORD at = paragraphStart; at < n;) {
    if (out[at] == escChar) {
      at += escLen;
    } else {
      at++;
      kept = at;
    }
  }
  return kept;
}

} // namespace

WORD ExportText(const ViewInfo FAR* view, LPSTR buffer, WORD size,
                const EscapeSpec FAR* escSpec) {
  if (size == 0)
    return 1;
  WORD count = ParagraphCount(view);
  const Paragraph FAR* lastParagraph = DocParagraph(view, count);
  WORD exported = count;
  if (lastParagraph != NULL && lastParagraph->text.chars == 1)
    exported--;
  BYTE FAR* out = (BYTE FAR*)buffer;
  DWORD written = 0;
  DWORD paragraphStart = 0;
  WORD result = 0;
  for (WORD n = 1; n <= exported; n++) {
    WORD length;
    const Paragraph FAR* paragraph = DocParagraph(view, n);
    const BYTE FAR* bytes = paragraph != NULL ? TextBufferData(&paragraph->text, &length)
                                              : NULL;
    if (bytes == NULL) {
      result = 1;
      break;
    }
    DWORD withoutCR = length != 0 ? (DWORD)length - 1 : 0;
    bool full = (DWORD)length + written + 1 >= size;
    DWORD copying = full ? (DWORD)size - written - 1 : withoutCR;
    if (copying > withoutCR)
      copying = withoutCR; /* never the CR itself */
    if (full && copying == 0)
      break;
    paragraphStart = written;
    for (DWORD i = 0; i < copying; i++)
      out[written + i] = bytes[i];
    written += copying;
    if (full)
      break;
    if (n < exported) {
      out[written] = '\r';
      out[written + 1] = '\n';
      written += 2;
    }
  }
  if (escSpec->escLen != 0 && written > paragraphStart)
    written = WithoutTrailingSequence(out, paragraphStart, written, escSpec->escChar,
                                      escSpec->escLen);
  out[written] = '\0';
  return result;
}
