/*
 * text_export.h - the whole text as one coded stream (the answer to VM_GETTEXT).
 */
#ifndef POLYEDIT_STORE_TEXT_EXPORT_H
#define POLYEDIT_STORE_TEXT_EXPORT_H

#include "windows.h"
#include "control/viewinfo.h"

/* Writes every paragraph's bytes without its CR, paragraphs joined by CR LF, into buffer,
   NUL-terminated and cut to size bytes. A last paragraph holding only its CR is left out
   with the CR LF before it, and the stream never ends with (part of) an escape sequence.
   0, also when cut; 1 when size is 0 (nothing written) or a paragraph's bytes cannot be
   reached (what was gathered is NUL-terminated). */
WORD ExportText(const ViewInfo FAR* view, LPSTR buffer, WORD size,
                const EscapeSpec FAR* escSpec);

#endif /* POLYEDIT_STORE_TEXT_EXPORT_H */
