/*
 * debugdump.h - development aids that write to the debugger output (OutputDebugString).
 *
 * Nothing in the control calls these routines and no message reaches them: a developer
 * links the diagnostics library and calls them while debugging. Every line they write ends
 * in LF CR ("\n\r"), in that order. Variable argument lists follow the caller-cleans-up
 * convention; string arguments are far pointers, as wvsprintf wants for %s.
 */
#ifndef POLYEDIT_DIAG_DEBUGDUMP_H
#define POLYEDIT_DIAG_DEBUGDUMP_H

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Formats with wvsprintf into a 1,024-byte buffer and writes the result. */
void FAR CDECL DebugPrint(LPCSTR format, ...);

/* A task-modal message box with the stop icon; returns MessageBox's result. */
int FAR CDECL DebugPause(LPCSTR text);

/* Writes "prefix, Class Name = ..." (what 1) or "prefix, Window Title = ..." (what 2). */
void FAR CDECL DebugWindowInfo(LPCSTR prefix, HWND hwnd, int what);

/* Writes the 79-byte two-language sample paragraph (escape length 3, closed by a CR) into
   buffer, which must hold at least 80 bytes; returns its length. */
int FAR CDECL DebugSampleText(LPSTR buffer, BYTE escChar);

/* Writes the length bytes from start between double quotes, each escape sequence as escLen
   letters M, then the length. */
void FAR CDECL DebugPrintUnit(const BYTE FAR* text, WORD start, WORD length, BYTE escChar,
                              WORD escLen);

/* Looks up and writes the word units of the sample text at a fixed list of indexes. */
void FAR CDECL DebugWordTest(BYTE escChar, WORD escLen);

#ifdef __cplusplus
}
#endif

#endif /* POLYEDIT_DIAG_DEBUGDUMP_H */
