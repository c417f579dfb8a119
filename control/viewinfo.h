/*
 * viewinfo.h - the control's shared records: the creation record a host passes to
 * CreateWindow, and the per-control instance record ViewInfo with the caret, selection and
 * undo records inside it.
 *
 * Field order and widths are fixed (16-bit words, 32-bit far pointers); internal records
 * are packed on 2 bytes as the 16-bit compiler laid them out, the host's creation record
 * on 1 byte (17 bytes). ViewInfo lives in a moveable, zero-initialised global block that
 * stays locked from WM_CREATE to WM_DESTROY, so pointers into it (escSpecPtr, tabWidthPtr)
 * stay valid for the control's life.
 *
 * Ownership of the blocks a control holds: ViewInfo (CreateControl / DestroyControl); the
 * caret's sequence copy (CaretInit / CaretFree); the default sequence copy (CreateControl
 * / DestroyControl); the document (DocInit / DocFree); the line snapshot buffer
 * (EnsureLineSnap / FreeLineSnap); the undo record's saved text (the undo code, and
 * DestroyControl); the rule pen (the ruled-line messages, and DestroyControl).
 */
#ifndef POLYEDIT_CONTROL_VIEWINFO_H
#define POLYEDIT_CONTROL_VIEWINFO_H

#include "windows.h"
#include "store/block_array.h"
#include "store/edit_records.h"
#include "store/text_buffer.h"
#include "store/text_pos.h"

/* The creation record, lpCreateParams of CREATESTRUCT; the host keeps it (and what it
   points to) alive during CreateWindow only. polyedit.h declares the same record for
   hosts under the same guard. */
#ifndef POLYEDIT_VIEWCREATEPARAMS_DEFINED
#define POLYEDIT_VIEWCREATEPARAMS_DEFINED
#pragma pack(push, 1)
typedef struct ViewCreateParams {
  BYTE escChar;                /* the escape byte */
  WORD escLen;                 /* sequence length, escape byte included; 0 = none */
  const BYTE FAR* defEsc;      /* default sequence (escLen bytes, escChar first and last and
                                  nowhere else); needed when escLen != 0 */
  WORD readOnly;               /* nonzero: start in read-only mode */
  LPCSTR clipFormatName;       /* private clipboard format to register, or null */
  WORD maxText;                /* maximum text length; 0 makes creation fail */
  WORD editKeys;               /* nonzero: editing shortcuts enabled */
} ViewCreateParams;
#pragma pack(pop)
static_assert(sizeof(ViewCreateParams) == 17, "ViewCreateParams is 17 bytes, packed");
#endif

#pragma pack(push, 2)

typedef struct CaretInfo {
  int16_t leftMargin;      /* max(tmAveCharWidth, 10): x of every line, and right margin */
  int16_t topMargin;       /* tmHeight / 4: y of the first line, and bottom margin */
  int16_t caretWidth;      /* 2 */
  int16_t caretHeight;     /* tmHeight */
  TextPos pos;             /* caret position; (1, 1) at creation */
  WORD atLineEnd;          /* 1: the caret stands after the character at pos */
  HGLOBAL escHandle;       /* caret's copy of the sequence in effect; 0 when escLen is 0 */
  BYTE FAR* esc;           /* that copy, locked; null when escLen is 0 */
  EscapeSpec FAR* escSpecPtr; /* the control's EscapeSpec */
} CaretInfo;

typedef struct SelRange {
  WORD active;    /* 1 while a selection is set */
  TextPos start;  /* first position of the selection */
  TextPos end;    /* position after it */
} SelRange;

typedef struct UndoRecord {
  WORD kind;           /* 0 nothing, 1 insertion [start, end), 2 deletion at start */
  TextPos start;
  TextPos end;
  HGLOBAL textHandle;  /* saved text of a deletion (coded stream), 0 = none */
  DWORD textLen;       /* its bytes, NUL included; 0 = none */
} UndoRecord;

typedef struct ViewInfo {
  BlockArray paras;            /* the document: BlockArray of Paragraph */
  EscapeSpec FAR* escSpecPtr;  /* -> escSpec below */
  WORD FAR* tabWidthPtr;       /* -> tabWidth below */
  TextPos viewTop;             /* first character of the first visible line */
  TextPos viewBottom;          /* last character of the last visible line */
  WORD viewLines;              /* display lines from viewTop's line to viewBottom's */
  WORD allLocked;              /* 1 while the whole document is locked */
  int16_t lineHeight;          /* tmHeight + tmExternalLeading */
  WORD pageLines;              /* whole lines in the text area, >= 1; 0 before WM_SIZE */
  WORD layoutValid;            /* 0: the next WM_PAINT re-wraps and lays out anew */
  int16_t wrapWidth;           /* client width less twice leftMargin, >= 0 */
  int16_t textHeight;          /* client height less twice topMargin, >= 0 */
  CaretInfo caret;
  SelRange sel;
  int16_t scrollPos;           /* scroll bar position 0..100 */
  WORD dragging;               /* 1 while a mouse drag holds the capture */
  EscapeSpec escSpec;          /* escChar (0 when escLen is 0) and escLen */
  UINT clipFormat;             /* registered private clipboard format, or 0 */
  WORD readOnly;
  WORD tabWidth;               /* tab stop spacing in pixels: 8 x tmAveCharWidth */
  WORD modified;               /* text changed since the host last cleared it */
  RECT textRect;               /* text area: 0, topMargin, width, bottom of the last line */
  HGLOBAL lineSnapHandle;      /* visible-line snapshot buffer */
  SnapRow FAR* lineSnap;       /* that buffer, locked */
  UndoRecord undo;
  WORD maxText;                /* maximum text length from the creation record */
  HGLOBAL defEscHandle;        /* the control's own copy of the default sequence */
  BYTE FAR* defEsc;            /* that copy, locked (escLen bytes) */
  WORD rulesOn;                /* ruled lines shown */
  HPEN rulePen;                /* pen of the ruled lines, 0 = none */
  COLORREF ruleColor;          /* colour of the ruled lines */
  WORD editKeys;               /* editing shortcuts enabled */
} ViewInfo;

#pragma pack(pop)

static_assert(sizeof(CaretInfo) == 24, "CaretInfo field widths");
static_assert(sizeof(SelRange) == 10, "SelRange field widths");
static_assert(sizeof(UndoRecord) == 16, "UndoRecord field widths");

#endif /* POLYEDIT_CONTROL_VIEWINFO_H */
