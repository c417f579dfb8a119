/*
 * clipboard.h - cut, copy and paste, as plain text and in the control's private format.
 *
 * Copy puts the selection on the clipboard as CF_TEXT (its characters, CR LF between
 * paragraphs) and, when the control registered a private format, also as coded text with
 * every sequence. Paste prefers the private format; plain text comes in without escape
 * bytes, its characters under the sequence in effect at the caret.
 */
#ifndef POLYEDIT_EDIT_CLIPBOARD_H
#define POLYEDIT_EDIT_CLIPBOARD_H

#include "control/viewinfo.h"

/* VM_CUT: a copy, then VM_CLEAR of the selection; in read-only mode DefWindowProc's
   answer and nothing else. VM_COPY: RETURNS 0 (also with nothing selected); 1 when the
   selection has no plain text (VN_ERROR) or the clipboard cannot be opened (VN_ERROR);
   -1 when memory runs out (VN_ERRSPACE). The clipboard is unchanged on failure. */
LRESULT HandleCut(HWND hwnd, ViewInfo FAR* view);
LRESULT HandleCopy(HWND hwnd, ViewInfo FAR* view);
/* VM_PASTE: RETURNS 0 when pasted, when nothing suitable is on the clipboard and in
   read-only mode; -1 when the text would break the maximum length (VN_MAXTEXT); 1 when
   the clipboard cannot be read, its text is malformed or not NUL-terminated inside its
   block (VN_BADTEXT, nothing changes), or the insertion failed (its code notified). */
LRESULT HandlePaste(HWND hwnd, ViewInfo FAR* view);

#endif /* POLYEDIT_EDIT_CLIPBOARD_H */
