/*
 * polyedit.h - what a host program needs of the POLYEDIT control: the class name, the
 * message, notification and request numbers, and the records that travel with them.
 *
 * A host loads the module with LoadLibrary ("POLYEDIT.DLL"), which registers the window
 * class "POLYEDIT", and creates controls with CreateWindow, passing a ViewCreateParams
 * record as the last argument (lpCreateParams).
 *
 * Every record is packed: fields in this order, with these widths, no padding. Pointers
 * are 32-bit far pointers; the memory they point to belongs to whoever filled the record.
 */
#ifndef POLYEDIT_H
#define POLYEDIT_H

#include "windows.h"
#include "../control/messages.h"

#define POLYEDIT_CLASS "POLYEDIT"
#define POLYEDIT_MODULE "POLYEDIT.DLL"

#pragma pack(push, 1)

/* The creation record (17 bytes). Needed only during CreateWindow. The control's own
   headers declare the same record under the same guard. */
#ifndef POLYEDIT_VIEWCREATEPARAMS_DEFINED
#define POLYEDIT_VIEWCREATEPARAMS_DEFINED
typedef struct ViewCreateParams {
  BYTE escChar;          /* the escape byte; ignored when escLen is 0 */
  WORD escLen;           /* bytes per escape sequence, escape byte included; 0 = none */
  const BYTE FAR* defEsc; /* the default sequence, escLen bytes beginning and ending with
                             escChar and holding it nowhere else; required when escLen != 0 */
  WORD readOnly;         /* nonzero starts in read-only mode */
  LPCSTR clipFormatName; /* private clipboard format name, or NULL; unused when escLen is 0 */
  WORD maxText;          /* text length limit: the text stays below it; 0 fails creation */
  WORD editKeys;         /* nonzero enables the editing shortcuts */
} ViewCreateParams;
#endif

/* lParam of VM_PRINT. Margins are in hundredths of an inch. */
typedef struct PrintParams {
  HWND owner;           /* owner of the cancel dialog, disabled while printing */
  LPCSTR docName;       /* the spooler's job name */
  LPCSTR caption;       /* title of the cancel dialog */
  int16_t marginLeft;
  int16_t marginTop;
  int16_t marginRight;
  int16_t marginBottom;
} PrintParams;

/* lParam of VPM_ESCAPECHANGE: answer 0 to let newEsc replace oldEsc. */
typedef struct EscapeChangeInfo {
  LPCSTR oldEsc; /* the sequence about to be replaced */
  LPCSTR newEsc; /* the sequence that would replace it */
} EscapeChangeInfo;

/* lParam of VPM_ESCAPEMIX: answer > 0 go on, 0 no common sequence, < 0 keep current. */
typedef struct EscapeMixInfo {
  LPSTR current; /* the VM_GETESCAPE result so far; the parent may rewrite it */
  LPCSTR other;  /* a sequence of the selection that differs from current */
} EscapeMixInfo;

/* lParam of VM_SETRANGEESCAPE. */
typedef struct RangeEscapeInfo {
  DWORD indexes;   /* low word: start character index; high word: end character index */
  LPCSTR sequence; /* the sequence to apply, escLen bytes */
} RangeEscapeInfo;

/* lParam of VPM_CLICK: the parent may move x, y or set cancel to swallow the press. */
typedef struct ClickInfo {
  WORD keys;   /* MK_* flags of the button message */
  int16_t x;   /* client coordinates of the press */
  int16_t y;
  WORD cancel; /* 0 when sent */
} ClickInfo;

/* lParam of VPM_WORDSELECT: the word unit a double click selected; the parent may
   rewrite both character indexes. */
typedef struct WordSelectInfo {
  WORD first; /* index of the unit's first character */
  WORD end;   /* index just after its last character */
} WordSelectInfo;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(ViewCreateParams) == 17, "ViewCreateParams is 17 bytes");
static_assert(sizeof(PrintParams) == 18, "PrintParams is 18 bytes");
static_assert(sizeof(EscapeChangeInfo) == 8, "EscapeChangeInfo is two far pointers");
static_assert(sizeof(EscapeMixInfo) == 8, "EscapeMixInfo is two far pointers");
static_assert(sizeof(RangeEscapeInfo) == 8, "RangeEscapeInfo is 8 bytes");
static_assert(sizeof(ClickInfo) == 8, "ClickInfo is four words");
static_assert(sizeof(WordSelectInfo) == 4, "WordSelectInfo is two words");
#endif

#endif /* POLYEDIT_H */
