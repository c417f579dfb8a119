/*
 * text_access.h - the host's window onto the whole text: its length, replacing it with a
 * coded stream, and reading it back coded or plain.
 */
#ifndef POLYEDIT_EDIT_TEXT_ACCESS_H
#define POLYEDIT_EDIT_TEXT_ACCESS_H

#include "control/viewinfo.h"

/* Replaces the document by a new one holding text (a NUL-terminated coded stream) in front
   of a last CR under the default sequence, and puts the caret at (1, 1) under the sequence
   in effect there. The new document is built aside: on failure the former document and
   caret are untouched. RETURNS 0; 1 when the new document cannot be built; the stream
   insertion's negative status (-2, -3, -4 for a malformed stream) when the text cannot
   be inserted. */
int LoadText(ViewInfo FAR* view, CaretInfo FAR* caret, LPCSTR text,
             EscapeSpec FAR* escSpec, const BYTE FAR* defaultEsc, WORD FAR* tabWidthPtr);

/* WM_GETTEXTLENGTH: the text length (every byte, plus one per paragraph), high word 0. */
LRESULT HandleGetTextLength(const ViewInfo FAR* view);
/* VM_SETTEXT. RETURNS 0; 1 when the text cannot be loaded (nothing changes, nothing is
   notified); -1 when the loaded text breaks the maximum length (it stays loaded). */
LRESULT HandleSetText(HWND hwnd, ViewInfo FAR* view, LPCSTR text);
/* VM_GETTEXT: the whole text, coded, cut to size bytes. RETURNS 0; 1 when size is 0 or
   there is no buffer (nothing written) or a paragraph cannot be read. */
LRESULT HandleGetText(const ViewInfo FAR* view, WORD size, LPSTR buffer);
/* VM_GETPLAINTEXT: the whole text without escape sequences, cut to size bytes.
   RETURNS as VM_GETTEXT. */
LRESULT HandleGetPlainText(const ViewInfo FAR* view, WORD size, LPSTR buffer);

#endif /* POLYEDIT_EDIT_TEXT_ACCESS_H */
