/*
 * instance_checker.h - a structural check of a whole control, for tests and fuzzing.
 *
 * CheckInstance finds the first fault in the control's state between two messages:
 *  - the document (the store's own check: block arrays, paragraph bytes and their escape
 *    sequences, lengths), each wrapped paragraph's line table (its lines add up to the
 *    paragraph, lineCount agrees) and each marked paragraph's re-wrap column (a line of the
 *    old table holds it, or it is 1); not the text length, which an over-long VM_SETTEXT
 *    leaves beyond maxText (it answers -1 and keeps the text);
 *  - the caret and the selection inside the document, the caret's sequence well formed;
 *  - the undo record pointing at real text, its saved text a live block ending in NUL;
 *  - no drag and no capture left over;
 *  - once laid out (layoutValid 1): the window's rows (viewTop on a line start, viewBottom
 *    on a line end, viewLines lines placed one lineHeight apart) and a fresh layout of a
 *    copy of the document from the same viewTop ending on the same line, with the same
 *    line tables for the window's paragraphs;
 *  - global blocks and GDI objects balanced: those in use, less the baseline taken before
 *    the control was made and the blocks the clipboard holds, are exactly the blocks and
 *    the pen the record owns.
 * CheckReleased tells whether everything is back to the baseline once the control is gone.
 *
 * Both run with fault injection suspended: a plan armed by the caller (HostFail) keeps its
 * place, and the fresh layout's own allocations, DCs and font requests never fail. The
 * fresh layout sends font requests to the control's parent, which must answer them the
 * same way for any control.
 */
#ifndef POLYEDIT_TESTS_SUPPORT_INSTANCE_CHECKER_H
#define POLYEDIT_TESTS_SUPPORT_INSTANCE_CHECKER_H

#include <string>

#include "windows.h"

/* What was in use before the control existed. */
struct InstanceBaseline {
  int blocks = 0;
  int gdiObjects = 0;
};
InstanceBaseline TakeInstanceBaseline();

struct InstanceCheckOptions {
  bool checkLayout = true;   /* compare the window with a fresh layout */
  bool checkBalance = true;  /* count blocks and GDI objects against the baseline */
};

/* "" when the control is sound, else the first fault found. */
std::string CheckInstance(HWND control, const InstanceBaseline& baseline,
                          const InstanceCheckOptions& options = InstanceCheckOptions());

/* "" when blocks and GDI objects in use, less the clipboard's blocks, are back at the
   baseline, else what is left. */
std::string CheckReleased(const InstanceBaseline& baseline);

/* Global blocks the clipboard holds now (distinct handles of its formats). */
int ClipboardBlocks();

#endif /* POLYEDIT_TESTS_SUPPORT_INSTANCE_CHECKER_H */
