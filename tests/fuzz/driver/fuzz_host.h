/*
 * fuzz_host.h - a host for hostile runs against one control: a parent window that answers
 * font requests from a fixed table and the other requests as a script says (or with
 * nonsense), a control made from a creation record, a message pump, fonts to hand to
 * VM_SETFONT, and the structural check and fresh-paint comparison after messages.
 *
 * Shared by the message fuzzer, the bad-input table and the allocation-failure sweep.
 * Single-threaded; one host session at a time (FuzzHostStart ... FuzzHostStop).
 *
 * Sequences: escape byte '~' with escLen 3 (the default ~1~), or none. The parent selects
 * for code byte '1' a built-in font 8 x 16, '2' one 12 x 16, '3' an outline sans serif for
 * Cyrillic (code page 1251), '4' an outline serif for Greek (1253), both 15 high; other
 * codes get the font of '1'.
 */
#ifndef POLYEDIT_TESTS_FUZZ_DRIVER_FUZZ_HOST_H
#define POLYEDIT_TESTS_FUZZ_DRIVER_FUZZ_HOST_H

#include <string>
#include <vector>

#include "polyedit.h"
#include "support/instance_checker.h"
#include "windows.h"

enum { FUZZ_ESC_CHAR = '~', FUZZ_ESC_LEN = 3, FUZZ_CONTROL_ID = 77 };
enum { FUZZ_PARENT_WIDTH = 640, FUZZ_PARENT_HEIGHT = 480 };

/* How the parent answers the requests other than the font requests. */
struct FuzzScript {
  LRESULT escapeChangeAnswer = 0; /* VPM_ESCAPECHANGE: 0 replace, else keep */
  LRESULT escapeMixAnswer = 1;    /* VPM_ESCAPEMIX: > 0 go on, 0 none, < 0 keep */
  bool cancelClick = false;       /* VPM_CLICK: swallow the press */
  bool moveClick = false;         /* VPM_CLICK: move the press to clickTo */
  POINT clickTo = {0, 0};
  bool rewriteWord = false;       /* VPM_WORDSELECT: answer wordAnswer */
  WordSelectInfo wordAnswer = {0, 0};
  bool nonsense = false;          /* every request: records rewritten with garbage, odd replies */
  unsigned nonsenseSeed = 1;      /* drives the garbage */
};

/* What the parent heard, since the last FuzzClearHeard. */
struct FuzzHeard {
  std::vector<int> notifications; /* VN_ codes, in order */
  int fontRequests = 0;
  int printFontRequests = 0;
  int otherRequests = 0;
};

/* A creation record with sequences (escape byte '~', length 3, default ~1~, private
   clipboard format) or without. */
ViewCreateParams FuzzCodedParams(WORD maxText = 60000, WORD editKeys = 1, WORD readOnly = 0);
ViewCreateParams FuzzPlainParams(WORD maxText = 60000, WORD editKeys = 1, WORD readOnly = 0);

/* Makes the parent (and, once, the classes and fonts) and takes the baseline, then the
   control at (10, 10) of width x height. RETURNS the control, 0 when CreateWindow failed
   (the parent then stays, so creation failures can be tested). */
HWND FuzzHostStart(const ViewCreateParams* params, int width, int height);
/* The two halves of FuzzHostStart. */
void FuzzHostOpen();
HWND FuzzHostCreateControl(const ViewCreateParams* params, int width, int height);
/* Destroys the control (when it still exists) and the parent; empties the clipboard.
   RETURNS "" when nothing the control held is left behind, else what is. */
std::string FuzzHostStop();

HWND FuzzParent();
HWND FuzzControl();
const InstanceBaseline& FuzzBaseline();
FuzzScript& FuzzParentScript();
FuzzHeard& FuzzParentHeard();
void FuzzClearHeard();
/* Fonts for VM_SETFONT: 0 the parent's font for code '1' (line height 16), 1..3 taller
   (20, 24 and 32 pixels), so that every glyph the parent selects fits in a line. */
HFONT FuzzFont(int index);

/* Dispatches queued messages until none is left, as a host's loop does. */
void FuzzPump();
/* The structural check of the control ("" when sound, or when there is no control). */
std::string FuzzCheck(bool checkLayout = true);
/* Paints what is pending and compares the screen with a fresh paint. RETURNS "" when equal,
   else the difference. */
std::string FuzzSettleAndCompare();

#endif /* POLYEDIT_TESTS_FUZZ_FUZZ_HOST_H */
