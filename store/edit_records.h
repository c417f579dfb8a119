/*
 * edit_records.h - what an edit hands to the redisplay (EditExtent) and the snapshot of
 * one visible row taken before it (SnapRow).
 */
#ifndef POLYEDIT_STORE_EDIT_RECORDS_H
#define POLYEDIT_STORE_EDIT_RECORDS_H

#include "windows.h"
#include "store/text_pos.h"

#pragma pack(push, 2)
typedef struct EditExtent {
  TextPos first;  /* paragraph of the edit and the column just before its first changed
                     character (0 for an edit at column 1) */
  TextPos last;   /* insertion: the position after the inserted text; deletion: = first */
  WORD breaks;    /* paragraph breaks inserted, or joins made */
  WORD count;     /* characters of the last piece inserted (1 once breaks is nonzero,
                     0 when nothing but breaks), or lost by a paragraph in a deletion */
} EditExtent;

typedef struct SnapRow {
  WORD para;   /* paragraph of the row's display line */
  WORD col;    /* first column of that line */
  WORD chars;  /* characters on that line */
} SnapRow;
#pragma pack(pop)

static_assert(sizeof(EditExtent) == 12, "EditExtent is 12 bytes");
static_assert(sizeof(SnapRow) == 6, "SnapRow is three 16-bit words");

#endif /* POLYEDIT_STORE_EDIT_RECORDS_H */
