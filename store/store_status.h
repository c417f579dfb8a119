/*
 * store_status.h - the status values the document store returns.
 *
 * Internal routines return STORE_OK or STORE_FAIL. The editing routines (InsertBytes,
 * MoveChars, InsertStream) return STORE_OK or a negative code that the editing layer hands
 * to the parent unchanged as a notification: the values equal VN_ERROR, VN_ERRSPACE and
 * VN_BADTEXT of control/messages.h (the store's tests pin that).
 */
#ifndef POLYEDIT_STORE_STATUS_H
#define POLYEDIT_STORE_STATUS_H

enum {
  STORE_OK = 0,
  STORE_FAIL = 1,
  STORE_BADPOS = -2,  /* a column or position not valid (VN_ERROR) */
  STORE_NOMEM = -3,   /* a block could not be allocated or grown (VN_ERRSPACE) */
  STORE_BADTEXT = -4  /* a stream handed in is malformed (VN_BADTEXT) */
};

#endif /* POLYEDIT_STORE_STATUS_H */
