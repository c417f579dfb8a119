/*
 * move_chars.cpp - moving characters and the sequences among them between paragraphs.
 *
 * The moved bytes go in as two insertions: the part from the first sequence among them
 * (which carries its own sequences), then in front of it the leading characters under the
 * sequence that governed them at the source. The destination is grown for both first, so
 * either both insertions happen or neither does, and the source loses the characters
 * only after the destination has them.
 */
#include "store/move_chars.h"
#include "store/document.h"
#include "store/paragraph_edit.h"
#include "store/store_status.h"

namespace {

/* Bytes before the first escape byte among the n bytes (n when there is none). */
WORD LeadingCharacters(const BYTE FAR* bytes, WORD n, BYTE escChar, WORD escLen) {
  if (escLen == 0)
    return n;
  WORD i = 0;
  while (i < n && bytes[i] != escChar)
    i++;
  return i;
}

} // namespace

int MoveChars(ViewInfo FAR* view, WORD srcPara, WORD srcColumn, WORD n, WORD dstPara,
              WORD dstColumn) {
  const EscapeSpec FAR* escapes = view->escSpecPtr;
  Paragraph FAR* source = DocParagraph(view, srcPara);
  Paragraph FAR* target = DocParagraph(view, dstPara);
  if (escapes == NULL || source == NULL || target == NULL || srcPara == dstPara)
    return STORE_BADPOS;
  BYTE escChar = escapes->escChar;
  WORD escLen = escapes->escLen;
  BYTE FAR* governing = NULL;
  WORD byteCount = n;
  BYTE FAR* bytes = ColumnRange(&source->text, srcColumn, escChar, escLen, &governing,
                                &byteCount);
  if (bytes == NULL)
    return STORE_BADPOS;
  if ((DWORD)dstColumn == 0 || (DWORD)dstColumn > (DWORD)target->text.chars + 1)
    return STORE_BADPOS;
  /* Room for both insertions, each with a split copy and the leading part's sequence. */
  if (TextBufferReserve(&target->text, (DWORD)byteCount + 3UL * escLen) != 0)
    return STORE_NOMEM;
  WORD lead = LeadingCharacters(bytes, byteCount, escChar, escLen);
  int status = STORE_OK;
  if (lead < byteCount)
    status = InsertBytes(&target->text, dstColumn, escChar, escLen, NULL, bytes + lead,
                         (WORD)(byteCount - lead), 0);
  if (status == STORE_OK && lead > 0)
    status = InsertBytes(&target->text, dstColumn, escChar, escLen, governing, bytes, lead, 0);
  if (status != STORE_OK)
    return status;
  WORD moved = CountChars(bytes, byteCount, escChar, escLen);
  if (DeleteColumns(&source->text, escChar, escLen, srcColumn,
                    (WORD)(srcColumn + moved - 1)) != 0)
    return STORE_BADPOS;
  return STORE_OK;
}
