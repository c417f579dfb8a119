/*
 * clipboard.cpp - the clipboard commands.
 *
 * Clipboard blocks are moveable, zero-initialised global memory; a block handed to
 * SetClipboardData belongs to the clipboard, one it refuses stays ours and is freed here.
 * The clipboard is open only while the blocks are handed over and while a paste reads
 * and inserts its text. Text that comes from the clipboard is checked whole before any of
 * it is inserted, so a bad block changes nothing, not even the selection: it must be
 * NUL-terminated inside its block, and coded text must follow the stream rules (the
 * insertion command checks a stream whole before it deletes the selection). The text
 * limit is tested against the whole block, and again with one sequence more for every
 * paragraph break, since the part of a paragraph split off needs a sequence of its own.
 */
#include "edit/clipboard.h"

#include "control/instance.h"
#include "control/messages.h"
#include "control/parent_protocol.h"
#include "edit/insert.h"
#include "store/range_text.h"

static HGLOBAL AllocClipBlock(DWORD size) {
  return GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
}

static void FreeBlock(HGLOBAL block) {
  if (block != 0) GlobalFree(block);
}

/* Fills block with the selection's stream by sending message (VM_GETSELTEXT or
   VM_GETSELCODED) to the control, with the block's size as far as a 16-bit size reaches.
   The message's result is not examined. RETURNS 0; 1 when the block cannot be locked. */
static WORD FillFromSelection(HWND hwnd, HGLOBAL block, UINT message) {
  DWORD size = GlobalSize(block);
  LPSTR text = (LPSTR)GlobalLock(block);
  if (text == NULL) return 1;
  SendMessage(hwnd, message, (WPARAM)(size > 0xFFFFUL ? 0xFFFFUL : size), (LPARAM)text);
  GlobalUnlock(block);
  return 0;
}

/* Empties the clipboard and hands it the text block (CF_TEXT) and the private block.
   RETURNS 0, the blocks now the clipboard's (one it refuses is freed); 1 when the
   clipboard cannot be opened: the blocks stay the caller's. */
static WORD PutOnClipboard(HWND hwnd, HGLOBAL textBlock, UINT privateFormat,
                           HGLOBAL privateBlock) {
  if (!OpenClipboard(hwnd)) return 1;
  EmptyClipboard();
  if (textBlock != 0 && SetClipboardData(CF_TEXT, textBlock) == 0) FreeBlock(textBlock);
  if (privateBlock != 0 && SetClipboardData(privateFormat, privateBlock) == 0)
    FreeBlock(privateBlock);
  CloseClipboard();
  return 0;
}

/* RETURNS 0 when copied or nothing is selected; 1 (VN_ERROR) without plain text or
   without the clipboard; -1 (VN_ERRSPACE) when a block cannot be had or filled. */
static int CopySelection(HWND hwnd, ViewInfo FAR* view) {
  if (view->sel.active == 0) return 0;
  DWORD codedSize = 0;
  DWORD plainSize = MeasureRange(view, view->sel.start, view->sel.end, &codedSize);
  if (LOWORD(plainSize) == 0) {
    NotifyParent(hwnd, VN_ERROR);
    return 1;
  }
  HGLOBAL plain = AllocClipBlock(plainSize + 1);
  HGLOBAL coded = view->clipFormat != 0 ? AllocClipBlock(codedSize + 1) : 0;
  WORD failed = plain == 0 || (view->clipFormat != 0 && coded == 0);
  if (!failed) failed = FillFromSelection(hwnd, plain, VM_GETSELTEXT);
  if (!failed && coded != 0) failed = FillFromSelection(hwnd, coded, VM_GETSELCODED);
  if (!failed && PutOnClipboard(hwnd, plain, view->clipFormat, coded) == 0) return 0;
  FreeBlock(plain);
  FreeBlock(coded);
  NotifyParent(hwnd, failed ? VN_ERRSPACE : VN_ERROR);
  return failed ? -1 : 1;
}

static LRESULT CopyResult(int status) {
  return status == 0 ? 0 : status > 0 ? 1 : -1;
}

LRESULT HandleCopy(HWND hwnd, ViewInfo FAR* view) {
  return CopyResult(CopySelection(hwnd, view));
}

LRESULT HandleCut(HWND hwnd, ViewInfo FAR* view) {
  if (view->readOnly != 0) return DefWindowProc(hwnd, VM_CUT, 0, 0);
  int status = CopySelection(hwnd, view);
  if (status != 0) return CopyResult(status);
  SendMessage(hwnd, VM_CLEAR, 0, 0);
  return 0;
}

/* 1 when one of the size bytes at text is the NUL. */
static WORD EndsInside(LPCSTR text, DWORD size) {
  for (DWORD i = 0; i < size; i++)
    if (text[i] == '\0') return 1;
  return 0;
}

/* A copy of plain text without escape bytes (with escLen 0 nothing is left out).
   RETURNS the copy's handle, 0 when no memory. */
static HGLOBAL PlainCopy(LPCSTR text, DWORD size, const EscapeSpec FAR* escapes) {
  HGLOBAL copy = AllocClipBlock(size);
  LPSTR out = copy != 0 ? (LPSTR)GlobalLock(copy) : NULL;
  if (out == NULL) {
    FreeBlock(copy);
    return 0;
  }
  DWORD kept = 0;
  for (DWORD i = 0; text[i] != '\0'; i++)
    if (escapes->escLen == 0 || (BYTE)text[i] != escapes->escChar) out[kept++] = text[i];
  out[kept] = '\0';
  GlobalUnlock(copy);
  return copy;
}

static DWORD CountBreaks(LPCSTR text) {
  DWORD breaks = 0;
  for (DWORD i = 0; text[i] != '\0'; i++)
    if (text[i] == '\r' && text[i + 1] == '\n') breaks++;
  return breaks;
}

/* Inserts a stream read from a clipboard block of size bytes. Each break splits a
   paragraph, and the part split off needs a sequence the stream may not bring, so the
   limit is tested again with one sequence per break. RETURNS 0 or a negative VN_ code. */
static int InsertClipText(HWND hwnd, ViewInfo FAR* view, LPCSTR text, DWORD size) {
  DWORD extra = CountBreaks(text) * view->escSpecPtr->escLen;
  if (!FitsTextLimit(hwnd, view, size + extra)) return VN_MAXTEXT;
  return InsertText(hwnd, view, text, 0, 0);
}

/* Plain text comes in without its escape bytes. RETURNS 0 or a negative VN_ code. */
static int PastePlain(HWND hwnd, ViewInfo FAR* view, LPCSTR text, DWORD size) {
  HGLOBAL copy = PlainCopy(text, size, view->escSpecPtr);
  if (copy == 0) return VN_ERRSPACE;
  LPCSTR copied = (LPCSTR)GlobalLock(copy);
  int status = copied != NULL ? InsertClipText(hwnd, view, copied, size) : VN_ERRSPACE;
  if (copied != NULL) GlobalUnlock(copy);
  GlobalFree(copy);
  return status;
}

/* Reads the clipboard's block of format and inserts its text. RETURNS 0 or a VN_ code. */
static int PasteBlock(HWND hwnd, ViewInfo FAR* view, UINT format) {
  HGLOBAL block = GetClipboardData(format);
  DWORD size = block != 0 ? GlobalSize(block) : 0;
  if (size == 0 || !FitsTextLimit(hwnd, view, size)) return VN_MAXTEXT;
  LPCSTR text = (LPCSTR)GlobalLock(block);
  if (text == NULL) return VN_ERROR; /* never read what cannot be locked */
  int status = VN_BADTEXT;
  if (EndsInside(text, size))
    status = format == CF_TEXT ? PastePlain(hwnd, view, text, size)
                               : InsertClipText(hwnd, view, text, size);
  GlobalUnlock(block);
  return status;
}

/* RETURNS 0 when pasted or nothing suitable is there; -1 over the limit (VN_MAXTEXT);
   1 for any other failure, its code notified. */
static int PasteClipboard(HWND hwnd, ViewInfo FAR* view) {
  BOOL usePrivate = view->clipFormat != 0 && IsClipboardFormatAvailable(view->clipFormat);
  if (!usePrivate && !IsClipboardFormatAvailable(CF_TEXT)) return 0;
  int status = VN_ERROR;
  if (OpenClipboard(hwnd)) {
    status = PasteBlock(hwnd, view, usePrivate ? view->clipFormat : CF_TEXT);
    CloseClipboard();
  }
  if (status == 0) return 0;
  NotifyParent(hwnd, status);
  return status == VN_MAXTEXT ? -1 : 1;
}

LRESULT HandlePaste(HWND hwnd, ViewInfo FAR* view) {
  if (view->readOnly != 0) return 0;
  HCURSOR previous = SetCursor(LoadCursor(NULL, IDC_WAIT));
  int status = PasteClipboard(hwnd, view);
  SetCursor(previous);
  return CopyResult(status);
}
