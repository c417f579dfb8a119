/*
 * messages.h - the control's message, notification and request numbers: the one table
 * of them. Hosts get it through polyedit.h; the control's own code includes it directly.
 *
 * Invariants: a number, once given, is never changed or reused. VM_ are messages to the
 * control (WM_USER + n), VPM_ are requests the control sends to its parent, VN_ are the
 * notification codes carried in the high word of a WM_COMMAND lParam.
 * WM_USER+19 and WM_USER+26 ... WM_USER+29 are unused and go to DefWindowProc.
 */
#ifndef POLYEDIT_CONTROL_MESSAGES_H
#define POLYEDIT_CONTROL_MESSAGES_H

#include "windows.h"

/* Messages to the control. */
enum {
  VM_GETSEL = WM_USER + 11,          /* 1035: -, - -> start index | end index << 16 */
  VM_SETSEL = WM_USER + 12,          /* 1036: 0 = scroll into view, index pair -> 0; 1 */
  VM_REPLACESEL = WM_USER + 13,      /* 1037: -, coded text -> 0; 1 */
  VM_GETSELTEXT = WM_USER + 14,      /* 1038: buffer size, buffer -> 0; 1 */
  VM_GETSELCODED = WM_USER + 15,     /* 1039: buffer size, buffer -> 0; 1 */
  VM_SETESCAPE = WM_USER + 16,       /* 1040: -, escape sequence -> 0; 1; -1 */
  VM_GETESCAPE = WM_USER + 17,       /* 1041: -, buffer of escLen bytes -> 0 */
  VM_SETRANGEESCAPE = WM_USER + 18,  /* 1042: 0 = scroll into view, RangeEscapeInfo -> 0; 1; -1 */
  VM_CANUNDO = WM_USER + 20,         /* 1044: -, - -> 1 when an edit can be undone */
  VM_UNDO = WM_USER + 21,            /* 1045: -, - -> 0; 1; -1 */
  VM_CUT = WM_USER + 22,             /* 1046: -, - -> 0; 1; -1 */
  VM_COPY = WM_USER + 23,            /* 1047: -, - -> 0; 1; -1 */
  VM_PASTE = WM_USER + 24,           /* 1048: -, - -> 0; 1; -1 */
  VM_CLEAR = WM_USER + 25,           /* 1049: -, - -> 0 */
  VM_SETFONT = WM_USER + 30,         /* 1054: font handle, - -> 0; 1 */
  VM_SETREADONLY = WM_USER + 31,     /* 1055: new mode, - -> 0 */
  VM_GETMODIFY = WM_USER + 32,       /* 1056: -, - -> modified */
  VM_SETMODIFY = WM_USER + 33,       /* 1057: new value, - -> 0 */
  VM_PRINT = WM_USER + 34,           /* 1058: printer DC, PrintParams -> status */
  VM_SETTEXT = WM_USER + 35,         /* 1059: -, coded text -> 0; 1; -1 */
  VM_GETTEXT = WM_USER + 36,         /* 1060: buffer size, buffer -> 0; 1 */
  VM_FINDTEXT = WM_USER + 37,        /* 1061: match case, pattern -> 1 found; 0 */
  VM_GETREADONLY = WM_USER + 38,     /* 1062: -, - -> 1 in read-only mode, else 0 */
  VM_SHOWRULES = WM_USER + 39,       /* 1063: on, - -> 0; 1 */
  VM_SETRULECOLOR = WM_USER + 40,    /* 1064: -, COLORREF -> 0; 1 */
  VM_GETPLAINTEXT = WM_USER + 41,    /* 1065: buffer size, buffer -> 0; 1 */
  VM_UPDATESCROLL = WM_USER + 502    /* 1526: -, - -> 0 */
};

/* Requests to the parent window; the records they carry are in polyedit.h. */
enum {
  VPM_WORDSELECT = WM_USER + 1,      /* 1025: 0, WordSelectInfo* */
  VPM_SELECTFONT = WM_USER + 2,      /* 1026: screen HDC, escape sequence */
  VPM_SELECTPRINTFONT = WM_USER + 3, /* 1027: printer HDC, escape sequence */
  VPM_ESCAPECHANGE = WM_USER + 4,    /* 1028: 0, EscapeChangeInfo*; reply 0 = replace */
  VPM_ESCAPEMIX = WM_USER + 5,       /* 1029: 0, EscapeMixInfo*; reply > 0 go on */
  VPM_CLICK = WM_USER + 6            /* 1030: control hwnd, ClickInfo* */
};

/* Notification codes (WM_COMMAND: wParam = control ID, lParam = hwnd | code << 16).
   The negative codes double as the editing routines' failure statuses. */
enum {
  VN_SETFOCUS = 1,
  VN_KILLFOCUS = 2,
  VN_VSCROLL = 3,
  VN_UPDATE = 4,
  VN_CHANGE = 5,
  VN_MAXTEXT = -1,
  VN_ERROR = -2,
  VN_ERRSPACE = -3,
  VN_BADTEXT = -4,
  VN_BADSEL = -5
};

#endif /* POLYEDIT_CONTROL_MESSAGES_H */
