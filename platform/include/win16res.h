/*
 * win16res.h - the binary layouts of the 16-bit resources a module provides (version
 * block, dialog template, cursor group and cursor), and builders that assemble them at
 * run time from readable tables.
 *
 * Every builder works like snprintf: it returns the number of bytes the resource takes
 * and writes them to `out` only when `outSize` is at least that; `out` may be null to ask
 * for the size. A builder returns 0 for input it cannot encode (say so in a test).
 * Multi-byte fields are little-endian and unaligned, as in the 16-bit formats.
 *
 * Version block: a tree of nodes; each is WORD cbBlock (the node with its children, no
 * padding after the last byte), WORD cbValue, the key NUL-terminated and padded with zeros
 * to a 4-byte boundary, the value padded to 4, then the children, each on a 4-byte
 * boundary counted from the block's start. Built as:
 *   "VS_VERSION_INFO" (value: VS_FIXEDFILEINFO)
 *     "StringFileInfo" -> "<table>" (e.g. "040904E4") -> one node per string, the value
 *                         being the string with its NUL (cbValue counts the NUL)
 *     "VarFileInfo"    -> "Translation" (value: WORD language, WORD code page)
 *
 * Dialog template (no alignment anywhere):
 *   DWORD style; BYTE item count; WORD x, y, cx, cy;
 *   menu, class, caption: each a NUL-terminated string ("" = none), or for menu and class a
 *   number as the byte 0xFF and a WORD;
 *   with DS_SETFONT in style: WORD point size, face name string;
 *   then per item: WORD x, y, cx, cy; WORD id; DWORD style;
 *     class: one byte 0x80 button, 0x81 edit, 0x82 static, 0x83 list box, 0x84 scroll bar,
 *     0x85 combo box, or a NUL-terminated class name;
 *     text: a NUL-terminated string, or the byte 0xFF and a WORD resource number;
 *     BYTE count of extra bytes (always 0 here).
 *
 * Cursor group (RT_GROUP_CURSOR): WIN16CURSORDIR with idType 2 and idCount 1, then one
 * WIN16CURSORDIRENTRY naming the RT_CURSOR resource by number; its wHeight is twice the
 * picture's height (the XOR and AND masks stacked), as in the bitmap header.
 * Cursor (RT_CURSOR): WIN16CURSORHEADER (hot spot, then a 1-bit BITMAPINFOHEADER whose
 * biHeight is doubled, then two colours: black, white), the XOR mask, the AND mask; each
 * mask 32 rows of 4 bytes, bottom row first, most significant bit = leftmost pixel.
 *   pixel    AND XOR
 *   black     0   0
 *   white     0   1
 *   clear     1   0
 */
#ifndef WIN16_WIN16RES_H
#define WIN16_WIN16RES_H

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

typedef struct tagWIN16BITMAPINFOHEADER {
  DWORD biSize; /* 40 */
  LONG biWidth;
  LONG biHeight; /* a cursor's: twice the picture's height */
  WORD biPlanes; /* 1 */
  WORD biBitCount; /* 1 */
  DWORD biCompression; /* 0 */
  DWORD biSizeImage; /* bytes of both masks */
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
} WIN16BITMAPINFOHEADER;

typedef struct tagWIN16RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
} WIN16RGBQUAD;

typedef struct tagWIN16CURSORHEADER {
  WORD xHotspot;
  WORD yHotspot;
  WIN16BITMAPINFOHEADER bitmap;
  WIN16RGBQUAD colors[2]; /* [0] black, [1] white */
} WIN16CURSORHEADER; /* followed by the XOR mask, then the AND mask */

typedef struct tagWIN16CURSORDIR {
  WORD idReserved; /* 0 */
  WORD idType;     /* 2 = cursor */
  WORD idCount;
} WIN16CURSORDIR; /* followed by idCount WIN16CURSORDIRENTRY */

typedef struct tagWIN16CURSORDIRENTRY {
  WORD wWidth;
  WORD wHeight; /* twice the picture's height */
  WORD wPlanes;
  WORD wBitCount;
  DWORD dwBytesInRes; /* size of the RT_CURSOR resource */
  WORD nCursorId;     /* its MAKEINTRESOURCE number */
} WIN16CURSORDIRENTRY;

#pragma pack(pop)

/* ---- Version block ---- */

typedef struct tagWIN16VERSTRING {
  LPCSTR name;  /* "ProductName" */
  LPCSTR value; /* "POLYEDIT"; "" allowed */
} WIN16VERSTRING;

typedef struct tagWIN16VERSIONDESC {
  DWORD fileVersionMS, fileVersionLS;
  DWORD productVersionMS, productVersionLS;
  DWORD fileFlagsMask, fileFlags;
  DWORD fileOS, fileType, fileSubtype;
  LPCSTR stringTable; /* language and code page in hexadecimal, e.g. "040904E4" */
  const WIN16VERSTRING* strings;
  int stringCount;
  WORD language; /* the translation: 0x0409 */
  WORD codePage; /* 1252 */
} WIN16VERSIONDESC;

/* The fixed info gets the signature and structure version, date 0. Fails (0) on a null
   name or value, a missing table name, or a block above 65,535 bytes. */
DWORD Win16BuildVersionInfo(const WIN16VERSIONDESC* desc, void* out, DWORD outSize);

/* ---- Dialog template ---- */

#define WIN16_DLGCLASS_BUTTON MAKEINTRESOURCE(0x80)
#define WIN16_DLGCLASS_EDIT MAKEINTRESOURCE(0x81)
#define WIN16_DLGCLASS_STATIC MAKEINTRESOURCE(0x82)
#define WIN16_DLGCLASS_LISTBOX MAKEINTRESOURCE(0x83)
#define WIN16_DLGCLASS_SCROLLBAR MAKEINTRESOURCE(0x84)
#define WIN16_DLGCLASS_COMBOBOX MAKEINTRESOURCE(0x85)

typedef struct tagWIN16DLGITEM {
  int16_t x, y, cx, cy; /* dialog units */
  WORD id;
  DWORD style;
  LPCSTR className; /* WIN16_DLGCLASS_* or a class name such as "POLYEDIT" */
  LPCSTR text;      /* a string (null = ""), or MAKEINTRESOURCE (n) */
} WIN16DLGITEM;

typedef struct tagWIN16DLGDESC {
  DWORD style; /* DS_SETFONT makes pointSize and faceName part of the template */
  int16_t x, y, cx, cy;
  LPCSTR menu;      /* null = none, a string, or MAKEINTRESOURCE (n) */
  LPCSTR className; /* null = the dialog class, a string, or MAKEINTRESOURCE (n) */
  LPCSTR caption;   /* null = "" */
  WORD pointSize;
  LPCSTR faceName; /* null = "" */
  const WIN16DLGITEM* items;
  int itemCount; /* 0..255 */
} WIN16DLGDESC;

/* Fails (0) for more than 255 items, an item class number outside 0x80..0x85, or a
   template above 65,535 bytes. */
DWORD Win16BuildDialog(const WIN16DLGDESC* desc, void* out, DWORD outSize);

/* ---- Cursor ---- */

#define WIN16_CURSOR_PIXELS 32
#define WIN16_CURSOR_BYTES (sizeof(WIN16CURSORHEADER) + 2 * 32 * 4)           /* 308 */
#define WIN16_CURSOR_GROUP_BYTES (sizeof(WIN16CURSORDIR) + sizeof(WIN16CURSORDIRENTRY)) /* 20 */

/* The RT_CURSOR resource of a 32 x 32 picture: rows[0] is the top row, each exactly 32
   characters of '#' (black), '.' (white) or ' ' (clear). Fails (0) on a short or long row,
   another character, or a hot spot outside the picture. */
DWORD Win16BuildCursor(const char* const rows[WIN16_CURSOR_PIXELS], int xHotspot, int yHotspot,
                       void* out, DWORD outSize);

/* The RT_GROUP_CURSOR directory for one 32 x 32 cursor stored as RT_CURSOR `cursorId`. */
DWORD Win16BuildCursorGroup(WORD cursorId, void* out, DWORD outSize);

#ifdef __cplusplus
}
#endif

#endif /* WIN16_WIN16RES_H */
