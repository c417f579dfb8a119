/*
 * instance.cpp - building and tearing down a control's instance record.
 *
 * Ownership: the record, the caret's sequence copy, the default sequence copy, the
 * document, the snapshot buffer, the undo record's saved text and the rule pen all belong
 * to the record; DestroyControl releases each of them. A private clipboard format, once
 * registered, is never released.
 */
#include "control/instance.h"

#include "control/caret_record.h"
#include "control/geometry.h"
#include "control/locked_block.h"
#include "control/parent_protocol.h"
#include "control/window_proc.h"
#include "edit/undo_record.h"
#include "store/document.h"
#include "store/stream_insert.h"

ViewInfo FAR* GetViewInfo(HWND hwnd) {
  return (ViewInfo FAR*)GetWindowLong(hwnd, VIEW_LONG_POINTER);
}

HPEN GetRulePen(HWND hwnd) {
  ViewInfo FAR* view = GetViewInfo(hwnd);
  return view != NULL ? view->rulePen : 0;
}

/* The metrics of the font the parent selects for the default sequence (the DC's own font
   when there are no sequences). RETURNS 0; 1 when no DC or no metrics could be had. */
static WORD ReadDefaultMetrics(HWND hwnd, const ViewInfo FAR* view,
                               const BYTE FAR* defaultEsc, TEXTMETRIC FAR* tm) {
  HDC hdc = GetViewDC(hwnd);
  if (hdc == 0) return 1;
  if (view->escSpec.escLen != 0) RequestScreenFont(hwnd, hdc, defaultEsc);
  BOOL ok = GetTextMetrics(hdc, tm);
  ReleaseViewDC(hwnd, hdc);
  return ok ? 0 : 1;
}

/* Settings taken from the creation record; everything else starts at 0. */
static void StoreCreateParams(ViewInfo FAR* view, const ViewCreateParams FAR* params) {
  WORD escLen = params->escLen;
  view->maxText = params->maxText;
  view->escSpec.escLen = escLen;
  view->escSpec.escChar = escLen != 0 ? params->escChar : 0;
  view->readOnly = params->readOnly;
  view->editKeys = params->editKeys;
  view->clipFormat = (escLen != 0 && params->clipFormatName != NULL)
                         ? RegisterClipboardFormat(params->clipFormatName)
                         : 0;
  ClearUndo(&view->undo);
}

/* The control's own copy of the default sequence. RETURNS 0; 1 when it cannot be had. */
static WORD CopyDefaultEscape(ViewInfo FAR* view, const BYTE FAR* defaultEsc) {
  WORD escLen = view->escSpec.escLen;
  if (escLen == 0) return 0;
  view->defEsc = (BYTE FAR*)AllocLockedBlock(escLen, &view->defEscHandle);
  if (view->defEsc == NULL) return 1;
  for (WORD i = 0; i < escLen; i++) view->defEsc[i] = defaultEsc[i];
  return 0;
}

WORD CreateControl(HWND hwnd, const ViewCreateParams FAR* params) {
  if (params == NULL || params->maxText == 0) return 1;
  const BYTE FAR* defaultEsc = params->escLen != 0 ? params->defEsc : NULL;
  /* Checked before anything is allocated or asked of the parent, which would otherwise
     receive a font request without a sequence, or every paragraph a sequence the store
     cannot hold. */
  if (params->escLen != 0 &&
      !IsWellFormedEscape(defaultEsc, params->escChar, params->escLen))
    return 1;

  HGLOBAL handle;
  ViewInfo FAR* view = (ViewInfo FAR*)AllocLockedBlock(sizeof(ViewInfo), &handle);
  if (view == NULL) return 1;
  StoreCreateParams(view, params);
  TEXTMETRIC tm;
  if (ReadDefaultMetrics(hwnd, view, defaultEsc, &tm) != 0) goto freeRecord;
  ApplyFontMetrics(view, &tm);
  if (CaretInit(&view->caret, &tm, &view->escSpec, defaultEsc) != 0) goto freeRecord;
  if (CopyDefaultEscape(view, defaultEsc) != 0) goto freeCaret;

  {
    WORD status = DocInit(view, &view->escSpec, defaultEsc, &view->tabWidth);
    /* The store's routines rely on the document staying locked: a lock that fails is
       a creation that fails. */
    if (status == 0) {
      view->sel.active = 0;
      if (LockDocument(view) != 0) status = 1;
    }
    SetWindowWord(hwnd, VIEW_WORD_HANDLE, handle);
    SetWindowLong(hwnd, VIEW_LONG_POINTER, (LONG)view);
    if (status != 0) DestroyControl(hwnd);
    return status;
  }

freeCaret:
  CaretFree(&view->caret);
freeRecord:
  FreeLockedBlock(&handle);
  return 1;
}

void DestroyControl(HWND hwnd) {
  ViewInfo FAR* view = GetViewInfo(hwnd);
  if (view == NULL) return;
  HGLOBAL handle = GetWindowWord(hwnd, VIEW_WORD_HANDLE);
  /* Cleared first: nothing reached from here on may find a record being freed. */
  SetWindowWord(hwnd, VIEW_WORD_HANDLE, 0);
  SetWindowLong(hwnd, VIEW_LONG_POINTER, 0);

  CaretFree(&view->caret);
  DocFree(view);
  ClearUndo(&view->undo);
  FreeLineSnap(view);
  if (view->rulePen != 0) {
    DeleteObject(view->rulePen);
    view->rulePen = 0;
  }
  FreeLockedBlock(&view->defEscHandle);
  view->defEsc = NULL;
  FreeLockedBlock(&handle);
}
